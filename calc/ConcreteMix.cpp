/*
 * Turns a mix given per unit of cement into masses per batch. It scales the batch to one cubic
 * metre by the concrete's unit weight, then divides by the number of 50 kg cement bags. calculate
 * checks the seven texts and hands them to convert as a Mix.
 */
#include "calc/ConcreteMix.h"

#include "calc/Numbers.h"

namespace ConcreteMix {

namespace {
constexpr double WaterUnitWeight = 1.0; // kg/L
constexpr double BagKg = 50.0;
} // namespace

std::array<double, ResultCount> convert(const Mix& mix, Direction direction)
{
    const double gc = mix.unitWeight[0], ga = mix.unitWeight[1], gb = mix.unitWeight[2];
    const double density = 1000 * mix.unitWeight[3]; // kg/m3
    double mc, ma, mb;
    std::array<double, ResultCount> r{};
    // By volume, each part times its unit weight gives its mass. Dividing by γc gives the mix per
    // unit mass of cement: 1:2:3 with γc 1,4 and γa 1,5 gives sand 3,0 / 1,4 ≈ 2,14.
    if (direction == Direction::VolumeToWeight) {
        mc = gc;
        ma = mix.sand * ga;
        mb = mix.gravel * gb;
        r[MixCement] = mc / gc;
        r[MixSand] = ma / gc;
        r[MixGravel] = mb / gc;
    } else {
        mc = 1;
        ma = mix.sand;
        mb = mix.gravel;
        r[MixCement] = 1;
        r[MixSand] = mix.sand * gc / ga;
        r[MixGravel] = mix.gravel * gc / gb;
    }
    const double mw = mix.factor * mc;
    r[MixFactor] = mix.factor * WaterUnitWeight;

    // Batches per m3. With masses 1,4 + 3,0 + 4,2 (γb 1,4) and water 0,7 (factor 0,5), a concrete
    // of 2,4 gives 2400 / 9,3 ≈ 258, so about 361 kg of cement.
    const double perBatch = density / (mc + ma + mb + mw);
    r[KgCement] = mc * perBatch;
    r[KgSand] = ma * perBatch;
    r[KgGravel] = mb * perBatch;
    r[KgWater] = mw * perBatch;
    r[LitresCement] = r[KgCement] / gc;
    r[LitresSand] = r[KgSand] / ga;
    r[LitresGravel] = r[KgGravel] / gb;
    r[LitresWater] = r[KgWater] / WaterUnitWeight;

    // A bag is 50 kg of cement, which is 50 / γc litres of it.
    const double bags = r[KgCement] / BagKg;
    const double bagLitres = BagKg / gc;
    // Relies on the sand, gravel and water results being consecutive in each of the Kg, Litres and
    // Bag runs of Result.
    for (int i = 0; i < 3; ++i) {
        r[BagKgSand + i] = r[KgSand + i] / bags;
        r[BagLitresSand + i] = r[LitresSand + i] / r[LitresCement] * bagLitres;
    }
    return r;
}

Calc::Outcome calculate(const std::array<QString, InputCount>& texts, Direction direction)
{
    double v[InputCount];
    for (int i = 0; i < InputCount; ++i) {
        const QString& message = i == Factor ? QStringLiteral("Atenção !!!! \rSelecione uma das Opções > 0")
                                             : QStringLiteral("Atenção !!!! \rCampo de Preenchimento Obrigatório > 0");
        if (texts[i].isEmpty())
            return Calc::refuse(i, message);
        v[i] = Calc::StrToFloat(texts[i]);
        // !(v > 0) refuses zero, negative values and NaN alike, giving the focus to input i.
        if (!(v[i] > 0))
            return Calc::refuse(i, message);
    }
    const Mix mix{{v[Cement], v[Sand], v[Gravel], v[Concrete]}, v[SandPart], v[GravelPart], v[Factor]};
    const auto r = convert(mix, direction);
    return Calc::results({r.begin(), r.end()});
}

} // namespace ConcreteMix
