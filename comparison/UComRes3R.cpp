#include "comparison/UComRes3R.h"

#include "common/SupportMenuActions.h"
#include "comparison/FullReportPrint.h"
#include "comparison/UComRes1R.h"
#include "comparison/UComRes4R.h"
#include "comparison/UComRes5R.h"
#include "comparison/UImpressaoComparativoR.h"
#include "comparison/URotinaR.h"
#include "platform/Form.h"

TFormComRes3R* FormComRes3R = nullptr;

TFormComRes3R::TFormComRes3R()
    : ResultPage3(QStringLiteral("FormComRes3R"), ReportSide::Rural, RuralFullReport, RuralFullReportFigures),
      Ed6a1(Ed6xa)
{
}

// ----- the forms this page opens --------------------------------------------------------

// The report's print dialog, TFormImpComparativoR: created, shown and freed.
void TFormComRes3R::openPrintDialog()
{
    TFormImpComparativoR dialog(FullReportPrint::Rural());
    dialog.showModal();
}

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
void TFormComRes3R::openSupportCalculators()
{
    platform::createShowFree<TFormRotinaR>();
}

// The support module's menu, FormPrincipalSP.
void TFormComRes3R::showSupportMenu()
{
    SupportMenuActions::ShowSupportModuleMenu();
}
