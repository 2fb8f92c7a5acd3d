#include "comparison/OpinionDataSet.h"

OpinionDataSet UrbanOpinion;
OpinionDataSet RuralOpinion;
OpinionFigures UrbanOpinionFigures;
OpinionFigures RuralOpinionFigures;
