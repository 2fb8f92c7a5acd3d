// The building cost of the cost forms, from the CUB (custo unitário básico) of the predominant
// area: the other built areas weighted into an equivalent area, the costs not included in the
// CUB, compound administration, financing and profit mark-ups, and the depreciation factor;
// then the land term of the method (land added to the buildings, or land left over from a known
// total value).
//
// Plain C++ over a snapshot of the form's texts: each input carries the name of its control,
// so a failed check names the control the focus goes to. The inputs are checked in one fixed
// order and the first failed check ends the run; rows above a count and the inputs of the
// depreciation method not chosen are neither checked nor read.
#pragma once
#include <QString>

#include <array>
#include <variant>

namespace CubCost {

// The eleven values a calculation hands to its result page.
struct ResultadoBenf {
    double LandCost = 0;            // land with its financing cost (land-value method: the total value V)
    double TotalBuiltArea = 0;      // m2
    double EquivalentBuiltArea = 0; // m2
    double PredominantCub = 0;      // R$/m2
    double DepreciationFd = 0;      // 1 = no depreciation
    double BuildingCost = 0;        // depreciated, with every mark-up
    double PropertyTotal = 0;       // land + buildings (land-value method: the land value)
    double ProfitAmount = 0;        // depreciated
    double AdministrationAmount = 0;
    double FinancingAmount = 0;
    double NonCubCosts = 0;
};

// One input: its control's name and its text as typed.
struct Field {
    QString control;
    QString text;
};

enum class DepreciationMethod { StraightLine, RossHeidecke };

struct OtherAreaRow {
    Field identification, finish, area, cub;
};

struct NonCubCostRow {
    Field item, value;
};

// What "Calcular" reads of a cost form.
struct CostInputs {
    Field grade, reportType, federalState;                                      // CBox3, CBox2, CBox1
    Field land, landFinancing, period, administration, financing, profit; // E1A, E1B, E1, E4, E3, E2
    Field cubSource, cubDate, finish, area, cub;                          // E5, MaskEdit2, CBox4, E7, E8
    DepreciationMethod method = DepreciationMethod::StraightLine;
    Field apparentAge, usefulLife, residual; // E4A, E4B, E4C
    Field realAge, realLife;                 // EDT1, EDT2
    int repairState = -1;                    // 0..8: RX1..RX9 checked; -1 none
    QString firstStateControl = QStringLiteral("RX1");
    int areaCount = 0; // 0..9
    std::array<OtherAreaRow, 9> areas;
    int costCount = 0; // 0..18
    std::array<NonCubCostRow, 18> costs;
};

// How a method's calculation differs from the total-value model.
struct CostCalculationVariant {
    enum class Land {
        Added,    // L = L0 (1 + pL/100); T = L + Cc
        Residual, // the land input is the total value V: LandCost = V; T = (V - Cc) / (pL/100 + 1)
    };
    Land land = Land::Added;
    // The land input must be filled (step 5) and not negative (step 17).
    bool landChecked = true;
    // An empty item of a cost row.
    QString emptyItemMessage = QStringLiteral("Campo de preenchimento obrigatório\rSelecione uma das opções");
};

// The first failed check: the control the focus goes to and the message. A text that is not a
// number gives the conversion error's text with an empty control (the focus stays).
struct CostCheck {
    QString control;
    QString message;
};

using CostOutcome = std::variant<ResultadoBenf, CostCheck>;

CostOutcome CubCostCalculation(const CostInputs& inputs, const CostCalculationVariant& variant = {});

} // namespace CubCost
