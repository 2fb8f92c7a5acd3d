// The reinforced-concrete tables of the concrete tool: the bars and wires with
// their sections, the steel area of n bars, the steel area per metre of slab,
// the bars that fit side by side in one layer of a beam, and the basic straight
// anchorage lengths by bond.
#pragma once
#include "calc/Calculation.h"

#include <QString>

#include <array>
#include <vector>

namespace ConcreteTables {

// A bar or wire of the section tables, with its texts as the tables show them.
struct Bar {
    const char* diameter; // "6,3" (mm)
    const char* inches;   // "1/4\"", or "---------" for a wire
    const char* section;  // "0,312" (cm2)
    const char* weight;   // "0,245" (kg/m)
};

// "AÇO CA 25 e CA 50": the nine bars; "AÇO CA 60": the eleven wires.
const std::vector<Bar>& bars();
const std::vector<Bar>& wires();
// The sixteen diameters of the slab table, in mm, as texts.
const std::vector<const char*>& slabDiameters();

// A diameter text ("6,3") as a number of mm.
double diameter(const char* text);

// The section in cm2 of n bars of diameter d mm.
double barsSection(int n, double d);
// The steel area in cm2 per metre of slab of bars of diameter d mm laid every s
// cm.
double slabArea(double d, int spacing);

// The number of bars of diameter dL (mm) that fit side by side in one layer of
// a beam bw (cm) wide, with cover c (cm), stirrups dt (mm) and aggregate Da
// (mm) at most, by the spacing rules of NBR 6118; the quotient is taken
// exactly, so a whole quotient is never one short.
int barsPerLayer(double bw, double c, double dt, double dL, double da);
// The least vertical spacing between layers, in mm.
double verticalSpacing(double dL, double da);

enum class Steel { CA25, CA50, CA60 };
enum class Bond { Good, Poor };
// The basic straight anchorage length in cm of a bar of diameter d (mm) in a
// concrete of strength fck (MPa).
double anchorageLength(Steel steel, Bond bond, double d, double fck);

// The anchorage grids' fck columns (MPa) and diameters (texts, mm) of each
// steel.
const std::array<double, 8>& anchorageStrengths();
const std::vector<const char*>& anchorageDiameters(Steel steel);

} // namespace ConcreteTables
