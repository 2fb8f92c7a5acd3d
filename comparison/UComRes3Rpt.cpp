/*
 * Page 2 of the rural technical opinion. OpinionPage2 is bound to RuralOpinion, and firstPage
 * points back to FormComRes1Rpt. The overrides open the rural print dialog, the rural chart pages
 * and the rural calculators. The print dialog is a local freed on return, while the chart pages
 * are global forms shown modally. Unlike the full report's page 3, no figures are passed to the
 * base.
 */
#include "comparison/UComRes3Rpt.h"

#include "comparison/OpinionDataSet.h"
#include "comparison/OpinionPrint.h"
#include "comparison/UComRes1Rpt.h"
#include "comparison/UComRes4Rpt.h"
#include "comparison/UComRes5Rpt.h"
#include "comparison/UImpressaoComparativoRpt.h"
#include "comparison/URotinaR.h"
#include "platform/Form.h"

TFormComRes3Rpt* FormComRes3Rpt = nullptr;

TFormComRes3Rpt::TFormComRes3Rpt() : OpinionPage2(QStringLiteral("FormComRes3Rpt"), ReportSide::Rural, RuralOpinion) {}

const OpinionPage1* TFormComRes3Rpt::firstPage() const
{
    // The global is read on each call, so this returns null until that page exists.
    return FormComRes1Rpt;
}

// The opinion's print dialog: created, shown and freed.
void TFormComRes3Rpt::openPrintDialog()
{
    TFormImpComparativoRpt dialog(OpinionPrint::Rural());
    dialog.showModal();
}

void TFormComRes3Rpt::showPriceChart()
{
    FormComRes4Rpt->showModal();
}

void TFormComRes3Rpt::showDispersionChart()
{
    FormComRes5Rpt->showModal();
}

// The support calculators: created, shown and freed.
void TFormComRes3Rpt::openSupportCalculators()
{
    platform::createShowFree<TFormRotinaR>();
}
