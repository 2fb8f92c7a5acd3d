// The improvements cost list's calculation apart from its form: the worked cases, the order of
// its checks and what each failure leaves on screen.
#include "calc/AmountInWords.h"
#include "calc/ImprovementsCostCalculation.h"

#include <gtest/gtest.h>

#include <string>

using namespace ImprovementsCost;

namespace {

// A header that passes and count rows, each "item", "ud", q, u, d.
Inputs list(int count, const char* q = "1", const char* u = "100", const char* d = "0")
{
    Inputs in;
    in.grade = QStringLiteral("1");
    in.reportType = QStringLiteral("Laudo completo");
    in.state = QStringLiteral("Paraná");
    in.count = count;
    for (int i = 0; i < count; ++i)
        in.rows[i] = {QStringLiteral("Muro"), QStringLiteral("m"), QString::fromUtf8(q), QString::fromUtf8(u),
                      QString::fromUtf8(d)};
    return in;
}

TEST(ImprovementsCostCalculation, WorkedCases)
{
    const struct {
        const char* name;
        Inputs in;
        const char* total;
        std::vector<std::string> rows;
    } cases[] = {
        {"2 x 150 at 10 %", list(1, "2", "150", "10"), "270,00", {"270,00"}},
        {"depreciation 100 in one of two", [] { auto in = list(2); in.rows[1].depreciation = "100"; return in; }(),
         "100,00", {"100,00", "0,00"}},
        {"largest that passes", list(1, "1", "999999999999999"), "999.999.999.999.999,00", {"999.999.999.999.999,00"}},
        {"count 3 like any other", list(3, "1,5", "2,5", "20"), "9,00", {"3,00", "3,00", "3,00"}},
        {"2 x 1500,5 at 10 %", list(1, "2", "1500,5", "10"), "2.700,90", {"2.700,90"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome o = calculate(c.in);
        ASSERT_FALSE(o.refused()) << o.refusal.toStdString();
        EXPECT_EQ(o.reached, Reached::Words);
        EXPECT_EQ(o.totalText.toStdString(), c.total);
        ASSERT_EQ(o.rowTexts.size(), static_cast<qsizetype>(c.rows.size()));
        for (std::size_t i = 0; i < c.rows.size(); ++i)
            EXPECT_EQ(o.rowTexts[i].toStdString(), c.rows[i]);
    }
    EXPECT_EQ(calculate(list(1, "2", "150", "10")).words, UFuncao::AmountInWords(270).trimmed());
    EXPECT_EQ(calculate(list(1, "2", "1500,5", "10")).words.toStdString(),
              "dois mil, setecentos reais e noventa centavos");
}

TEST(ImprovementsCostCalculation, AllTwentyFiveRows)
{
    Inputs in = list(RowCount);
    for (int i = 0; i < RowCount; ++i)
        in.rows[i].quantity = QString::number(i + 1);
    const Outcome o = calculate(in);
    ASSERT_FALSE(o.refused());
    EXPECT_EQ(o.rowTexts.size(), RowCount);
    EXPECT_EQ(o.rowTexts[24], "2.500,00");
    EXPECT_EQ(o.totalText, "32.500,00"); // 100 x (1 + ... + 25)
}

// Each failing case: the message, the focus, and how far the results were shown.
TEST(ImprovementsCostCalculation, FirstFailedCheckInOrder)
{
    using K = Focus::Kind;
    const auto with = [](Inputs in, auto change) {
        change(in);
        return in;
    };
    const QString required = QStringLiteral("Campo de preenchimento obrigatório\r");
    const struct {
        const char* name;
        Inputs in;
        QString message;
        K focus;
        int row;
        RowInput input;
        Reached reached;
    } cases[] = {
        // the header before the count: an empty grade with count 0 reports the grade
        {"grade empty, count 0", with(list(0), [](Inputs& i) { i.grade.clear(); }),
         required + "Selecione uma das opções", K::Grade, 0, RowInput::Identification, Reached::Nothing},
        {"grade 3", with(list(1), [](Inputs& i) { i.grade = "3"; }), "Valor inválido\rSelecione uma das opções!!!",
         K::Grade, 0, RowInput::Identification, Reached::Nothing},
        {"grade x", with(list(1), [](Inputs& i) { i.grade = "x"; }), "'x' não é um valor inteiro válido", K::None, 0,
         RowInput::Identification, Reached::Nothing},
        {"report type", with(list(1), [](Inputs& i) { i.reportType.clear(); }),
         required + "Digite ou Selecione uma das opções", K::ReportType, 0, RowInput::Identification, Reached::Nothing},
        {"state", with(list(1), [](Inputs& i) { i.state.clear(); }), required + "Selecione uma das opções", K::State, 0,
         RowInput::Identification, Reached::Nothing},
        {"count 0", list(0), "Selecione um  Nº de itens diferente de ZERO", K::None, 0, RowInput::Identification,
         Reached::Nothing},
        // presence of row 3 before any number is read, even a bad quantity in row 1
        {"row 3 unit value empty", with(list(3), [](Inputs& i) { i.rows[0].quantity = "1,,2"; i.rows[2].unitValue.clear(); }),
         required + "Entre com o valor unitário >= 0", K::Row, 3, RowInput::UnitValue, Reached::Nothing},
        {"row 3 quantity and unit value empty",
         with(list(3), [](Inputs& i) { i.rows[2].quantity.clear(); i.rows[2].unitValue.clear(); }),
         required + "Entre com a quantidade >= 0", K::Row, 3, RowInput::Quantity, Reached::Nothing},
        {"row 1 depreciation empty", with(list(2), [](Inputs& i) { i.rows[0].depreciation.clear(); }),
         required + "Entre com o percentual de depreciação >= 0", K::Row, 1, RowInput::Depreciation, Reached::Nothing},
        {"row 2 depreciation empty", with(list(2), [](Inputs& i) { i.rows[1].depreciation.clear(); }),
         required + "Entre com o fator de depreciação > 0", K::Row, 2, RowInput::Depreciation, Reached::Nothing},
        {"row 1 identification empty", with(list(2), [](Inputs& i) { i.rows[0].identification.clear(); }),
         required + "Digite ou selecione uma das opções", K::Row, 1, RowInput::Identification, Reached::Nothing},
        // every quantity is read before any unit value
        {"quantity of row 2 before unit value of row 1",
         with(list(2), [](Inputs& i) { i.rows[0].unitValue = "a"; i.rows[1].quantity = "b"; }),
         "'b' não é um valor numérico válido", K::None, 0, RowInput::Identification, Reached::Nothing},
        // every quantity check before any depreciation check
        {"negative quantity of row 2 before negative depreciation of row 1",
         with(list(2), [](Inputs& i) { i.rows[0].depreciation = "-1"; i.rows[1].quantity = "-1"; }),
         "Valor inválido\rQuantidade >= 0", K::Row, 2, RowInput::Quantity, Reached::Nothing},
        {"negative unit value", with(list(2), [](Inputs& i) { i.rows[1].unitValue = "-3"; }),
         "Valor inválido\rValor Unitário >= 0", K::Row, 2, RowInput::UnitValue, Reached::Nothing},
        {"negative depreciation", with(list(1), [](Inputs& i) { i.rows[0].depreciation = "-0,5"; }),
         "Valor inválido\rPercentual de Depreciação >= 0", K::Row, 1, RowInput::Depreciation, Reached::Nothing},
        {"depreciation 150", list(1, "1", "100", "150"), "Valor inválido\rPercentual de Depreciação <= 100", K::Row, 1,
         RowInput::Depreciation, Reached::Nothing},
        // the range of the total as shown: the values stand, the words do not change
        {"total zero", list(1, "0", "100"), "Valor total das benfeitorias inválido < = ZERO!!!!", K::None, 0,
         RowInput::Identification, Reached::Values},
        {"total under half a centavo", list(1, "1", "0,001"), "Valor total das benfeitorias inválido < = ZERO!!!!",
         K::None, 0, RowInput::Identification, Reached::Values},
        {"total 1e15", list(1, "1", "1000000000000000"), "Valor total das benfeitorias > 999999999999999,99!!!!",
         K::None, 0, RowInput::Identification, Reached::Values},
        {"total beyond every number", list(1, "1E300", "1E300"), "Valor total das benfeitorias > 999999999999999,99!!!!",
         K::None, 0, RowInput::Identification, Reached::Nothing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Outcome o = calculate(c.in);
        EXPECT_EQ(o.refusal, c.message);
        EXPECT_EQ(o.focus.kind, c.focus);
        if (c.focus == K::Row) {
            EXPECT_EQ(o.focus.row, c.row);
            EXPECT_EQ(o.focus.input, c.input);
        }
        EXPECT_EQ(o.reached, c.reached);
        EXPECT_TRUE(o.words.isEmpty());
    }
    const Outcome large = calculate(list(1, "1", "1000000000000000"));
    EXPECT_EQ(large.totalText, "1.000.000.000.000.000,00");
    EXPECT_EQ(calculate(list(1, "1", "0,001")).totalText, "0,00");
}

} // namespace

// What results may stand beside the rows in a stored list: those the list can show.
TEST(ImprovementsCostCalculation, ResultsAgreeWithWhatTheListCanShow)
{
    // Three rows of 100,00 worked out, then the count raised to five: two rows in use, empty.
    Inputs raised = list(3);
    raised.count = 5;
    const QStringList threeValues{"100,00", "100,00", "100,00"};
    const QString words = QString::fromUtf8("trezentos reais");
    Inputs rowFourTyped = raised;
    rowFourTyped.rows[3].quantity = QStringLiteral("1");
    Inputs rowTwoChanged = list(3);
    rowTwoChanged.rows[1].quantity = QStringLiteral("2");
    const struct {
        const char* name;
        Inputs in;
        QStringList values;
        QString total;
        QString words;
        bool agree;
    } cases[] = {
        {"worked out", list(3), threeValues, "300,00", words, true},
        {"nothing worked out", list(3), {}, {}, {}, true},
        {"a row changed since: its value and the total gone", rowTwoChanged, {"100,00", {}, "100,00"}, {}, {}, true},
        {"count raised after the calculation", raised, threeValues, "300,00", words, true},
        {"total refused by its range: no words", list(1, "0"), {"0,00"}, "0,00", {}, true},
        {"a row taken into use since and typed in", rowFourTyped, threeValues, "300,00", words, false},
        {"a value not its row's", list(3), {"100,00", "200,00", "100,00"}, "400,00", {}, false},
        {"a value the row's change emptied", rowTwoChanged, threeValues, "300,00", words, false},
        {"an altered total", list(3), threeValues, "301,00", {}, false},
        {"a total without values", list(3), {}, "300,00", {}, false},
        {"words without a total", list(3), threeValues, {}, words, false},
        {"words of another total", list(3), threeValues, "300,00", QString::fromUtf8("cem reais"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(resultsAgree(c.in, c.values, c.total, c.words), c.agree);
    }
}
