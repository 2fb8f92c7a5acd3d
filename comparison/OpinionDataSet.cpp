/*
 * Defines the urban and rural data sets and figures that the opinion pages share.
 */
#include "comparison/OpinionDataSet.h"

ComparisonDataSet UrbanOpinion;
ComparisonDataSet RuralOpinion;
OpinionFigures UrbanOpinionFigures;
OpinionFigures RuralOpinionFigures;
