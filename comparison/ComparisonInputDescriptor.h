// What makes one comparison input form differ from its twins: the layout differences, the
// identification block, the lists, the limit table, the messages, the data set it writes,
// the pages it feeds and the forms its menus open. ComparisonInputForm is built from one.
#pragma once
#include "comparison/ComparisonDataSet.h"
#include "comparison/GradeLimits.h"
#include "comparison/SampleTable.h"
#include "common/IdentificationField.h"
#include "common/MainMenu.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

// The figures "Próxima" writes into result page 1, formatted.
struct FirstPageTexts {
    QString Ed5;  // sum of the homogenised values
    QString Ed9;  // their mean
    QString Ed12; // their sample standard deviation
};

// The result pages of the report, as its input form sees them: it writes page 1 and shows it,
// and empties parts of page 3; its stored work holds some of page 3's fields.
class ComparisonResultPages {
public:
    virtual ~ComparisonResultPages() = default;
    // Writes the statistics into page 1 and shows it modally; returns when it closes.
    virtual void showFirstPage(const FirstPageTexts& texts) = 0;
    // Page 3's total value (Ed7a): emptied whenever a cell of the table changes.
    virtual void clearTotalValue() = 0;
    // Page 3's computed fields (LimparRes3): a new count chosen, the form closing.
    virtual void clearComputedResults() = 0;
    // Page 3's equivalent area of the subject property (Ed5a): the form closing.
    virtual void clearSubjectArea() = 0;
    // The page-3 fields the form's clearing empties.
    virtual void clearReportInputs() = 0;
    // Page 3's fields the form's stored work holds, in this order: the confidence level
    // (CBox5b), "t" (Ed1), the precision grade (Cbox4), the subject's area (Ed5a), the
    // arbitrated value (Ed6xa), the three note lines (Edit1 .. Edit3) and the notes (RE1).
    virtual QStringList reportFields() const = 0;
    virtual void setReportFields(const QStringList& fields) = 0;
};

// The number of page 3's fields in stored work, and what a fresh report has in them.
inline constexpr int ReportFieldCount = 9;
inline QStringList FreshReportFields()
{
    QStringList fields(ReportFieldCount);
    fields[0] = QStringLiteral("80");
    return fields;
}

// The forms the tool bar opens besides the calculator.
struct ToolbarOpeners {
    std::function<void()> calendar;
    std::function<void()> howToUse;
};

struct ComparisonInputDescriptor {
    QString formName;            // "FormComparativo1"
    QString caption;             // until the clock's first tick
    QString clockTitle;
    QSize outerSize;

    // Banner.
    int bannerHeight = 76;
    QString bannerText;
    QPoint bannerTextPos;

    // Identification block, in tab order (fields marked last excepted).
    QRect identificationRect;
    std::vector<IdentificationField> identification;

    int countsTop = 248;
    int homogenisationTop = 304;
    bool modeGroupFirst = false;  // the mode group before the limits group in the tab order
    QString abntLabel;            // beside the mode radios
    int buttonPanelBevel = 3;
    QFont separatorFont;          // Label7, the line above the factor names' row of buttons
    int separatorWidth = 834;

    QStringList factorNames;      // the lists of Ed1 .. Ed10
    QString firstFactorMarker;    // "Cbx25"

    SampleTableLayout table;
    GradeLimitTable limits;
    // Choosing a grade writes its limits and narrows the sample-count list (else the limits
    // change only through "Restaurar Padrões").
    bool gradeChoiceAppliesLimits = true;
    // Choosing a state moves the focus on to the sample count.
    bool stateChoiceMovesFocus = true;
    // A marker receiving the focus enables "Desmarcar Item Selecionado".
    bool markerFocusEnablesUnmark = false;
    // "Avançar" disables itself and the two exclusion buttons once the table is built.
    bool avancarOnce = false;
    // In sum mode the offer factor's name cannot be changed.
    bool sumModeLocksOfferName = false;

    // "Próxima"'s stop when a set of factors leaves its limits, by mode.
    QString setMessageProduct;
    QString setMessageSum;

    // Stored work: the file type ("CMP": files "Nome.CMP" beginning "Quintor CMP 1") and what
    // the file chooser calls it.
    QString storedWorkType;
    QString storedWorkDescription;

    ComparisonDataSet* data = nullptr;
    std::function<std::unique_ptr<ComparisonResultPages>()> resultPages;
    ToolbarOpeners openers;
    std::vector<MenuEntry> menu;
};

// The identification builders, under the names the comparison descriptors use.
namespace ComparisonInput {
using Identification::field;
using Identification::Grades;
using Identification::ReportTypes;
using Identification::StateNames;
} // namespace ComparisonInput
