/*
 * Builds a figure-only support tool: a page control filling the client below the title band, with
 * one FigurePage per table row.
 */
#include "tools/FigureTool.h"

#include "platform/PageControl.h"

using namespace platform;

FigureTool::FigureTool(const char* formName, const std::vector<FigureTable::Figure>& table,
                       const FigureLayout& layout)
    : SupportTool(toolFrame(formName))
{
    const int top = bodyTop();
    PageControl1 = pageControl(client(), QStringLiteral("PageControl1"),
                               {0, top, client()->width(), client()->height() - top}, Font::standard().bold());
    pages_ = addFigurePages(PageControl1, table, layout);
}

void FigureTool::FormClose()
{
    // Switching to the first page makes the page being left run its Limpar; front() needs a
    // non-empty table.
    PageControl1->setActivePage(pages_.front()->page());
}
