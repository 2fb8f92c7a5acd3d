// What the technical opinion's input form and its first result page hand to its chart pages,
// urban and rural. The input form writes the data set ("Valor Unitário", "Valor
// Homogeneizado" and "Próxima"); result page 1 works out the figures on every activation.
#pragma once
#include <vector>

struct OpinionDataSet {
    int SampleCount = 0;                   // N, 3 to 15
    // Element i belongs to sample i + 1.
    std::vector<double> UnitValues;        // VU = price / area, R$/m² (R$/ha rural)
    std::vector<double> HomogenisedValues; // VH
    double HomogenisedMean = 0;            // Mh = (VH1 + ... + VHN) / N
};

struct OpinionFigures {
    double UnitValueMax = 0;  // the greatest VU
    double ChartScaleMax = 0; // the larger of the greatest VU and the greatest VH
};

extern OpinionDataSet UrbanOpinion;
extern OpinionDataSet RuralOpinion;
extern OpinionFigures UrbanOpinionFigures;
extern OpinionFigures RuralOpinionFigures;
