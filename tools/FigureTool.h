// A support tool made of figure pages only ("Reservatórios", "Volumes"): the frame, one page per
// row of a figure table under the title band, the first page in front when it opens; closing
// brings the first page back to the front, so that the page left runs its "Limpar".
#pragma once
#include "tools/FigurePage.h"
#include "tools/SupportTool.h"

#include <vector>

class FigureTool : public SupportTool {
    Q_OBJECT
public:
    FigureTool(const char* formName, const std::vector<FigureTable::Figure>& table, const FigureLayout& layout);

    platform::PageControl* PageControl1 = nullptr;
    const std::vector<FigurePage*>& pages() const { return pages_; }

protected:
    void FormClose() override;

private:
    std::vector<FigurePage*> pages_;
};
