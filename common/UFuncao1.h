// The petition letters' copy of the shared routines: the same code, except that the thousands
// scale word carries no comma ("um mil duzentos e cinquenta reais").
#pragma once
#include "common/UFuncao.h"

namespace UFuncao1 {

using UFuncao::ChooseInteger;
using UFuncao::ChooseString;
using UFuncao::HundredsInWords;
using UFuncao::LaunchCalculator;
using UFuncao::TextCipher;

inline QString AmountInWords(double amount)
{
    return UFuncao::AmountInWords(amount, UFuncao::ThousandsWord::WithoutComma);
}

} // namespace UFuncao1
