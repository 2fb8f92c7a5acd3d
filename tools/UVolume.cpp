/*
 * Builds the "Volumes" tool as a FigureTool over the Solids::solids() table.
 */
#include "tools/UVolume.h"

#include "calc/Solids.h"

TFormVolume* FormVolume = nullptr;

TFormVolume::TFormVolume()
    : FigureTool("FormVolume", Solids::solids(), {{8, 8, 340, 370}, {372, 570}, 180, 12, 52, 100, true})
{
}
