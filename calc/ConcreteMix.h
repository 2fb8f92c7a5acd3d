// The concrete mix converter: a mix by volume into the mix by weight, or the
// reverse, and the consumption of cement, sand, gravel and water per cubic
// metre and per 50 kg bag of cement.
#pragma once
#include "calc/Calculation.h"

#include <QString>

#include <array>

namespace ConcreteMix {

enum class Direction { VolumeToWeight, WeightToVolume };

// The inputs in the order they are checked: the unit weights of cement, dry
// sand, gravel and concrete (kg/L), the sand and gravel parts of the mix, and
// the water/cement factor.
enum Input { Cement, Sand, Gravel, Concrete, SandPart, GravelPart, Factor, InputCount };

struct Mix {
    double unitWeight[4]; // cement, sand, gravel, concrete (kg/L)
    double sand;
    double gravel;
    double factor;
};

// The results in the order of the form's result edits: the corresponding mix
// (cement, sand, gravel, water/cement factor); per m3 in kg and in litres
// (cement, sand, gravel, water); per bag in kg and in litres (sand, gravel,
// water).
enum Result {
    MixCement,
    MixSand,
    MixGravel,
    MixFactor,
    KgCement,
    KgSand,
    KgGravel,
    KgWater,
    LitresCement,
    LitresSand,
    LitresGravel,
    LitresWater,
    BagKgSand,
    BagKgGravel,
    BagKgWater,
    BagLitresSand,
    BagLitresGravel,
    BagLitresWater,
    ResultCount
};

// The checks of the inputs' texts in order (empty, or not above zero, refused;
// a text that is not a number throws the conversion error) and then the
// conversion.
Calc::Outcome calculate(const std::array<QString, InputCount>& texts, Direction direction);
// The conversion of checked inputs.
std::array<double, ResultCount> convert(const Mix& mix, Direction direction);

} // namespace ConcreteMix
