// The calculation of an improvements cost list ("Calcular"), apart from the form: the texts of
// the header and of the rows in use go in; out come each row's value, the total and the total
// in words as the list shows them, or the first check that failed, with its message and the
// input that takes the focus. The checks run in the list's fixed order: the grade, the report
// type and the state, the count, the presence of every input of rows 1 to n, the numbers read
// (every quantity, then every unit value, then every depreciation), the sign checks family by
// family, then the range of the total as shown.
#pragma once
#include "calc/Calculation.h"

#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace ImprovementsCost {

inline constexpr int RowCount = 25;
// The mask of the row values and of the total.
inline constexpr const char* AmountMask = "#,##0.00;(#,##0.00);#,##0.00";

// The five inputs of a row, in the order the presence check looks at them.
enum class RowInput { Identification, Unit, Quantity, UnitValue, Depreciation };

struct RowTexts {
    QString identification;
    QString unit;
    QString quantity;
    QString unitValue;
    QString depreciation;
};

struct Inputs {
    QString grade;      // "Grau de fundamentação"
    QString reportType; // "Tipo do laudo"
    QString state;      // "Estado"
    int count = 0;      // the rows in use; 0 (or less: none chosen) is refused
    std::array<RowTexts, RowCount> rows;
};

// The inputs a failed check sends the focus to (Calc::Outcome::focusInput), in the list's order:
// the grade, the report type, the state, then the five inputs of each row from row 1.
inline constexpr int GradeInput = 0;
inline constexpr int ReportTypeInput = 1;
inline constexpr int StateInput = 2;
// The input of row (1 to 25).
constexpr int rowInput(int row, RowInput input)
{
    return 3 + (row - 1) * 5 + static_cast<int>(input);
}

// The calculation of the list. Its values, once it gets as far as showing them, are those of
// rows 1 to n followed by the total; a total the range refuses keeps them (the list shows them,
// without words). A check that fails before leaves none; a text that is no number names no input.
Calc::Outcome calculate(const Inputs& inputs);

// A row value or the total as the list shows it.
QString shownText(double value);
// The words of the total as the list shows it (rounded to the centavo), trimmed.
QString totalInWords(double total);
// The words of a total as the list shows it ("2.095,20"), trimmed.
QString shownTotalInWords(const QString& total);

// The value of one row: (Q x U) x (1 - D / 100), with extended intermediates.
double rowValue(double quantity, double unitValue, double depreciation);

// Whether results can stand on screen beside the inputs of rows 1 to n, as the list keeps them:
// every row value shown is its row's; the total, when shown, is that of the first rows, those
// that show a value, the rows after them in use but empty (taken into use since the
// calculation); the words, when shown, are the total's (as this version writes them or as its
// earlier versions did). A stored list whose results were altered does not pass.
bool resultsAgree(const Inputs& inputs, const QStringList& rowValues, const QString& total, const QString& words);

} // namespace ImprovementsCost
