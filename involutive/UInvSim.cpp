/*
 * Describes the simplified involutive input form as data. SimplifiedInvolutiveInput fills a
 * descriptor with the identification block, four panels of 19 validated inputs and the callbacks
 * that the shared InvolutiveInputForm base is given. Its calculate callback converts the checked
 * values into SimplifiedInputs, runs ComputeSimplified and stores the result with the report
 * header in the global SimplifiedInvolutive, which the simplified result page reads afterwards.
 */
#include "involutive/UInvSim.h"

#include "involutive/InvolutiveLinks.h"

// Overwritten by each call of calculate and read by the simplified result page.
SimplifiedInvolutiveData SimplifiedInvolutive;
TFormInvolutivoSimplificado* FormInvolutivoSimplificado = nullptr;

TFormInvolutivoSimplificado::TFormInvolutivoSimplificado() : InvolutiveInputForm(SimplifiedInvolutiveInput()) {}

namespace {

using namespace Involutive;

// Builds the four panels. Fu and IL are built first because each needs a change before it is
// placed.
std::vector<InputPanel> simplifiedPanels()
{
    // A negative Fu fails the row's own rule, and zero fails the NonZero rule added below.
    InputRow fu = nonNegativeRow("Ed11", "Fu", "Fator de aproveitamento da gleba", Units::Percent, 7);
    // A useful area of zero leaves nothing to share out: the shares would divide 0 by 0.
    fu.rules.push_back({ValueRule::Kind::NonZero, QStringLiteral("O valor de Fu é inválido = Fu > 0 !!!!")});
    InputRow il = nonNegativeRow("Ed25", "IL", "Rede de iluminação pública", Units::ReaisPerUsefulArea, 15);
    // Replaces only the message of the rule that nonNegativeRow gave the row, so the check is
    // unchanged. front() needs at least one rule.
    il.rules.front().message = QStringLiteral("O valor de Il é inválido = Il >= 0 !!!!");
    // Di here takes the usual per-useful-area unit, unlike the complete form, which shows
    // OthersUnit without the colon.
    return {
        {QStringLiteral("Panel3"),
         {QStringLiteral("2) ENTRADA DE DADOS:"), QStringLiteral("2.1) DAS CARACTERÍSTICAS DA GLEBA:")},
         {positiveRow("Ed10", "Ag", "Área total da gleba", Units::SquareMetres, 15), fu,
          positiveRow("Ed12", "Lu", "Valor unitário médio dos lotes na região ( valor venal )",
                      Units::ReaisPerSquareMetre, 15)}},
        {QStringLiteral("Panel4"),
         {QStringLiteral("2.2) DAS DESPESAS:"), QStringLiteral("2.2.1) PARA AQUISIÇÃO DA GLEBA:")},
         {nonNegativeRow("Ed13", "Dc", "Escrituras, certidões, ITBI, etc.", Units::Percent, 7)}},
        {QStringLiteral("Panel5"),
         {QStringLiteral("2.2.2) PARA URBANIZAÇÃO DO LOTEAMENTO:")},
         {nonNegativeRow("Ed14", "Pr", "Projetos, aprovações, etc.", Units::ReaisPerUsefulArea, 15),
          nonNegativeRow("Ed15", "Ad", "Administração da obra", Units::ReaisPerUsefulArea, 15),
          nonNegativeRow("Ed16", "Sg", "Serviços Topográficos", Units::ReaisPerUsefulArea, 15),
          nonNegativeRow("Ed17", "TLe", "Terraplanagem leve", Units::ReaisPerUsefulArea, 15),
          nonNegativeRow("Ed18", "Tm", "Terraplanagem média", Units::ReaisPerUsefulArea, 15),
          nonNegativeRow("Ed19", "Tp", "Terraplanagem pesada", Units::ReaisPerUsefulArea, 15),
          nonNegativeRow("Ed20", "Rp", "Rede de água potável", Units::ReaisPerUsefulArea, 15),
          nonNegativeRow("Ed21", "Re", "Rede de esgoto", Units::ReaisPerUsefulArea, 15),
          nonNegativeRow("Ed22", "Pl", "Drenagem de águas pluviais - Galerias", Units::ReaisPerUsefulArea, 15),
          nonNegativeRow("Ed23", "Gs", "Drenagem de águas pluviais - Guias e sarjetas", Units::ReaisPerUsefulArea, 15),
          nonNegativeRow("Ed24", "Af", "Pavimentação", Units::ReaisPerUsefulArea, 15), il,
          nonNegativeRow("Ed26", "Oc", "Obras complementares", Units::ReaisPerUsefulArea, 15),
          nonNegativeRow("Ed27", "Di", "Outros", Units::ReaisPerUsefulArea, 15)}},
        {QStringLiteral("Panel6"),
         {QStringLiteral("2.2.3) PARA VENDA DOS LOTES:")},
         {nonNegativeRow("Ed28", "Dv", "Corretagem e administração das vendas", Units::Percent, 7),
          nonNegativeRow("Ed29", "L", "Lucro do empreendimento", Units::Percent, 7)}},
    };
}

// Unlike the complete form's calculation, this one always reports success. ComputeSimplified
// returns a result directly, and it replaces the previous result together with the header.
std::optional<CheckFailure> calculate(const CheckedInputs& inputs, const InvolutiveReportData& header)
{
    SimplifiedInvolutive.report = header;
    SimplifiedInvolutive.result = ComputeSimplified(SimplifiedInputs::fromScreen(inputs.values));
    return std::nullopt;
}

} // namespace

// The simplified form takes Enter for grade and numeric keys for state, offers two identification
// options, sets no conversion order and gets its guide through InvolutiveOpeners.
Involutive::InputDescriptor SimplifiedInvolutiveInput()
{
    InputDescriptor d;
    d.formName = QStringLiteral("FormInvolutivoSimplificado");
    d.caption = QStringLiteral("Quintor 6.0 - Avaliação de Imóveis");
    d.clockTitle = QStringLiteral("Quintor 6.0 - Avaliação de Imóveis - ");
    d.outerSize = {881, 635};
    d.headerTitle = QStringLiteral("MÉTODO INVOLUTIVO SIMPLIFICADO P/ GLEBAS URBANIZÁVEIS");
    d.gradeRule = ComboRule::EnterOnly;
    d.stateRule = ComboRule::NumericKeys;
    d.identification = identificationBlock({"Ed1", "Ed3", "Ed4", "Ed5", "Ed6", "Ed7", "Ed8"},
                                           {QStringLiteral("0"), QStringLiteral("1")}, d.gradeRule, d.stateRule);
    // Ed1 is both the identification control and the control that receives the state focus.
    d.identificationControl = QStringLiteral("Ed1");
    d.requesterControl = QStringLiteral("Ed3");
    d.stateFocusControl = QStringLiteral("Ed1");
    d.choiceMessage = QStringLiteral("Campo de preenchimento obrigatório\r Selecione uma das opções !!!!");
    d.gradeMessage = QStringLiteral("Valor inválido\rSelecione uma das opções!!!");
    d.panels = simplifiedPanels();
    d.storedWorkType = QStringLiteral("IVS");
    d.storedWorkDescription = QStringLiteral("Involutivo Simplificado");
    d.calculate = calculate;
    d.showResultPage = ShowSimplifiedInvolutiveResult;
    d.openers = InvolutiveOpeners(HowTo::InvSimplificado);
    d.menu = InvolutiveMenu(QStringLiteral("abelasdeApoio1"));
    return d;
}
