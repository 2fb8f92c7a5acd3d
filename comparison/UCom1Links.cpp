// Every link of the full report's input forms, urban and rural, to forms of other units sits here.
#include "comparison/UCom1Links.h"

#include "common/HowToUseForm.h"
#include "comparison/DataSheetMenus.h"
#include "comparison/ResultPage1.h"
#include "comparison/ResultPage3.h"
#include "common/SupportMenuActions.h"
#include "comparison/UComRes1.h"
#include "comparison/UComRes1R.h"
#include "comparison/UComRes3.h"
#include "comparison/UComRes3R.h"
#include "comparison/URotina.h"
#include "comparison/URotinaR.h"
#include "comparison/UTabImovR1.h"
#include "comparison/UTabImoveis.h"
#include "common/UCalendario.h"
#include "common/UFoto.h"
#include "common/URegraFator.h"
#include "platform/Form.h"

#include <QLineEdit>
#include <QTextEdit>


// ----- the result pages of a full report ------------------------------------------------

FullReportPages::FullReportPages(std::function<ResultPage1*()> page1, std::function<ResultPage3*()> page3)
    : page1_(std::move(page1)), page3_(std::move(page3))
{
}

// The first page is looked up through the stored function on every call. Its three fields are
// filled before the page is shown modally.
void FullReportPages::showFirstPage(const FirstPageTexts& texts)
{
    ResultPage1* page = page1_();
    page->Ed5->setText(texts.Ed5);
    page->Ed9->setText(texts.Ed9);
    page->Ed12->setText(texts.Ed12);
    page->showModal();
}

// Only the total value is emptied; the area, the unit value and the notes stay as they are.
void FullReportPages::clearTotalValue()
{
    page3_()->Ed7a->clear();
}

void FullReportPages::clearComputedResults()
{
    page3_()->ClearComputedResults();
}

void FullReportPages::clearSubjectArea()
{
    page3_()->Ed5a->clear();
}

void FullReportPages::clearReportInputs()
{
    page3_()->ClearReportFields();
}

// The notes are read and written through the ReportFieldsOf view of page 3. Writing passes the
// fields with an empty second part.
QStringList FullReportPages::reportFields() const
{
    return ComparisonInput::ReportFieldsOf(*page3_()).record().fields;
}

void FullReportPages::setReportFields(const QStringList& fields)
{
    ComparisonInput::ReportFieldsOf(*page3_()).fill({fields, {}});
}

// Both lookups cast the global page pointers at call time, so they return whatever form those
// globals hold at that moment.
std::unique_ptr<ComparisonResultPages> UrbanFullReportPages()
{
    // The start-up pages, looked up when used: the form may be built before they are.
    return std::make_unique<FullReportPages>([] { return static_cast<ResultPage1*>(FormComRes1); },
                                             [] { return static_cast<ResultPage3*>(FormComRes3); });
}

// The urban menu has seven entries, including the sample and subject data-sheet menus.
std::vector<MenuEntry> UrbanFullReportMenu()
{
    using namespace ComparisonMenuItems;
    return {
        SupportCalculators(QStringLiteral("FunesdeApoio1")),
        PhotoAnnex(),
        SampleSheetMenu(),
        SubjectSheetMenu(),
        UrbanReferenceTables(),
        SupportModule(),
        FactorRule(QStringLiteral("RegraFator1")),
    };
}

// ----- the rural full report ----------------------------------------------------------------

std::unique_ptr<ComparisonResultPages> RuralFullReportPages()
{
    return std::make_unique<FullReportPages>([] { return static_cast<ResultPage1*>(FormComRes1R); },
                                             [] { return static_cast<ResultPage3*>(FormComRes3R); });
}

// The rural menu has the same entries without the two data-sheet menus, uses its own support
// calculators and reference tables, and has five entries in all.
std::vector<MenuEntry> RuralFullReportMenu()
{
    // No data sheets.
    using namespace ComparisonMenuItems;
    return {
        RuralSupportCalculators(QStringLiteral("FunesdeApoio2")),
        PhotoAnnex(),
        RuralReferenceTables(),
        SupportModule(),
        FactorRule(QStringLiteral("RegraFator1")),
    };
}

// ----- what the comparison forms' menus and tool bars open ---------------------------------

namespace ComparisonMenuItems {

// Each entry holds an object name, a caption, the action and an empty last member. The action
// passes the form type to platform::createShowFree.
MenuEntry SupportCalculators(const QString& name)
{
    return {name, QStringLiteral("Funções de Apoio"), [] { platform::createShowFree<TFormRotina>(); }, {}};
}

MenuEntry RuralSupportCalculators(const QString& name)
{
    return {name, QStringLiteral("Funções de Apoio"), [] { platform::createShowFree<TFormRotinaR>(); }, {}};
}

MenuEntry PhotoAnnex()
{
    return {QStringLiteral("AnexoFotografico1"), QStringLiteral("Anexo Fotográfico"),
            [] { platform::createShowFree<TFormFoto>(); }, {}};
}

MenuEntry UrbanReferenceTables()
{
    // The urban and rural reference-table entries share the same object name and caption; they
    // differ only in which form pointer the action passes.
    return {QStringLiteral("abelasdeApoio1"), QStringLiteral("Tabelas de Apoio"),
            [] { platform::createShowFree(FormTabImov); }, {}};
}

MenuEntry RuralReferenceTables()
{
    return {QStringLiteral("abelasdeApoio1"), QStringLiteral("Tabelas de Apoio"),
            [] { platform::createShowFree(FormTabImovR1); }, {}};
}

MenuEntry SupportModule()
{
    // The start-up menu, shown and not freed.
    return {QStringLiteral("MduloSuporte1"), QStringLiteral("Módulo Suporte"), SupportMenuActions::ShowSupportModuleMenu,
            {}};
}

// Both reports pass the same name, "RegraFator1", for this entry.
MenuEntry FactorRule(const QString& name)
{
    return {name, QStringLiteral("Regra Fator"), [] { platform::createShowFree<TFormRegraFator>(); }, {}};
}

} // namespace ComparisonMenuItems
