// How a petition letter looks: on screen in the tool's text box and on its one printed A4 page.
// Courier New, every paragraph justified (its last line flush left), the wrapped lines 60 pt in
// from the first and a right indent of 45 pt.
#pragma once
#include "common/Printing.h"

#include <QString>

class QTextDocument;

namespace PetitionPage {

// Puts letter (paragraphs ending in "\r") into document, each "\r" a paragraph break, and
// gives every paragraph the letter's format.
void setLetter(QTextDocument& document, const QString& letter);

// The letter's font size on paper, in pixels: the largest from 16 down to 8 that lets the whole
// letter fit on one A4 page; 0 when even 8 does not.
int fittingPixelSize(const QString& letter);

// The one page of letter (at 8 pixels, cut at the foot of the page, when it does not fit).
printing::Report report(const QString& letter);

} // namespace PetitionPage
