// The unit converter's arithmetic: thirteen quantities, each one row of data (its tab, its
// controls, its units with their sizes in the quantity's base unit, and the rules of its own),
// and one conversion for all of them:
//
//     const Quantity& q = quantities()[0];                 // "Aceleração"
//     shown(convert(q, 0, 5, 1.0))                         // "12.960,00000"
//
// A conversion is value × size(De) ÷ size(Para) in extended precision, held as a double, unless
// the quantity says otherwise: a pair with a fixed factor of its own (two angle pairs, two
// water-column pressure pairs), a unit that enters through a constant per base unit (the
// kilogram-force), a power-of-ten rule (the volume) or a table of affine rules (the temperature).
// The same unit on both sides gives the value itself.
#pragma once
#include <QString>

#include <vector>

namespace UnitConversion {

struct Unit {
    const char* caption; // UTF-8, as the radio buttons show it
    long double size;    // in the quantity's base unit
    // Where not zero, the unit enters every conversion through this constant, in units per base
    // unit: the value is divided by it converting from the unit, multiplied converting to it.
    long double perBase = 0;
};

// A pair of units converted by a fixed factor of its own instead of their sizes.
struct FixedPair {
    int from;
    int to; // unit indexes, from 0
    long double factor;
};

// (t + shift) × multiply ÷ divide + add: one cell of the temperature's table.
struct Affine {
    long double shift;
    long double multiply;
    long double divide;
    long double add;
};

struct Quantity {
    const char* page;    // "TS1", the tab's page
    const char* caption; // UTF-8, the tab's caption
    const char* input;   // the value typed
    const char* result;
    const char* calculate; // "Calcular"
    const char* clear;     // "Limpar"
    const char* fromBox;   // the "De:" group box
    const char* toBox;     // the "Para:" group box
    const char* fromRadio; // the "De:" radio buttons' names, %1 the unit's number from 1
    const char* toRadio;   // the "Para:" ones
    std::vector<Unit> units; // in display order, top to bottom
    bool clearKeepsInput = false; // "Limpar" leaves the typed value in place
    bool minusTyped = false;      // "-" may be typed, anywhere in the input
    std::vector<FixedPair> fixedPairs{};
    int powerStep = 0;            // where not 0: the factor is 10^(powerStep × distance of the units)
    std::vector<Affine> affine{}; // where not empty: units × units cells, "De:" by row
    const char* firstFromRadio = nullptr; // where unit 1's "De:" radio is spelt apart
};

// The thirteen quantities in tab order (alphabetical).
const std::vector<Quantity>& quantities();

// The name of the radio button of unit (from 0) in the "De:" group, or in the "Para:" group.
enum class Side { From, To };
QString radioName(const Quantity& q, Side side, int unit);

// value in unit `from` converted into unit `to` (indexes from 0).
double convert(const Quantity& q, int from, int to, double value);

// "#,#####0.00000;(#,#####0.00000);#,#####0.00000": five decimals, thousands grouped.
QString resultMask();
// A result as its edit shows it, with the result mask. From 10^16 on a double holds fewer
// digits than the integer part has: the digits are those of the shortest decimal that reads
// back as the same double (17 significant at most), the places after them zeros, so that no
// digit shows that the value does not hold.
QString shown(double result);

} // namespace UnitConversion
