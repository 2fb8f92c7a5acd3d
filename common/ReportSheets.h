// The sheets of the printed method reports: every sheet has the program's frame
// (printing::paintPageFrame) under the method's heading, the report's header block (the
// identification, complete under "1) IDENTIFICAÇÃO:" on the first sheet, its first line on
// the others) and, on the report's last sheet, the signature of the print dialog. Most of a
// report is sections of value lines ("caption ........ unit   value"), tables, texts and
// pictures, read from a result page's controls when the report is built, so a report handed to
// its print dialog does not change while it is open. Sections take as many sheets as they need at their own size
// (common/SheetFlow.h): a long table goes on over the next sheet with its heading row again.
//
//     ReportSheets::Document document(QStringLiteral("Evolutivo - Casa 01"),
//                                     QStringLiteral("Método Evolutivo - Imóveis Urbanos"),
//                                     ReportSheets::identificationRows(header, false));
//     document.addSections({conclusion, shares});                // from a new sheet on
//     document.addPage([=](QPainter& p, const QRectF& body) { ... }); // a sheet of its own
//     TFormImpICusto dialog(document.report());
#pragma once
#include "common/Printing.h"

#include <QColor>
#include <QList>
#include <QPageLayout>
#include <QString>
#include <QStringList>

#include <functional>

class QPainter;

// The identification of a report, as its input form's identification block holds it, in the
// order stored work and the printed report keep it.
struct ReportHeader {
    QString identification;
    QString reportType;
    QString district;
    QString city;
    QString state;
    QString requester;
    QString street;
    QString number;
    QString complement;
    // The date typed beside the identification ("14/12/2026"), for the printed report.
    QString date;
    // The grade of fundamentation chosen ("2"); empty where the form has none.
    QString grade;
};

namespace ReportSheets {

// Paints one sheet's content inside body (page pixels, below the header, above the footer
// and, on the last sheet, above the signature).
using BodyPainter = std::function<void(QPainter& painter, const QRectF& body)>;

// A line of a result page: caption, unit and the value as the page shows it.
struct ValueLine {
    QString caption; // "Nº de amostras"
    QString unit;    // "(Ud):"
    QString value;   // "5"
    bool bold = false;
};

// A free text under its own caption: a verdict, the value in words, the notes.
struct TextBlock {
    QString caption; // "OBS:"; empty: none
    QString text;
    QColor color = Qt::black;
    bool bold = false;
};

// A picture among the texts (a chart with its legend), as wide as its section; it never breaks
// over two sheets.
struct Figure {
    // Its height (page pixels) when it is width pixels wide.
    std::function<double(double width)> height;
    std::function<void(QPainter& painter, const QRectF& area)> paint;
};

// A bordered panel of a result page: its heading, its table, its lines, its texts, then its
// pictures.
struct Section {
    QString heading;           // "5.5) INTERVALO DE CONFIANÇA:"
    QString note;              // the page's note under the heading, if any
    QList<ValueLine> lines;
    // A table: its column heads and rows (the frequency table, the samples).
    QStringList tableHeads;
    QList<QStringList> tableRows;
    // How each column's cells and head stand; empty (or shorter): a column of numbers to the
    // right, any other to the left.
    QList<Qt::Alignment> tableAlignment;
    QList<TextBlock> texts;
    QList<Figure> figures;
};

using SheetContents = QList<Section>;

// A field of the header block: "Identificação:" and its text; width is its share of the row.
struct HeaderCell {
    QString label;
    QString value;
    double width;
};
using HeaderRows = QList<QList<HeaderCell>>;

// The identification block's rows: identification, date and the grade of fundamentation
// (where there is one); report type and requester; street, number and complement (rural: the
// location alone); district, city and state (rural: city and state).
HeaderRows identificationRows(const ReportHeader& header, bool rural);

// Paints the header block at the top of body and returns the body below it: when complete,
// every row under the heading "1) IDENTIFICAÇÃO:" (the report's first section), else the first
// row alone.
QRectF paintHeader(QPainter& painter, const QRectF& body, const HeaderRows& rows, bool complete);
// The height paintHeader takes off the body.
double headerHeight(const HeaderRows& rows, bool complete);

class Document {
public:
    // title: the document's name (print queue, PDF); heading: the heading of every sheet.
    Document(const QString& title, const QString& heading, const HeaderRows& header);
    virtual ~Document() = default;

    // The sheets upright (the default) or across.
    void setOrientation(QPageLayout::Orientation orientation) { orientation_ = orientation; }

    // Appends a sheet: the frame, the header and, on the last sheet, the signature around body.
    void addPage(BodyPainter body);
    // Appends a sheet that paints its own frame and signature.
    void addPage(printing::PagePainter page);
    // Appends sections from a new sheet on, over as many sheets as they need.
    void addSections(const SheetContents& sections);

    // The report as added so far, laid out on its sheets.
    printing::Report report() const;

private:
    struct Part {
        SheetContents sections;         // sections to lay out, or
        BodyPainter body;               // a sheet of body, or
        printing::PagePainter page;     // a sheet of its own
    };
    QString title_;
    QString heading_;
    HeaderRows header_;
    QPageLayout::Orientation orientation_ = QPageLayout::Portrait;
    QList<Part> parts_;
};

} // namespace ReportSheets
