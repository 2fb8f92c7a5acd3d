// TFormArea: the "Áreas" support tool, the area, perimeter and other dimensions of 21 plane
// figures, one page each, built from the figure table of tools/PlaneAreas.h on the support-tool
// frame. Its guide, TFormUtArea (HowTo::Area), also serves the reservoir tool.
#pragma once
#include "tools/SupportTool.h"

#include <vector>

class FigurePage;
namespace platform {
class PageControl;
}

class TFormArea : public SupportTool {
    Q_OBJECT
public:
    TFormArea();

    platform::PageControl* PageControl1 = nullptr;
    const std::vector<FigurePage*>& pages() const { return pages_; }

private:
    void TabSheet1Show();

    std::vector<FigurePage*> pages_;
};

extern TFormArea* FormArea;
