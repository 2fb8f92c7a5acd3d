/*
 * DesktopHost carries out the program's dealings with the desktop through Qt: modal dialogs,
 * message boxes, starting programs, opening URLs, file dialogs, printing and print preview.
 * Message boxes come from messageBox, with the program's caption and the active window as parent,
 * and are shown modally. Printing first sets the printer to a borderless A4 sheet with setUpSheet,
 * then leaves the painting to paintPrintJob; a job bound for PDF goes to writePdf instead.
 */
#include "platform/DesktopHost.h"

#include "platform/Errors.h"
#include "platform/PrintJob.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>

namespace platform {

int DesktopHost::showModal(QDialog& dialog)
{
    return dialog.exec();
}

// The text goes through messageText. The returned unique_ptr owns the box, so a box exec'd on the
// temporary is deleted when its statement ends.
std::unique_ptr<QMessageBox> messageBox(QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons)
{
    auto box = std::make_unique<QMessageBox>(icon, QString::fromUtf8(MessageBoxCaption), messageText(text), buttons,
                                             QApplication::activeWindow());
    // What the user typed may look like markup ("<b>"): it is shown as typed.
    box->setTextFormat(Qt::PlainText);
    return box;
}

void DesktopHost::message(const QString& text)
{
    messageBox(QMessageBox::NoIcon, text, QMessageBox::Ok)->exec();
}

bool DesktopHost::askYesNo(const QString& text)
{
    // Any result other than Yes, however the box is closed, counts as no.
    return messageBox(QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No)->exec() == QMessageBox::Yes;
}

void DesktopHost::error(const QString& text)
{
    messageBox(QMessageBox::Critical, text, QMessageBox::Ok)->exec();
}

bool DesktopHost::startProgram(const QString& program, const QStringList& arguments)
{
    // Only a program found on the search path is started; nothing typed by the user reaches here.
    if (QStandardPaths::findExecutable(program).isEmpty())
        return false;
    return QProcess::startDetached(program, arguments);
}

bool DesktopHost::openUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

QStringList DesktopHost::printers()
{
    return QPrinterInfo::availablePrinterNames();
}

QDateTime DesktopHost::now()
{
    return QDateTime::currentDateTime();
}

QString DesktopHost::openFileName(const QString& caption, const QString& filter)
{
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), caption, QString(), filter);
}

QString DesktopHost::saveFileName(const QString& caption, const QString& filter,
                                  const QString& suggestedName)
{
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), caption, suggestedName, filter);
}

namespace {

// A printer set to the job's A4 sheet, painted to its edges.
void setUpSheet(QPrinter& printer, const PrintJob& job)
{
    printer.setDocName(job.documentName);
    printer.setFullPage(true);
    // With setFullPage and zero margins, page coordinates start at the sheet's corner rather than
    // at the printable area.
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), job.orientation, QMarginsF(0, 0, 0, 0)));
    printer.setCopyCount(1);
}

} // namespace

bool DesktopHost::print(const PrintJob& job)
{
    if (job.toPdf())
        return writePdf(job);
    // An unknown printer name gives a null info, and print returns false without painting
    // anything.
    const QPrinterInfo info = QPrinterInfo::printerInfo(job.printerName);
    if (info.isNull())
        return false;
    QPrinter printer(info, QPrinter::HighResolution);
    if (!printer.isValid())
        return false;
    setUpSheet(printer, job);
    // The copies are painted here, collated, so every printer gives the same result.
    return paintPrintJob(printer, job, job.copies);
}

void DesktopHost::preview(const PrintJob& job)
{
    QPrinter printer(QPrinter::HighResolution);
    // Unlike print, an empty or unknown printer name is not refused here: the preview keeps the
    // default printer.
    if (!job.printerName.isEmpty()) {
        const QPrinterInfo info = QPrinterInfo::printerInfo(job.printerName);
        if (!info.isNull())
            printer.setPrinterName(info.printerName());
    }
    setUpSheet(printer, job);
    QPrintPreviewDialog dialog(&printer, QApplication::activeWindow());
    dialog.setWindowTitle(QStringLiteral("Quintor 6.0 - Visualizar Impressão"));
    dialog.resize(900, 960);
    // job is captured by reference, which holds because dialog.exec() runs to its end before
    // preview returns. Each repaint of the preview paints one copy.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                     [&job](QPrinter* p) { paintPrintJob(*p, job, 1); });
    dialog.exec();
}

void DesktopHost::quitApplication()
{
    QApplication::quit();
}

} // namespace platform
