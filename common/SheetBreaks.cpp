#include "common/SheetBreaks.h"

namespace SheetBreaks {

QList<Sheet> paginate(const QList<Block>& blocks, const Room& room)
{
    int end = -1; // the block that ends the document
    for (int b = 0; b < blocks.size(); ++b)
        if (!blocks[b].pieces.isEmpty())
            end = b;

    QList<Sheet> sheets{Sheet()};
    double y = 0; // what the last sheet holds so far
    for (int b = 0; b <= end; ++b) {
        const Block& block = blocks[b];
        const int count = static_cast<int>(block.pieces.size());
        if (count == 0)
            continue;
        const auto height = [&](int from, int to) {
            double h = block.closing;
            for (int k = from; k < to; ++k)
                h += block.pieces[k].height;
            // The room kept for the signature goes with the document's last piece.
            return b == end && to == count ? h + room.reserve : h;
        };
        QList<Run> kept = block.kept;
        if (b == end && room.reserve > 0)
            kept << Run{0, count};

        bool open = false; // a part of the block is on the last sheet
        int i = 0;
        while (i < count) {
            // The piece and those it keeps with: a heading with what follows it.
            int next = i + 1;
            while (block.pieces[next - 1].keepWithNext && next < count)
                ++next;
            const bool fresh = sheets.last().isEmpty();
            if (!fresh) {
                // The longest run kept from here that a sheet of its own would hold whole.
                int to = next;
                for (const Run& r : kept)
                    if (r.from == i && r.to > to &&
                        block.opening(i) + height(i, r.to) <= room.height(static_cast<int>(sheets.size())))
                        to = r.to;
                const double opening = open ? 0 : room.gap + block.opening(i);
                if (y + opening + height(i, to) > room.height(static_cast<int>(sheets.size()) - 1)) {
                    sheets << Sheet();
                    y = 0;
                    open = false;
                    continue;
                }
            }
            if (!open) {
                y += (fresh ? 0 : room.gap) + block.opening(i);
                sheets.last() << Part{b, i, i};
                open = true;
            }
            for (int k = i; k < next; ++k)
                y += block.pieces[k].height;
            i = next;
            sheets.last().last().to = i;
        }
        y += block.closing;
    }
    return sheets;
}

} // namespace SheetBreaks
