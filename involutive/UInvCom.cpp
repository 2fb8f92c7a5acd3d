/*
 * Describes the complete involutive input form as data and links its calculation to the result
 * page. CompleteInvolutiveInput fills a descriptor with the identification block, six panels of 27
 * validated inputs, an order for converting them and the callbacks that the shared
 * InvolutiveInputForm base is given. Its calculate callback turns the checked screen values into
 * CompleteInputs, runs ComputeComplete and stores the outcome with the report header in the global
 * CompleteInvolutive, which the complete result page reads afterwards. The Input enum gives each
 * input its index in screen order, and cross-field rules name inputs through it.
 */
#include "involutive/UInvCom.h"

#include "involutive/InvolutiveLinks.h"

// Holds the last calculation's result and report header. Each call of calculate overwrites it, and
// the result page reads it from here rather than from this form.
CompleteInvolutiveData CompleteInvolutive;
TFormInvolutivoCompleto* FormInvolutivoCompleto = nullptr;

// Builds a fresh descriptor and hands it whole to the base constructor.
TFormInvolutivoCompleto::TFormInvolutivoCompleto() : InvolutiveInputForm(CompleteInvolutiveInput()) {}

namespace {

using namespace Involutive;

// "Outros" shows its unit without the colon.
constexpr InputUnit OthersUnit{"(R$ por m2 de área útil)", PrintedNumbers::NumberKind::Money};

// Indices of the inputs in screen order.
enum Input { Ra, Rb, Ia, M, V, Ta, Na, Ag, Fu, Lu, Dc, Pr, Ad, Sg, TLe, Tm, Tp, Rp, Re, Pl, Gs, Af, IL, Oc, Di, Dv, L };

// Builds the six input panels with their rows in the same order as the Input enum, so an index in
// a rule names the row at that position. Rows that need a changed hint, message or extra rule are
// built first as locals and then placed in their panel.
std::vector<InputPanel> completePanels()
{
    // Na must be above zero and, through the rule added below, less than Ta. For example, with Ta
    // = 24 months only values above 0 and below 24 pass.
    InputRow na = positiveRow("Ed7", "Na", "Prazo estimado para venda dos lotes", Units::Months, 7);
    na.hint = QStringLiteral("Na > 0 e Na < Ta");
    na.emptyMessage = QStringLiteral("Campo de preenchimento obrigatório\r Na > 0 e Na < Ta !!!!");
    // The third field is Ta's index in the Input enum (5). Reordering the enum or the rows would
    // make Na compare against another input.
    na.rules.push_back({ValueRule::Kind::Below, QStringLiteral("O valor de Na é inválido = Na < Ta !!!!"), Ta});
    // Fu stays a non-negative row, so a negative value fails the row's own rule and zero fails the
    // NonZero rule added below.
    InputRow fu = nonNegativeRow("Ed9", "Fu", "Fator de aproveitamento da gleba", Units::Percent, 7);
    fu.hint = QStringLiteral("Fu >= 0 - Máx. 7 dígitos");
    // A useful area of zero leaves nothing to share out: the shares would divide 0 by 0.
    fu.rules.push_back({ValueRule::Kind::NonZero, QStringLiteral("O valor de Fu é inválido = Fu > 0 !!!!")});
    InputRow lu = positiveRow("Ed10", "Lu", "Valor unitário médio dos lotes na região ( valor venal )",
                              Units::ReaisPerSquareMetre, 15);
    lu.hint = QStringLiteral("Lu > 0 - Máx. 15 dígitos");
    // Only the message of the rule that nonNegativeRow gave the row is replaced, so the check
    // itself is unchanged. front() needs the row to carry at least one rule.
    InputRow il = nonNegativeRow("Ed21", "IL", "Rede de iluminação pública", Units::ReaisPerUsefulArea, 15);
    il.rules.front().message = QStringLiteral("O valor de Il é inválido = Il >= 0 !!!!");
    // Each panel gives its name, its heading lines and its rows. Di is the only row with
    // OthersUnit, so its unit shows without the colon.
    return {
        {QStringLiteral("Panel3"),
         {QStringLiteral("2) ENTRADA DE DADOS:"), QStringLiteral("2.1) DAS TAXAS:")},
         {positiveRow("Ed1", "Ra", "Taxa mensal de juros do capital investido", Units::Percent, 7),
          positiveRow("Ed2", "Rb", "Taxa mensal de juros do capital realizado", Units::Percent, 7),
          nonNegativeRow("Ed3", "Ia", "Alíquota anual de imposto territorial sobre a gleba bruta p/ pagamento à vista",
                         Units::Percent, 7),
          nonNegativeRow("Ed4", "M", "Taxa de desconto no imposto territorial pela transf. da gleba em lote",
                         Units::Percent, 7),
          positiveRow("Ed5", "V", "Taxa média mensal de valorização dos lotes", Units::Percent, 7)}},
        {QStringLiteral("Panel4"),
         {QStringLiteral("2.2) DOS PRAZOS:")},
         {positiveRow("Ed6", "Ta", "Prazo total do empreendimento = Urbanização + Venda", Units::Months, 7), na}},
        {QStringLiteral("Panel5"),
         {QStringLiteral("2.3) DAS CARACTERÍSTICAS DA GLEBA:")},
         {positiveRow("Ed8", "Ag", "Área total da gleba", Units::SquareMetres, 15), fu, lu}},
        {QStringLiteral("Panel6"),
         {QStringLiteral("2.4) DAS DESPESAS:"), QStringLiteral("2.4.1) PARA AQUISIÇÃO DA GLEBA:")},
         {nonNegativeRow("Ed11", "Dc", "Escrituras, certidões, ITBI, etc", Units::Percent, 7)}},
        {QStringLiteral("Panel8"),
         {QStringLiteral("2.4.2) PARA URBANIZAÇÃO DO LOTEAMENTO:")},
         {nonNegativeRow("Ed46", "Pr", "Projetos, aprovações, etc", Units::ReaisPerUsefulArea, 15),
          nonNegativeRow("Ed47", "Ad", "Administração da obra", Units::ReaisPerUsefulArea, 15),
          nonNegativeRow("Ed12", "Sg", "Serviços Topográficos", Units::ReaisPerUsefulArea, 15),
          nonNegativeRow("Ed13", "TLe", "Terraplanagem leve", Units::ReaisPerUsefulArea, 15),
          nonNegativeRow("Ed14", "Tm", "Terraplanagem média", Units::ReaisPerUsefulArea, 15),
          nonNegativeRow("Ed15", "Tp", "Terraplanagem pesada", Units::ReaisPerUsefulArea, 15),
          nonNegativeRow("Ed16", "Rp", "Rede de água potável", Units::ReaisPerUsefulArea, 15),
          nonNegativeRow("Ed17", "Re", "Rede de esgoto", Units::ReaisPerUsefulArea, 15),
          nonNegativeRow("Ed18", "Pl", "Drenagem de águas pluviais - Galerias", Units::ReaisPerUsefulArea, 15),
          nonNegativeRow("Ed19", "Gs", "Drenagem de águas pluviais - Guias e sarjetas", Units::ReaisPerUsefulArea, 15),
          nonNegativeRow("Ed20", "Af", "Pavimentação ", Units::ReaisPerUsefulArea, 15), il,
          nonNegativeRow("Ed48", "Oc", "Obras complementares", Units::ReaisPerUsefulArea, 15),
          nonNegativeRow("Ed35", "Di", "Outros", OthersUnit, 15)}},
        {QStringLiteral("Panel9"),
         {QStringLiteral("2.4.3) PARA VENDA DOS LOTES:")},
         {nonNegativeRow("Ed22", "Dv", "Corretagem e administração das vendas", Units::Percent, 7),
          nonNegativeRow("Ed23", "L", "Lucro do empreendimento", Units::Percent, 7)}},
    };
}

// Stores the header first, then runs ComputeComplete on the values converted to CompleteInputs. An
// empty result becomes a failure placed on Ed6, the Ta field, and keeps the previous result while
// the header is already replaced. On success the result is stored and no failure is returned.
std::optional<CheckFailure> calculate(const CheckedInputs& inputs, const InvolutiveReportData& header)
{
    CompleteInvolutive.report = header;
    const auto result = ComputeComplete(CompleteInputs::fromScreen(inputs.values));
    if (!result)
        return CheckFailure{QStringLiteral("Ed6"),
                            QStringLiteral("O valor de Ta é inválido = prazo ou taxas grandes demais para o cálculo !!!!")};
    CompleteInvolutive.result = *result;
    return std::nullopt;
}

} // namespace

