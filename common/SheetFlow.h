// The sections of a printed report laid out over as many sheets as they need, at their own
// size: nothing is drawn smaller to fit. The sheets break as every printed document's do
// (common/SheetBreaks.h): a section that does not fit on a sheet goes on over the next one
// under its heading marked "(continuação)", a table with its heading row again; a heading
// never stays alone at the bottom of a sheet, a table's heading row never without a row under
// it, a table's last row never alone, and a picture never breaks; the report's last section
// goes whole with the signature when they fit on one sheet. What has nothing to show is left
// out: a text left blank with its caption, a table without rows with its heading row, and a
// section with nothing under its heading. Columns take the width their texts need: text left,
// numbers right, a long text broken over lines inside its cell.
//
// ReportSheets::Document lays its sections out with this; a sheet of its own can too:
//
//     const SheetFlow flow(sections, body.width());
//     const QList<SheetFlow::Sheet> sheets = flow.paginate([&](int) { return body.height(); });
//     flow.paint(painter, body, sheets[0]);
#pragma once
#include "common/ReportSheets.h"
#include "common/SheetBreaks.h"

#include <QFont>
#include <QList>
#include <QRectF>
#include <QStringList>

#include <functional>

class QPainter;

namespace ReportSheets {

// A section's heading as the sheets print it ("2) DOS CÁLCULOS:"): its font and the height it
// takes (page pixels).
QFont sectionHeadingFont();
double sectionHeadingHeight();

class SheetFlow {
public:
    // What one sheet shows of the flow: pieces [from, to) of a section (block).
    using Part = SheetBreaks::Part;
    using Sheet = SheetBreaks::Sheet;

    // sections measured for bodies width pixels wide (page pixels).
    SheetFlow(const SheetContents& sections, double width);

    // The sheets, the first one's body heightOf(0) high, the next heightOf(1), and so on.
    // The last sheet keeps reserve free under what it shows (the signature), with at least
    // the flow's last lines or rows beside it.
    QList<Sheet> paginate(const std::function<double(int sheet)>& heightOf, double reserve = 0) const;

    // Paints sheet from the top of body.
    void paint(QPainter& painter, const QRectF& body, const Sheet& sheet) const;

private:
    enum class PieceKind { Lead, TableHead, TableRow, Line, Caption, TextLine, Figure };
    struct Piece {
        PieceKind kind;
        double height;
        int index = 0;      // row, line, text block or figure of the section
        int subIndex = 0;   // the line of a wrapped text or caption
        bool keepWithNext = false;
    };
    // A table measured: its columns, fonts and the lines of every cell.
    struct Table {
        QFont font;
        QFont headFont;
        QList<double> widths;
        QList<Qt::Alignment> alignment;
        QList<QStringList> headLines;   // per column
        double headHeight = 0;
        QList<QList<QStringList>> rows; // per row, per column
        QList<double> rowHeights;
    };
    // A value line measured: its caption's font and lines, and the width of its value column.
    struct Line {
        QFont captionFont;
        QStringList captionLines;
        double valueWidth = 0;
    };
    struct Measured {
        int section = 0; // in contents_
        Table table;
        QList<Line> lines;
        QList<QStringList> texts; // per text block, its lines
        QList<Piece> pieces;
        QList<SheetBreaks::Run> kept; // a caption with its text
    };

    void measure(Measured& m) const;
    // A part beginning at piece from goes on with the section from the sheet before, under
    // its heading "(continuação)": past its first piece, but not at a caption, which heads
    // what follows it itself.
    static bool goesOn(const Measured& m, int from);
    // The height over such a part: the heading again, and a table's heading row over its rows.
    double continuationHeight(const Measured& m, int from) const;
    double paintPart(QPainter& painter, double left, double top, const Part& part) const;
    void paintPiece(QPainter& painter, double left, double top, const Measured& m, const Piece& piece) const;
    void paintTableRow(QPainter& painter, double left, double top, const Table& t, const QList<QStringList>& cells,
                       double height, bool head) const;

    double width_;
    QList<Measured> sections_;
    SheetContents contents_;
};

} // namespace ReportSheets
