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

// How far a calculation went: what of its results the list shows.
enum class Reached {
    Nothing, // stopped before anything was shown
    Values,  // the row values and the total are shown; the range of the total refused it
    Words,   // everything is shown
};

Reached reached(const Calc::Outcome& o)
{
    return o.values.empty() ? Reached::Nothing : o.refused() ? Reached::Values : Reached::Words;
}

// The texts of the row values and of the total, as the list shows them.
std::vector<std::string> shownTexts(const Calc::Outcome& o)
{
    std::vector<std::string> texts;
    for (double v : o.values)
        texts.push_back(shownText(v).toStdString());
    return texts;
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
        const Calc::Outcome o = calculate(c.in);
        ASSERT_FALSE(o.refused()) << o.refusal.toStdString();
        EXPECT_EQ(reached(o), Reached::Words);
        std::vector<std::string> shown = c.rows;
        shown.push_back(c.total);
        EXPECT_EQ(shownTexts(o), shown);
    }
    EXPECT_EQ(totalInWords(calculate(list(1, "2", "150", "10")).values.back()), Words::AmountInWords(270).trimmed());
    EXPECT_EQ(totalInWords(calculate(list(1, "2", "1500,5", "10")).values.back()).toStdString(),
              "dois mil e setecentos reais e noventa centavos");
}

TEST(ImprovementsCostCalculation, AllTwentyFiveRows)
{
    Inputs in = list(RowCount);
    for (int i = 0; i < RowCount; ++i)
        in.rows[i].quantity = QString::number(i + 1);
    const Calc::Outcome o = calculate(in);
    ASSERT_FALSE(o.refused());
    const std::vector<std::string> shown = shownTexts(o);
    ASSERT_EQ(shown.size(), RowCount + 1);
    EXPECT_EQ(shown[24], "2.500,00");
    EXPECT_EQ(shown[25], "32.500,00"); // 100 x (1 + ... + 25)
}

