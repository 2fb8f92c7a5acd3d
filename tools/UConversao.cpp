/*
 * Builds the unit converter: one ConversionPage per quantity from UnitConversion::quantities(),
 * stacked in a page control that fills the client below bodyTop(). Whenever the first page shows,
 * its input gets the focus.
 */
#include "tools/UConversao.h"

#include "platform/PageControl.h"

#include <QLineEdit>

using namespace platform;

TFormConversao* FormConversao = nullptr;

TFormConversao::TFormConversao() : SupportTool(toolFrame("FormConversao"))
{
    const int top = bodyTop();
    PageControl1 = pageControl(client(), QStringLiteral("PageControl1"),
                               {0, top, client()->width(), client()->height() - top});
    for (const UnitConversion::Quantity& q : UnitConversion::quantities())
        pages_.push_back(new ConversionPage(PageControl1, q));
    PageControl1->onShow(pages_.front()->page(), [this] { TS1Show(); });
}

void TFormConversao::TS1Show()
{
    pages_.front()->input()->setFocus(Qt::OtherFocusReason);
}
