// Amounts in reais written out in Portuguese words, as the reports and the petitions write
// them, and the range a total must lie in to be written out. The forms call them as routines of
// the shared unit UFuncao (common/UFuncao.h).
#pragma once
#include <QString>

namespace Words {

// One group of three digits ("000" to "999") in words; the result carries blanks that
// AmountInWords collapses ("115" gives "cento e quinze ").
QString HundredsInWords(const QString& group);

// How the thousands scale word is written: "mil," (the reports) or "mil" (the petitions).
enum class ThousandsWord { WithComma, WithoutComma };

// An amount in reais in Portuguese words: " um mil, duzentos e cinquenta reais e cinquenta
// centavos", " um mil e duzentos reais ", " dois milhões de reais ". The last group above zero
// is joined by "e" when it is below one hundred or a whole hundred, the others by a comma (or,
// after "mil" in the petitions, by nothing); a whole number of millions, billions or trillions
// takes "de" before the currency. Amounts of zero or less give a single blank; 10^15 or more
// (to the cent) does not fit and throws ConversionError.
QString AmountInWords(double amount, ThousandsWord thousands = ThousandsWord::WithComma);

// Whether words kept in stored work (blanks around them aside) are amount's words: as the program
// writes them now, or as its earlier versions wrote them (a comma after every scale word, before
// the currency too: "trezentos mil, reais", "um mil, duzentos reais"). Throws as AmountInWords.
bool AreWordsOf(const QString& words, double amount, ThousandsWord thousands = ThousandsWord::WithComma);

// ===== TOTAL VALUE ====================================================================

enum class TotalCheck {
    Valid,
    NotPositive, // zero or less
    TooLarge,    // 10^15 or more (999999999999999,99 is 10^15 as a double), or not finite
};

// The range every total written out in words must lie in.
TotalCheck CheckTotalValue(double total);

} // namespace Words
