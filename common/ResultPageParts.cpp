/*
 * Builds the shared widgets of the result pages and runs their closing calculation. conclusionRows
 * lays out the area, unit value, total and words controls and hands them back in ConclusionEdits.
 * CalculateTotalValue then reads the first two of those edits and writes the total and its words,
 * calling requirePropertyTotalInRange before the money mask is applied. conclusionButtons builds
 * the button bar from a table, and Arrow is a painted widget that takes no input.
 */
#include "common/ResultPageParts.h"

#include "calc/Numbers.h"
#include "common/UFuncao.h"
#include "platform/Controls.h"
#include "platform/Errors.h"
#include "platform/TextFit.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QPolygon>

#include <cmath>

namespace resultpages {

using namespace platform;

// Regular 12 px Arial; boldLabelFont is the same face in bold, used for the total row and the
// words.
QFont labelFont()
{
    return Font::arial(12);
}

QFont boldLabelFont()
{
    return Font::arial(12).bold();
}

QLineEdit* resultEdit(QWidget* parent, const QString& name, QRect rect, const QFont& font)
{
    // The edit gets the given geometry and font from platform::edit, then is made read-only and
    // tinted cream so results stand apart from inputs.
    QLineEdit* e = edit(parent, name, rect, font);
    e->setReadOnly(true);
    setColors(e, Colors::cream);
    return e;
}

QString dotLeader(const QString& caption, const QString& unit, const QFont& font, int width)
{
    // platform::fillTo does the work, filling the space between caption and unit with dots up to
    // width pixels in font.
    return platform::fillTo(font, caption, u'.', unit, width);
}

void requirePropertyTotalInRange(double total)
{
    // Only the Valid case leaves without calling fail, and fail gets no widget, so no field is
    // focused.
    switch (Words::CheckTotalValue(total)) {
    case Words::TotalCheck::NotPositive:
        platform::fail(nullptr, QStringLiteral("Valor total do imóvel inválido < = ZERO!!!!"));
    case Words::TotalCheck::TooLarge:
        platform::fail(nullptr, QStringLiteral("Valor total do imóvel inválido > 999999999999999,99!!!!"));
    case Words::TotalCheck::Valid:
        break;
    }
}

// The arrow ignores mouse events so clicks reach the widgets under it, and it shows itself at
// once.
Arrow::Arrow(QWidget* parent, const QString& name, QRect rect, Direction direction)
    : QWidget(parent), direction_(direction)
{
    setObjectName(name);
    setGeometry(rect);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    show();
}

void Arrow::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const int y = height() / 2;
    // head is the arrowhead length: 8 px, or a third of the width on narrow arrows. Example: width
    // 30, height 20 gives y 10 and head 8. Pointing right, the shaft runs from x 1 to 22, and the
    // triangle's tip is at (29,10) with its base at x 21, from y 5 to 15.
    const int head = std::min(8, width() / 3);
    p.setPen(QPen(Colors::navy, 2));
    p.setBrush(Colors::navy);
    if (direction_ == Direction::Right) {
        p.drawLine(1, y, width() - head, y);
        p.drawPolygon(QPolygon({QPoint(width() - 1, y), QPoint(width() - head - 1, y - head / 2 - 1),
                                QPoint(width() - head - 1, y + head / 2 + 1)}));
    } else {
        // The left arrow mirrors it, with the tip at x 1 and the shaft from head to width - 2.
        p.drawLine(head, y, width() - 2, y);
        p.drawPolygon(QPolygon({QPoint(1, y), QPoint(head + 1, y - head / 2 - 1), QPoint(head + 1, y + head / 2 + 1)}));
    }
}

} // namespace resultpages

namespace resultpages {

QString unitValueText(ReportSide side)
{
    // Rural reports are per hectare, Urban ones per square metre.
    return side == ReportSide::Rural ? QStringLiteral("(R$/ha)") : QStringLiteral("(R$/m2)");
}

QString areaText(ReportSide side)
{
    return side == ReportSide::Rural ? QStringLiteral("(ha)") : QStringLiteral("(m2)");
}

} // namespace resultpages

