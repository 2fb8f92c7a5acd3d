/*
 * Builds a support-calculator frame with two factor calculators stacked in its client area. Each
 * calculator takes its title, input and output fields, notes and compute function from a
 * FactorCalculatorLayout. The Vcf calculator overrides compute, while the Fc calculator uses its
 * layout's lambda. The constructor places the second panel under the first and only then updates
 * the frame's scroll range. FormActivate moves focus to the first Vcf input.
 */
#include "cost/URotinaBenf.h"

#include "calc/CostSupportCalculations.h"
#include "calc/Numbers.h"
#include "common/CalculatorPanels.h"
#include "platform/Controls.h"

#include <QLineEdit>
#include <QToolBar>

using namespace platform;

TFormRotinaBenf* FormRotinaBenf = nullptr;

namespace {

// The compute function is left null because VantageCalculator supplies the calculation by
// overriding compute().
const FactorCalculatorLayout VantageLayout{
    "FATOR DA VANTAGEM DA COISA FEITA ( TERCEIRO COMPONENTE )",
    nullptr,
    QColor(),
    {{"Ed1", {"Taxa de renda líquida mensal para o imóvel (Ti)", "(%):"}, nullptr},
     {"Ed2", {"Taxa de juros mensal da remuneração do capital (i)", "(%):"}, nullptr},
     {"Ed3", {"Prazo de execução da obra (n)", "(meses):"}, nullptr}},
    {{"Ed4", {"Fator da vantagem da coisa feita (Vcf)", "(decimal):"}, ResultMask::TwoDecimals}},
    {"Sendo:",
     "K = Fator de valor atual de uma série uniforme de recebimentos com a taxa de juros da remuneração do capital .",
     "K = [ (1 + i / 100)ⁿ - 1 ] / [ i / 100 x ( 1 + i / 100 )ⁿ ]", "Onde:",
     "Vcf = 1 + { [ ( Ti / 100 x K ) ] / [ 1 - ( Ti / 100 x K ) ] }"},
    false,
    nullptr,
};

const FactorCalculatorLayout CommercialisationLayout{
    "FATOR DE COMERCIALIZAÇÃO",
    nullptr,
    QColor(),
    {{"Ed5", {"Valor de mercado de um imóvel assemelhado (Vm)", "(R$):"}, nullptr},
     {"Ed6", {"Custo de Reprodução (Cr)", "(R$):"}, nullptr}},
    {{"Ed7", {"Fator de comercialização (Fc)", "(decimal):"}, ResultMask::TwoDecimals}},
    {"Onde:  Fc = Vm / Cr"},
    false,
    [](const std::vector<double>& v) { return CostSupportCalc::commercialisationFactor(v[0], v[1]); },
};

// The Vcf calculator reads its period as a whole number of months: "12,5" is no period.
class VantageCalculator : public FactorCalculator {
public:
    using FactorCalculator::FactorCalculator;

protected:
    // Inputs are indexed in layout order Ed1, Ed2, Ed3. Ti and i go through the calculator's
    // read(), and n comes straight from the third field's text before the outcome is shown.
    void compute() override
    {
        const double ti = read(inputs()[0]);
        const double i = read(inputs()[1]);
        const int n = Calc::StrToInt(inputs()[2]->text());
        showOutcome(CostSupportCalc::vantageFactor(ti, i, n));
    }
};

// Sizes derive from this width: the frame is 688 wide (672 + 16), the toolbar 656 (672 − 16) and
// each calculator 644 (672 − 16 − 2 × 6).
constexpr int ClientWidth = 672;
constexpr int Margin = 6;
constexpr int Top = 36;

PageFrameLayout frame()
{
    PageFrameLayout f;
    f.caption = QStringLiteral("Quintor 6.0 - Avaliação de Imóveis");
    f.outerSize = {ClientWidth + 16, 600};
    f.font = Font::arial(11).bold();
    f.clientText = Colors::black;
    f.scrollStep = 30;
    f.pageKeys = PageFrameLayout::PageKeys::FromAnyControl;
    f.toolBarWidth = ClientWidth - 16;
    f.toolBarHeight = 30;
    f.tools = {{ToolRole::Calculadora, QStringLiteral("TbCalculadora")}};
    return f;
}

} // namespace

TFormRotinaBenf::TFormRotinaBenf()
    : SupportCalculatorFrame(QStringLiteral("FormRotinaBenf"), frame()), TbCalculadora(tool(QStringLiteral("TbCalculadora")))
{
    QWidget* c = client();

    const int width = ClientWidth - 16 - 2 * Margin;
    const CalculatorButtons vantageButtons{"BtnCalcularVcf", "BtnLimparVcf", "BtnSairVcf"};
    Vantage = new VantageCalculator(c, QStringLiteral("PanelVcf"), width, VantageLayout, vantageButtons, Colors::navy);
    Commercialisation = new FactorCalculator(c, QStringLiteral("PanelFc"), width, CommercialisationLayout,
                                             {"BtnCalcularFc", "BtnLimparFc", "BtnSairFc"}, Colors::navy);
    Vantage->move(Margin, Top);
    // Top is 36 + the Vcf panel's height + 6. That height is known only once the Vcf calculator
    // exists, so it has to be built first.
    Commercialisation->move(Margin, Top + Vantage->height() + Margin);
    // Runs after both panels are placed, so the range covers both.
    updateScrollRange();
}

void TFormRotinaBenf::FormActivate()
{
    // The later call wins, so focus ends on the first Vcf input (Ed1).
    ToolBar1->setFocus(Qt::OtherFocusReason);
    Vantage->inputs().front()->setFocus(Qt::OtherFocusReason);
}

void OpenFormRotinaBenf()
{
    platform::createShowFree(FormRotinaBenf);
}
