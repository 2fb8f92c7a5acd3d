// The arithmetic of the comparison's support calculators ("Funções de Apoio"). Each function
// takes the numbers a calculator read from its inputs, runs the calculator's checks in their
// order and gives its results, or the check that refused the inputs: the message and the input
// that takes the focus. No result is ever infinite or not a number: every quotient and power is
// checked before it is taken.
#pragma once
#include "calc/Calculation.h"

#include <QString>

#include <array>
#include <vector>

namespace SupportCalc {

// The outcome of a calculation and its helpers are shared with every calculator of the program.
using Calc::NoFocus;
using Calc::Outcome;
using Calc::power;
using Calc::refuse;
using Calc::results;

// ---------------------------------------------------------------- scales

// Terrain of the salubrity factor.
struct Terrain {
    const char* name; // UTF-8
    double coefficient;
};
inline constexpr std::array<Terrain, 6> TerrainTable{{
    {"Seco", 1.0},
    {"Úmido", 0.8},
    {"Alagadiço", 0.7},
    {"Brejoso", 0.6},
    {"Inundável", 0.5},
    {"Alagado", 0.4},
}};

// Land-use capability classes and situations of rural land.
struct LandScale {
    const char* name; // UTF-8
    double factor;
};
inline constexpr std::array<LandScale, 8> LandUseClassTable{{
    {"I", 1.00},
    {"II", 0.95},
    {"III", 0.75},
    {"IV", 0.55},
    {"V", 0.50},
    {"VI", 0.40},
    {"VII", 0.30},
    {"VIII", 0.20},
}};
inline constexpr std::array<LandScale, 6> SituationTable{{
    {"Ótima", 1.00},
    {"Muito Boa", 0.95},
    {"Boa", 0.90},
    {"Desfavorável", 0.80},
    {"Má", 0.75},
    {"Péssima", 0.70},
}};

// Whether a lot slopes up or down from the street.
enum class SlopeKind { None, Uphill, Downhill };

// ---------------------------------------------------------------- building blocks

// Exponent of the area factor: 1/4 when the areas differ by at most 30 % of the subject's area,
// 1/8 beyond. A difference typed as exactly 30 % is taken as 30 %, whatever the rounding of
// its binary quotient.
double areaExponent(double sa, double sp);
// Factor of one lot with slope i (per cent): uphill 1 up to 10 %, then 1,1 - 0,01 i;
// downhill 1 - 0,01 i.
double slopeFactor(SlopeKind kind, double i);
// Depth coefficient of an effective depth pe, for the local standard depth pa.
double depthCoefficient(double pe, double pa);

// ---------------------------------------------------------------- the calculators
// Inputs are numbered in the order the calculator lists them; results likewise.

// Inputs: the standard area (0), the ten areas a) to j) (1 to 10), their weights (11 to 20).
// Result: Ae = standard area + sum of area x weight; the standard area weighs 1.
Outcome equivalentArea(double standardArea, const std::array<double, 10>& areas,
                       const std::array<double, 10>& weights);
// Inputs n (years), i (% a year). Result Fvf = 1 / (1 + i/100)^n.
Outcome forcedSale(double n, double i);
// Terrains as indexes of TerrainTable, -1 for none chosen. Result Fs.
Outcome salubrity(int subjectTerrain, int sampleTerrain);
// Inputs iav, iam (%). Result Fi = |factor of the subject / factor of the sample|.
Outcome slope(SlopeKind subject, SlopeKind sample, double iav, double iam);
// Inputs CzA, CzP. Result Fz = CzA / CzP.
Outcome zoning(double czA, double czP);
// Inputs Sa, Sp. Result Fa = (Sp/Sa)^(1/4) or ^(1/8).
Outcome area(double sa, double sp);
// Inputs Ta, Tp. Result Ft = (Ta/Tp)^(1/4), held at 1,1892 and 0,8409 beyond twice and half.
Outcome frontage(double ta, double tp);
// Inputs Aa, Ta, Pa, Ap, Tp. Results Pea, Pep, Mi, Ma, Cpa, Cpp, Fpr.
Outcome depth(double aa, double ta, double pa, double ap, double tp);
// Inputs Vp, Cav, Cam. Result Fto = (Vp - Cav) / (Vp - Cam).
Outcome topography(double vp, double cav, double cam);
// Inputs VoA, VoP. Result Ftr = VoA / VoP.
Outcome location(double voA, double voP);
// Inputs Ca, Cp. Result Fac = Ca / Cp.
Outcome finish(double ca, double cp);
// Inputs t (months), i (% a month). Result At = (1 + i/100)^t.
Outcome timeUpdate(double t, double i);
// Inputs ia, ip, n, r. Result d.
Outcome straightLine(double ia, double ip, double n, double r);
// Inputs Ia, Na, Ip, Np; states as indexes of RossHeideckeStateTable, -1 for none (C = 0).
// Results D of the subject, D of the sample, Fa, Fp, d = Fa / Fp.
Outcome rossHeidecke(double ia, double na, int subjectState, double ip, double np, int sampleState);
// Classes and situations as indexes of their tables, -1 for none. Results FAcs, FPcs, Fcs.
Outcome landUse(int subjectClass, int subjectSituation, int sampleClass, int sampleSituation);

} // namespace SupportCalc
