/*
 * Sizes a pumped installation and the wetted section of four channel shapes. The installation adds
 * the fittings' equivalent lengths to each pipe, takes each pipe's head loss and sums the heads by
 * system layout into the pump's power. Each channel gives its area, wetted perimeter and top
 * width. A refusal names its input by index.
 */
#include "calc/Hydraulics.h"

#include <cmath>
#include <numbers>

namespace Hydraulics {

namespace {

// x ^ y for y > 0: a base of zero gives zero.
double realPower(double x, double y)
{
    // Any base at or below zero gives 0, so Calc::power only ever sees positive bases.
    return x > 0 ? Calc::power(x, y) : 0.0;
}

const QString Required = QStringLiteral("Atenção !!!! \r");

QString invalid(const char* name)
{
    return Required + QStringLiteral("Valor Inválido - %1 > 0").arg(QLatin1String(name));
}

} // namespace

std::optional<double> fittingFactor(const QString& text)
{
    for (const Fitting& f : FittingEquivalentLength)
        if (text == QString::fromUtf8(f.text))
            return f.factor;
    return std::nullopt;
}

// Each slot adds quantity × factor × diameter, so a factor is the fitting's length in diameters; a
// slot whose text matches no table entry adds nothing. Two fittings of factor 30 on a 0.05 m pipe
// add 3 m.
double equivalentLength(double realLength, double diameter, const std::vector<Slot>& fittings)
{
    double length = realLength;
    for (const Slot& s : fittings)
        if (const auto factor = fittingFactor(s.fitting))
            length += s.quantity * *factor * diameter;
    return length;
}

double headLoss(Pipe pipe, double q, double leq, double d)
{
    // Q to the power, times the coefficient times Leq, divided by D to the power.
    if (pipe == Pipe::Rough)
        return realPower(q, 1.88) * (0.002021 * leq) / realPower(d, 4.88);
    return realPower(q, 1.75) * (0.000859 * leq) / realPower(d, 4.75);
}

// Only an exact zero is refused, in the order efficiency, suction diameter, delivery diameter;
// each of these divides in the formulas below.
Calc::Outcome pumpedInstallation(const Installation& in)
{
    // Without an efficiency or a diameter the power and the losses have no value.
    if (in.efficiency == 0)
        return Calc::refuse(EfficiencyInput,
                            Required + QStringLiteral("O rendimento do conjunto motor-bomba deve ser maior que zero"));
    if (in.suctionDiameter == 0)
        return Calc::refuse(SuctionDiameterInput,
                            Required + QStringLiteral("O diâmetro interno da tubulação de sucção deve ser maior que zero"));
    if (in.deliveryDiameter == 0)
        return Calc::refuse(DeliveryDiameterInput,
                            Required + QStringLiteral("O diâmetro interno da tubulação de recalque deve ser maior que zero"));
    // Diameters are scaled by 1/1000, the flow by 1/3600 (per hour to per second) and the
    // efficiency from per cent to a fraction before any formula uses them.
    const double dd = in.deliveryDiameter / 1000;
    const double ds = in.suctionDiameter / 1000;
    const double q = in.flow / 3600;
    const double eta = in.efficiency / 100;

    const double hfd = headLoss(in.pipe, q, equivalentLength(in.deliveryLength, dd, in.delivery), dd);
    const double hfs = headLoss(in.pipe, q, equivalentLength(in.suctionLength, ds, in.suction), ds);
    const double zr = in.deliveryElevation;
    const double zc = in.pumpElevation;
    const double zs = in.suctionElevation;
    // Under System::One, Hman = zr + hft and the pump's elevation cancels out; otherwise Hman = zr
    // − zs + hft.
    const double hd = in.system == System::One ? zr - zc + hfd : zr + hfd;
    const double hs = in.system == System::One ? zc + hfs : hfs - zs;
    const double hman = hd + hs;
    const double hft = hfd + hfs;
    // Power in cv is 998.3 × Q × Hman over 75 × η; the kW figure is 0.7355555555 of it.
    const double cv = (998.3 * q * hman) / (75 * eta);
    const double kw = 0.7355555555 * cv;
    const double vd = 4 * q / (std::numbers::pi * std::pow(dd, 2));
    const double vs = 4 * q / (std::numbers::pi * std::pow(ds, 2));
    return Calc::results({vd, vs, hfd, hfs, hft, hman, cv, kw});
}

Calc::Outcome circularChannel(double d, double h)
{
    if (d == 0)
        return Calc::refuse(0, invalid("D"));
    if (h == 0)
        return Calc::refuse(1, invalid("H"));
    if (h > d)
        return Calc::refuse(1, Required + QStringLiteral("Altura H < = Diâmetro D"));
    const double r = d / 2;
    const double r2 = std::pow(r, 2);
    double theta = 0;
    double area = 0;
    double perimeter = 0;
    // At or above half full, the dry segment is cut from the whole circle. H = D gives θ = 0, an
    // area of πr² and a perimeter of πD; H = r gives θ = π and half the circle.
    if (h >= r) {
        // The angle at the centre that the dry part subtends.
        theta = 2 * std::acos(h / r - 1);
        area = std::numbers::pi * r2 - (r2 / 2) * (theta - std::sin(theta));
        perimeter = std::numbers::pi * d - r * theta;
    } else {
        // The angle at the centre that the wetted part subtends.
        theta = 2 * std::acos((r - h) / r);
        area = (r2 / 2) * (theta - std::sin(theta));
        perimeter = r * theta;
    }
    // The top width is the chord D·sin(θ/2), which is the same for an angle and for 2π minus it,
    // so one formula serves both branches; a full pipe gives 0.
    return Calc::results({area, perimeter, d * std::sin(theta / 2)});
}

Calc::Outcome rectangularChannel(double b, double y)
{
    if (b == 0)
        return Calc::refuse(0, invalid("B"));
    if (y == 0)
        return Calc::refuse(1, invalid("Y"));
    return Calc::results({b * y, b + 2 * y, b});
}

Calc::Outcome trapezoidalChannel(double b, double y, double x)
{
    if (b == 0)
        return Calc::refuse(0, invalid("b"));
    if (y == 0)
        return Calc::refuse(1, invalid("Y"));
    if (x == 0)
        return Calc::refuse(2, invalid("X"));
    // X is the side's horizontal run per unit of depth, so each side is Y·√(X² + 1). With b 2, Y 1
    // and X 1, the area is 3, the perimeter ≈ 4.83 and the top width 4.
    const double side = std::pow(std::pow(x, 2) + 1, 0.5);
    return Calc::results({(b + x * y) * y, b + 2 * y * side, b + 2 * x * y});
}

Calc::Outcome triangularChannel(double y, double x)
{
    if (y == 0)
        return Calc::refuse(0, invalid("Y"));
    if (x == 0)
        return Calc::refuse(1, invalid("X"));
    const double side = std::pow(std::pow(x, 2) + 1, 0.5);
    return Calc::results({x * std::pow(y, 2), 2 * y * side, 2 * x * y});
}

} // namespace Hydraulics
