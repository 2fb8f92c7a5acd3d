// The arithmetic of the hydraulics tool: the pumped cold-water installation of a building
// (velocities, head losses by Fair-Whipple-Hsiao, manometric head and power of the motor-pump
// set) and the wetted geometry of four channel sections. Plain functions of the numbers the
// form read; each gives its results in the order of the form's result edits, or the check that
// refused the inputs.
#pragma once
#include "calc/Calculation.h"

#include <QString>

#include <array>
#include <optional>
#include <vector>

namespace Hydraulics {

// ---------------------------------------------------------------- pumped installation

// A fitting and its equivalent length in inside diameters of the pipe it stands on.
struct Fitting {
    const char* text; // UTF-8, as the combos list it
    double factor;
};
inline constexpr std::array<Fitting, 17> FittingEquivalentLength{{
    {"Ampliação Gradual", 12},
    {"Cotovelo 90º", 45},
    {"Curva 90º", 30},
    {"Cotovelo 45º", 20},
    {"Curva 45º", 15},
    {"Entrada de Borda", 35},
    {"Entrada Normal", 17},
    {"Junção", 30},
    {"Redução Gradual", 6},
    {"Registro de Gaveta (Aberto)", 8},
    {"Registro de Globo (Aberto)", 350},
    {"Registro de Ângulo (Aberto)", 170},
    {"Saída de Tubulação", 35},
    {"Tê ( Passagem Direta )", 20},
    {"Tê (Saída Bilateral )", 65},
    {"Válvula de Pé com Crivo", 250},
    {"Válvula de Retenção", 100},
}};
inline constexpr int SlotsPerSide = 18;

// The factor of the fitting whose item text is exactly text, blanks included; none for any
// other text.
std::optional<double> fittingFactor(const QString& text);

// One fitting slot of a side: the combo's text and the quantity.
struct Slot {
    QString fitting;
    double quantity = 0;
};

// The real length plus the equivalent length of every slot, in slot order, on a pipe of the
// inside diameter given (m). A slot without a known fitting adds nothing.
double equivalentLength(double realLength, double diameter, const std::vector<Slot>& fittings);

enum class Pipe { Rough, Smooth };
// The items of the pipe-type combo, in the order of Pipe.
inline constexpr std::array<const char*, 2> PipeItems{
    "Rugosos ( Aço Carbono, Galvanizado ou não )", "Lisos ( Plásticos, Cobre ou Liga de Cobre )"};

// The two layouts: "01" the suction water level at 0,00 below the pump set; "02" the pump set at
// 0,00 below the suction water level (flooded suction).
enum class System { One, Two };
inline constexpr std::array<const char*, 2> SystemItems{"01", "02"};

// Head loss (m of water) of flow q (m³/s) along leq (m) of pipe of inside diameter d (m).
double headLoss(Pipe pipe, double q, double leq, double d);

struct Installation {
    System system = System::One;
    Pipe pipe = Pipe::Rough;
    double flow = 0;             // m³/h
    double efficiency = 0;       // %
    double suctionDiameter = 0;  // mm
    double suctionLength = 0;    // m
    double deliveryDiameter = 0; // mm
    double deliveryLength = 0;   // m
    double deliveryElevation = 0; // Zr, m
    double pumpElevation = 0;     // Zc, m
    double suctionElevation = 0;  // Zs, m
    std::vector<Slot> delivery;
    std::vector<Slot> suction;
};

// Inputs a refusal of pumpedInstallation names: the data edits in their order.
enum InstallationInput { FlowInput, EfficiencyInput, SuctionDiameterInput, SuctionLengthInput,
                         DeliveryDiameterInput, DeliveryLengthInput };

// vd, vs, hfd, hfs, hft, Hman, the power in CV and in kW. A zero efficiency or diameter is
// refused, naming its input.
Calc::Outcome pumpedInstallation(const Installation& in);

// ---------------------------------------------------------------- channel geometry
// Each gives the wetted area, the wetted perimeter and the top width of the water surface, in
// the unit of its inputs; a refusal names its input by its place in the arguments.

// A circle of diameter d filled to the depth h from the bottom.
Calc::Outcome circularChannel(double d, double h);
// A rectangle of width b filled to the depth y.
Calc::Outcome rectangularChannel(double b, double y);
// A trapezoid of bottom width b, depth y, sides rising 1 for every x across.
Calc::Outcome trapezoidalChannel(double b, double y, double x);
// A V of depth y, sides rising 1 for every x across.
Calc::Outcome triangularChannel(double y, double x);

} // namespace Hydraulics
