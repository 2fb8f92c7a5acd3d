/*
 * Builds the rural technical opinion's dispersion page from the shared opinion layout: rural side,
 * a taller form, a moved panel5 and labels, the percentOfOwnValue switch and an explicit tab
 * order.
 */
#include "comparison/UComRes5Rpt.h"

#include "comparison/OpinionDataSet.h"

TFormComRes5Rpt* FormComRes5Rpt = nullptr;

namespace {

DispersionLayout pageLayout()
{
    DispersionLayout l = opinionDispersionLayout();
    l.formName = QStringLiteral("FormComRes5Rpt");
    l.read = [] { return chartInputs(RuralOpinion, RuralOpinionFigures); };
    l.side = ReportSide::Rural;
    // Only the height changes; the width stays as the shared layout sets it.
    l.outerSize.setHeight(641);
    l.panel5Pos = {8, 438};
    l.label5Left = 13;
    l.label39Left = 13;
    l.label43Left = 247;
    l.label6Left = 622;
    l.percentOfOwnValue = true;
    l.tabOrder = QStringList{
        QStringLiteral("Ed2"),  QStringLiteral("Ed1"),  QStringLiteral("BtnTodos"),  QStringLiteral("Ed4"),
        QStringLiteral("Ed3"),  QStringLiteral("Ed3A"), QStringLiteral("Ed4A"),      QStringLiteral("BtnVoltar"),
        QStringLiteral("Ed2A"), QStringLiteral("Ed5A"), QStringLiteral("Ed5"),       QStringLiteral("Btn1"),
        QStringLiteral("Btn2"), QStringLiteral("Btn9"), QStringLiteral("Btn10"),     QStringLiteral("Btn3"),
        QStringLiteral("Btn11"), QStringLiteral("Btn4"), QStringLiteral("Btn5"),     QStringLiteral("Btn12"),
        QStringLiteral("Btn13"), QStringLiteral("Btn6"), QStringLiteral("Btn14"),    QStringLiteral("Btn7"),
        QStringLiteral("Btn15"), QStringLiteral("Btn8"),
    };
    return l;
}

} // namespace

TFormComRes5Rpt::TFormComRes5Rpt() : DispersionChartPage(pageLayout()) {}
