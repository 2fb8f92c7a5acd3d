// The first geometric sizing of the foundation under one column with a centred
// load: a caisson with a circular bell, a caisson with a false-ellipse base,
// and an isolated spread footing. Loads in tf, strengths and soil stress in
// kgf/cm2, lengths in cm, angles in degrees, areas in m2. A refused sizing may
// still carry the results the tool shows before the check that stops it
// (Outcome::values, in the order of the result edits).
#pragma once
#include "calc/Calculation.h"

namespace Foundations {

// Circular caisson. Inputs in order: N, γf, fck, s, A. Results: DF, DB, HB,
// area.
struct Caisson {
    double load;      // N (tf)
    double factor;    // γf
    double fck;       // kgf/cm2
    double soil;      // s, kgf/cm2
    double angle;     // A (degrees)
    double baseWidth; // Db (cm), false ellipse only
};
enum CircularInput { CircLoad, CircFactor, CircFck, CircSoil, CircAngle };
Calc::Outcome circularCaisson(const Caisson& in);

// False-ellipse caisson. Inputs in order: N, γf, fck, s, A, Db. Results: DF, D,
// Da, HB, area.
enum EllipseInput { EllLoad, EllFactor, EllFck, EllSoil, EllAngle, EllBaseWidth };
Calc::Outcome falseEllipseCaisson(const Caisson& in);

// Isolated footing. Inputs in order: N, γf, P, fck, s, C, D, c. Results: A, B,
// area, H.
struct Footing {
    double load;        // N (tf)
    double factor;      // γf
    double ownWeight;   // P (tf)
    double fck;         // kgf/cm2
    double soil;        // s, kgf/cm2
    double columnLong;  // C (cm)
    double columnShort; // D (cm)
    double cover;       // c (cm)
};
enum FootingInput { FootLoad, FootFactor, FootOwnWeight, FootFck, FootSoil, FootLong, FootShort, FootCover };
Calc::Outcome isolatedFooting(const Footing& in);

} // namespace Foundations
