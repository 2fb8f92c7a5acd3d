// What the two print-dialog families share: the copies field, the typed date, printing with
// the progress bar, and the guide on saving a PDF.
#pragma once
#include "common/Printing.h"

#include <QRect>

class QLineEdit;
class QProgressBar;
class QSpinBox;
class QWidget;

// The copies field: 1 to 5, value 1, one typed character, cream, bold 12 px.
QSpinBox* copiesSpinEdit(QWidget* parent, QRect rect, bool withHint = true, bool oneCharacter = true);

// The date of a masked date edit as the user typed it: empty when no digit was typed; the
// blanks of a date typed in part are left out at its ends ("12/05/2026", "12/05/").
QString typedDate(const QLineEdit* edit);

// Prints report as chosen, the progress bar following the sheets; the bar is back at zero
// afterwards, also when printing failed (the error goes on to the caller).
void printWithProgress(QProgressBar* bar, const printing::Report& report, const printing::PrintChoice& choice);

// "Como Gravar PDF": the guide on saving a report as a PDF file (TFormGpdf1).
void showPdfGuide();
