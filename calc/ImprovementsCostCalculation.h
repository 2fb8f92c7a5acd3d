// The calculation of an improvements cost list ("Calcular"), apart from the form: the texts of
// the header and of the rows in use go in; out come each row's value, the total and the total
// in words as the list shows them, or the first check that failed, with its message and the
// control that takes the focus. The checks run in the list's fixed order: the grade, the report
// type and the state, the count, the presence of every input of rows 1 to n, the numbers read
// (every quantity, then every unit value, then every depreciation), the sign checks family by
// family, then the range of the total as shown.
#pragma once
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

// The control a failed check sends the focus to.
struct Focus {
    enum class Kind { None, Grade, ReportType, State, Row };
    Kind kind = Kind::None;
    int row = 0; // 1 to 25, for Kind::Row
    RowInput input = RowInput::Identification;

    static Focus none() { return {}; }
    static Focus at(int row, RowInput input) { return {Kind::Row, row, input}; }
};

// How far a calculation went: what of its results the list shows.
enum class Reached {
    Nothing, // stopped before anything was shown
    Values,  // the row values and the total are shown; the range of the total refused it
    Words,   // everything is shown
};

struct Outcome {
    Reached reached = Reached::Nothing;
    std::vector<double> rowValues; // rows 1 to n
    QStringList rowTexts;          // rows 1 to n, as shown
    double total = 0;
    QString totalText;
    QString words; // trimmed
    QString refusal; // the failed check's message; empty when the calculation went through
    Focus focus;

    bool refused() const { return !refusal.isEmpty(); }
};

Outcome calculate(const Inputs& inputs);

// The value of one row: (Q x U) x (1 - D / 100), with extended intermediates.
double rowValue(double quantity, double unitValue, double depreciation);

// Whether results can stand on screen beside the inputs of rows 1 to n, as the list keeps them:
// every row value shown is its row's; the total, when shown, is that of the first rows, those
// that show a value, the rows after them in use but empty (taken into use since the
// calculation); the words, when shown, are the total's. A stored list whose results were
// altered does not pass.
bool resultsAgree(const Inputs& inputs, const QStringList& rowValues, const QString& total, const QString& words);

} // namespace ImprovementsCost
