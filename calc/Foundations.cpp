/*
 * Sizes three foundations under one column. Each function first refuses a non-positive fck or soil
 * stress, then turns the load from tf into kgf (×1000) and derives the dimensions in cm. It
 * returns them in the order of the result edits, with areas divided by 10000 into m². Checks made
 * once some results are known go through refuseAfter, so those results still show beside the
 * message.
 */
#include "calc/Foundations.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Foundations {

namespace {

constexpr double pi = std::numbers::pi;
constexpr double MinShaft = 60; // cm
constexpr double ConcreteFactor = 1.4;

QString attention(const char* rule)
{
    return QStringLiteral("Atenção !!!! \r") + QString::fromUtf8(rule);
}

// A zero strength or soil stress would divide by zero: refused before any
// result.
bool strengthsRefused(double fck, double soil, int fckInput, int soilInput, Calc::Outcome& out)
{
    // Written as !(x > 0) so that a NaN is refused too; a true return means out now holds the
    // refusal.
    if (!(fck > 0))
        out = Calc::refuse(fckInput, attention("Valor Inválido - fck > 0"));
    else if (!(soil > 0))
        out = Calc::refuse(soilInput, attention("Valor Inválido - Tensão Admissível > 0"));
    else
        return false;
    return true;
}

// The shaft's diameter, never under the least of 60 cm.
double shaft(double loadKgf, double factor, double fck)
{
    // Shaft diameter √(4·area/π) from the area γf·1.4·N / (0.85·fck): 100 tf, γf 1.4 and fck 200
    // give about 38 cm, which is raised to 60.
    return std::max(MinShaft, std::sqrt(4 * loadKgf * factor * ConcreteFactor / (0.85 * pi * fck)));
}

// A refusal that keeps the results shown before it.
Calc::Outcome refuseAfter(std::vector<double> shown, int input, const char* rule)
{
    Calc::Outcome out = Calc::refuse(input, attention(rule));
    out.values = std::move(shown);
    return out;
}

} // namespace

Calc::Outcome circularCaisson(const Caisson& in)
{
    Calc::Outcome refused;
    if (strengthsRefused(in.fck, in.soil, CircFck, CircSoil, refused))
        return refused;
    const double a = pi * in.angle / 180;
    if (a > pi / 2)
        return Calc::refuse(CircAngle, attention("Ângulo Aº <= 90º"));
    const double n = 1000 * in.load;
    const double df = shaft(n, in.factor, in.fck);
    // Base diameter from the bearing area γf·N / s alone, without the 1.4 that the shaft takes.
    double db = std::sqrt(4 * in.factor * n / (pi * in.soil));
    double hb = 0;
    if (db <= df) {
        // No bell: a base that needs no more than the shaft is the shaft itself.
        db = df;
    } else {
        if (in.angle >= 90)
            return Calc::refuse(CircAngle, attention("Ângulo Aº < 90º com base alargada"));
        // Dividing by tan(90° − A) multiplies by tan A: DB 160, DF 60 and A 60° give HB ≈ 86.6 cm.
        hb = (db - df) / (2 * std::tan(pi / 2 - a));
    }
    return Calc::results({df, db, hb, pi * db * db / 4 / 10000});
}

Calc::Outcome falseEllipseCaisson(const Caisson& in)
{
    Calc::Outcome refused;
    if (strengthsRefused(in.fck, in.soil, EllFck, EllSoil, refused))
        return refused;
    const double a = pi * in.angle / 180;
    if (a > pi / 2)
        return Calc::refuse(EllAngle, attention("Ângulo Aº <= 90º"));
    const double n = 1000 * in.load;
    const double df = shaft(n, in.factor, in.fck);
    const double db = in.baseWidth;
    if (db < 60)
        return Calc::refuse(EllBaseWidth, attention("Dimensão Db >= 60"));
    // The straight part between the two half circles is the bearing area left after the circle of
    // diameter Db, spread over the width Db.
    const double straight = std::max(MinShaft, (in.factor * n / in.soil - pi * db * db / 4) / db);
    const double length = db + straight;
    if (db < df)
        return refuseAfter({df}, EllBaseWidth, " Db >= DF");
    if (length / db > 2.5)
        return refuseAfter({df, length}, EllBaseWidth, " D/Db <= 2,5");
    // The base is always wider than the shaft here, so it always has a bell.
    if (in.angle >= 90)
        return refuseAfter({df, length}, EllAngle, "Ângulo Aº < 90º com base alargada");
    // The bell widens from the shaft to the long dimension D, not to Db.
    const double hb = (length - df) / (2 * std::tan(pi / 2 - a));
    return Calc::results({df, length, straight, hb, (pi * db * db / 4 + straight * db) / 10000});
}

Calc::Outcome isolatedFooting(const Footing& in)
{
    Calc::Outcome refused;
    if (strengthsRefused(in.fck, in.soil, FootFck, FootSoil, refused))
        return refused;
    const double n = 1000 * in.load;
    double area = (in.factor * n + 1000 * in.ownWeight) / in.soil;
    const double c = in.columnLong, d = in.columnShort;
    // Positive root of b² + (C − D)b − area = 0, so A − B = C − D and the overhang is equal on
    // both sides: C 40, D 20 and area 10000 give B ≈ 90.5 and A ≈ 110.5.
    double b = ((d - c) + std::sqrt((c - d) * (c - d) + 4 * area)) / 2;
    double a;
    // B is held at 80 at least; A keeps the equal overhang, and the area becomes A·B.
    if (b < 80) {
        b = 80;
        a = c - d + 80;
        area = a * b;
    } else {
        a = c - d + b;
    }
    const double concreteStress = 0.85 * in.fck / 1.96;
    const double h = std::max({(a - c) / 4, (b - d) / 4, 1.44 * std::sqrt(n / concreteStress)});
    if (c < d)
        return Calc::refuse(FootLong, attention(" C >= D"));
    if (a / b > 2.5)
        return refuseAfter({a, b}, FootLong, " A/B <= 2,5");
    return Calc::results({a, b, area / 10000, h + in.cover});
}

} // namespace Foundations
