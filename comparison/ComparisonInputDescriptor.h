// What makes one comparison input form differ from its twins: the layout differences, the
// identification block, the lists, the limit table, the messages, the data set it writes,
// the pages it feeds and the forms its menus open. ComparisonInputForm is built from one.
#pragma once
#include "calc/GradeLimits.h"
#include "comparison/ComparisonDataSet.h"
#include "comparison/SampleTable.h"
#include "common/HowToUseForm.h"
#include "common/IdentificationField.h"
#include "common/MainMenu.h"
#include "common/StoredFields.h"
#include "common/StoredWork.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <vector>

// A field that "Avançar" requires, and its message while it is empty.
struct RequiredField {
    QString name;
    QString message;
};

// A line of the navy banner at the head of the form.
struct BannerLine {
    QString text;
    QPoint pos;
    int pixelSize = 19;
    bool centred = false; // across the banner, at pos.y()
};

// Which marking controls a table of N samples and k factors shows.
struct MarkerVisibility {
    bool rows = false;    // Cbx1 .. CbxN
    bool factors = false; // Cbx25 .. Cbx(24 + k)
    bool heading = false; // LbE1 "Marque para Excluir"
    bool marks = false;   // LbE2, LBE3
    bool operator==(const MarkerVisibility&) const = default;
};
using MarkerRule = MarkerVisibility (*)(int samples, int factors);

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
    // Page 1 emptied: the form closing.
    virtual void clearFirstPage() {}
    // Page 3's fields the form's stored work holds, in this order: the confidence level
    // (CBox5b), "t" (Ed1), the precision grade (Cbox4), the subject's area (Ed5a), the
    // arbitrated value (Ed6xa), the three note lines (Edit1 .. Edit3) and the notes (RE1).
    virtual QStringList reportFields() const = 0;
    virtual void setReportFields(const QStringList& fields) = 0;
    // The weighting factor of the screening ("25" for 25 %; empty: none chosen), where the
    // report has one; setting it has the screening run with it when its page is next shown.
    virtual QString weightingFactor() const { return QString(); }
    virtual void setWeightingFactor(const QString& factor) { (void)factor; }
};

// The number of page 3's fields in stored work, and what a fresh report has in them.
inline constexpr int ReportFieldCount = 9;
inline QStringList FreshReportFields()
{
    QStringList fields(ReportFieldCount);
    fields[0] = QStringLiteral("80");
    return fields;
}

// The parts of a stored work's record, in the order a form's StoredLayout gives them.
enum class StoredPart {
    Identification,  // the identification fields but the date, in the block's order
    Counts,          // Ed20, Ed21
    FactorNames,     // Ed1 .. Ed10, all ten
    Limits,          // EF1, EF2, EC1, EC2, EE1, EE2
    ReportFields,    // the result pages' stored fields (ComparisonResultPages::reportFields)
    Date,            // MaskEdit1
    SampleLimits,    // EG1, EG2
    Mode,            // "RBMA", "RBS" or empty
    WeightingFactor, // the screening's factor, "10" to "50" or empty
};

// A stored field of the result pages: what kind of value it holds, what the file may hold there
// and, for a number or a result, how a report prints it.
struct ReportField {
    StoredFields::Kind kind;
    StoredWork::Field field;
    PrintedNumbers::NumberKind printedAs = PrintedNumbers::NumberKind::Decimal;
};

// What a form's stored work holds, in order, and what the result pages' fields are.
struct StoredLayout {
    std::vector<StoredPart> parts;
    std::vector<ReportField> reportFields;
    QStringList freshReportFields; // what a fresh report has in them
};

class OpinionPage2;
class ResultPage3;

namespace ComparisonInput {
// The full report's record and the technical opinion's.
StoredLayout FullReportStoredLayout();
StoredLayout OpinionStoredLayout();
// Adds the result pages' fields of layout to fields, one control each, in the file's order.
void DeclareReportFields(StoredFields::Declaration& fields, const StoredLayout& layout,
                         const std::vector<StoredFields::Control>& controls);
// The stored fields of the full report's page 3 and of the opinion's page 2, on the page's own
// controls: what the input form's stored work keeps of them and what their reports print.
StoredFields::Declaration ReportFieldsOf(const ResultPage3& page);
StoredFields::Declaration ReportFieldsOf(const OpinionPage2& page);
} // namespace ComparisonInput

