// What makes one income form differ from the others: names, the rows of its inputs, its
// formula and result, the order of its panels, its guide and its kind of stored work and the
// fields it holds. IncomeForm is built from one.
#pragma once
#include "calc/IncomeCalc.h"
#include "common/HowToUseForm.h"
#include "common/PrintDialogSupport.h"

#include <QColor>
#include <QString>

#include <vector>

// One input row: label and unit joined by a dot leader, the edit beside them.
struct IncomeInput {
    const char* name;  // "E1"
    const char* label; // "Valor venal do imóvel avaliando"
    const char* unit;  // "( R$ ):"
    // How its number is printed: Money for reais, Whole for counts. How it is read is its
    // formula's (Income::ReadInputs: key money's rents a whole number).
    PrintedNumbers::NumberKind kind;
    int maxLength;
    const char* hint;
    // A heading above the row that opens a group of rows (goodwill's periods); nullptr: none.
    const char* group = nullptr;
};

// A calculation of the form: its inputs, formula, result, words and notes, and the button
// bar that runs it. The special businesses have three of them, each in a case panel.
struct IncomeCalculation {
    // The case panel's name and group title; empty in the forms of one calculation.
    const char* panelName = "";
    const char* panelTitle = "";

    std::vector<IncomeInput> inputs;
    Income::Formula formula;

    const char* resultName;  // "E3"
    const char* resultLabel; // "Valor Locativo Mensal do Imóvel Avaliando"
    const char* resultUnit;  // "( R$ ):"
    const char* resultHint = "";
    const char* wordsName;   // "Memo1"
    const char* notesName;   // "RE1"
    // The name of the result in its range messages: "Valor Locativo < = ZERO!!!!".
    const char* messageName;

    const char* calculateName; // "BtnCalcular"
    const char* calculateHint;
    const char* printName;     // "Button1"; nullptr: no print button
    QColor buttonBarColor;

    // The panels' headings.
    const char* dataHeading;
    const char* resultHeading;
    const char* notesHeading;
};

// The parts of the form, in the order a descriptor creates them: the order of its controls in
// the tab cycle.
enum class IncomePart {
    ToolBar,
    Header,
    Identification,
    Data,         // the forms of one calculation: inputs
    Buttons,      //   its button bar
    Result,       //   result and words
    Notes,        //   notes
    CaseSelector, // the special businesses: the case combo
    Case1,        //   the case panels
    Case2,
    Case3,
};

struct IncomeFormDescriptor {
    QString formName;        // "FormLocativo"
    QString title;           // in the header: "MÉTODO DA RENDA - VALOR LOCATIVO"
    QString printHeading;    // of the printed sheet: "Método da Renda - Valor Locativo"
    PrintDialogOpener printDialog = nullptr; // "Imprimir": the form's own print dialog
    const char* headerName;  // "Panel1"
    const char* titleName;   // "Label8"
    int headerBevel = 1;
    const char* identificationName; // "Panel2"
    const char* exitName;    // "TBSair"

    // The state combo: list only (Enter moves on) or free typing completed from the list.
    bool stateListOnly = true;
    // Enter in a result edit moves on.
    bool resultMovesOnEnter = false;
    // Closing and "Novo" keep the date, the report type and the state.
    bool clearingKeepsDateTypeState = false;

    bool keyPreview = false; // the form sees Page Down and Page Up from any field
    int scrollStep = 30;

    std::vector<IncomePart> parts;
    std::vector<IncomeCalculation> calculations;
    HowTo guide;

    // Stored work: "VLC" (files "Nome.VLC" beginning "Quintor VLC 1") and the chooser's name,
    // and the controls it holds, in the file's order.
    QString storedWorkType;
    QString storedWorkDescription;
    std::vector<const char*> storedFields;
};

namespace IncomeForms {

// The stored field of the special businesses that holds the case panel shown ("1" to "3"),
// which the case combo does not tell once its fourth item is chosen.
inline constexpr const char* ShownCaseField = "#case";

// The calculation of a form of one calculation: its panels' headings, "Memo1", "RE1",
// "BtnCalcular" and "Button1" on a navy bar.
IncomeCalculation single(std::vector<IncomeInput> inputs, Income::Formula formula, const char* resultName,
                         const char* resultLabel, const char* resultUnit, const char* messageName,
                         const char* calculateHint);

// The identification fields every income form stores, in their order, "Ed1", "CBox2", and
// ("CBox1" when withState) "Ed2" to "Ed7".
std::vector<const char*> storedIdentification(bool withState);

} // namespace IncomeForms
