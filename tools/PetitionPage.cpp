#include "tools/PetitionPage.h"

#include "platform/Controls.h"
#include "tools/PetitionLetters.h"

#include <QAbstractTextDocumentLayout>
#include <QPageSize>
#include <QPainter>
#include <QRegularExpression>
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
constexpr int SmallestSize = 11; // 8,25 pt: nothing smaller is printed
const double ParagraphIndent = printing::mm(25);

// What a line never splits: a word around its "/" ("Goiânia/GO", "12345/D-GO", held by a word
// joiner), and "R$" and "V." from what follows them (a no-break space).
QString unsplittable(QString text)
{
    static const QRegularExpression slash(QStringLiteral("/(?=\\S)"));
    static const QRegularExpression shortWord(QStringLiteral("(R\\$|V\\.) "));
    text.replace(slash, QStringLiteral("/\u2060"));
    text.replace(shortWord, QStringLiteral("\\1\u00A0"));
    return text;
}

// The letter as it goes on paper: the paragraphs' indents become the block's first-line indent
// (blanks would be stretched by the justification), and the words that belong together stay
// on one line.
void setPrintedLetter(QTextDocument& document, const QString& letter)
{
    const QString indent(PetitionLetters::IndentBlanks, u' ');
    QTextCursor cursor(&document);
    const QStringList paragraphs = letter.split(u'\r');
    for (int i = 0; i < paragraphs.size(); ++i) {
        QString text = paragraphs[i];
        const bool indented = text.startsWith(indent);
        if (indented)
            text.remove(0, indent.size());
        QTextBlockFormat format;
        format.setAlignment(Qt::AlignJustify);
        format.setTextIndent(indented ? ParagraphIndent : 0);
        if (i == 0)
            cursor.setBlockFormat(format);
        else
            cursor.insertBlock(format);
        cursor.insertText(unsplittable(text));
    }
}

// The letter laid out on paper at a pixel size over width.
void layOut(QTextDocument& document, const QString& letter, int pixelSize, double width)
{
    document.setDocumentMargin(0);
    document.setDefaultFont(platform::Font::timesNewRoman(pixelSize));
    setPrintedLetter(document, letter);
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
