// Helpers of the printing tests: reports whose pages say who painted them, and a look into the
// PDF files the scripted host writes.
#pragma once
#include "common/Printing.h"
#include "tests/support/FormTest.h"
#include "tests/support/ScriptedHost.h"

#include <QList>
#include <QListWidget>
#include <QString>

#include <memory>

namespace testing_support {

// What the pages of a probe report were told when painted.
struct PaintLog {
    QList<printing::PageContext> pages;
};

// A report of pageCount pages, each painting its number in large digits; every painting is
// recorded in log.
printing::Report probeReport(int pageCount, std::shared_ptr<PaintLog> log = nullptr);

// Number of pages of a PDF file (0 when it is missing or not a PDF).
int pdfPageCount(const QString& fileName);

// Prints from a print dialog to a PDF file: chooses "PDF", the list's last entry, gives the host
// the file name it will be asked for and presses OK.
template <typename Dialog>
void printToPdf(ScriptedHost& host, Dialog& dialog, const QString& fileName)
{
    dialog.ListBox1->setCurrentRow(dialog.ListBox1->count() - 1);
    host.nextSaveFileName(fileName);
    click(&dialog, QStringLiteral("BtnOK"));
}

} // namespace testing_support
