/*
 * Builds the urban technical opinion's dispersion page from the shared opinion layout, setting
 * only its form name and urban opinion reader.
 */
#include "comparison/UComRes5pt.h"

#include "comparison/OpinionDataSet.h"

TFormComRes5pt* FormComRes5pt = nullptr;

namespace {

DispersionLayout pageLayout()
{
    DispersionLayout l = opinionDispersionLayout();
    l.formName = QStringLiteral("FormComRes5pt");
    l.read = [] { return chartInputs(UrbanOpinion, UrbanOpinionFigures); };
    return l;
}

} // namespace

TFormComRes5pt::TFormComRes5pt() : DispersionChartPage(pageLayout()) {}
