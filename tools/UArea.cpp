/*
 * Builds the "Áreas" tool on FigureTool from the plane-figure table, and moves the focus to the
 * first page's first input each time that page is shown.
 */
#include "tools/UArea.h"

#include "calc/PlaneAreas.h"

#include <QLineEdit>

TFormArea* FormArea = nullptr;

TFormArea::TFormArea()
    : FigureTool("FormArea", PlaneAreas::figures(), {{8, 8, 360, 360}, {392, 584}, 176, 12, 50, 100, false})
{
    setFont(platform::Font::standard().bold());
    pages().front()->setOnShown([this] { TabSheet1Show(); });
}

// Whenever "Círculo" shows, the radius takes the focus.
void TFormArea::TabSheet1Show()
{
    pages().front()->inputs().front()->setFocus(Qt::OtherFocusReason);
}
