// A label's box holds every letter of its text: an accent over a capital above the font's
// ascent, a descender below its descent, a letter beside its advance. The box reaches beyond the
// font's box there, and the text stays where the form placed it.
#include "platform/Controls.h"
#include "tests/support/FormTest.h"
#include "tests/support/WindowFit.h"

#include <QLabel>
#include <QWidget>

using namespace platform;
using namespace testing_support;

namespace {

// A label as the font's box alone would hold it: at the point, as large as its text lays out.
QRect fontBoxInk(QWidget* parent, const QString& text, const QFont& font, QPoint at)
{
    QLabel plain(parent);
    plain.setFont(font);
    plain.setText(text);
    plain.setGeometry(QRect(at, plain.sizeHint()));
    return inkOf(plain).translated(at);
}

TEST(LabelBox, HoldsAccentsDescendersAndOverhangsWithTheTextWhereItWasPlaced)
{
    QWidget parent;
    parent.resize(600, 200);
    const struct {
        const char* text;
        QFont font;
    } rows[] = {
        {"Água (kg):", Font::arial(10).bold()},         // the concrete mix's consumption panels
        {"Área Total (m2):", Font::arial(12)},           // the data sheets
        {"1) IDENTIFICAÇÃO:", Font::arial(13).bold()},  // the method forms' identification
        {"FATOR DE CONSERVAÇÃO", Font::arial(16).bold().underline()},
        {"MÉTODO DA QUANTIFICAÇÃO DO CUSTO DE EDIFICAÇÕES", Font::arial(16).bold()},
        {"j)", Font::arial(11)},                          // a descender reaching left
        {"Formulário de Sala - Amostra", Font::arial(24).bold().italic()},
        {"Linha um\nÁrea da linha dois", Font::arial(12)},
        {"Sem acento", Font::arial(11)},
    };
    for (const auto& row : rows) {
        const QString text = QString::fromUtf8(row.text);
        SCOPED_TRACE(text.toStdString());
        const QPoint at(40, 60);
        Label* l = label(&parent, QStringLiteral("Label1"), at, text, row.font);
        const QRect ink = inkOf(*l);
        EXPECT_TRUE(l->rect().contains(ink)) << l->width() << "x" << l->height();
        // The letters are where the font's box would have put them.
        EXPECT_EQ(ink.translated(l->pos()), fontBoxInk(&parent, text, row.font, at));
        EXPECT_EQ(l->placed(), at);
        delete l;
    }
}

TEST(LabelBox, GrowsOnlyWhereTheInkReachesBeyondTheFontsBox)
{
    QWidget parent;
    Label* plain = label(&parent, QStringLiteral("Label1"), {10, 20}, QStringLiteral("Sem acento"), Font::arial(11));
    EXPECT_EQ(plain->geometry(), QRect(QPoint(10, 20), plain->sizeHint()));
    EXPECT_EQ(plain->contentsMargins(), QMargins());
    Label* accented = label(&parent, QStringLiteral("Label2"), {10, 40}, QStringLiteral("Água (kg):"),
                            Font::arial(10).bold());
    const QMargins beyond = inkBeyondBox(Font::arial(10).bold(), QStringLiteral("Água (kg):"));
    EXPECT_GT(beyond.top(), 0);
    EXPECT_EQ(accented->pos(), QPoint(10, 40 - beyond.top()));
    QLabel fontBox(QStringLiteral("Água (kg):"));
    fontBox.setFont(Font::arial(10).bold());
    EXPECT_EQ(accented->textSize(), fontBox.sizeHint());
    EXPECT_EQ(accented->size(), fontBox.sizeHint().grownBy(beyond));
}

TEST(LabelBox, KeepsItsTextInPlaceWhenItsTextFontOrSizingChanges)
{
    QWidget parent;
    Label* l = label(&parent, QStringLiteral("Label1"), {30, 50}, QStringLiteral("Agua"), Font::arial(12));
    EXPECT_EQ(l->pos(), QPoint(30, 50));
    l->setText(QStringLiteral("ÁGUA"));
    EXPECT_EQ(l->placed(), QPoint(30, 50));
    EXPECT_LT(l->y(), 50);
    EXPECT_TRUE(l->rect().contains(inkOf(*l)));
    l->setFont(Font::arial(21).bold());
    EXPECT_EQ(l->placed(), QPoint(30, 50));
    EXPECT_TRUE(l->rect().contains(inkOf(*l)));
    l->place({100, 80});
    EXPECT_EQ(l->placed(), QPoint(100, 80));
    // A box the form sizes itself starts as the font's box of the text, where the text was.
    const QSize text = l->textSize();
    l->setAutoSize(false);
    EXPECT_EQ(l->geometry(), QRect(QPoint(100, 80), text));
    l->setText(QStringLiteral("Ágata, a longer text"));
    EXPECT_EQ(l->geometry(), QRect(QPoint(100, 80), text));
}

} // namespace
