/*
 * Sets up the key money form through one IncomeFormDescriptor, built once in a function-local
 * static and handed to IncomeForm by every TFormPontoComercial. It names the window, heading,
 * title, identification panel and exit tool, and sets a heading bevel and resultMovesOnEnter,
 * which the other income forms here leave alone. Net monthly rent E1, monthly discount rate E2 and
 * remaining rents E3 feed the KeyMoney formula, whose result lands in E4; stored work uses the PTC
 * type.
 */
#include "income/UPontoComercial.h"

#include "income/UImpressaoPontoComercial.h"

namespace {

using PrintedNumbers::NumberKind;

const IncomeFormDescriptor& formDescriptor()
{
    using P = IncomePart;
    static const IncomeFormDescriptor d = [] {
        IncomeFormDescriptor d;
        d.formName = QStringLiteral("FormPontoComercial");
        d.title = QStringLiteral("MÉTODO DA RENDA - VALOR DO PONTO COMERCIAL ( LUVAS )");
        d.printHeading = QStringLiteral("Método da Renda - Ponto Comercial ( Luvas )");
        d.printDialog = &showPrintDialog<TFormImpPontoComercial>;
        d.headerName = "Panel2";
        d.titleName = "Label12";
        d.headerBevel = 3;
        d.identificationName = "Panel1";
        d.exitName = "TbSair";
        d.resultMovesOnEnter = true;
        d.parts = {P::ToolBar, P::Identification, P::Header, P::Result, P::Notes, P::Buttons, P::Data};
        // E3 counts rents, so it holds a whole number; it passes nullptr where no heading goes and
        // sets one further flag that the other two rows of this form leave out.
        d.calculations = {IncomeForms::single(
            {{"E1", "Valor líquido do aluguel mensal", "( R$ ):", NumberKind::Money, 15,
              "Digite o valor locativo mensal  > = 0"},
             {"E2", "Taxa de desconto mensal", "( % ):", NumberKind::Decimal, 5, "Digite a taxa de desconto  >= 0"},
             {"E3", "Número de aluguéis mensais remanescentes", "( ud ):", NumberKind::Whole, 15,
              "Digite o aluguéis remanescente  > = 0",
              nullptr, true}},
            Income::Formula::KeyMoney, "E4", "Valor do ponto comercial", "( R$ ):", "Valor do Ponto Comercial",
            "Clique aqui para calcular")};
        d.guide = HowTo::PontoComercial;
        d.storedWorkType = QStringLiteral("PTC");
        d.storedWorkDescription = QStringLiteral("Ponto Comercial");
        d.storedFields = IncomeForms::storedIdentification(true);
        d.storedFields.insert(d.storedFields.end(), {"E1", "E2", "E3", "E4", "Memo1", "RE1", "MaskEdit1"});
        return d;
    }();
    return d;
}

} // namespace

TFormPontoComercial::TFormPontoComercial() : IncomeForm(formDescriptor()) {}
