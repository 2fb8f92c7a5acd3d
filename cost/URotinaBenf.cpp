#include "cost/URotinaBenf.h"

#include "common/MainMenu.h"
#include "common/SupportMenuActions.h"
#include "common/UFuncao.h"
#include "comparison/CalculatorPanels.h"
#include "cost/CostSupportCalculations.h"
#include "platform/Controls.h"
#include "platform/Guard.h"
#include "platform/Icons.h"
#include "platform/Numbers.h"

#include <QLineEdit>
#include <QToolBar>
#include <QToolButton>

using namespace platform;

TFormRotinaBenf* FormRotinaBenf = nullptr;

namespace {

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
    void compute() override
    {
        const double ti = read(inputs()[0]);
        const double i = read(inputs()[1]);
        const int n = StrToInt(inputs()[2]->text());
        showOutcome(CostSupportCalc::vantageFactor(ti, i, n));
    }
};

constexpr int ClientWidth = 672;
constexpr int Margin = 6;
constexpr int Top = 36;

} // namespace

TFormRotinaBenf::TFormRotinaBenf() : Form(QStringLiteral("FormRotinaBenf"))
{
    setCaption(QStringLiteral("Quintor 6.0 - Avaliação de Imóveis"));
    setBorderIcons(BorderIcons::SystemMenu);
    setFont(Font::arial(11).bold());
    const std::vector<QAction*> items = buildMainMenu(
        *this, {{QStringLiteral("MduloSuporte1"), QStringLiteral("Módulo Suporte"),
                 SupportMenuActions::ShowSupportModuleMenu, {}},
                {QStringLiteral("Bibliografia1"), QStringLiteral("Bibliografia"), SupportMenuActions::ShowBibliography, {}}});
    MduloSuporte1 = items[0];
    Bibliografia1 = items[1];
    setOuterSize(ClientWidth + 16, 600);
    setScrollable(30);
    setWheelScroll(true);
    setPageKeyScroll(true);
    centreOnScreen();

    QWidget* c = client();
    setColors(c, Colors::face, Colors::black);
    ToolBar1 = toolBar(c, QStringLiteral("ToolBar1"), {0, 0, ClientWidth - 16, 30});
    TbCalculadora = toolButton(ToolBar1, QStringLiteral("TbCalculadora"), Icons::calculator(),
                               QStringLiteral("Calculadora"));

    const int width = ClientWidth - 16 - 2 * Margin;
    const CalculatorButtons vantageButtons{"BtnCalcularVcf", "BtnLimparVcf", "BtnSairVcf"};
    Vantage = new VantageCalculator(c, QStringLiteral("PanelVcf"), width, VantageLayout, vantageButtons, Colors::navy);
    Commercialisation = new FactorCalculator(c, QStringLiteral("PanelFc"), width, CommercialisationLayout,
                                             {"BtnCalcularFc", "BtnLimparFc", "BtnSairFc"}, Colors::navy);
    Vantage->move(Margin, Top);
    Commercialisation->move(Margin, Top + Vantage->height() + Margin);
    updateScrollRange();

    onClick(TbCalculadora, this, &TFormRotinaBenf::TbCalculadoraClick);
}

void TFormRotinaBenf::FormActivate()
{
    ToolBar1->setFocus(Qt::OtherFocusReason);
    Vantage->inputs().front()->setFocus(Qt::OtherFocusReason);
}

void TFormRotinaBenf::TbCalculadoraClick()
{
    UFuncao::LaunchCalculator();
}

void OpenFormRotinaBenf()
{
    platform::createShowFree(FormRotinaBenf);
}
