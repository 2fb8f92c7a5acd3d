#include "comparison/UComRes3pt.h"

#include "comparison/OpinionDataSet.h"
#include "comparison/OpinionPrint.h"
#include "comparison/UComRes1pt.h"
#include "comparison/UComRes4pt.h"
#include "comparison/UComRes5pt.h"
#include "comparison/UImpressaoComparativopt.h"
#include "comparison/URotina.h"
#include "platform/Form.h"

TFormComRes3pt* FormComRes3pt = nullptr;

TFormComRes3pt::TFormComRes3pt() : OpinionPage2(QStringLiteral("FormComRes3pt"), ReportSide::Urban, UrbanOpinion) {}

const OpinionPage1* TFormComRes3pt::firstPage() const
{
    return FormComRes1pt;
}

// The printed opinion as the pages show it now, in its print dialog: created, shown and freed.
void TFormComRes3pt::openPrintDialog()
{
    TFormImpComparativopt dialog(OpinionPrint::Urban());
    dialog.showModal();
}

void TFormComRes3pt::showPriceChart()
{
    FormComRes4pt->showModal();
}

void TFormComRes3pt::showDispersionChart()
{
    FormComRes5pt->showModal();
}

// The support calculators: created, shown and freed.
void TFormComRes3pt::openSupportCalculators()
{
    platform::createShowFree<TFormRotina>();
}
