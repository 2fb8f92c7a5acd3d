/*
 * Sets up the rental value form through one IncomeFormDescriptor, built once in a function-local
 * static and handed to IncomeForm by every TFormLocativo. It names the window, heading, title,
 * identification panel and exit tool, feeds the tax value E1 and yearly income rate E2 to the
 * RentalValue formula with its result in E3, and gives the VLC stored-work type with the fields
 * kept under it.
 */
#include "income/ULocativo.h"

#include "income/UImpressaoVLocativo.h"

namespace {

using PrintedNumbers::NumberKind;

const IncomeFormDescriptor& formDescriptor()
{
    using P = IncomePart;
    static const IncomeFormDescriptor d = [] {
        IncomeFormDescriptor d;
        d.formName = QStringLiteral("FormLocativo");
        d.title = QStringLiteral("MÉTODO DA RENDA - VALOR LOCATIVO");
        d.printHeading = QStringLiteral("Método da Renda - Valor Locativo");
        d.printDialog = &showPrintDialog<TFormImpVLocativo>;
        d.headerName = "Panel1";
        d.titleName = "Label8";
        d.identificationName = "Panel2";
        d.exitName = "TBSair";
        d.parts = {P::ToolBar, P::Header, P::Identification, P::Data, P::Buttons, P::Result, P::Notes};
        // The hints ask for both inputs to be zero or more; E1 takes up to 15 characters as money,
        // E2 up to 5 as a decimal.
        d.calculations = {IncomeForms::single(
            {{"E1", "Valor venal do imóvel avaliando", "( R$ ):", NumberKind::Money, 15,
              "Digite o valor venal do imóvel avaliando > = 0"},
             {"E2", "Taxa de renda anual", "( % ):", NumberKind::Decimal, 5, "Digite a taxa de renda anual >= 0"}},
            Income::Formula::RentalValue, "E3", "Valor Locativo Mensal do Imóvel Avaliando", "( R$ ):",
            "Valor Locativo", "Clique aqui para calcular")};
        d.guide = HowTo::Locativo;
        d.storedWorkType = QStringLiteral("VLC");
        d.storedWorkDescription = QStringLiteral("Valor Locativo");
        d.storedFields = IncomeForms::storedIdentification(true);
        d.storedFields.insert(d.storedFields.end(), {"E1", "E2", "E3", "Memo1", "RE1", "MaskEdit1"});
        return d;
    }();
    return d;
}

} // namespace

TFormLocativo::TFormLocativo() : IncomeForm(formDescriptor()) {}
