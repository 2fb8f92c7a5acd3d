// What the printed chart pages share: a panel of a chart page painted as on screen (cream,
// framed, its labels opaque), and the page that stacks such panels under their titles.
#pragma once
#include "common/Printing.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QPainter;

namespace chartprint {

// text with its top-left corner at pos, as a label of the page shows it; on background when
// one is given.
void drawText(QPainter& painter, QPoint pos, const QString& text, const QFont& font, const QColor& color,
              const QColor& background = QColor());

// A cream panel of size with its single border, at (0, 0).
void paintPanelBackground(QPainter& painter, QSize size);

// One picture of a printed chart page: its title lines and the panel painted at (0, 0).
struct Block {
    QStringList title;
    QSize size;
    std::function<void(QPainter&)> paint;
};

// The page: the program's frame with heading, the blocks one under the other, scaled alike to
// fit the body (and the signature on the report's last sheet), then the note lines.
void paintChartPage(QPainter& painter, const QRectF& page, const printing::PageContext& context,
                    const QString& heading, const std::vector<Block>& blocks, const QStringList& notes);

} // namespace chartprint
