// Where a printed document's sheets break (common/SheetBreaks): headings go over with what
// follows them, runs kept together start a new sheet rather than break, the end of the
// document goes with the signature's room, and nothing is lost or left alone.
#include "common/SheetBreaks.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using SheetBreaks::Block;

// A block from "H10 L20 ...": a piece of that height, H a heading (kept with the next piece).
// Its part opens with nothing at its first piece and with a heading again (10) past it.
Block block(const QString& pieces, QList<SheetBreaks::Run> kept = {})
{
    Block b;
    for (const QString& p : pieces.split(u' ', Qt::SkipEmptyParts))
        b.pieces << SheetBreaks::Piece{p.mid(1).toDouble(), p.startsWith(u'H')};
    b.opening = [](int from) { return from > 0 ? 10.0 : 0.0; };
    b.kept = kept;
    return b;
}

// The sheets as "block:from-to" parts, sheets apart by " ; ".
QString layout(const QList<SheetBreaks::Sheet>& sheets)
{
    QStringList texts;
    for (const SheetBreaks::Sheet& sheet : sheets) {
        QStringList parts;
        for (const SheetBreaks::Part& p : sheet)
            parts << QStringLiteral("%1:%2-%3").arg(p.block).arg(p.from).arg(p.to);
        texts << parts.join(u' ');
    }
    return texts.join(QStringLiteral(" ; "));
}

struct Case {
    const char* name;
    QList<Block> blocks;
    double reserve;
    const char* sheets;
};

TEST(SheetBreaks, EveryPieceInOrderAndNoHeadingAtTheFootOfASheet)
{
    // Sheets 100 high, the first 50 where told; 5 between two parts.
    const Case cases[] = {
        {"a line goes where it fits", {block("L80"), block("L10 L10 L10")}, 0, "0:0-1 1:0-1 ; 1:1-3"},
        {"a heading goes over with its first line", {block("L80"), block("H10 L10 L10")}, 0, "0:0-1 ; 1:0-3"},
        {"a kept run starts a new sheet", {block("L60"), block("L10 L10 L10 L10", {{0, 4}})}, 0, "0:0-1 ; 1:0-4"},
        {"a kept run taller than a sheet goes on",
         {block("L60"), block("L30 L30 L30 L30", {{0, 4}})}, 0, "0:0-1 1:0-1 ; 1:1-4"},
        {"a kept part inside a block", {block("L60 H10 L20 L20 H10 L10", {{1, 4}, {4, 6}})}, 0, "0:0-1 ; 0:1-6"},
        {"the end goes whole with the signature", {block("L50"), block("L10 L10")}, 30, "0:0-1 ; 1:0-2"},
        {"the end goes on with the signature when too long",
         {block("L40"), block("L30 L30 L30")}, 30, "0:0-1 1:0-1 ; 1:1-3"},
        {"a piece taller than a sheet stands alone", {block("L20"), block("L150"), block("L10")}, 0,
         "0:0-1 ; 1:0-1 ; 2:0-1"},
        {"a block without pieces takes nothing", {block(""), block("L10"), block("")}, 0, "1:0-1"},
        {"a short first sheet", {block("L30 L30 L30")}, -1, "0:0-1 ; 0:1-3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto height = [&](int sheet) { return c.reserve < 0 && sheet == 0 ? 50.0 : 100.0; };
        const auto sheets = SheetBreaks::paginate(c.blocks, {height, 5, std::max(0.0, c.reserve)});
        EXPECT_EQ(layout(sheets), QString::fromLatin1(c.sheets));
    }
}

} // namespace
