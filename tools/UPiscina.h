// TFormPiscina: the "Reservatórios" support tool, the rim perimeter, surface, wetted area and
// volume of a reservoir or pool of fifteen plan shapes, one page each, built from the shape
// table of calc/PoolShapes.h. Its guide is the plane-area tool's (HowTo::Area).
#pragma once
#include "tools/FigureTool.h"

class TFormPiscina : public FigureTool {
    Q_OBJECT
public:
    TFormPiscina();
};

extern TFormPiscina* FormPiscina;