// Each failing case: the message, the focus, and how far the results were shown.
TEST(ImprovementsCostCalculation, FirstFailedCheckInOrder)
{
    const auto with = [](Inputs in, auto change) {
        change(in);
        return in;
    };
    const QString required = QStringLiteral("Campo de preenchimento obrigatório\r");
    const struct {
        const char* name;
        Inputs in;
        QString message;
        int focus;
        Reached reached;
    } cases[] = {
        // the header before the count: an empty grade with count 0 reports the grade
        {"grade empty, count 0", with(list(0), [](Inputs& i) { i.grade.clear(); }),
         required + "Selecione uma das opções", GradeInput, Reached::Nothing},
        {"grade 3", with(list(1), [](Inputs& i) { i.grade = "3"; }), "Valor inválido\rSelecione uma das opções!!!",
         GradeInput, Reached::Nothing},
        {"grade x", with(list(1), [](Inputs& i) { i.grade = "x"; }), "'x' não é um valor inteiro válido",
         Calc::NoFocus, Reached::Nothing},
        {"report type", with(list(1), [](Inputs& i) { i.reportType.clear(); }),
         required + "Digite ou Selecione uma das opções", ReportTypeInput, Reached::Nothing},
        {"state", with(list(1), [](Inputs& i) { i.state.clear(); }), required + "Selecione uma das opções",
         StateInput, Reached::Nothing},
        {"count 0", list(0), "Selecione um  Nº de itens diferente de ZERO", Calc::NoFocus, Reached::Nothing},
        // presence of row 3 before any number is read, even a bad quantity in row 1
        {"row 3 unit value empty", with(list(3), [](Inputs& i) { i.rows[0].quantity = "1,,2"; i.rows[2].unitValue.clear(); }),
         required + "Entre com o valor unitário >= 0", rowInput(3, RowInput::UnitValue), Reached::Nothing},
        {"row 3 quantity and unit value empty",
         with(list(3), [](Inputs& i) { i.rows[2].quantity.clear(); i.rows[2].unitValue.clear(); }),
         required + "Entre com a quantidade >= 0", rowInput(3, RowInput::Quantity), Reached::Nothing},
        {"row 1 depreciation empty", with(list(2), [](Inputs& i) { i.rows[0].depreciation.clear(); }),
         required + "Entre com o percentual de depreciação >= 0", rowInput(1, RowInput::Depreciation),
         Reached::Nothing},
        {"row 2 depreciation empty", with(list(2), [](Inputs& i) { i.rows[1].depreciation.clear(); }),
         required + "Entre com o fator de depreciação > 0", rowInput(2, RowInput::Depreciation), Reached::Nothing},
        {"row 1 identification empty", with(list(2), [](Inputs& i) { i.rows[0].identification.clear(); }),
         required + "Digite ou selecione uma das opções", rowInput(1, RowInput::Identification), Reached::Nothing},
        // every quantity is read before any unit value
        {"quantity of row 2 before unit value of row 1",
         with(list(2), [](Inputs& i) { i.rows[0].unitValue = "a"; i.rows[1].quantity = "b"; }),
         "'b' não é um valor numérico válido", Calc::NoFocus, Reached::Nothing},
        // every quantity check before any depreciation check
        {"negative quantity of row 2 before negative depreciation of row 1",
         with(list(2), [](Inputs& i) { i.rows[0].depreciation = "-1"; i.rows[1].quantity = "-1"; }),
         "Valor inválido\rQuantidade >= 0", rowInput(2, RowInput::Quantity), Reached::Nothing},
        {"negative unit value", with(list(2), [](Inputs& i) { i.rows[1].unitValue = "-3"; }),
         "Valor inválido\rValor Unitário >= 0", rowInput(2, RowInput::UnitValue), Reached::Nothing},
        {"negative depreciation", with(list(1), [](Inputs& i) { i.rows[0].depreciation = "-0,5"; }),
         "Valor inválido\rPercentual de Depreciação >= 0", rowInput(1, RowInput::Depreciation), Reached::Nothing},
        {"depreciation 150", list(1, "1", "100", "150"), "Valor inválido\rPercentual de Depreciação <= 100",
         rowInput(1, RowInput::Depreciation), Reached::Nothing},
        // the range of the total as shown: the values stand, the words do not change
        {"total zero", list(1, "0", "100"), "Valor total das benfeitorias inválido < = ZERO!!!!", Calc::NoFocus,
         Reached::Values},
        {"total under half a centavo", list(1, "1", "0,001"), "Valor total das benfeitorias inválido < = ZERO!!!!",
         Calc::NoFocus, Reached::Values},
        {"total 1e15", list(1, "1", "1000000000000000"), "Valor total das benfeitorias > 999999999999999,99!!!!",
         Calc::NoFocus, Reached::Values},
        {"total beyond every number", list(1, "1E300", "1E300"), "Valor total das benfeitorias > 999999999999999,99!!!!",
         Calc::NoFocus, Reached::Nothing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Calc::Outcome o = calculate(c.in);
        EXPECT_EQ(o.refusal, c.message);
        EXPECT_EQ(o.focusInput, c.focus);
        EXPECT_EQ(reached(o), c.reached);
    }
    EXPECT_EQ(shownTexts(calculate(list(1, "1", "1000000000000000"))).back(), "1.000.000.000.000.000,00");
    EXPECT_EQ(shownTexts(calculate(list(1, "1", "0,001"))).back(), "0,00");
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
        // 1.200,00: written today with "e", by earlier versions with a comma; both stand.
        {"words as written today", list(3, "4"), {"400,00", "400,00", "400,00"}, "1.200,00",
         QString::fromUtf8("um mil e duzentos reais"), true},
        {"words as earlier versions wrote them", list(3, "4"), {"400,00", "400,00", "400,00"}, "1.200,00",
         QString::fromUtf8("um mil, duzentos reais"), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(resultsAgree(c.in, c.values, c.total, c.words), c.agree);
    }
}
