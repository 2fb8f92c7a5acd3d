// The plane figures of the "Áreas" tool: one table row per tab, circle to ellipse, the eight
// regular polygons one family with the number of sides as data (calc/FigureTable.h).
//
// Lengths come out in the unit the user types them in, areas in its square; angles are in degrees.
#pragma once
#include "calc/FigureTable.h"

namespace PlaneAreas {

// The 21 tabs in order, "Círculo" first.
const std::vector<FigureTable::Figure>& figures();

// The masks of the results: three decimals; the circle's perimeter shows a zero with four.
QString resultMask();
QString circlePerimeterMask();

} // namespace PlaneAreas
