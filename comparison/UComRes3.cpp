#include "comparison/UComRes3.h"

#include "common/UImpressaoComparativo.h"
#include "comparison/FullReportPrint.h"
#include "comparison/UComRes1.h"
#include "comparison/SupportMenuActions.h"
#include "comparison/URotina.h"
#include "platform/Form.h"

TFormComRes3* FormComRes3 = nullptr;

TFormComRes3::TFormComRes3()
    : ResultPage3(QStringLiteral("FormComRes3"), ReportSide::Urban, UrbanFullReport, UrbanFullReportFigures)
{
}

// ----- the forms this page opens --------------------------------------------------------
// Those not yet in the program leave their button or menu item without action.

// The report's print dialog, TFormImpComparativo: created, shown and freed.
void TFormComRes3::openPrintDialog()
{
    TFormImpComparativo dialog(FullReportPrint::Urban());
    dialog.showModal();
}

// The price-estimate chart page, FormComRes4.
void TFormComRes3::showPriceChart() {}

// The dispersion chart page, FormComRes5.
void TFormComRes3::showDispersionChart() {}

// The support calculators, TFormRotina: created, shown and freed.
void TFormComRes3::openSupportCalculators()
{
    platform::createShowFree<TFormRotina>();
}

// The support module's menu, FormPrincipalSP.
void TFormComRes3::showSupportMenu()
{
    SupportMenuActions::ShowSupportModuleMenu();
}
