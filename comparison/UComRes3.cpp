#include "comparison/UComRes3.h"

#include "common/SupportMenuActions.h"
#include "comparison/FullReportPrint.h"
#include "comparison/UComRes1.h"
#include "comparison/UComRes4.h"
#include "comparison/UComRes5.h"
#include "comparison/UImpressaoComparativo.h"
#include "comparison/URotina.h"
#include "platform/Form.h"

TFormComRes3* FormComRes3 = nullptr;

TFormComRes3::TFormComRes3()
    : ResultPage3(QStringLiteral("FormComRes3"), ReportSide::Urban, UrbanFullReport, UrbanFullReportFigures)
{
}

// ----- the forms this page opens --------------------------------------------------------

// The report's print dialog, TFormImpComparativo: created, shown and freed.
void TFormComRes3::openPrintDialog()
{
    TFormImpComparativo dialog(FullReportPrint::Urban());
    dialog.showModal();
}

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
void TFormComRes3::openSupportCalculators()
{
    platform::createShowFree<TFormRotina>();
}

// The support module's menu, FormPrincipalSP.
void TFormComRes3::showSupportMenu()
{
    SupportMenuActions::ShowSupportModuleMenu();
}
