/*
 * Helpers shared by the result pages of both the urban and the rural reports. They supply the
 * Arial 12 fonts, read-only cream result edits, captions padded with dots up to a unit, a range
 * check on the property's total value, a navy arrow widget, and the unit captions that differ
 * between urban (m2) and rural (ha) pages.
 */
#include "comparison/ResultPageParts.h"

#include "comparison/Statistics.h"
#include "platform/Controls.h"
#include "platform/Errors.h"
#include "platform/TextFit.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QPainter>
#include <QPolygon>

namespace resultpages {

using namespace platform;

QFont labelFont()
{
    return Font::arial(12);
}

QFont boldLabelFont()
{
    return Font::arial(12).bold();
}

// Result fields are read-only and cream-coloured, so they can display computed figures but cannot
// be typed into.
QLineEdit* resultEdit(QWidget* parent, const QString& name, QRect rect, const QFont& font)
{
    QLineEdit* e = edit(parent, name, rect, font);
    e->setReadOnly(true);
    setColors(e, Colors::cream);
    return e;
}

// Pads the caption with dots so that caption, dots and unit together fill the given pixel width in
// the given font's metrics.
QString dotLeader(const QString& caption, const QString& unit, const QFont& font, int width)
{
    return platform::fillTo(QFontMetrics(font), caption, u'.', unit, width);
}

void requirePropertyTotalInRange(double total)
{
    // NotPositive and TooLarge each call platform::fail with their own message, and Valid does
    // nothing.
    switch (CheckTotalValue(total)) {
    case TotalCheck::NotPositive:
        platform::fail(nullptr, QStringLiteral("Valor total do imóvel inválido < = ZERO!!!!"));
    case TotalCheck::TooLarge:
        platform::fail(nullptr, QStringLiteral("Valor total do imóvel inválido > 999999999999999,99!!!!"));
    case TotalCheck::Valid:
        break;
    }
}

Arrow::Arrow(QWidget* parent, const QString& name, QRect rect, Direction direction)
    : QWidget(parent), direction_(direction)
{
    setObjectName(name);
    setGeometry(rect);
    // The arrow is drawn only for show, so mouse events pass through it to any widget underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    show();
}

void Arrow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The head is at most 8 px and never more than a third of the width. For example, width 30 and
    // height 20 give y 10 and head 8; a right arrow then draws its shaft from x 1 to 22 and a
    // triangle with its tip at (29,10) and its base from (21,5) to (21,15).
    const int y = height() / 2;
    const int head = std::min(8, width() / 3);
    p.setPen(QPen(Colors::navy, 2));
    p.setBrush(Colors::navy);
    if (direction_ == Direction::Right) {
        p.drawLine(1, y, width() - head, y);
        p.drawPolygon(QPolygon({QPoint(width() - 1, y), QPoint(width() - head - 1, y - head / 2 - 1),
                                QPoint(width() - head - 1, y + head / 2 + 1)}));
    } else {
        p.drawLine(head, y, width() - 2, y);
        p.drawPolygon(QPolygon({QPoint(1, y), QPoint(head + 1, y - head / 2 - 1), QPoint(head + 1, y + head / 2 + 1)}));
    }
}

} // namespace resultpages

namespace resultpages {

// Rural pages price per hectare and urban pages per square metre.
QString unitValueText(ReportSide side)
{
    return side == ReportSide::Rural ? QStringLiteral("(R$/ha)") : QStringLiteral("(R$/m2)");
}

QString areaText(ReportSide side)
{
    return side == ReportSide::Rural ? QStringLiteral("(ha)") : QStringLiteral("(m2)");
}

} // namespace resultpages
