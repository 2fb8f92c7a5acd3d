/*
 * Builds the eleven rows of the "Volumes" tool once. Each row holds its inputs, its two output
 * edits, its checks and a formula function that maps the typed dimensions to the volume and then
 * the total surface area. solid() derives a row's tab, calculate, clear and edit names from a page
 * number and a short name. buildSolids lists the rows and gives one picture name to each in the
 * same order, and solids() keeps the result in a function-local static built on the first call.
 */
#include "calc/Solids.h"

#include <cmath>
#include <numbers>

namespace Solids {

namespace {

using namespace FigureTable;
using std::numbers::pi;

constexpr int Length = 10; // the most characters typed into an input

Input input(const char* name, const char* letter, const char* initial = "")
{
    // The label carries the letter ("Dimensão D:"), the length is capped at Length, and initial is
    // the starting text, empty when none is given.
    return {QString::fromLatin1(name), QStringLiteral("Dimensão %1:").arg(QString::fromLatin1(letter)), Length,
            QString::fromLatin1(initial)};
}

// The volume and the area edits of the solid named.
std::vector<Output> outputs(const char* solid, int first)
{
    const QString mask = QString::fromLatin1(ResultMask::ThreeDecimals);
    // Outputs are numbered after the inputs: "CEsfera" with two inputs gets EdCEsfera3 for the
    // volume and EdCEsfera4 for the area.
    const QString prefix = QStringLiteral("Ed") + QString::fromLatin1(solid);
    return {{prefix + QString::number(first), QStringLiteral("Volume:"), mask, {}},
            {prefix + QString::number(first + 1), QStringLiteral("Área Superficial Total:"), mask, {}}};
}

double square(double x) { return x * x; }

// A cap of height H cut from the sphere of diameter D: its curved surface and the disc it
// stands on, of radius squared H (D - H).
Values cap(const Values& v, int)
{
    const double d = v[0], h = v[1];
    // Volume π H² (D/2 − H/3). Area π D H for the curved surface plus π H (D − H) for the disc;
    // with D 100 and H 25 the disc is π × 25 × 75.
    return {pi * h * h * (d / 2 - h / 3), pi * d * h + pi * h * (d - h)};
}

Values cylinder(const Values& v, int)
{
    const double d = v[0], h = v[1];
    // Two end discs of π D²/4 each plus the side π D H.
    return {d * d * pi / 4 * h, d * d * pi / 2 + 2 * pi * d / 2 * h};
}

Values cone(const Values& v, int)
{
    const double d = v[0], h = v[1];
    // The slant runs from the rim to the apex over the radius D/2 and the height H.
    const double slant = std::sqrt(h * h + square(d / 2));
    return {d * d * pi / 4 * h / 3, pi * d / 2 * slant + d * d * pi / 4};
}

Values frustum(const Values& v, int)
{
    const double D = v[0], d = v[1], h = v[2];
    const double slant = std::sqrt(square((D - d) / 2) + h * h);
    // Volume π H (D² + D d + d²) / 12. Area is the side π (D + d)/2 × slant plus both end discs.
    return {(D * D + D * d + d * d) * h * pi / 12, slant * (D + d) * pi / 2 + pi / 4 * D * D + pi / 4 * d * d};
}

Values cube(const Values& v, int)
{
    const double a = v[0];
    return {a * a * a, a * a * 6};
}

// A right wedge: the right triangle of legs A (on the base) and C (upright) drawn out over B.
Values wedge(const Values& v, int)
{
    const double a = v[0], b = v[1], c = v[2];
    // Area sums the sloped face (hypotenuse × B), the two triangular ends (A C together), the
    // upright face C B and the base A B.
    return {a * b * c / 2, std::sqrt(a * a + c * c) * b + (a * c + c * b) + a * b};
}

Values sphere(const Values& v, int)
{
    const double d = v[0];
    return {std::pow(d / 2, 3) * 4 * pi / 3, d * d * pi};
}

Values box(const Values& v, int)
{
    const double a = v[0], b = v[1], c = v[2];
    return {a * b * c, (a * b + a * c + b * c) * 2};
}

// Base A by B, apex C above its centre.
Values pyramid(const Values& v, int)
{
    const double a = v[0], b = v[1], c = v[2];
    // The two faces on the sides A rise sqrt((B/2)² + C²) and the two on B rise sqrt((A/2)² + C²).
    // Two triangles of base A and that height make A × slant, and A B is the base.
    return {a * b * c / 3, std::sqrt(square(b / 2) + c * c) * a + std::sqrt(square(a / 2) + c * c) * b + a * b};
}

// A roof-shaped prism on the base A by B, the ridge C above the middle of A, running along B.
Values roofPrism(const Values& v, int)
{
    const double a = v[0], b = v[1], c = v[2];
    // The volume comes to A B C / 2. Two sloping faces of width B and slope sqrt((A/2)² + C²), two
    // gable ends of A C/2 each, and the floor A B.
    return {a * b * c - a * b * c / 2, 2 * b * std::sqrt(square(a / 2) + c * c) + (a * b + a * c)};
}

// D the diameter of the circle through the tube's centre, d the tube's.
Values torus(const Values& v, int)
{
    const double D = v[0], d = v[1];
    // The tube's section π d²/4 swept along π D gives the volume, and its rim π d swept the same
    // way gives the area.
    return {pi * pi / 4 * D * d * d, pi * pi * D * d};
}

// True when the first dimension is below the second; the frustum and the torus share it through
// dAboveD.
bool firstBelowSecond(const Values& v) { return v[0] < v[1]; }

Figure solid(int page, const char* caption, const char* name, std::vector<Input> inputs,
             Values (*formulas)(const Values&, int), bool clearEmptiesInputs, std::vector<Check> checks = {})
{
    Figure f;
    f.page = QStringLiteral("TabSheet%1").arg(page);
    f.caption = QString::fromUtf8(caption);
    f.calculate = QStringLiteral("Calcular") + QString::fromLatin1(name);
    f.clear = QStringLiteral("Limpar") + QString::fromLatin1(name);
    // The outputs are named before inputs is moved from, as their numbers depend on the input
    // count.
    f.outputs = outputs(name, static_cast<int>(inputs.size()) + 1);
    f.inputs = std::move(inputs);
    f.checks = std::move(checks);
    f.clearEmptiesInputs = clearEmptiesInputs;
    f.formulas = formulas;
    return f;
}

std::vector<Figure> buildSolids()
{
    // The first five rows have initial values and pass false, and the last six start empty and
    // pass true.
    constexpr bool KeepInputs = false, EmptyInputs = true;
    const Check dAboveD{firstBelowSecond, 0, attention("Dimensão D >= Dimensão d"), -1};
    std::vector<Figure> s;
    s.push_back(solid(1, "Calota Esférica", "CEsfera", {input("EdCEsfera1", "D", "100"), input("EdCEsfera2", "H", "25")},
                      cap, KeepInputs,
                      {{[](const Values& v) { return v[0] / 2 < v[1]; }, 0, attention("H <= D/2"), -1}}));
    s.push_back(solid(2, "Cilindro", "Cilindro", {input("EdCilindro1", "D", "100"), input("EdCilindro2", "H", "110")},
                      cylinder, KeepInputs));
    s.push_back(solid(4, "Cone", "Cone", {input("EdCone1", "D", "55"), input("EdCone2", "H", "90")}, cone, KeepInputs));
    s.push_back(solid(5, "Tronco de Cone", "TCone",
                      {input("EdTCone1", "D", "50"), input("EdTCone2", "d", "25"), input("EdTCone3", "H", "80")},
                      frustum, KeepInputs, {dAboveD}));
    s.push_back(solid(6, "Cubo", "Cubo", {input("EdCubo1", "A", "85")}, cube, KeepInputs));
    s.push_back(solid(7, "Cunha", "Cunha", {input("EdCunha1", "A"), input("EdCunha2", "B"), input("EdCunha3", "C")},
                      wedge, EmptyInputs));
    s.push_back(solid(8, "Esfera Cheia", "Esfera", {input("EdEsfera1", "D")}, sphere, EmptyInputs));
    s.push_back(solid(9, "Paralelepípedo", "Par", {input("EdPar1", "A"), input("EdPar2", "B"), input("EdPar3", "C")},
                      box, EmptyInputs));
    s.push_back(solid(10, "Pirâmide c/ Base Retangular", "PiR",
                      {input("EdPiR1", "A"), input("EdPiR2", "B"), input("EdPiR3", "C")}, pyramid, EmptyInputs));
    s.push_back(solid(12, "Pirâmide Triangular c/ Base Retangular", "PiT",
                      {input("EdPiT1", "A"), input("EdPiT2", "B"), input("EdPiT3", "C")}, roofPrism, EmptyInputs));
    s.push_back(solid(13, "Toroide", "To", {input("EdTo1", "D"), input("EdTo2", "d")}, torus, EmptyInputs, {dAboveD}));

    // Picture names follow row order, one for each of the eleven rows.
    setPictures(s, "solid",
                {"calota", "cilindro", "cone", "tronco-cone", "cubo", "cunha", "esfera", "paralelepipedo", "piramide",
                 "piramide-triangular", "toroide"});
    return s;
}

} // namespace

const std::vector<Figure>& solids()
{
    static const std::vector<Figure> table = buildSolids();
    return table;
}

} // namespace Solids
