// What a comparison input form hands to its result and chart pages: the samples, their
// homogenisation and its statistics. Each workflow owns one instance; its pages read only it.
#pragma once
#include "calc/GradeLimits.h"
#include "calc/Homogenisation.h"
#include "common/ReportSheets.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <vector>

struct ComparisonDataSet {
    // Element i belongs to table row i + 1.
    std::vector<double> HomogenisedValues; // VH(i), R$/m² (R$/ha rural)
    std::vector<double> UnitValues;        // VU(i) = price / area
    std::vector<std::vector<double>> FactorMatrix; // N x k, as typed
    std::vector<double> OfferedPrices;     // R$
    std::vector<double> EquivalentAreas;   // m² (ha rural)
    ReportHeader Header;
    QStringList FactorNames;               // F1 .. F10 as named, copied with the header
    int SampleCount = 0;                   // N
    int FactorCount = 0;                   // k
    double HomogenisedSum = 0;
    double HomogenisedMean = 0;            // Mh
    double HomogenisedStdDev = 0;          // s, divisor N - 1 (full report only)
    int FundamentationGrade = 0;           // 0 to 3
    // How the factors were combined, and the limits the samples were held to (none under
    // grade 0, nor in the technical opinion): for the printed report.
    Homogenisation::Mode Mode = Homogenisation::Mode::Product;
    std::optional<GradeLimits::LimitValues> Limits;
};

// The full report's two workflows; the technical opinion's live with its forms.
extern ComparisonDataSet UrbanFullReport;
extern ComparisonDataSet RuralFullReport;
