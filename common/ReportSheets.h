// The sheets of the printed method reports: every sheet has the program's frame
// (printing::paintPageFrame) under the method's heading, the report's header block (the
// identification, complete on the first sheet, its first line on the others) and, on the
// report's last sheet, the signature of the print dialog. A sheet's own content is a
// BodyPainter, which paints inside the body it is given; most are sections of value lines
// ("caption ........ unit   value"), tables and texts, read from a result page's controls when
// the report is built, so a report handed to its print dialog does not change while it is open.
//
//     ReportSheets::Document document(QStringLiteral("Evolutivo - Casa 01"),
//                                     QStringLiteral("Método Evolutivo - Imóveis Urbanos"),
//                                     ReportSheets::identificationRows(header, false));
//     document.addSections({conclusion, shares});                // a sheet of sections
//     document.addPage([=](QPainter& p, const QRectF& body) { ... }); // a sheet of its own
//     TFormImpICusto dialog(document.report());
#pragma once
#include "common/Printing.h"

#include <QColor>
#include <QList>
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

// A bordered panel of a result page: its heading, its lines, then its texts.
struct Section {
    QString heading;           // "5.5) INTERVALO DE CONFIANÇA:"
    QString note;              // the page's note under the heading, if any
    QList<ValueLine> lines;
    // A table instead of lines: its column heads and rows (the frequency table).
    QStringList tableHeads;
    QList<QStringList> tableRows;
    // How each column's cells stand; empty: the first and last centred, the others to the right.
    QList<Qt::Alignment> tableAlignment;
    QList<TextBlock> texts;
};

using SheetContents = QList<Section>;

// Paints sections one under the other from the top of body; a sheet that runs long is drawn
// smaller to fit its body rather than cut.
void paintSections(QPainter& painter, const QRectF& body, const SheetContents& sections);
// The height sections take when painted, unscaled, across width: for a sheet that places other
// pictures among them.
double sectionsHeight(double width, const SheetContents& sections);

// A field of the header block: "Identificação:" and its text; width is its share of the row.
struct HeaderCell {
    QString label;
    QString value;
    double width;
};
using HeaderRows = QList<QList<HeaderCell>>;

// The identification block's rows: identification and date; report type and requester;
// street, number and complement (rural: the location alone); district, city and state
// (rural: city and state).
HeaderRows identificationRows(const ReportHeader& header, bool rural);

// Paints the header block at the top of body and returns the body below it: every row when
// complete, else the first row alone.
QRectF paintHeader(QPainter& painter, const QRectF& body, const HeaderRows& rows, bool complete);

class Document {
public:
    // title: the document's name (print queue, PDF); heading: the heading of every sheet.
    Document(const QString& title, const QString& heading, const HeaderRows& header);
    virtual ~Document() = default;

    // Appends a sheet: the frame, the header and, on the last sheet, the signature around body.
    void addPage(BodyPainter body);
    // Appends a sheet that paints its own frame and signature.
    void addPage(printing::PagePainter page);
    // Appends a sheet of sections.
    void addSections(const SheetContents& sections);

    const printing::Report& report() const { return report_; }

private:
    QString heading_;
    HeaderRows header_;
    printing::Report report_;
};

} // namespace ReportSheets
