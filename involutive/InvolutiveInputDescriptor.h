// What makes one involutive input form differ from its twin: the control names, the grade and
// state combos' rules, where the focus goes after a choice, the titles, the panels of numeric
// inputs with their captions, units, hints and messages, the order of conversion, the stored
// work's file type, the calculation and the forms its tool bar and menu open.
// InvolutiveInputForm is built from one.
#pragma once
#include "calc/InvolutiveCalc.h"
#include "calc/PrintedNumbers.h"
#include "common/IdentificationField.h"
#include "common/MethodForm.h"
#include "common/ReportSheets.h"

#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace Involutive {

// What a calculation keeps for the page and the printed report: the identification as the
// input form held it, the grade, the numeric inputs as printed, each by the kind of number it
// holds (screen order), and the general notes.
struct InvolutiveReportData {
    ReportHeader texts;
    int grade = 0;
    QStringList inputs;
    QString notes;
};

// The unit printed beside an input, and the kind of number the input holds: how the form and
// the report print it.
struct InputUnit {
    const char* text; // "(m2):"
    PrintedNumbers::NumberKind kind;
};

namespace Units {
inline constexpr InputUnit Percent{"(%):", PrintedNumbers::NumberKind::Decimal};
inline constexpr InputUnit Months{"(meses):", PrintedNumbers::NumberKind::Whole};
inline constexpr InputUnit SquareMetres{"(m2):", PrintedNumbers::NumberKind::Decimal};
inline constexpr InputUnit ReaisPerSquareMetre{"(R$/m2):", PrintedNumbers::NumberKind::Money};
inline constexpr InputUnit ReaisPerUsefulArea{"(R$ por m2 de área útil):", PrintedNumbers::NumberKind::Money};
} // namespace Units

// One numeric input: its row on the form and its checks.
struct InputRow {
    QString control;   // "Ed10"
    QString symbol;    // "Ag"
    QString caption;   // "Área total da gleba"
    QString unit;      // "(m2):"
    PrintedNumbers::NumberKind kind = PrintedNumbers::NumberKind::Decimal; // how its number is printed
    int maxLength = 15;
    QString hint;      // "Ag > 0"
    QString emptyMessage;
    std::vector<ValueRule> rules;
};

// A panel of inputs under its headings ("2.1) DAS TAXAS:"); the last panel also holds the notes.
struct InputPanel {
    QString name;          // "Panel3"
    QStringList headings;  // top to bottom; the first of the form's data is "2) ENTRADA DE DADOS:"
    std::vector<InputRow> rows;
};

// The key rule of an identification combo.
enum class ComboRule {
    EnterOnly,    // editable; Enter moves on, any character may be typed
    NumericKeys,  // editable; only digits, Backspace and "," reach it
    ListOnly,     // Enter moves on; every other key is dropped
};

struct InputDescriptor {
    QString formName;    // "FormInvolutivoSimplificado"
    QString caption;     // until the clock's first tick
    QString clockTitle;
    QSize outerSize;
    QString headerTitle; // the navy header's text

    // The identification block, in tab order, and the roles of its fields.
    std::vector<IdentificationField> identification;
    QString identificationControl; // "Ed1": the focus on showing and activation
    QString requesterControl;      // "Ed3": the focus after a report type is chosen
    QString stateFocusControl;     // the focus after a state is chosen
    ComboRule gradeRule = ComboRule::EnterOnly;
    ComboRule stateRule = ComboRule::NumericKeys;
    // An empty grade, report type or state; a grade out of 0 to 3.
    QString choiceMessage;
    QString gradeMessage;

    std::vector<InputPanel> panels;
    // The order in which the inputs' texts become numbers, as indices into the inputs in
    // screen order; empty: screen order.
    std::vector<int> conversionOrder;

    // Stored work: the file type ("IVS") and what the file chooser calls it.
    QString storedWorkType;
    QString storedWorkDescription;

    // The calculation on the checked inputs (screen order), kept in the unit's variables with
    // the header; a failure when the inputs cannot be worked out (focus and message).
    std::function<std::optional<CheckFailure>(const CheckedInputs&, const InvolutiveReportData&)> calculate;
    // Creates the result page, shows it modally and frees it.
    std::function<void()> showResultPage;
    HowTo guide = HowTo::InvSimplificado; // what "Como Utilizar" opens
    std::vector<MenuEntry> menu;

    // The frame of the form: window, menu, tool bar, heading and identification block.
    MethodFrame frame() const;
    // Every input row, in screen order.
    std::vector<const InputRow*> rows() const;
    // The checks of the inputs.
    CheckTable checkTable() const;
};

// The rows the two methods share, built from their symbol and rule: the obligatory-field
// message "Campo de preenchimento obrigatório\r Ag > 0 !!!!", the value message
// "O valor de Ag é inválido = Ag > 0 !!!!" and the hint "Ag > 0".
InputRow positiveRow(const char* control, const char* symbol, const char* caption, InputUnit unit, int maxLength);
InputRow nonNegativeRow(const char* control, const char* symbol, const char* caption, InputUnit unit, int maxLength);

// The identification block of an involutive form under its control names, in tab order:
// identification, date, grade, report type, requester, street, number, complement, district,
// city, state.
struct IdentificationNames {
    const char* identification;
    const char* requester;
    const char* street;
    const char* number;
    const char* complement;
    const char* district;
    const char* city;
};
std::vector<IdentificationField> identificationBlock(const IdentificationNames& names, const QStringList& grades,
                                                     ComboRule gradeRule, ComboRule stateRule);

} // namespace Involutive
