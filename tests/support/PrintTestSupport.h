// Helpers of the printing tests: reports whose pages say who painted them, and a look into the
// PDF files the scripted host writes.
#pragma once
#include "common/Printing.h"

#include <QList>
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

} // namespace testing_support