namespace resultpages {

ConclusionEdits conclusionRows(QWidget* panel, ReportSide side, const QString& unitValueName, int top, int inputLeft,
                               QSize wordsSize)
{
    // Captions start at 16 px and end 6 px before the inputs, so with inputLeft 400 the dot
    // leaders are 378 px wide.
    constexpr int CaptionLeft = 16;
    constexpr int InputWidth = 150;
    const QFont font = labelFont();
    const QFont bold = boldLabelFont();
    const int captionWidth = inputLeft - CaptionLeft - 6;
    ConclusionEdits e;
    // Each label sits 3 px below its edit's top so its text lines up with the 21 px edit. Rows are
    // at top, top + 26 and top + 52, and the words memo is at top + 82.
    label(panel, QStringLiteral("Label18"), {CaptionLeft, top + 3},
          dotLeader(QStringLiteral("Área equivalente do imóvel avaliando"), areaText(side) + QLatin1Char(':'), font,
                    captionWidth),
          font);
    // Area and unit value each take at most 15 characters.
    e.area = edit(panel, QStringLiteral("Ed5a"), {inputLeft, top, InputWidth, 21}, font);
    e.area->setMaxLength(15);
    setHint(e.area, QStringLiteral("Digite a área equivalente do imóvel avaliando"));
    label(panel, QStringLiteral("Label19"), {CaptionLeft, top + 29},
          dotLeader(QStringLiteral("Valor arbitrado"), unitValueText(side) + QLatin1Char(':'), font, captionWidth), font);
    // The unit value edit's object name comes from the caller, so pages can name it differently.
    e.unitValue = edit(panel, unitValueName, {inputLeft, top + 26, InputWidth, 21}, font);
    e.unitValue->setMaxLength(15);
    setHint(e.unitValue, QStringLiteral("Digite o valor unitário arbitrado"));
    label(panel, QStringLiteral("Label20"), {CaptionLeft, top + 55},
          dotLeader(QStringLiteral("Valor total do imóvel avaliando"), QStringLiteral("(R$):"), bold, captionWidth), bold);
    // The total is a bold, read-only result edit; the words memo below is made read-only and cream
    // the same way.
    e.total = resultEdit(panel, QStringLiteral("Ed7a"), {inputLeft, top + 52, InputWidth, 21}, bold);
    setHint(e.total, QStringLiteral("Valor total do imóvel avaliando"));
    e.words = memo(panel, QStringLiteral("Memo1"), {QPoint(CaptionLeft, top + 82), wordsSize}, bold);
    e.words->setReadOnly(true);
    setColors(e.words, Colors::cream);
    return e;
}

void CalculateTotalValue(const ConclusionEdits& e, const QString& emptyValueMessage)
{
    // Checks run in order: area given, then unit value given (only when a message is passed), then
    // area above zero. A blank unit value with no message goes straight to Calc::StrToFloat.
    if (e.area->text().isEmpty())
        fail(e.area, QStringLiteral("Campo de preenchimento obrigatório !!!\rEntre com a área do imóvel avaliando"));
    if (!emptyValueMessage.isEmpty() && e.unitValue->text().isEmpty())
        fail(e.unitValue, emptyValueMessage);
    const double area = Calc::StrToFloat(e.area->text());
    if (area <= 0)
        fail(e.area, QStringLiteral("O Área equiv. avalianda é inválida:\rAw > 0"));
    const double unitValue = Calc::StrToFloat(e.unitValue->text());
    const double total = unitValue * area;
    // Both inputs are rewritten in Calc::FloatToStr form, so "120,00" shows as "120".
    e.area->setText(Calc::FloatToStr(area));
    e.unitValue->setText(Calc::FloatToStr(unitValue));
    // A non-finite product, such as an overflow, leaves the total empty instead of showing it.
    if (std::isfinite(total))
        e.total->setText(Calc::FloatToStr(total));
    else
        e.total->clear();
    // The range check runs while the edit still holds the unformatted figure.
    requirePropertyTotalInRange(total);
    // The total's change empties the words; these are the words of the very value it shows.
    e.total->setText(Calc::FormatFloat(MoneyMask, total));
    e.words->setPlainText(UFuncao::AmountInWords(total).trimmed());
}

ConclusionButtons conclusionButtons(QFrame* panel)
{
    const QFont font = Font::arial(12).bold();
    // Each row holds a member pointer, object name, left, width, caption and hint. Lefts step by
    // width + 6: 8 + 105 + 6 = 119, then 119 + 90 + 6 = 215, and so on to 623.
    const struct {
        QPushButton* ConclusionButtons::*button;
        const char* name;
        int left;
        int width;
        const char* caption;
        const char* hint;
    } buttons[] = {
        {&ConclusionButtons::calcular, "BtnCalcular", 8, 105, "Calcular", "Clique aqui para calcular o valor total do imóvel"},
        {&ConclusionButtons::limpar, "BtnLimpar", 119, 90, "Limpar", "Limpar"},
        {&ConclusionButtons::voltar, "BtnVoltar", 215, 90, "Voltar", "Clique aqui para voltar para a página anterior"},
        {&ConclusionButtons::grafico, "BtnGrafico", 311, 150, "Mostrar Gráficos (1)", "Clique aqui para mostrar os gráficos"},
        {&ConclusionButtons::grafico2, "BtnGrafico2", 467, 150, "Mostrar Gráficos (2)",
         "Clique aqui para mostrar os gráficos"},
        {&ConclusionButtons::proxima, "BtnProxima", 623, 105, "Próxima", "Clique aqui para avançar para a próxima página"},
    };
    ConclusionButtons result;
    for (const auto& b : buttons) {
        // Every button is 25 px tall at y 10; captions and hints are read as UTF-8 for their
        // accented letters.
        QPushButton* w = button(panel, QString::fromLatin1(b.name), {b.left, 10, b.width, 25},
                                QString::fromUtf8(b.caption), font);
        setHint(w, QString::fromUtf8(b.hint));
        w->setCursor(Qt::PointingHandCursor);
        // The pointer-to-member stores each new button in its own field of result.
        result.*b.button = w;
    }
    return result;
}

} // namespace resultpages
