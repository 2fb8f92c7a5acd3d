// What the two print-dialog families share: the printer list, the signature panel, the copies
// field, the typed date, which sheets a page box prints, printing with the progress bar, and the
// guide on saving a PDF.
#pragma once
#include "common/Printing.h"
#include "platform/Form.h"

#include <QColor>
#include <QList>
#include <QRect>
#include <QStringList>

class QAction;
class QFrame;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
class QProgressBar;
class QSpinBox;
class QWidget;
namespace platform {
class Label;
}

namespace printing {

// --- The printer list of the print dialogs
// Caption of the list's last entry, which writes a PDF file instead of printing.
QString pdfEntryText();
// Fills list with the installed printers, in the system's order, followed by the "PDF" entry;
// nothing is selected.
void fillPrinterList(QListWidget* list);
// True for the "PDF" entry of a list filled by fillPrinterList (even when an installed printer
// happens to be called "PDF" as well).
bool isPdfEntry(const QListWidgetItem* item);

// The choice for the entry a list filled by fillPrinterList has selected.
void choosePrinter(PrintChoice& choice, const QListWidgetItem* entry);

} // namespace printing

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
    // Sets the tab order to order, by control name; "PageBoxes" stands for pageBoxes in turn.
    // Controls left out keep their place after the ones named.
    void applyTabOrder(const QStringList& order, const QList<QWidget*>& pageBoxes = {});

    printing::Report report_;
};

// The panel "Dados da Assinatura do Relatório" at the top of a print dialog: the date, the name
// and the professional identification the report prints under the signature line of its last
// sheet. Enter moves on from each field.
struct SignaturePanel {
    QFrame* Panel4;
    platform::Label* Label4; // "Dados da Assinatura do Relatório"
    platform::Label* Label5; // "( Visualização na última folha do relatório )"
    platform::Label* Label6; // "Data:"
    platform::Label* Label7; // "Nome:"
    platform::Label* Label8; // "Identificação Profissional:"
    QLineEdit* Mk1;          // the date
    QLineEdit* Ed1;          // the name
    QLineEdit* Ed2;          // the professional identification

    // The data as typed.
    printing::Signature signature() const;
    void clear();
};
// Builds the panel across the dialog under its heading; nameHint is the name field's hint.
SignaturePanel buildSignaturePanel(QWidget* parent, const QString& nameHint);
// How far the panel moves the controls under it down.
inline constexpr int SignaturePanelShift = 120;

// The sheets (0-based) a page box prints: box page of a dialog whose boxes run to lastBox
// stands for sheet page of a report of sheetCount sheets, and the last box also for every
// sheet after it, so a sheet beyond the boxes is still printed (a single box prints the whole
// report). A page the report does not reach is still named, for the printing to refuse.
QList<int> sheetsOfPageBox(int page, int lastBox, int sheetCount);

// A form's "Imprimir": creates its print dialog over report, shows it modally and frees it. A
// descriptor names its form's dialog as &showPrintDialog<TFormImpCusto2>.
using PrintDialogOpener = void (*)(printing::Report report);
template <class Dialog>
void showPrintDialog(printing::Report report)
{
    Dialog dialog(std::move(report));
    dialog.showModal();
}

// The copies field: 1 to 5, value 1, one typed character, cream, bold 12 px, with its hint.
QSpinBox* copiesSpinEdit(QWidget* parent, QRect rect);

// The date of a masked date edit as the user typed it: empty when no digit was typed; the
// blanks of a date typed in part are left out at its ends ("12/05/2026", "12/05/").
QString typedDate(const QLineEdit* edit);

// Prints report as chosen, the progress bar following the sheets; the bar is back at zero
// afterwards, also when printing failed (the error goes on to the caller).
void printWithProgress(QProgressBar* bar, const printing::Report& report, const printing::PrintChoice& choice);

// "Como Gravar PDF": the guide on saving a report as a PDF file (TFormGpdf1).
void showPdfGuide();
