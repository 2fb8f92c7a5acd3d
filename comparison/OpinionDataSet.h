// What the technical opinion's input form and its first result page hand to the pages after
// them, urban and rural. The input form writes the data set ("Avançar", "Valor Unitário",
// "Valor Homogeneizado" and "Próxima"); result page 1 works out the figures on every
// activation. Both live for the whole run: closing the input form leaves them as they are.
#pragma once
#include "comparison/ComparisonDataSet.h"

struct OpinionFigures {
    double UnitValueMax = 0;  // the greatest VU
    double ChartScaleMax = 0; // the larger of the greatest VU and the greatest VH
};

extern ComparisonDataSet UrbanOpinion;
extern ComparisonDataSet RuralOpinion;
extern OpinionFigures UrbanOpinionFigures;
extern OpinionFigures RuralOpinionFigures;
