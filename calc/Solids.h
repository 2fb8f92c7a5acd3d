// The solids of the "Volumes" tool: eleven solids, one table row each (calc/FigureTable.h),
// giving the volume and the total surface area. Every dimension is in one unit of length; the
// volume comes out in its cube, the area in its square.
#pragma once
#include "calc/FigureTable.h"

namespace Solids {

// The 11 pages in order, "Calota Esférica" first.
const std::vector<FigureTable::Figure>& solids();

} // namespace Solids
