/*
 * Sets up the goodwill form by filling the one IncomeFormDescriptor that the shared IncomeForm is
 * built from. It gives the window and print names and the control names of the heading, title,
 * identification panel and exit tool. It declares six inputs as three yearly pairs of net profit
 * and average monthly interest rate, the Goodwill formula writing its result into E7, and the
 * fields kept with stored work. formDescriptor holds the descriptor in a function-local static, so
 * it is built on first use and every TFormFComercio receives that same instance.
 */
#include "income/UFComercio.h"

#include "income/UImpressaoFComercio.h"

namespace {

using PrintedNumbers::NumberKind;

const IncomeFormDescriptor& formDescriptor()
{
    using P = IncomePart;
    // The lambda runs once, when the static is first initialised; the inner d it fills is returned
    // into the static and shadows the outer name.
    static const IncomeFormDescriptor d = [] {
        IncomeFormDescriptor d;
        d.formName = QStringLiteral("FormFComercio");
        d.title = QStringLiteral("MÉTODO DA RENDA - VALOR DO FUNDO DE COMÉRCIO ( Ponto Comercial + Clientela )");
        d.printHeading = QStringLiteral("Método da Renda - Fundo de Comércio");
        d.printDialog = &showPrintDialog<TFormImpFComercio>;
        d.headerName = "Panel2";
        d.titleName = "Label12";
        d.identificationName = "Panel1";
        d.exitName = "TbSair";
        d.stateListOnly = false;
        d.keyPreview = true;
        d.parts = {P::Data, P::Buttons, P::Result, P::Notes, P::ToolBar, P::Header, P::Identification};
        // One caption each for profit and rate serves all three periods; the pairs differ only in
        // their hints and in the period heading that only each profit row carries.
        const char* profit = "Lucro líquido total estimado no período";
        const char* rate = "Taxa de juros média mensal no período";
        d.calculations = {IncomeForms::single(
            {{"E1", profit, "( R$ ):", NumberKind::Money, 15, "Digite o lucro líquido do período de 01 a 12 meses",
              "A) Período de 01 a 12 meses anteriores à data de apuração"},
             {"E2", rate, "( % ):", NumberKind::Decimal, 5,
              "Digite a taxa de juros média mensal do período de 01 a 12 meses"},
             {"E3", profit, "( R$ ):", NumberKind::Money, 15, "Digite o lucro líquido do período de 13 a 24 meses",
              "B) Período de 13 a 24 meses anteriores à data de apuração"},
             {"E4", rate, "( % ):", NumberKind::Decimal, 5,
              "Digite a taxa de juros média mensal do período de 13 a 24 meses"},
             {"E5", profit, "( R$ ):", NumberKind::Money, 15, "Digite o lucro líquido do período de 25 a 36 meses",
              "C) Período de 25 a 36 meses anteriores à data de apuração"},
             {"E6", rate, "( % ):", NumberKind::Decimal, 5,
              "Digite a taxa de juros média mensal do período de 25 a 36 meses"}},
            Income::Formula::Goodwill, "E7", "Valor do Fundo de Comércio ( Ponto Comercial + Clientela )", "( R$ ):",
            "Valor Fundo de Comércio", "Calcular")};
        d.guide = HowTo::FComercio;
        d.storedWorkType = QStringLiteral("FCM");
        d.storedWorkDescription = QStringLiteral("Fundo de Comércio");
        d.storedFields = IncomeForms::storedIdentification(true);
        // Appended after the identification fields, in this order: the six inputs, RE1, MaskEdit1,
        // the result E7 and Memo1.
        d.storedFields.insert(d.storedFields.end(), {"E1", "E2", "E3", "E4", "E5", "E6", "RE1", "MaskEdit1", "E7", "Memo1"});
        return d;
    }();
    return d;
}

} // namespace

TFormFComercio::TFormFComercio() : IncomeForm(formDescriptor()) {}
