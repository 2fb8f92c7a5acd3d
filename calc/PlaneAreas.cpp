/*
 * Describes the 21 plane figures of the areas tool as FigureTable::Figure rows. Each row holds a
 * tab's edit and button names, its labelled inputs and outputs, the checks on its inputs and a
 * formula function. A formula takes the values read from the inputs, plus an integer that only the
 * regular polygons use as their number of sides, and returns its results in the order of the
 * outputs that carry a mask. buildFigures assembles the table once, on the first call to
 * figures().
 */
#include "calc/PlaneAreas.h"

#include <cmath>
#include <numbers>

namespace PlaneAreas {

namespace {

using namespace FigureTable;
using std::numbers::pi;

// Input length limits: 15 characters for a length and 5 for an angle in degrees.
constexpr int Length = 15; // a length typed in
constexpr int Angle = 5;   // an angle in degrees

double radians(double degrees) { return degrees * pi / 180; }

// An output filled by a formula has a mask and no fixed text. fixedField builds the opposite kind,
// with no mask and a constant text, for the polygons' side count and angle.
Output result(const char* name, const char* label, const QString& mask = resultMask())
{
    return {QString::fromUtf8(name), QString::fromUtf8(label), mask, {}};
}

Output fixedField(const QString& name, const char* label, const QString& text)
{
    return {name, QString::fromUtf8(label), {}, text};
}

Input input(const char* name, const char* label, int maxLength = Length)
{
    return {QString::fromUtf8(name), QString::fromUtf8(label), maxLength, {}};
}

// Wraps one rule in a vector, since each figure here has at most one check. readBefore stays -1
// unless given; only the trapezium passes one.
std::vector<Check> check(bool (*fails)(const Values&), int focus, const char* rule, int readBefore = -1)
{
    return {{fails, focus, attention(rule), readBefore}};
}

// A sector or a segment of more than half the circle is refused (180 itself passes).
bool angleAbove180(const Values& v) { return v[1] > 180; }
// The first input must not be below the second.
bool firstBelowSecond(const Values& v) { return v[0] < v[1]; }

// Returns area then perimeter, matching EdC2 then EdC3. With r = 2 both are 4π ≈ 12,566.
Values circle(const Values& v, int)
{
    const double r = v[0];
    return {pi * r * r, 2 * pi * r};
}

// Takes a diameter and returns perimeter (arc plus diameter), arc and area, in the order EdSc3,
// EdSc4, EdSc2. With d = 2 these are 5,142, 3,142 and 1,571.
Values semicircle(const Values& v, int)
{
    const double d = v[0];
    const double arc = pi * d / 2;
    return {arc + d, arc, pi * d * d / 8};
}

// The outer radius comes first. Returns the ring's area between the two circles, then the outer
// and inner perimeters.
Values annulus(const Values& v, int)
{
    const double R = v[0], r = v[1];
    return {pi * R * R - pi * r * r, 2 * pi * R, 2 * pi * r};
}

// Degrees are converted through pi/180 inline. With r = 2 and A = 90, the area is π ≈ 3,142, the
// arc 3,142 and the perimeter 7,142.
Values sector(const Values& v, int)
{
    const double r = v[0], a = v[1];
    const double arc = a * r * (pi / 180);
    return {r * r * (a / 2) * (pi / 180), arc + 2 * r, arc};
}

// Area is r²/2 (θ − sin θ), chord is 2r sin(θ/2), and height is (chord/2) tan(θ/4), which equals
// r(1 − cos(θ/2)). With r = 2 and A = 180: area 6,283, perimeter 10,283, arc 6,283, chord 4,
// height 2.
Values segment(const Values& v, int)
{
    const double r = v[0], a = v[1];
    const double theta = radians(a);
    const double arc = a * r * (pi / 180);
    const double chord = 2 * r * std::sin(theta / 2);
    const double height = chord / 2 * std::tan(theta / 4);
    return {r * r / 2 * (theta - std::sin(theta)), arc + chord, arc, chord, height};
}

Values triangle(const Values& v, int) { return {v[0] * v[1] / 2}; }

// Base and height are the two legs. 3 and 4 give hypotenuse 5, area 6 and perimeter 12, in the
// order EdTriRe5, EdTriRe3, EdTriRe4.
Values rightTriangle(const Values& v, int)
{
    const double b = v[0], a = v[1];
    const double c = std::sqrt(b * b + a * a);
    return {c, b * a / 2, b + a + c};
}

// Returns perimeter, area and diagonal, in the order EdQuad3, EdQuad2, EdQuad4.
Values square(const Values& v, int)
{
    const double a = v[0];
    return {4 * a, a * a, std::sqrt(2.0) * a};
}

Values rectangle(const Values& v, int)
{
    const double a = v[0], b = v[1];
    return {a * b, 2 * (a + b), std::sqrt(a * a + b * b)};
}

Values parallelogram(const Values& v, int) { return {v[0] * v[1]}; }

// Returns (B + b)/2 × H, with the inputs in the order B, b, H.
Values trapezium(const Values& v, int) { return {(v[0] + v[1]) / 2 * v[2]}; }

// The kite: the major diagonal D upright, the minor d crossing it at A below the top vertex.
Values kite(const Values& v, int)
{
    // The area reduces to D·d/2 whatever A is; A only moves the crossing, which sets the upper
    // side l1 and the lower side l2. With D = 8, d = 6 and A = 3: area 24, perimeter 20,147, l1
    // 4,243, l2 5,831.
    const double D = v[0], d = v[1], a = v[2];
    const double l1 = std::sqrt((d / 2) * (d / 2) + a * a);
    const double l2 = std::sqrt((d / 2) * (d / 2) + (D - a) * (D - a));
    return {(d / 2) * a + (D - a) * (d / 2), 2 * (l1 + l2), l1, l2};
}

// A regular polygon of n sides inscribed in the circle of radius R.
Values polygon(const Values& v, int n)
{
    // The side is 2R sin(π/n), and the apothem works out to R cos(π/n). For R = 1 and n = 6: side
    // 1, area 2,598, apothem 0,866, perimeter 6.
    const double half = pi / n; // half the central angle
    const double side = 2 * v[0] * std::sin(half);
    const double apothem = (side / 2) / std::tan(half);
    return {side, n * side * apothem / 2, apothem, n * side};
}

Values ellipse(const Values& v, int)
{
    const double D = v[0], d = v[1];
    // Ramanujan's perimeter approximation, written with diameters. D = d = 2 gives 2π ≈ 6,283, the
    // circle's own perimeter.
    return {pi / 4 * D * d, pi / 2 * (3 * (D + d) - std::sqrt((3 * D + d) * (D + 3 * d)))};
}

struct PolygonRow {
    const char* caption;
    const char* prefix;
    int sides;
    // Holds 360/n to three decimals as fixed text. Neither this angle nor the side count is
    // computed.
    const char* angle; // the central angle as the tab shows it
};

// One row per polygon tab, from five to twelve sides, in tab order.
const PolygonRow polygonRows[] = {
    {"Pentágono Regular", "Pent", 5, "72,000"},   {"Hexágono Regular", "Hex", 6, "60,000"},
    {"Heptágono Regular", "Hep", 7, "51,429"},    {"Octógono Regular", "Oct", 8, "45,000"},
    {"Eneágono Regular", "Ene", 9, "40,000"},     {"Decágono Regular", "Dec", 10, "36,000"},
    {"Undecágono Regular", "Und", 11, "32,727"},  {"Dodecágono Regular", "Doc", 12, "30,000"},
};

// Edits are named Ed<prefix><n>. The formula's four values (side, area, apothem, perimeter) line
// up in order with the four masked outputs ed(3), ed(5), ed(4) and ed(6).
Figure polygonFigure(const PolygonRow& row, int tab)
{
    const QString p = QString::fromLatin1(row.prefix);
    auto ed = [&p](int n) { return QStringLiteral("Ed%1%2").arg(p).arg(n); };
    Figure f;
    f.page = QStringLiteral("TabSheet%1").arg(tab);
    f.caption = QString::fromUtf8(row.caption);
    f.calculate = QStringLiteral("Btn") + p;
    f.clear = QStringLiteral("Limpar") + p;
    f.inputs = {{ed(1), QStringLiteral("Raio Circunscrito R:"), Length, {}}};
    f.outputs = {
        {ed(3), QStringLiteral("Lado L:"), resultMask(), {}},
        fixedField(ed(2), "Nº de Lados:", QString::number(row.sides)),
        {ed(5), QStringLiteral("Área:"), resultMask(), {}},
        {ed(4), QStringLiteral("Apótema a:"), resultMask(), {}},
        fixedField(ed(7), "Ângulo bº:", QString::fromLatin1(row.angle)),
        {ed(6), QStringLiteral("Perímetro:"), resultMask(), {}},
    };
    f.clearEmptiesInputs = true;
    // Carries the side count into polygon's n.
    f.parameter = row.sides;
    f.formulas = polygon;
    return f;
}

// Builds a non-polygon row and never sets parameter. The formulas it receives all ignore their
// integer argument.
Figure figure(const char* tab, const char* caption, const char* calculate, const char* clear,
              std::vector<Input> inputs, std::vector<Output> outputs,
              Values (*formulas)(const Values&, int), bool clearEmptiesInputs, std::vector<Check> checks = {})
{
    Figure f;
    f.page = QString::fromLatin1(tab);
    f.caption = QString::fromUtf8(caption);
    f.calculate = QString::fromLatin1(calculate);
    f.clear = QString::fromLatin1(clear);
    f.inputs = std::move(inputs);
    f.outputs = std::move(outputs);
    f.checks = std::move(checks);
    f.clearEmptiesInputs = clearEmptiesInputs;
    f.formulas = formulas;
    return f;
}

std::vector<Figure> buildFigures()
{
    // Names for the clearEmptiesInputs flag. The first six tabs, circle to triangle, pass false;
    // every later tab passes true.
    constexpr bool KeepInputs = false, EmptyInputs = true;
    std::vector<Figure> f;
    f.push_back(figure("TabSheet1", "Círculo", "BtnCirculo", "BtnLimparCirculo", {input("EdC1", "Raio R:")},
                       {result("EdC2", "Área:"), result("EdC3", "Perímetro:", circlePerimeterMask())}, circle,
                       KeepInputs));
    f.push_back(figure("TabSheet2", "Semicírculo", "BtnSCirculo", "BtnLimparSCirculo",
                       {input("EdSc1", "Diâmetro d:")},
                       {result("EdSc3", "Perímetro:"), result("EdSc4", "Compr. Arco Ca:"), result("EdSc2", "Área:")},
                       semicircle, KeepInputs));
    // firstBelowSecond fails when R < r. Equal radii pass and give a zero area.
    f.push_back(figure("TabSheet3", "Coroa Circular", "BtnCCircular", "LimparCCircular",
                       {input("EdCCirc1", "Raio R:"), input("EdCCirc2", "Raio r:")},
                       {result("EdCCirc3", "Área:"), result("EdCCirc4", "Perímetro Pe:"),
                        result("EdCCirc5", "Perímetro Pi:")},
                       annulus, KeepInputs, check(firstBelowSecond, 0, "Raio R >= Raio r")));
    f.push_back(figure("TabSheet4", "Setor Circular", "BtnSetorCirc", "LimparSetorCirc",
                       {input("EdSetorCirc1", "Raio R:"), input("EdSetorCirc2", "Ângulo A°:", Angle)},
                       {result("EdSetorCirc3", "Área:"), result("EdSetorCirc4", "Perímetro:"),
                        result("EdSetorCirc5", "Compr. Arco Ca:")},
                       sector, KeepInputs, check(angleAbove180, 1, "Ângulo Aº <= 180º")));
    f.push_back(figure("TabSheet5", "Segmento Circular", "BtnSeg", "LimparSeg",
                       {input("EdSegCirc1", "Raio R:"), input("EdSegCirc2", "Ângulo A°:", Angle)},
                       {result("EdSegCirc3", "Área:"), result("EdSegCirc4", "Perímetro:"),
                        result("EdSegCirc5", "Compr. Arco Ca:"), result("EdSegCirc6", "Compr. Corda C:"),
                        result("EdSegCirc7", "Dimensão H:")},
                       segment, KeepInputs, check(angleAbove180, 1, "Ângulo Aº <= 180º")));
    f.push_back(figure("TabSheet6", "Triângulo", "BtnTri", "LimparTri",
                       {input("EdTri1", "Base B:"), input("EdTri2", "Altura H:")}, {result("EdTri3", "Área:")},
                       triangle, KeepInputs));
    f.push_back(figure("TabSheet7", "Triângulo Retângulo", "BtnTriRe", "LimparTriRe",
                       {input("EdTriRe1", "Base B:"), input("EdTriRe2", "Altura A:")},
                       {result("EdTriRe5", "Hipotenusa C:"), result("EdTriRe3", "Área:"),
                        result("EdTriRe4", "Perímetro:")},
                       rightTriangle, EmptyInputs));
    f.push_back(figure("TabSheet8", "Quadrado", "BtnQuadrado", "LimparQuad", {input("EdQuad1", "Lado A:")},
                       {result("EdQuad3", "Perímetro:"), result("EdQuad2", "Área:"), result("EdQuad4", "Diagonal d:")},
                       square, EmptyInputs));
    // A is the shorter side.
    f.push_back(figure("TabSheet9", "Retângulo", "BtnRet", "LimparRet",
                       {input("EdRet1", "Lado A:"), input("EdRet2", "Lado B:")},
                       {result("EdRet3", "Área:"), result("EdRet4", "Perímetro:"), result("EdRet5", "Diagonal d:")},
                       rectangle, EmptyInputs,
                       check([](const Values& v) { return v[0] > v[1]; }, 0, "Lado A <= Lado B")));
    f.push_back(figure("TabSheet10", "Paralelogramo", "BtnPar", "LimparPar",
                       {input("EdPar1", "Base B:"), input("EdPar2", "Altura H:")}, {result("EdPar3", "Área:")},
                       parallelogram, EmptyInputs));
    // The bases are compared before the height is read.
    f.push_back(figure("TabSheet11", "Trapézio", "BtnTra", "LimparTra",
                       {input("EdTra1", "Base B:"), input("EdTra2", "Base b:"), input("EdTra3", "Altura H:")},
                       {result("EdTra4", "Área:")}, trapezium, EmptyInputs,
                       check(firstBelowSecond, 0, "Base B >= Base b", 2)));
    // A is not compared with D: beyond D it still gives both sides.
    f.push_back(figure("TabSheet12", "Losango", "BtnLos", "LimparLos",
                       {input("EdLos1", "Diagonal Maior D:"), input("EdLos2", "Diagonal Menor d:"),
                        input("EdLos3", "Dimensão A:")},
                       {result("EdLos4", "Área:"), result("EdLos5", "Perímetro:"), result("EdLos6", "Lado L1:"),
                        result("EdLos7", "Lado L2:")},
                       kite, EmptyInputs, check(firstBelowSecond, 0, "Diagonal Maior >= Diagonal Menor")));
    // The eight polygon tabs take TabSheet13 to TabSheet20 in polygonRows order, which leaves
    // TabSheet21 for the ellipse.
    int tab = 13;
    for (const PolygonRow& row : polygonRows)
        f.push_back(polygonFigure(row, tab++));
    f.push_back(figure("TabSheet21", "Elipse", "BtnEli", "LimparEli",
                       {input("EdEli1", "Diâmetro D:"), input("EdEli2", "Diâmetro d:")},
                       {result("EdEli3", "Área:"), result("EdEli4", "Perímetro Aproximado:")}, ellipse, EmptyInputs,
                       check(firstBelowSecond, 0, "Diâmetro D >= Diâmetro d")));

    // Pictures: Image21 to Image40 on the first twenty tabs, Image1 on the ellipse's.
    setPictures(f, "area",
                {"circulo", "semicirculo", "coroa", "setor", "segmento", "triangulo", "triangulo-retangulo",
                 "quadrado", "retangulo", "paralelogramo", "trapezio", "losango", "pentagono", "hexagono",
                 "heptagono", "octogono", "eneagono", "decagono", "undecagono", "dodecagono", "elipse"},
                21);
    // Must come after setPictures, or its assignment would overwrite this one.
    f.back().image = QStringLiteral("Image1");
    return f;
}

} // namespace

const std::vector<Figure>& figures()
{
    // A function-local static: it is initialized once on the first call, that initialization is
    // guarded by the language, and every later caller shares it.
    static const std::vector<Figure> table = buildFigures();
    return table;
}

QString resultMask() { return QString::fromLatin1(ResultMask::ThreeDecimals); }

// Three sections for Calc::FormatFloat: grouped with three decimals, negatives in parentheses, and
// zero as "0,0000". For example, 1234.5678 shows as "1.234,568".
QString circlePerimeterMask() { return QStringLiteral("#,###0.000;(#,###0.000);#,###0.0000"); }

} // namespace PlaneAreas