struct ComparisonInputDescriptor {
    QString formName;            // "FormComparativo1"
    QString caption;             // until the clock's first tick
    QString clockTitle;
    QSize outerSize;

    // Banner: slides into view at the first activation, or at every one.
    int bannerHeight = 76;
    std::vector<BannerLine> banner;
    bool bannerEveryActivation = false;

    // Identification block, in tab order (fields marked last excepted).
    QRect identificationRect;
    std::vector<IdentificationField> identification;

    int countsTop = 248;
    // The panel of the grade's limits and the mode of homogenisation; without it the grade is
    // 0, the factors are multiplied and nothing is held against limits.
    bool limitsAndMode = true;
    int homogenisationTop = 304;
    bool modeGroupFirst = false;  // the mode group before the limits group in the tab order
    QString abntLabel;            // beside the mode radios
    int buttonPanelBevel = 3;
    int buttonsTop = 485;         // Panel4: "Avançar" .. "Próxima"
    // The factor names and what lies below them down to the table: the heading's top, the
    // rest placed from it.
    int namingTop = 532;
    QString namingHeading;        // "4) NOMEAÇÃO DOS FATORES:"
    QFont separatorFont;          // Label7, the line above the factor names' row of buttons
    int separatorWidth = 834;

    QStringList factorNames;      // the lists of Ed1 .. Ed10
    // "Avançar" requires these fields, in this order, before the counts.
    std::vector<RequiredField> required;
    // Ed1 .. Ed10 (0 .. 9) in their Enter order.
    std::array<int, 10> factorNameOrder{0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    QString lastFactorHint;       // Ed10's hint where it has its own
    QString firstFactorMarker;    // "Cbx25"
    QString markerHeading = QStringLiteral(" Marque para Excluir "); // LbE1, underlined
    MarkerRule markers = nullptr;

    SampleTableLayout table;
    GradeLimits::GradeLimitTable limits;       // without the limits panel: grade "0" alone
    int sampleListFirst = 5;      // the sample-count list when the form is shown
    int sampleListLast = 24;
    // "Avançar" refuses a count outside the grade's range before it shows anything.
    bool countsCheckedFirst = false;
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
    // The table buttons act: unmark, delete the marked sample or factor, a new table.
    bool tableEditing = false;

    // "Próxima"'s stop when a set of factors leaves its limits, by mode.
    QString setMessageProduct;
    QString setMessageSum;

    // Stored work: the file type ("CMP": files "Nome.CMP" beginning "Quintor CMP 1") and what
    // the file chooser calls it. None: "Novo", "Abrir" and "Gravar" do nothing.
    QString storedWorkType;
    QString storedWorkDescription;
    StoredLayout stored = ComparisonInput::FullReportStoredLayout();

    ComparisonDataSet* data = nullptr;
    std::function<std::unique_ptr<ComparisonResultPages>()> resultPages;
    HowTo guide = HowTo::Comparativo; // what "Como Utilizar" opens
    std::vector<MenuEntry> menu;
};

// The identification builders, under the names the comparison descriptors use.
namespace ComparisonInput {
using Identification::field;
using Identification::Grades;
using Identification::ReportTypes;
using Identification::StateNames;

// The 30 urban factor names, in list order.
QStringList UrbanFactorNames();

// What the full report's "Avançar" requires: grade, report type and state.
std::vector<RequiredField> FullReportRequired();

// What the technical opinion's input forms, urban and rural, have in common.
ComparisonInputDescriptor OpinionBase();

// The full report's markers: samples from 6 on, factors from 2 on, with their labels.
MarkerVisibility FullReportMarkers(int samples, int factors);
// The technical opinion's: samples from 4 on, factors from 2 on; the heading with any marker
// but 4 or 5 samples alone, the marks beside the sample markers but 4 or 5 samples alone.
MarkerVisibility OpinionMarkers(int samples, int factors);
} // namespace ComparisonInput
