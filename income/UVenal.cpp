/*
 * Sets up the tax value form through one IncomeFormDescriptor, built once in a function-local
 * static and handed to IncomeForm by every TFormVenal. It names the window, heading, title,
 * identification panel and exit tool, feeds the monthly rent E1 and monthly income rate E2 to the
 * TaxValue formula with its result in E3, and gives the VVN stored-work type with the fields kept
 * under it.
 */
#include "income/UVenal.h"

#include "income/UImpressaoVVenal.h"

namespace {

using PrintedNumbers::NumberKind;

const IncomeFormDescriptor& formDescriptor()
{
    using P = IncomePart;
    static const IncomeFormDescriptor d = [] {
        IncomeFormDescriptor d;
        d.formName = QStringLiteral("FormVenal");
        d.title = QStringLiteral("MÉTODO DA RENDA - VALOR VENAL");
        d.printHeading = QStringLiteral("Método da Renda - Valor Venal");
        d.printDialog = &showPrintDialog<TFormImpVVenal>;
        d.headerName = "Panel1";
        d.titleName = "Label8";
        d.identificationName = "Panel2";
        d.exitName = "TbSair";
        d.parts = {P::ToolBar, P::Header, P::Data, P::Buttons, P::Result, P::Notes, P::Identification};
        // E1 takes up to 15 characters as money, E2 up to 5 as a decimal; both hints ask for zero
        // or more.
        d.calculations = {IncomeForms::single(
            {{"E1", "Valor locativo mensal do imóvel avaliando", "( R$ ):", NumberKind::Money, 15,
              "Digite o valor locativo mensal  > = 0"},
             {"E2", "Taxa de renda mensal", "( % ):", NumberKind::Decimal, 5, "Digite a taxa de renda mensal  >= 0"}},
            Income::Formula::TaxValue, "E3", "Valor Venal do Imóvel Avaliando", "( R$ ):", "Valor Venal",
            "Clique aqui para calcular")};
        d.guide = HowTo::Venal;
        d.storedWorkType = QStringLiteral("VVN");
        d.storedWorkDescription = QStringLiteral("Valor Venal");
        d.storedFields = IncomeForms::storedIdentification(true);
        d.storedFields.insert(d.storedFields.end(), {"E1", "E2", "E3", "Memo1", "RE1", "MaskEdit1"});
        return d;
    }();
    return d;
}

} // namespace

TFormVenal::TFormVenal() : IncomeForm(formDescriptor()) {}
