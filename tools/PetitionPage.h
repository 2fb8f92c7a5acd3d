// How a petition letter looks: on screen in the tool's text box and on its one printed A4 page.
// On screen: Courier New, every paragraph justified (its last line flush left), the wrapped
// lines 60 pt in from the first and a right indent of 45 pt. On paper, as a petition is
// handed in: Times New Roman, the paragraphs justified by the spacing of their words, each
// paragraph after the court's line opening with an indent, and "Goiânia/GO" never split at the
// end of a line.
#pragma once
#include "common/Printing.h"

#include <QString>

class QTextDocument;

namespace PetitionPage {

// Puts letter (paragraphs ending in "\r") into document, each "\r" a paragraph break, and
// gives every paragraph the letter's format on screen.
void setLetter(QTextDocument& document, const QString& letter);

// The letter's type size on paper, in page pixels: the largest from 16 (12 pt) down to 11
// (8,25 pt) that lets the whole letter fit on one A4 page; 0 when even 11 does not.
int fittingPixelSize(const QString& letter);

// The one page of letter (at 11 pixels, cut at the foot of the page, when it does not fit).
printing::Report report(const QString& letter);

} // namespace PetitionPage
