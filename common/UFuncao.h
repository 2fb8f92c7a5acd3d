// The shared routines every form calls: amounts in words (calc/AmountInWords.h), the system
// calculator and the text cipher of stored work. UFuncao1.h is the copy the petition letters use.
#pragma once
#include "calc/AmountInWords.h"

#include <QString>

namespace UFuncao {

// The amounts in words are the arithmetic's (calc/AmountInWords.h); the forms call them here.
using Words::AmountInWords;
using Words::HundredsInWords;
using Words::ThousandsWord;

QString ChooseString(bool cond, const QString& whenTrue, const QString& whenFalse);
int ChooseInteger(bool cond, int whenTrue, int whenFalse);

// Starts the first desktop calculator found on the machine; says so when there is none.
void LaunchCalculator();

// The text cipher of stored work: mode "C" enciphers into hexadecimal pairs, "D" deciphers;
// any other mode gives an empty text, as does an empty text. Deciphering a text that is not
// such pairs throws ConversionError; enciphering a character beyond Latin-1 throws too.
QString TextCipher(const QString& mode, const QString& text);
// The same with a chosen start value (0 to 255) in place of a random one.
QString TextCipher(const QString& mode, const QString& text, int startValue);

// The cipher's key: a constant of the stored-work format. Files written under one key are
// readable only with the same key, so it never changes.
inline constexpr const char* CipherKey =
    "UZNN1QFIBK0WB23Q8VCZVRGNT350VFGX6FZMO8NMZ7VG1AWEZK3S7SLQUQ6TLAPERAMZEEIGUCEF7Z7Z3KWCF3GMY3B1VK";

} // namespace UFuncao
