// What the two print-dialog families share: the copies field, the typed date, printing with
// the progress bar, and the guide on saving a PDF.
#pragma once
#include "common/Printing.h"
#include "platform/Form.h"

#include <QColor>
#include <QRect>

class QAction;
class QFrame;
class QLineEdit;
class QProgressBar;
class QSpinBox;
class QWidget;
namespace platform {
class Label;
}

// The frame of every print dialog: sky blue, the main menu "Como Gravar PDF", the navy
// "Imprimir" heading, and the report its "Imprimir" and "Visualizar" print.
class PrintDialogFrame : public platform::Form {
    Q_OBJECT
public:
    // The pages "Imprimir" and "Visualizar" print; the opener may hand them in later.
    void setReport(printing::Report report) { report_ = std::move(report); }
    const printing::Report& report() const { return report_; }

    QAction* MGpdf;
    QFrame* Panel1;
    platform::Label* Label1;

    // "Como Gravar PDF": the guide on saving a PDF file.
    void MGpdfClick();

protected:
    PrintDialogFrame(const QString& formName, printing::Report report);
    // The heading panel across width pixels at the top; its "Imprimir" at labelLeft, or
    // centred when labelLeft is negative.
    void buildHeading(int width, const QColor& labelColor, int labelLeft = -1);

    printing::Report report_;
};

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