// Grade and state both use list-only combos here, and the identification block offers three
// options where the simplified form offers two.
Involutive::InputDescriptor CompleteInvolutiveInput()
{
    InputDescriptor d;
    d.formName = QStringLiteral("FormInvolutivoCompleto");
    d.caption = QStringLiteral("Quintor 6.0 - Involutivo Completo p/ Glebas Urbanizáveis");
    d.clockTitle = QStringLiteral("Quintor 6.0 - Involutivo Completo p/ Glebas Urbanizáveis - ");
    d.outerSize = {881, 635};
    d.headerTitle = QStringLiteral("MÉTODO INVOLUTIVO COMPLETO P/ GLEBAS URBANIZÁVEIS");
    d.gradeRule = ComboRule::ListOnly;
    d.stateRule = ComboRule::ListOnly;
    d.identification =
        identificationBlock({"Ed36", "Ed39", "Ed40", "Ed41", "Ed42", "Ed43", "Ed44"},
                            {QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")}, d.gradeRule, d.stateRule);
    d.identificationControl = QStringLiteral("Ed36");
    d.requesterControl = QStringLiteral("Ed39");
    // The state focus goes to Ed1, the Ra rate and the first input of Panel3.
    d.stateFocusControl = QStringLiteral("Ed1");
    d.choiceMessage = QStringLiteral("Campo de preenchimento obrigatório\r Selecione uma das opções !!!!");
    d.gradeMessage = QStringLiteral("Valor inválido\rSelecione uma das opções!!!");
    d.panels = completePanels();
    // Names each of the 27 Input indices once, but not in screen order: M and V come before Ia,
    // and Di, Pr, Ad and Oc come last.
    d.conversionOrder = {Ra, Rb, M, V, Ia, Ta, Na, Ag, Fu, Lu, Dc, Sg, TLe, Tm,
                         Tp, Rp, Re, Pl, Gs, Af, IL, Dv, L,  Di, Pr, Ad, Oc};
    d.storedWorkType = QStringLiteral("IVC");
    d.storedWorkDescription = QStringLiteral("Involutivo Completo");
    // These two callbacks link input to result: calculate fills CompleteInvolutive, and
    // showResultPage shows the page that reads it.
    d.calculate = calculate;
    d.showResultPage = ShowCompleteInvolutiveResult;
    // The complete form sets guide directly, while the simplified form passes its guide through
    // InvolutiveOpeners.
    d.guide = HowTo::InvCompleto;
    d.menu = InvolutiveMenu(QStringLiteral("abeladeApoio1"));
    return d;
}
