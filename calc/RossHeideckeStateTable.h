// The Ross-Heidecke states of repair of a building and the depreciation they give. The cost
// forms offer all nine states; the stand-alone calculators offer the first eight.
// Plain C++: any form or calculation may include it.
#pragma once
#include <array>

namespace Depreciation {

struct RossHeideckeState {
    const char* name;    // UTF-8
    const char* caption; // UTF-8, the radio button's caption, carrying C
    double c;            // the state's coefficient C, per cent
};

inline constexpr std::array<RossHeideckeState, 9> RossHeideckeStateTable{{
    {"Novo", "Novo ( C = 0,00% )", 0.0},
    {"Entre Novo e Regular", "Entre Novo e Regular ( C = 0,32% )", 0.32},
    {"Regular", "Regular ( C = 2,52% )", 2.52},
    {"Entre Regular e Reparos Simples", "Entre Regular e Reparos Simples ( C = 8,09% )", 8.09},
    {"Reparos Simples", "Reparos Simples ( C = 18,10% )", 18.10},
    {"Entre Reparos Simples e Importantes", "Entre Reparos Simples e Importantes ( C = 33,20% )", 33.20},
    {"Reparos Importantes", "Reparos Importantes ( C = 52,60% )", 52.60},
    {"Entre Reparos Importantes e Sem Valor", "Entre Reparos Importantes e Sem Valor ( C = 75,20% )", 75.20},
    {"Sem Valor", "Sem Valor ( C = 100,00% )", 100.0},
}};

// The stand-alone calculators leave out the last state, "Sem Valor".
inline constexpr int StandAloneRossHeideckeStateCount = 8;

// The coefficient K of a building of the given age and useful life: x = age / life,
// K = (x + x²) / 2. life must be above zero.
inline double RossHeideckeK(double age, double life)
{
    const double x = age / life;
    return 0.5 * (x + x * x);
}

// The depreciation D in per cent of a building of the given age and life in a state of
// coefficient c (per cent): D = (100 - 100 K) / 100 x C + 100 K.
inline double RossHeideckeDepreciation(double age, double life, double c)
{
    const double k = RossHeideckeK(age, life);
    return (100.0 - 100.0 * k) / 100.0 * c + 100.0 * k;
}

} // namespace Depreciation
