#include "comparison/UComRes3.h"

#include "comparison/UComRes1.h"
#include "comparison/UComRes4.h"
#include "comparison/UComRes5.h"

TFormComRes3* FormComRes3 = nullptr;

TFormComRes3::TFormComRes3()
    : ResultPage3(QStringLiteral("FormComRes3"), ReportSide::Urban, UrbanFullReport, UrbanFullReportFigures)
{
}

// ----- the forms this page opens --------------------------------------------------------
// Those not yet in the program leave their button or menu item without action.

// The report's print dialog, TFormImpComparativo: created, shown and freed.
void TFormComRes3::openPrintDialog() {}

// The price-estimate chart page, FormComRes4.
void TFormComRes3::showPriceChart()
{
    FormComRes4->showModal();
}

// The dispersion chart page, FormComRes5.
void TFormComRes3::showDispersionChart()
{
    FormComRes5->showModal();
}

// The support calculators, TFormRotina: created, shown and freed.
void TFormComRes3::openSupportCalculators() {}

// The support module's menu, FormPrincipalSP.
void TFormComRes3::showSupportMenu() {}
