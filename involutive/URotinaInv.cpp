#include "involutive/URotinaInv.h"

#include "common/CalculatorPanels.h"
#include "platform/Controls.h"

#include <QMenuBar>

#include <algorithm>

using namespace platform;

namespace {

constexpr int OuterWidth = 860;
constexpr int ViewWidth = OuterWidth - 16 - 16; // the client less the scroll bar
constexpr int Margin = 6;
constexpr int LeftWidth = 440;
constexpr int RightWidth = ViewWidth - LeftWidth - 3 * Margin;
constexpr int Top = 36;

// The comparison's update factor, with the formula as this form writes it.
FactorCalculatorLayout timeUpdateLayout()
{
    FactorCalculatorLayout layout = SharedCalculators::timeUpdate();
    layout.formula = {"At = (( 1 +  i ) ^ t)"};
    return layout;
}

// The outer size follows the calculators' height: the form sets it once they are built.
PageFrameLayout frame()
{
    PageFrameLayout f;
    f.caption = QStringLiteral("Quintor 6.0 - Avaliação de Imóveis");
    f.font = Font::arial(11).bold();
    f.clientText = Colors::black;
    f.scrollStep = 30;
    // No key preview: Page Down and Page Up act only while no control holds the focus.
    f.pageKeys = PageFrameLayout::PageKeys::FormOnly;
    f.toolBarWidth = ViewWidth;
    f.toolBarHeight = 30;
    f.tools = {{ToolRole::Calculadora, QStringLiteral("ToolButton2")}};
    return f;
}

} // namespace

TFormRotinaInv::TFormRotinaInv()
    : SupportCalculatorFrame(QStringLiteral("FormRotinaInv"), frame()), ToolButton2(tool(QStringLiteral("ToolButton2")))
{
    QWidget* c = client();

    const QColor barColour = Colors::navy;
    EquivalentArea = new EquivalentAreaCalculator(c, QStringLiteral("PanelAe"), LeftWidth,
                                                  {"BtnCalcularAei", "BtnLimparAei", "BtnSairAei"}, barColour);
    TimeUpdate = new FactorCalculator(c, QStringLiteral("PanelAt"), RightWidth, timeUpdateLayout(),
                                      {"BtnCalcularAti", "BtnLimparAti", "BtnSairAti", true}, barColour);
    AreaFactor = new FactorCalculator(c, QStringLiteral("PanelFa"), RightWidth,
                                      SharedCalculators::areaFactor("Ed1", "Ed2", "Ed3", "(ha):"),
                                      {"BtnCalcularAri", "BtnLimparAri", "BtnSairAri"}, barColour);

    // The equivalent area down the left; the two factors one above the other on the right, the
    // taller column setting the height of both.
    const int right = TimeUpdate->naturalHeight() + Margin + AreaFactor->naturalHeight();
    const int height = std::max(EquivalentArea->naturalHeight(), right);
    EquivalentArea->setGeometry(Margin, Top, LeftWidth, height);
    TimeUpdate->setGeometry(2 * Margin + LeftWidth, Top, RightWidth, TimeUpdate->naturalHeight());
    AreaFactor->setGeometry(2 * Margin + LeftWidth, Top + TimeUpdate->naturalHeight() + Margin, RightWidth,
                            height - TimeUpdate->naturalHeight() - Margin);
    setOuterSize(OuterWidth, std::min(635, Top + height + Margin + 38 + mainMenu()->sizeHint().height()));
    centreOnScreen();
    updateScrollRange();
}

