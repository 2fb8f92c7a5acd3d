#include "comparison/UComRes3R.h"

#include "comparison/UComRes1R.h"
#include "comparison/UComRes4R.h"
#include "comparison/UComRes5R.h"

TFormComRes3R* FormComRes3R = nullptr;

TFormComRes3R::TFormComRes3R()
    : ResultPage3(QStringLiteral("FormComRes3R"), ReportSide::Rural, RuralFullReport, RuralFullReportFigures),
      Ed6a1(Ed6xa)
{
}

// ----- the forms this page opens --------------------------------------------------------
// Those not yet in the program leave their button or menu item without action.

// The report's print dialog, TFormImpComparativoR: created, shown and freed.
void TFormComRes3R::openPrintDialog() {}

// The rural price-estimate chart page, FormComRes4R.
void TFormComRes3R::showPriceChart()
{
    FormComRes4R->showModal();
}

// The rural dispersion chart page, FormComRes5R.
void TFormComRes3R::showDispersionChart()
{
    FormComRes5R->showModal();
}

// The rural support calculators, TFormRotinaR: created, shown and freed.
void TFormComRes3R::openSupportCalculators() {}

// The support module's menu, FormPrincipalSP.
void TFormComRes3R::showSupportMenu() {}
