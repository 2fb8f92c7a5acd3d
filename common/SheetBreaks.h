// Where the sheets of a printed document break: the one page-flow rule of every document the
// program prints, the reports' sections (common/SheetFlow) and the data sheets' groups
// (datasheets/SheetPrinting) alike. A document is blocks one under the other, each under its
// heading (a report's section, a data sheet's group); a block is pieces (a value line, a line
// of text, a table row, a row of fields, a picture) that a sheet may end between.
// - A heading never ends a sheet: a piece marked keepWithNext (a caption, a table's heading
//   row, a blue heading inside a group) goes over with the piece after it, and a block's own
//   heading, in its opening, goes with its first pieces.
// - A run of pieces kept together (a data sheet's group, a part under its blue heading)
//   starts a new sheet rather than break, when it fits on one sheet.
// - A block that does not fit goes on over the next sheet with its heading again: a part that
//   begins past a block's first piece goes on from the sheet before, and only such a part
//   is headed "(continuação)" by whoever paints it.
// - The end of the document: its last block goes whole onto the last sheet together with the
//   room kept there (the signature) when they fit on one sheet; else at least its last
//   pieces go with that room.
// A run or piece taller than a sheet goes on a sheet of its own as it is.
//
//     SheetBreaks::Block block;
//     block.pieces = {{heading, true}, {line, false}, {line, false}};
//     block.opening = [](int from) { return from > 0 ? continuedHeading : 0.0; };
//     const auto sheets = SheetBreaks::paginate({block}, {[](int) { return body; }, gap, signature});
#pragma once

#include <QList>

#include <functional>

namespace SheetBreaks {

struct Piece {
    double height = 0;
    bool keepWithNext = false;
};

// Pieces [from, to) of a block.
struct Run {
    int from = 0;
    int to = 0;
};

struct Block {
    QList<Piece> pieces;
    // The height a part of the block takes above piece from, its first: the border's padding,
    // and, over a part that goes on (from > 0), the heading again and what repeats with it.
    std::function<double(int from)> opening;
    // The height under a part's last piece.
    double closing = 0;
    // Runs that stay on one sheet when they fit on one; each begins where a piece begins that
    // does not follow a keepWithNext piece.
    QList<Run> kept;
};

// What one sheet shows of a block: its pieces [from, to).
struct Part {
    int block = 0;
    int from = 0;
    int to = 0;
};
using Sheet = QList<Part>;

struct Room {
    // The body of sheet n (0-based), where the blocks go.
    std::function<double(int sheet)> height;
    // Between two parts on a sheet.
    double gap = 0;
    // Kept free on the last sheet under the end of the document.
    double reserve = 0;
};

// The sheets: every piece of every block in order, none left out. Blocks without pieces take
// no room and no sheet.
QList<Sheet> paginate(const QList<Block>& blocks, const Room& room);

} // namespace SheetBreaks
