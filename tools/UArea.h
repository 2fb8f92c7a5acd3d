// TFormArea: the "Áreas" support tool, the area, perimeter and other dimensions of 21 plane
// figures, one page each, built from the figure table of calc/PlaneAreas.h. Its guide,
// TFormUtArea (HowTo::Area), also serves the reservoir tool.
#pragma once
#include "tools/FigureTool.h"

class TFormArea : public FigureTool {
    Q_OBJECT
public:
    TFormArea();

private:
    void TabSheet1Show();
};

extern TFormArea* FormArea;
