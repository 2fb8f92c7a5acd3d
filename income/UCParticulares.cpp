/*
 * Builds the descriptor of the special businesses form, with three case panels (hotels, car parks
 * and cinemas) and the stored fields in file order. Each case panel holds its inputs, formula,
 * result, words, notes and buttons. The descriptor is built once by the lambda in formDescriptor
 * and kept in a function-local static. Every TFormCParticulares hands that one descriptor to
 * IncomeForm, which keeps only a reference to it, so the static must outlive every form.
 */
#include "income/UCParticulares.h"

#include "income/UImpressaoCParticulares.h"

#include "platform/Controls.h"

namespace {

using PrintedNumbers::NumberKind;

// One case panel: the panel template with the case's rows, result and buttons.
IncomeCalculation casePanel(const char* panel, const char* title, std::vector<IncomeInput> inputs,
                            Income::Formula formula, const char* result, const char* resultLabel,
                            const char* resultUnit, const char* words, const char* notes, const char* calculate,
                            const char* calculateHint, const char* print, QColor bar)
{
    // IncomeForms::single gives the common calculation. The fields set after it replace its
    // defaults with this case's control names and colour. They also number the headings from 3,
    // because the printed sheet puts "2) TIPO DA AVALIAÇÃO:" before the data when there is a case
    // selector.
    IncomeCalculation c = IncomeForms::single(std::move(inputs), formula, result, resultLabel, resultUnit,
                                              "Valor Locativo", calculateHint);
    c.panelName = panel;
    // Every title ends in a colon, which the print drops with chopped(1), so "...AFINS:" prints as
    // "...AFINS".
    c.panelTitle = title;
    c.wordsName = words;
    c.notesName = notes;
    c.calculateName = calculate;
    c.printName = print;
    c.buttonBarColor = bar;
    c.dataHeading = "3) ENTRADA DE DADOS:";
    c.resultHeading = "4) CONCLUSÃO:";
    c.notesHeading = "5) OBSERVAÇÕES GERAIS:";
    return c;
}

const IncomeFormDescriptor& formDescriptor()
{
    using P = IncomePart;
    using platform::Colors::black;
    using platform::Colors::navy;
    // C++ initialises a function-local static only once, on the first call, even if several
    // threads call at the same time. Later calls return the same object, so the reference an
    // IncomeForm keeps stays valid.
    static const IncomeFormDescriptor d = [] {
        IncomeFormDescriptor d;
        d.formName = QStringLiteral("FormCParticulares");
        d.title = QStringLiteral("MÉTODO DA RENDA - CASOS PARTICULARES");
        d.printHeading = QStringLiteral("Método da Renda - Casos Particulares");
        d.printDialog = &showPrintDialog<TFormImpCParticulares>;
        d.headerName = "Panel1";
        d.titleName = "Label8";
        d.identificationName = "Panel3";
        d.exitName = "TbSair";
        // With stateListOnly false, connectHandlers does not restrict CBox1 to its list.
        d.stateListOnly = false;
        // With this flag set, each case's result field also gets the numeric key filter.
        d.resultMovesOnEnter = true;
        // With this flag set, "Novo" and closing keep the date, the report type and the state, and
        // empty only the other identification fields and the case panels.
        d.clearingKeepsDateTypeState = true;
        d.scrollStep = 66;
        d.parts = {P::Header, P::Case1, P::CaseSelector, P::Case3, P::Case2, P::ToolBar, P::Identification};
        // The position of each calculation is the case index: CBox4's index 0 to 2 chooses the
        // panel, and the shown case field stores that index plus one (1 to 3). Only the hotel
        // panel names a print button. The other two pass nullptr, and connectHandlers skips a null
        // print button. Money and whole-number inputs take up to 15 characters, and percentages
        // take 5.
        d.calculations = {
            casePanel("P1", "VALOR LOCATIVO - HOTÉIS, MOTÉIS, POUSADAS E AFINS:",
                      {{"E1", "Valor médio líquido da diária por ocupante", "(R$):", NumberKind::Money, 15,
                        "Digite o valor médio líquido da diária por ocupante"},
                       {"E2", "Número total de leitos para solteiros", "(Ud):", NumberKind::Whole, 15,
                        "Digite o número total de leitos para solteiros"},
                       {"E3", "Número total de leitos para casais", "(Ud):", NumberKind::Whole, 15,
                        "Digite o número total de leitos para casais"},
                       {"E4", "Taxa de ocupação média mensal", "(%):", NumberKind::Decimal, 5,
                        "Digite a taxa de ocupação média mensal"},
                       {"E5", "Taxa de remuneração", "(%):", NumberKind::Decimal, 5, "Digite a taxa de remuneração"}},
                      Income::Formula::Hotel, "E6", "Valor locativo Mensal", "( R$ ):", "M1", "RE1",
                      "BtnCalcularHotel", "Clique aqui para calcular", "Button1", navy),
            casePanel("P2", "VALOR LOCATIVO - ESTACIONAMENTO DE VEÍCULOS E AFINS:",
                      {{"E1A", "Valor médio líquido da hora por veículo", "(R$):", NumberKind::Money, 15,
                        "Digite o valor médio líquido da hora por veículo"},
                       {"E2A", "Número total de horas úteis por dia", "(Ud):", NumberKind::Whole, 15,
                        "Digite o número total de horas úteis por dia"},
                       {"E3A", "Número total de dias úteis por mês", "(Ud):", NumberKind::Whole, 15,
                        "Digite o número total de dias úteis por mês"},
                       {"E4A", "Número total de vagas disponibilizadas", "(Ud):", NumberKind::Whole, 15,
                        "Digite o número total de vagas disponibilizadas"},
                       {"E5A", "Taxa de ocupação média diária", "(%):", NumberKind::Decimal, 5,
                        "Digite a taxa de ocupação média diária"},
                       {"E6A", "Taxa de remuneração", "(%):", NumberKind::Decimal, 5, "Digite a taxa de remuneração"}},
                      Income::Formula::CarPark, "E7A", "Valor locativo", "( R$/mês):", "M1A", "RE1A",
                      "BtnCalcularVeiculo", "Calcular", nullptr, black),
            casePanel("P3", "VALOR LOCATIVO - CINEMAS, TEATROS, CASA DE SHOWS E AFINS:",
                      {{"E1B", "Valor médio líquido do ingresso por ocupante", "(R$):", NumberKind::Money, 15,
                        "Digite o valor médio líquido do ingresso por ocupante"},
                       {"E2B", "Capacidade máxima de ocupantes por evento", "(Ud):", NumberKind::Whole, 15,
                        "Digite a capacidade máxima de ocupantes por evento"},
                       {"E3B", "Número de eventos apresentados no mês", "(Ud):", NumberKind::Whole, 15,
                        "Digite o número de eventos apresentados no mês"},
                       {"E4B", "Taxa de ocupação média mensal", "(%):", NumberKind::Decimal, 5,
                        "Digite a taxa de ocupação média mensal"},
                       {"E5B", "Taxa de remuneração", "(%):", NumberKind::Decimal, 5, "Digite a taxa de remuneração"}},
                      Income::Formula::Cinema, "E6B", "Valor locativo", "( R$/mês):", "M1B", "RE1B",
                      "BtnCalcularCinema", "Clique aqui para calcular", nullptr, black),
        };
        d.guide = HowTo::CParticulares;
        d.storedWorkType = QStringLiteral("CPT");
        d.storedWorkDescription = QStringLiteral("Casos Particulares");
        d.storedFields = IncomeForms::storedIdentification(false);
        // This list is the order of fields in the file. It has the identification, the case, each
        // case's inputs and notes (RE1, RE1A, RE1B), the date, the state, and the shown case. Last
        // come each result (E6, E7A, E6B) and its words (M1, M1A, M1B). Reordering or inserting
        // entries changes which value each position of an existing file fills.
        d.storedFields.insert(d.storedFields.end(),
                              {"CBox4", "E1",  "E2",  "E3",  "E4",  "E5",  "RE1",  "E1A",       "E2A", "E3A",
                               "E4A",   "E5A", "E6A", "RE1A", "E1B", "E2B", "E3B",  "E4B",       "E5B", "RE1B",
                               "MaskEdit1", "CBox1", IncomeForms::ShownCaseField, "E6", "M1", "E7A", "M1A", "E6B", "M1B"});
        return d;
    }();
    return d;
}

} // namespace

// The constructor passes the shared static descriptor, so every instance works from identical
// data.
TFormCParticulares::TFormCParticulares() : IncomeForm(formDescriptor()) {}
