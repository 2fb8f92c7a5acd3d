/*
 * Lays out fourteen homogenisation-factor calculators on one scrolling form and empties them when
 * it closes. Seven factors are described by the local FactorCalculatorLayout tables; forced sale,
 * area and time update come from SharedCalculators; four have their own panel classes. The
 * constructor creates every panel on the client widget, each with its three button names and a
 * navy bar, then stacks them in rows from y = 36, with some pairs side by side. FormActivate puts
 * focus in the equivalent-area calculator's EaVx edit, and FormClose clears all fourteen panels
 * and scrolls back to the top.
 */
#include "comparison/URotina.h"

#include "common/CalculatorPanels.h"
#include "platform/Controls.h"

#include <QLineEdit>

using namespace platform;

namespace {

// Each layout gives, in order: title, optional subtitle and its colour, input rows (edit name,
// caption pair, nullptr), result rows with a display mask, note lines, a boolean that is true only
// in DepthLayout, and the compute function. The lambda reads inputs by position, so v[0] is the
// first input row: here CzA, then CzP.
const FactorCalculatorLayout ZoningLayout{
    "FATOR DE ZONEAMENTO (APROVEITAMENTO)",
    nullptr,
    QColor(),
    {{"EdCA", {"Aproveitamento do avaliando (CzA)", "(%):"}, nullptr},
     {"EdCp", {"Aproveitamento da amostra (CzP)", "(%):"}, nullptr}},
    {{"EdFz", {"Fator de zoneamento (Fz)", "(decimal):"}, ResultMask::TwoDecimals}},
    {"Onde:  Fz = CzA / CzP"},
    false,
    [](const std::vector<double>& v) { return SupportCalc::zoning(v[0], v[1]); },
};

// Ta and Tp go to SupportCalc::frontage in that order. The notes state the limits: for Ta = 30 and
// Tp = 10, Ta exceeds 2 x Tp, so Ft is 1,1892, which is 2 ^ (1/4); 0,8409 is 0,5 ^ (1/4).
const FactorCalculatorLayout FrontageLayout{
    "FATOR DE TESTADA",
    nullptr,
    QColor(),
    {{"Ed4", {"Testada do imóvel avaliando (Ta)", "(m):"}, nullptr},
     {"Ed5", {"Testada da amostra (Tp)", "(m):"}, nullptr}},
    {{"Ed6", {"Fator de testada (Ft)", "(decimal):"}, ResultMask::FourDecimals}},
    {"Onde:  Ft = (Ta/Tp) ^ (1/4)", "Para Ta > 2 x Tp, adotado:  Ft = 1,1892",
     "Para Ta < Tp / 2, adotado:  Ft = 0,8409"},
    false,
    [](const std::vector<double>& v) { return SupportCalc::frontage(v[0], v[1]); },
};

// Five inputs reach SupportCalc::depth in row order (Aa, Ta, Pa, Ap, Tp), and seven results fill
// Edp6 to Edp12. From the notes: Aa = 600 and Ta = 12 give Pea = 50. With Pa = 30, Mi = 15 and Ma
// = 60, Pea lies between Mi and Ma, so Cpa = 1,00.
const FactorCalculatorLayout DepthLayout{
    "FATOR DE PROFUNDIDADE",
    nullptr,
    QColor(),
    {{"Edp1", {"Área do imóvel avaliando (Aa)", "(m2):"}, nullptr},
     {"Edp2", {"Testada do imóvel avaliando (Ta)", "(m):"}, nullptr},
     {"Edp3", {"Profundidade padrão local (Pa)", "(m):"}, nullptr},
     {"Edp4", {"Área da amostra (Ap)", "(m2):"}, nullptr},
     {"Edp5", {"Testada da amostra (Tp)", "(m):"}, nullptr}},
    {{"Edp6", {"Profundidade equivalente do avaliando (Pea)", "(m):"}, ResultMask::TwoDecimals},
     {"Edp7", {"Profundidade equivalente da amostra (Pep)", "(m):"}, ResultMask::TwoDecimals},
     {"Edp8", {"Profundidade mínima (Mi)", "(m):"}, ResultMask::TwoDecimals},
     {"Edp9", {"Profundidade máxima (Ma)", "(m):"}, ResultMask::TwoDecimals},
     {"Edp10", {"Coeficiente do avaliando (Cpa)", "(decimal):"}, ResultMask::TwoDecimals},
     {"Edp11", {"Coeficiente da amostra (Cpp)", "(decimal):"}, ResultMask::TwoDecimals},
     {"Edp12", {"Fator de profundidade (Fpr)", "(decimal):"}, ResultMask::TwoDecimals}},
    {"Onde:  Pea = Aa / Ta;   Pep = Ap / Tp;   Mi = Pa / 2;   Ma = 2 x Pa;   Fpr = Cpa / Cpp",
     "Critérios Adotados:",
     "      Pe < Mi / 2:  Cp = 0,5 ^ 0,5",
     "      Mi / 2 <= Pe < Mi:  Cp = ( Pe / Mi ) ^ 0,5",
     "      Mi <= Pe <= Ma:  Cp = 1,00",
     "      Ma < Pe <= 2 x Ma:  Cp = ( Ma / Pe ) ^ 0,5",
     "      Pe > 2 x Ma:  Cp = 0,5 ^ 0,5"},
    true,
    [](const std::vector<double>& v) { return SupportCalc::depth(v[0], v[1], v[2], v[3], v[4]); },
};

// Inputs are, in order, Vp, Cav and Cam. From the note, Vp = 100000, Cav = 10000 and Cam = 20000
// give Fto = 90000 / 80000 = 1,125.
const FactorCalculatorLayout TopographyLayout{
    "FATOR DE TOPOGRAFIA",
    nullptr,
    QColor(),
    {{"Edto1", {"Valor do lote em situação normal (Vp)", "(R$):"}, nullptr},
     {"Edto2", {"Custo de aterro ou corte do imóvel avaliando (Cav)", "(R$):"}, nullptr},
     {"Edto3", {"Custo de aterro ou corte da amostra (Cam)", "(R$):"}, nullptr}},
    {{"Edto4", {"Fator de topografia (Fto)", "(decimal):"}, ResultMask::TwoDecimals}},
    {"Onde:  Fto = ( Vp - Cav ) / ( Vp - Cam )"},
    false,
    [](const std::vector<double>& v) { return SupportCalc::topography(v[0], v[1], v[2]); },
};

// The captions of the two fiscal indices end in a bare colon because no unit applies.
const FactorCalculatorLayout LocationLayout{
    "FATOR DE LOCALIZAÇÃO ( TRANSPOSIÇÃO )",
    nullptr,
    QColor(),
    {{"Edtr1", {"Índice fiscal do imóvel avaliando (VoA)", ":"}, nullptr},
     {"Edtr2", {"Índice fiscal da amostra (VoP)", ":"}, nullptr}},
    {{"Edtr3", {"Fator de localização (Ftr)", "(decimal):"}, ResultMask::TwoDecimals}},
    {"Onde:  Ftr = VoA / VoP"},
    false,
    [](const std::vector<double>& v) { return SupportCalc::location(v[0], v[1]); },
};

// For example, Ca = 2000 and Cp = 1600 give Fac = 1,25, shown to four decimals.
const FactorCalculatorLayout FinishLayout{
    "FATOR DE ACABAMENTO P/ EDIFICAÇÕES",
    nullptr,
    QColor(),
    {{"Ed12", {"CUB do imóvel avaliando (Ca)", "(R$/m2):"}, nullptr},
     {"Ed13", {"CUB da amostra (Cp)", "(R$/m2):"}, nullptr}},
    {{"Ed14", {"Fator de acabamento (Fac)", "(decimal):"}, ResultMask::FourDecimals}},
    {"Onde:  Fac = Ca / Cp"},
    false,
    [](const std::vector<double>& v) { return SupportCalc::finish(v[0], v[1]); },
};

// This is the only layout here with a subtitle, drawn in blue. From the notes, ia = 10, ip = 5, n
// = 50 and r = 20 give d = 1 - 5 x 0,8 / 50 = 0,92.
const FactorCalculatorLayout StraightLineLayout{
    "FATOR DE CONSERVAÇÃO",
    "(Depreciação - Método da Linha Reta)",
    Colors::blue,
    {{"Ed7", {"Idade aparente do imóvel avaliando (ia)", "(anos):"}, nullptr},
     {"Ed8", {"Idade aparente da amostra (ip)", "(anos):"}, nullptr},
     {"Ed9", {"Vida útil provável (n)", "(anos):"}, nullptr},
     {"Ed10", {"Valor residual (r)", "(%):"}, nullptr}},
    {{"Ed11", {"Fator de conservação (d)", "(decimal):"}, ResultMask::FourDecimals}},
    {"Para ia >= ip:   d = 1 - ( ia - ip ) x ( 1 - r / 100 ) / n",
     "Para ia < ip:   d = 1 / ( 1 - ( ip - ia ) x ( 1 - r / 100 ) / n )"},
    false,
    [](const std::vector<double>& v) { return SupportCalc::straightLine(v[0], v[1], v[2], v[3]); },
};

// Geometry: the client is 737 pixels wide; the scroll bar takes the right-hand edge.
constexpr int ViewWidth = 721;
// Gap used to the left of the first panel, between paired panels and between rows.
constexpr int Margin = 6;
// The width of a single-panel row: 721 - 12 = 709.
constexpr int FullWidth = ViewWidth - 2 * Margin;
// (709 - 6) / 2 = 351 with integer division, so two halves plus the gap fill 708 of the 709
// pixels.
constexpr int HalfWidth = (FullWidth - Margin) / 2;
// Salubrity gets the rest of the forced-sale row: 709 - 400 - 6 = 303.
constexpr int ForcedSaleWidth = 400;
// The first row's top equals the 30-pixel tool bar height plus one Margin.
constexpr int Top = 36;

// Frame settings: fixed outer size, bold Arial 11, 30-pixel scroll step, page keys taken from any
// control, and a tool bar as wide as the view.
PageFrameLayout frame()
{
    PageFrameLayout f;
    f.caption = QStringLiteral("Quintor 6.0 - Funções de apoio");
    f.outerSize = {753, 635};
    f.font = Font::arial(11).bold();
    f.clientText = Colors::black;
    f.scrollStep = 30;
    f.pageKeys = PageFrameLayout::PageKeys::FromAnyControl;
    f.toolBarWidth = ViewWidth;
    f.toolBarHeight = 30;
    // The tool bar of the rural calculators.
    f.toolBarColour = Colors::mediumGray;
    f.tools = {{ToolRole::Calculadora, QStringLiteral("ToolButton2")}};
    return f;
}

} // namespace

