// TFormVolume: the "Volumes" support tool, the volume and total surface area of eleven solids,
// one page each, built from the solid table of calc/Solids.h.
#pragma once
#include "tools/FigureTool.h"

class TFormVolume : public FigureTool {
    Q_OBJECT
public:
    TFormVolume();
};

extern TFormVolume* FormVolume;
