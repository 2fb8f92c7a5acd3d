#include "involutive/URotinaInv.h"

#include "common/SupportMenuActions.h"
#include "common/UFuncao.h"
#include "comparison/CalculatorPanels.h"
#include "platform/Controls.h"
#include "platform/Guard.h"
#include "platform/Icons.h"

#include <QMenuBar>
#include <QToolBar>
#include <QToolButton>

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

} // namespace

TFormRotinaInv::TFormRotinaInv() : Form(QStringLiteral("FormRotinaInv"))
{
    setCaption(QStringLiteral("Quintor 6.0 - Avaliação de Imóveis"));
    setBorderIcons(BorderIcons::SystemMenu);
    setFont(Font::arial(11).bold());
    QMenuBar* bar = mainMenu();
    MduloSuporte1 = menuItem(bar, QStringLiteral("MduloSuporte1"), QStringLiteral("Módulo Suporte"));
    Bibliografia1 = menuItem(bar, QStringLiteral("Bibliografia1"), QStringLiteral("Bibliografia"));
    setScrollable(30);
    setWheelScroll(true);
    // No key preview: Page Down and Page Up act only while no control holds the focus.
    setPageKeyScroll(true, PageKeys::FormOnly);

    QWidget* c = client();
    setColors(c, Colors::face, Colors::black);
    ToolBar1 = toolBar(c, QStringLiteral("ToolBar1"), {0, 0, ViewWidth, 30});
    ToolButton2 = toolButton(ToolBar1, QStringLiteral("ToolButton2"), Icons::calculator(), QStringLiteral("Calculadora"));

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

    onClick(ToolButton2, this, &TFormRotinaInv::ToolButton2Click);
    onTriggered(MduloSuporte1, this, &TFormRotinaInv::MduloSuporte1Click);
    onTriggered(Bibliografia1, this, &TFormRotinaInv::Bibliografia1Click);
}

void TFormRotinaInv::ToolButton2Click()
{
    UFuncao::LaunchCalculator();
}

void TFormRotinaInv::MduloSuporte1Click()
{
    SupportMenuActions::ShowSupportModuleMenu();
}

void TFormRotinaInv::Bibliografia1Click()
{
    SupportMenuActions::ShowBibliography();
}
