// The shapes of the "Reservatórios" tool: fifteen plans of a reservoir or a pool, one table row
// each (calc/FigureTable.h), giving the diagonals of the plan where it has them, the rim
// perimeter, the surface area, the wetted area and the volume.
//
// Every dimension is in one unit of length; the results come out in that unit, its square and
// its cube. On the eleven regular shapes the pool has one depth Hm (flat floor, vertical walls:
// W = S + P x Hm, V = S x Hm); "Irregular 01", "02" and "04" have half-round bays of the shallower
// depth hm beside the deep rectangle.
#pragma once
#include "calc/FigureTable.h"

namespace PoolShapes {

// The 15 pages in order, "Circular" first.
const std::vector<FigureTable::Figure>& shapes();

} // namespace PoolShapes