// ToolButton2 is looked up by the name given in frame()'s tool list, so the two strings must
// match.
TFormRotina::TFormRotina()
    : SupportCalculatorFrame(QStringLiteral("FormRotina"), frame()), ToolButton2(tool(QStringLiteral("ToolButton2")))
{
    // Every panel is parented to the scrolling client, so the scroll range covers it.
    QWidget* c = client();

    const QColor barColour = Colors::navy;
    // The button names passed here become the buttons' object names; each width comes from the
    // constants above.
    EquivalentArea = new EquivalentAreaCalculator(c, QStringLiteral("PanelAe"), FullWidth,
                                                  {"BtnCalcularAe", "BtnLimparAe", "BtnSairAe"}, barColour);
    ForcedSale = new FactorCalculator(c, QStringLiteral("PanelFvf"), ForcedSaleWidth, SharedCalculators::forcedSale(),
                                      {"BtnCalcularFvf", "BtnLimparFvf", "BtnSairFvf"}, barColour);
    Salubrity = new SalubrityCalculator(c, QStringLiteral("PanelFs"), FullWidth - ForcedSaleWidth - Margin,
                                        {"BtnCalcuilarFS", "BtnLimparFS", "BtnSairFS"}, barColour);
    Slope = new SlopeCalculator(c, QStringLiteral("PanelFinc"), HalfWidth,
                                {"BtnCalcularFinc", "BtnLimparFinc", "BtnSairFinc"}, barColour);
    Zoning = new FactorCalculator(c, QStringLiteral("PanelFz"), HalfWidth, ZoningLayout,
                                  {"BtnCalcularFz", "BtnLimparFz", "BtnSairFz"}, barColour);
    // The area factor is shared; this form passes its edit names and square metres, while URotinaR
    // passes other names and hectares.
    Area = new FactorCalculator(c, QStringLiteral("PanelFa"), HalfWidth,
                                SharedCalculators::areaFactor("Ed1", "Ed2", "Ed3", "(m2):"),
                                {"BtnCalcular", "BtnLimpar", "BtnSair"}, barColour);
    Frontage = new FactorCalculator(c, QStringLiteral("PanelFt"), HalfWidth, FrontageLayout,
                                    {"BtnCalcular1", "BtnLimpar1", "BtnSair1"}, barColour);
    Depth = new FactorCalculator(c, QStringLiteral("PanelFpr"), FullWidth, DepthLayout,
                                 {"BtnCalcular5", "BtnLimpar5", "BtnSair5"}, barColour);
    Topography = new FactorCalculator(c, QStringLiteral("PanelFto"), FullWidth, TopographyLayout,
                                      {"BtnCalcularTo", "BtnLimparTo", "BtnSairTo"}, barColour);
    Location = new FactorCalculator(c, QStringLiteral("PanelFtr"), FullWidth, LocationLayout,
                                    {"BtnCalcularTr", "BtnLimparTr", "BtnSairTr"}, barColour);
    Finish = new FactorCalculator(c, QStringLiteral("PanelFac"), HalfWidth, FinishLayout,
                                  {"BtnCalcular3", "BtnLimpar3", "BtnSair3"}, barColour);
    TimeUpdate = new FactorCalculator(c, QStringLiteral("PanelAt"), HalfWidth, SharedCalculators::timeUpdate(),
                                      {"BtnCalcular4", "BtnLimpar4", "BtnSair4"}, barColour);
    StraightLine = new FactorCalculator(c, QStringLiteral("PanelLinhaReta"), FullWidth, StraightLineLayout,
                                        {"BtnCalcular2", "BtnLimpar2", "BtnSair2"}, barColour);
    // Ross-Heidecke takes its button names without a layout table and spans the full width.
    RossHeidecke = new RossHeideckeCalculator(c, QStringLiteral("PanelRoss"), FullWidth, {"BTN01", "BTN02", "BTN03"},
                                              barColour);

    // Top to bottom; two side by side where a row names two. Both of a pair take the taller height.
    const std::vector<std::vector<CalculatorPanel*>> rows{
        {EquivalentArea}, {ForcedSale, Salubrity}, {Slope, Zoning}, {Area, Frontage}, {Depth},
        {Topography},     {Location},              {Finish, TimeUpdate}, {StraightLine}, {RossHeidecke},
    };
    // Running top of the current row, advanced after each row.
    int y = Top;
    for (const auto& row : rows) {
        // A row's height is the tallest natural height among its panels, so a shorter partner is
        // stretched to match.
        int height = 0;
        for (CalculatorPanel* p : row)
            height = std::max(height, p->naturalHeight());
        int x = Margin;
        for (CalculatorPanel* p : row) {
            // Each panel keeps the width it was built with; only its height follows the row.
            p->setGeometry(x, y, p->width(), height);
            // The next panel starts one Margin after this one: Slope sits at x = 6 and Zoning at 6
            // + 351 + 6 = 363.
            x += p->width() + Margin;
        }
        y += height + Margin;
    }
    // Called after the loop, so the scroll range is computed once every panel has its final
    // geometry.
    updateScrollRange();
}

// Lists all fourteen panels, which FormClose clears; a panel added to the form must also be added
// here.
std::vector<CalculatorPanel*> TFormRotina::calculators() const
{
    return {EquivalentArea, ForcedSale, Salubrity, Slope,  Zoning,     Area,         Frontage,
            Depth,          Topography, Location,  Finish, TimeUpdate, StraightLine, RossHeidecke};
}

// Focus starts in the first edit of the top panel each time the form activates.
void TFormRotina::FormActivate()
{
    EquivalentArea->EaVx->setFocus(Qt::OtherFocusReason);
}

void TFormRotina::FormClose()
{
    // Every calculator starts empty at the next opening: inputs, results and choices.
    for (CalculatorPanel* p : calculators())
        p->Limpar();
    // Scrolls back to the top so the next opening shows the first panel.
    setScrollPosition(0);
}
