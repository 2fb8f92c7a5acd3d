// Every link of the technical opinion's input forms, urban and rural, to forms of other units.
#include "comparison/UCom1ptLinks.h"

#include "calc/BandScreening.h"
#include "common/HowToUseForm.h"
#include "comparison/DataSheetMenus.h"
#include "comparison/OpinionPage1.h"
#include "comparison/OpinionPage2.h"
#include "comparison/UComRes1Rpt.h"
#include "comparison/UComRes1pt.h"
#include "comparison/UComRes3Rpt.h"
#include "comparison/UComRes3pt.h"
#include "comparison/UCom1Links.h"

#include <QLineEdit>
#include <QTextEdit>

// ----- the result pages of a technical opinion --------------------------------------------

OpinionPages::OpinionPages(std::function<OpinionPage1*()> page1, std::function<OpinionPage2*()> page2)
    : page1_(std::move(page1)), page2_(std::move(page2))
{
}

// The page is fetched through the factory on every call, so it reflects whatever the global points
// to at that moment.
void OpinionPages::showFirstPage(const FirstPageTexts& texts)
{
    OpinionPage1* page = page1_();
    page->Ed5->setText(texts.Ed5);
    page->Ed9->setText(texts.Ed9);
    // Shown after both texts are written, so the page opens already filled.
    page->showModal();
}

void OpinionPages::clearTotalValue()
{
    // The screening and the total stood on the table as it was.
    page1_()->BtnLimparClick();
    page2_()->Ed7a->clear();
}

void OpinionPages::clearComputedResults()
{
    page2_()->ClearComputedResults();
}

void OpinionPages::clearSubjectArea()
{
    // Only the area; clearReportInputs clears the total too.
    page2_()->Ed5a->clear();
}

void OpinionPages::clearReportInputs()
{
    page2_()->Ed5a->clear();
    page2_()->Ed7a->clear();
}

void OpinionPages::clearFirstPage()
{
    // The same screening clear as in clearTotalValue, without touching page 2.
    page1_()->BtnLimparClick();
}

QStringList OpinionPages::reportFields() const
{
    // Returns the fields part of page 2's report record.
    return ComparisonInput::ReportFieldsOf(*page2_()).record().fields;
}

void OpinionPages::setReportFields(const QStringList& fields)
{
    // Fills the record with the given fields and an empty second part.
    ComparisonInput::ReportFieldsOf(*page2_()).fill({fields, {}});
}

// The page's own radio wins. If it gives nothing, the mirrors are scanned and the first "S"
// decides. For example, with no radio and ET[2] == "S", factor is 2 and the result is
// WeightingPercent(2) as text. With no "S" at all the result is empty.
QString OpinionPages::weightingFactor() const
{
    const OpinionPage1* p = page1_();
    std::optional<int> factor = p->weightingFactor();
    for (int k = 0; !factor && k < OpinionPage1::Factors; ++k)
        if (p->ET[k]->text() == QLatin1String("S"))
            factor = k;
    return factor ? QString::number(BandScreening::WeightingPercent(*factor)) : QString();
}

void OpinionPages::setWeightingFactor(const QString& factor)
{
    OpinionPage1* p = page1_();
    // Marks each mirror whose percent text equals the factor. An empty or unmatched factor clears
    // all of them, and weightingFactor reads these marks back.
    for (int k = 0; k < OpinionPage1::Factors; ++k)
        p->ET[k]->setText(factor == QString::number(BandScreening::WeightingPercent(k)) ? QStringLiteral("S") : QString());
}

// ----- the urban opinion ------------------------------------------------------------------

std::unique_ptr<ComparisonResultPages> UrbanOpinionPages()
{
    // The start-up pages, looked up when used: the form may be built before they are.
    return std::make_unique<OpinionPages>([] { return static_cast<OpinionPage1*>(FormComRes1pt); },
                                          [] { return static_cast<OpinionPage2*>(FormComRes3pt); });
}

// Six entries in this order, including the sample and subject data-sheet menus.
std::vector<MenuEntry> UrbanOpinionMenu()
{
    // No support module.
    using namespace ComparisonMenuItems;
    return {
        SupportCalculators(QStringLiteral("MenuRotina")),
        PhotoAnnex(),
        SampleSheetMenu(),
        SubjectSheetMenu(),
        UrbanReferenceTables(),
        FactorRule(QStringLiteral("RegrapUtilizaoFator1")),
    };
}

// ----- the rural opinion ------------------------------------------------------------------

std::unique_ptr<ComparisonResultPages> RuralOpinionPages()
{
    // The same late lookup as the urban factory, on the rural opinion's two pages.
    return std::make_unique<OpinionPages>([] { return static_cast<OpinionPage1*>(FormComRes1Rpt); },
                                          [] { return static_cast<OpinionPage2*>(FormComRes3Rpt); });
}

// Four entries: calculators, photo annex, reference tables and factor rule.
std::vector<MenuEntry> RuralOpinionMenu()
{
    // No data sheets and no support module.
    using namespace ComparisonMenuItems;
    return {
        RuralSupportCalculators(QStringLiteral("FunesdeApoio2")),
        PhotoAnnex(),
        RuralReferenceTables(),
        FactorRule(QStringLiteral("RegraFator1")),
    };
}
