#include "tools/UArea.h"

#include "platform/PageControl.h"
#include "tools/FigurePage.h"
#include "tools/PlaneAreas.h"

#include <QLineEdit>

using namespace platform;

TFormArea* FormArea = nullptr;

namespace {

const FigureLayout Layout{{8, 8, 360, 360}, {392, 584}, 176, 12, 50, 100};

} // namespace

TFormArea::TFormArea() : SupportTool(toolFrame("FormArea"))
{
    setFont(Font::standard().bold());
    const int top = bodyTop();
    PageControl1 = pageControl(client(), QStringLiteral("PageControl1"),
                               {0, top, client()->width(), client()->height() - top});
    pages_ = addFigurePages(PageControl1, PlaneAreas::figures(), Layout);
    pages_.front()->setOnShown([this] { TabSheet1Show(); });
}

// Whenever "Círculo" shows, the radius takes the focus.
void TFormArea::TabSheet1Show()
{
    pages_.front()->inputs().front()->setFocus(Qt::OtherFocusReason);
}
