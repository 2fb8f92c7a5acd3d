#include "tools/PetitionPage.h"

#include "platform/Controls.h"

#include <QAbstractTextDocumentLayout>
#include <QPageSize>
#include <QPainter>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>

namespace PetitionPage {

namespace {

constexpr double Point = 96.0 / 72.0; // page and screen pixels per point

// The body of an A4 sheet: 30 mm on the left for the binding, 20 mm elsewhere.
QRectF body(const QRectF& page)
{
    return page.adjusted(printing::mm(30), printing::mm(20), -printing::mm(20), -printing::mm(20));
}

QRectF a4()
{
    const QSizeF size = QPageSize(QPageSize::A4).size(QPageSize::Millimeter);
    return {0, 0, printing::mm(size.width()), printing::mm(size.height())};
}

constexpr int LargestSize = 16;
constexpr int SmallestSize = 8;

// The letter laid out at a pixel size over width.
void layOut(QTextDocument& document, const QString& letter, int pixelSize, double width)
{
    document.setDocumentMargin(0);
    document.setDefaultFont(platform::Font::courierNew(pixelSize));
    setLetter(document, letter);
    document.setTextWidth(width);
}

} // namespace

void setLetter(QTextDocument& document, const QString& letter)
{
    QString text = letter;
    text.replace(u'\r', u'\n');
    document.setPlainText(text);
    if (letter.isEmpty())
        return;
    QTextBlockFormat format;
    format.setAlignment(Qt::AlignJustify);
    format.setLeftMargin(60 * Point);
    format.setTextIndent(-60 * Point);
    format.setRightMargin(45 * Point);
    QTextCursor all(&document);
    all.select(QTextCursor::Document);
    all.mergeBlockFormat(format);
}

int fittingPixelSize(const QString& letter)
{
    const QRectF area = body(a4());
    for (int size = LargestSize; size >= SmallestSize; --size) {
        QTextDocument document;
        layOut(document, letter, size, area.width());
        if (document.size().height() <= area.height())
            return size;
    }
    return 0;
}

printing::Report report(const QString& letter)
{
    printing::Report r;
    r.title = QStringLiteral("Petição");
    const int size = std::max(fittingPixelSize(letter), SmallestSize);
    r.pages << [letter, size](QPainter& painter, const QRectF& page, const printing::PageContext&) {
        const QRectF area = body(page);
        QTextDocument document;
        layOut(document, letter, size, area.width());
        painter.save();
        painter.translate(area.topLeft());
        QAbstractTextDocumentLayout::PaintContext context;
        context.palette.setColor(QPalette::Text, Qt::black);
        context.clip = QRectF(0, 0, area.width(), area.height());
        document.documentLayout()->draw(&painter, context);
        painter.restore();
    };
    return r;
}

} // namespace PetitionPage
