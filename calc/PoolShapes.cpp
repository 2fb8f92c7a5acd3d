/*
 * Describes the 15 pool shapes as FigureTable::Figure rows, each with button names built from a
 * suffix and a tab page numbered by position. Every formula returns its diagonals first, then rim
 * perimeter, surface area, wetted area and volume, in the order of the outputs that withQuantities
 * builds. Most shapes have one depth and go through oneDepth. Irregular 01, 02 and 04 have a deep
 * depth Hm and a shallow depth hm and compute their five values directly. buildShapes assembles
 * the table on the first call to shapes().
 */
#include "calc/PoolShapes.h"

#include <cmath>
#include <numbers>

namespace PoolShapes {

namespace {

using namespace FigureTable;
using std::numbers::pi;

constexpr int Length = 10; // the most characters typed into an input

QString mask() { return QString::fromLatin1(ResultMask::TwoDecimals); }

// The label reads "Dimensão <letter>:", and initial is the edit's starting text, written with a
// decimal comma as in "1,30".
Input input(const char* name, const char* letter, const char* initial = "")
{
    return {QString::fromLatin1(name), QStringLiteral("Dimensão %1:").arg(QString::fromLatin1(letter)), Length,
            QString::fromLatin1(initial)};
}

Output output(const char* name, const char* label) { return {QString::fromLatin1(name), QString::fromUtf8(label), mask(), {}}; }

// The four results every shape ends with, after its diagonals: the edits named, in order.
std::vector<Output> withQuantities(std::vector<Output> diagonals, const char* perimeter, const char* surface,
                                   const char* wetted, const char* volume)
{
    diagonals.push_back(output(perimeter, "Perímetro da Borda:"));
    diagonals.push_back(output(surface, "Área da Superfície:"));
    diagonals.push_back(output(wetted, "Área Molhada:"));
    diagonals.push_back(output(volume, "Volume:"));
    return diagonals;
}

Check check(bool (*fails)(const Values&), int focus, const char* rule) { return {fails, focus, attention(rule), -1}; }

// A pool of one depth: the diagonals, then P, S, W = S + P x Hm and V = S x Hm.
Values oneDepth(Values diagonals, double p, double s, double hm)
{
    // Appends to the diagonals so that they come first. The Circular defaults R = 10 and Hm = 1,30
    // give P 62,83, S 314,16, W 395,84 and V 408,41.
    diagonals.insert(diagonals.end(), {p, s, s + p * hm, s * hm});
    return diagonals;
}

double hypot(double a, double b) { return std::sqrt(a * a + b * b); }

Values circular(const Values& v, int)
{
    const double r = v[0];
    return oneDepth({}, 2 * pi * r, pi * r * r, v[1]);
}

Values elliptic(const Values& v, int)
{
    const double D = v[0], d = v[1];
    // Uses the same perimeter approximation as the plane ellipse. The defaults D = 10, d = 5 and
    // Hm = 1 give P 24,22, S 39,27, W 63,49 and V 39,27.
    return oneDepth({}, pi / 2 * (3 * (D + d) - std::sqrt((3 * D + d) * (3 * d + D))), pi / 4 * D * d, v[2]);
}

// A rectangle 2R by A closed at both ends by half circles of radius R.
Values stadium(const Values& v, int)
{
    const double r = v[0], a = v[1];
    // The diagonal spans only the rectangular part. The defaults R = 2, A = 10 and Hm = 1,5 give D
    // 10,77, P 32,57, S 52,57, W 101,42 and V 78,85.
    return oneDepth({hypot(2 * r, a)}, 2 * a + 2 * pi * r, pi * r * r + 2 * a * r, v[2]);
}

// A regular polygon of n sides inscribed in the circle of radius R.
Values polygon(const Values& v, int n)
{
    // Same construction as the plane polygon, with n taken from the parameter: 6, 8 or 5.
    const double side = 2 * v[0] * std::sin(pi / n);
    const double apothem = (side / 2) / std::tan(pi / n);
    return oneDepth({}, n * side, n * side * apothem / 2, v[1]);
}

Values square(const Values& v, int)
{
    const double a = v[0];
    return oneDepth({std::sqrt(2.0) * a}, 4 * a, a * a, v[1]);
}

Values quarterCircle(const Values& v, int)
{
    const double r = v[0];
    // The perimeter is the quarter arc plus the two radii.
    return oneDepth({}, 2 * pi * r / 4 + 2 * r, pi * r * r / 4, v[1]);
}

Values rectangular(const Values& v, int)
{
    const double a = v[0], b = v[1];
    return oneDepth({hypot(b, a)}, 2 * (a + b), a * b, v[2]);
}

// A symmetric trapezoid: parallel sides A (the longer) and B, C apart.
Values trapezoidal(const Values& v, int)
{
    const double a = v[0], b = v[1], c = v[2];
    // Each slanted side spans (A − B)/2 across and C deep. With A = 10, B = 4 and C = 4 the sides
    // are 5, P is 24 and S is 28.
    return oneDepth({}, a + b + 2 * hypot((a - b) / 2, c), (a + b) / 2 * c, v[3]);
}

// An L: A the width along the bottom, B the height along the right, C the width of the upright
// arm, D the height of the foot.
Values lShape(const Values& v, int)
{
    const double a = v[0], b = v[1], c = v[2], d = v[3];
    // The perimeter terms sum to 2(A + B). The area is the foot A × D plus the arm above it, (B −
    // D) × C. With A = 10, B = 8, C = 3 and D = 2: diagonals 8,54 and 10,20, P 36 and S 38.
    return oneDepth({hypot(b, c), hypot(a, d)}, a + b + c + d + (a - c) + (b - d), a * d + (b - d) * c, v[4]);
}

// The rectangle A by B with a half-round bay of radius R on both ends (the sides B).
Values irregular01(const Values& v, int)
{
    // The volume puts the rectangle at Hm and both bays at hm. The wetted area adds the sides A at
    // Hm, a step Hm − hm across each side B, the two half-circle walls at hm and the two straight
    // remainders B − 2R at hm.
    const double r = v[0], a = v[1], b = v[2], deep = v[3], shallow = v[4];
    const double s = pi * r * r + a * b;
    return {hypot(b, a), 2 * a + 2 * pi * r + 2 * (b - 2 * r), s,
            s + 2 * a * deep + 2 * b * (deep - shallow) + 2 * pi * r * shallow + 2 * shallow * (b - 2 * r),
            pi * r * r * shallow + a * b * deep};
}

// The same rectangle with one bay.
Values irregular02(const Values& v, int)
{
    // With one bay, the plain end wall B runs the full depth Hm. The bay end has one step B(Hm −
    // hm), one half-circle wall and one remainder B − 2R at hm.
    const double r = v[0], a = v[1], b = v[2], deep = v[3], shallow = v[4];
    const double s = pi / 2 * r * r + a * b;
    return {hypot(b, a), 2 * a + pi * r + (b - 2 * r) + b, s,
            s + 2 * a * deep + b * (deep - shallow) + pi * r * shallow + b * deep + (b - 2 * r) * shallow,
            pi / 2 * r * r * shallow + a * b * deep};
}

// Half a stadium: a rectangle 2R by A closed at one end by a half circle; one depth.
Values irregular03(const Values& v, int)
{
    const double r = v[0], a = v[1];
    // The same as the stadium but with a single half circle and one depth.
    return oneDepth({hypot(2 * r, a)}, 2 * a + pi * r + 2 * r, pi / 2 * r * r + 2 * a * r, v[2]);
}

// The rectangle A by B with one bay on a side B, towards one end of it.
Values irregular04(const Values& v, int)
{
    const double r = v[0], a = v[1], b = v[2], deep = v[3], shallow = v[4];
    const double s = pi / 2 * r * r + a * b;
    // The walls A, A, B and the remainder B − 2R all run to Hm. Only the bay sits at hm, with a
    // step 2R(Hm − hm) across its mouth.
    return {hypot(b, a), 2 * a + b + pi * r + (b - 2 * r), s,
            s + (2 * a + b + (b - 2 * r)) * deep + 2 * r * (deep - shallow) + pi * r * shallow,
            pi / 2 * r * r * shallow + a * b * deep};
}

// Each check returns true when the inputs are refused; equal values pass every one of them.
bool firstBelowSecond(const Values& v) { return v[0] < v[1]; }
bool firstAboveSecond(const Values& v) { return v[0] > v[1]; }
// A bay's diameter must fit its side B.
bool bayWiderThanSide(const Values& v) { return 2 * v[0] > v[2]; }
bool deepBelowShallow(const Values& v) { return v[3] < v[4]; }

// The checks shared by Irregular 01, 02 and 04, with focus indexes 0 (R) and 3 (Hm).
std::vector<Check> bayChecks()
{
    return {check(bayWiderThanSide, 0, "2 x Dimensão R <= Dimensão B"),
            check(deepBelowShallow, 3, "Dimensão Hm >= Dimensão hm")};
}

Figure shape(const char* caption, const char* suffix, std::vector<Input> inputs, std::vector<Output> outputs,
             Values (*formulas)(const Values&, int), bool clearEmptiesInputs, std::vector<Check> checks = {},
             int parameter = 0)
{
    Figure f;
    f.caption = QString::fromUtf8(caption);
    // Button names are "Calcular" or "Limpar" followed by the suffix. The page is left for
    // buildShapes to number.
    f.calculate = QStringLiteral("Calcular") + QString::fromLatin1(suffix);
    f.clear = QStringLiteral("Limpar") + QString::fromLatin1(suffix);
    f.inputs = std::move(inputs);
    f.outputs = std::move(outputs);
    f.checks = std::move(checks);
    f.clearEmptiesInputs = clearEmptiesInputs;
    f.parameter = parameter;
    f.formulas = formulas;
    return f;
}

std::vector<Figure> buildShapes()
{
    // Circular, Elíptico, Falso Elíptico and Irregular 02 to 04 pass false; the other shapes pass
    // true.
    constexpr bool KeepInputs = false, EmptyInputs = true;
    std::vector<Figure> s;
    // Initial texts such as "1,30" use the decimal comma, the only separator Calc::StrToFloat
    // accepts.
    s.push_back(shape("Circular", "C", {input("Edc1", "R", "10"), input("Edc2", "Hm", "1,30")},
                      withQuantities({}, "Edc3", "Edc4", "Edc5", "Edc6"), circular, KeepInputs));
    s.push_back(shape("Elíptico", "E", {input("EdE1", "D", "10"), input("EdE2", "d", "5"), input("EdE3", "Hm", "1")},
                      withQuantities({}, "EdE4", "EdE5", "EdE6", "EdE7"), elliptic, KeepInputs,
                      {check(firstBelowSecond, 0, "Dimensão D >= Dimensão d")}));
    s.push_back(shape("Falso Elíptico", "Fe",
                      {input("EdFe1", "R", "2"), input("EdFe2", "A", "10"), input("EdFe4", "Hm", "1,5")},
                      withQuantities({output("EdFe5", "Diagonal D:")}, "EdFe6", "EdFe7", "EdFe8", "EdFe9"), stadium,
                      KeepInputs));
    // The trailing 6 becomes polygon's n; this shape has no checks.
    s.push_back(shape("Hexagonal", "H", {input("EdH1", "R"), input("EdH2", "Hm")},
                      withQuantities({}, "EdH3", "EdH4", "EdH5", "EdH6"), polygon, EmptyInputs, {}, 6));
    s.push_back(shape("Octogonal", "O", {input("EdO1", "R"), input("EdO2", "Hm")},
                      withQuantities({}, "EdO3", "EdO4", "EdO5", "EdO6"), polygon, EmptyInputs, {}, 8));
    s.push_back(shape("Pentagonal", "P", {input("EdP1", "R"), input("EdP2", "Hm")},
                      withQuantities({}, "EdP3", "EdP4", "EdP5", "EdP6"), polygon, EmptyInputs, {}, 5));
    s.push_back(shape("Quadrado", "Q", {input("EdQ1", "A"), input("EdQ2", "Hm")},
                      withQuantities({output("EdQ3", "Diagonal D:")}, "EdQ4", "EdQ5", "EdQ6", "EdQ7"), square,
                      EmptyInputs));
    s.push_back(shape("Quarto de Círculo", "QC", {input("EdQC1", "R"), input("EdQC2", "Hm")},
                      withQuantities({}, "EdQC3", "EdQC4", "EdQC5", "EdQC6"), quarterCircle, EmptyInputs));
    // firstAboveSecond fails when A > B.
    s.push_back(shape("Retangular", "R", {input("EdR1", "A"), input("EdR2", "B"), input("EdR3", "Hm")},
                      withQuantities({output("EdR4", "Diagonal D:")}, "EdR5", "EdR6", "EdR7", "EdR8"), rectangular,
                      EmptyInputs, {check(firstAboveSecond, 0, "Dimensão A <= Dimensão B")}));
    s.push_back(shape("Trapezoidal", "T",
                      {input("EdT1", "A"), input("EdT2", "B"), input("EdT3", "C"), input("EdT4", "Hm")},
                      withQuantities({}, "EdT5", "EdT6", "EdT7", "EdT8"), trapezoidal, EmptyInputs,
                      {check(firstBelowSecond, 0, "Dimensão A >= Dimensão B")}));
    // The two lambdas refuse A < C and B < D, with focus on A and on B.
    s.push_back(shape("Em L", "L",
                      {input("EdL1", "A"), input("EdL2", "B"), input("EdL3", "C"), input("EdL4", "D"),
                       input("EdL5", "Hm")},
                      withQuantities({output("EdL6", "Diagonal D1:"), output("EdL7", "Diagonal D2:")}, "EdL8", "EdL9",
                                     "EdL10", "EdL11"),
                      lShape, EmptyInputs,
                      {check([](const Values& v) { return v[0] < v[2]; }, 0, "Dimensão A >= Dimensão C"),
                       check([](const Values& v) { return v[1] < v[3]; }, 1, "Dimensão B >= Dimensão D")}));
    s.push_back(shape("Irregular 01", "IR",
                      {input("EdIR1", "R"), input("EdIR2", "A"), input("EdIR3", "B"), input("EdIR4", "Hm"),
                       input("EdIR5", "hm")},
                      withQuantities({output("EdIR6", "Diagonal D:")}, "EdIR7", "EdIR8", "EdIR9", "EdIR10"),
                      irregular01, EmptyInputs, bayChecks()));
    s.push_back(shape("Irregular 02", "IR2",
                      {input("EddIR1", "R"), input("EddIR2", "A"), input("EddIR3", "B"), input("EddIR4", "Hm"),
                       input("EDdIR5", "hm")},
                      withQuantities({output("EddIR6", "Diagonal D:")}, "EddIR7", "EddIR8", "EddIR9", "EddIR10"),
                      irregular02, KeepInputs, bayChecks()));
    s.push_back(shape("Irregular 03", "IRE", {input("EIR1", "R"), input("EIR2", "A"), input("EIR4", "Hm")},
                      withQuantities({output("EIR5", "Diagonal D:")}, "EIR6", "EIR7", "EIR8", "EIR9"), irregular03,
                      KeepInputs));
    // The bay's diameter is held to B here too: a wider bay would enter the formulas with a
    // negative straight remainder B - 2R.
    s.push_back(shape("Irregular 04", "IRR",
                      {input("EdIRR1", "R"), input("EdIRR2", "A"), input("EdIrr3", "B"), input("EdIrr4", "Hm"),
                       input("EdIrr5", "hm")},
                      withQuantities({output("EdIrr6", "Diagonal D:")}, "EdIrr7", "EdIRR8", "EdIRR9", "EdIRR10"),
                      irregular04, KeepInputs, bayChecks()));

    setPictures(s, "pool",
                {"circular", "eliptico", "falso-eliptico", "hexagonal", "octogonal", "pentagonal", "quadrado",
                 "quarto-circulo", "retangular", "trapezoidal", "em-l", "irregular-01", "irregular-02", "irregular-03",
                 "irregular-04"});
    // Pages are numbered by position once the table is full, so the push_back order fixes
    // TabSheet1 to TabSheet15.
    for (std::size_t i = 0; i < s.size(); ++i)
        s[i].page = QStringLiteral("TabSheet%1").arg(i + 1);
    return s;
}

} // namespace

const std::vector<Figure>& shapes()
{
    // Built once on the first call, then shared by every later caller.
    static const std::vector<Figure> table = buildShapes();
    return table;
}

} // namespace PoolShapes
