// The combo builder: what typing completes, and the font its list takes, however late the list
// and the completion are made.
#include "platform/Controls.h"
#include "platform/Form.h"
#include "tests/support/FormTest.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

using namespace platform;
using namespace testing_support;

namespace {

const QStringList Cities{QStringLiteral("Belo Horizonte"), QStringLiteral("Brasília"), QStringLiteral("Curitiba")};

class ComboBuilderTest : public FormTest {
protected:
    ComboBuilderTest() : form(QStringLiteral("FormCombos"))
    {
        form.setClientSize(400, 200);
        form.show();
        QApplication::setActiveWindow(&form);
    }
    Form form;
};

TEST_F(ComboBuilderTest, TypingCompletesFromTheListOnlyWhereTheComboCompletes)
{
    const struct Case {
        const char* what;
        ComboKind kind;
        bool completionRemoved; // setCompleter(nullptr) right after building
        const char* typed;
        const char* shown;
    } cases[] = {
        {"editable", ComboKind::Editable, false, "Bel", "Belo Horizonte"},
        // The typed letters stay as typed; the rest of the item follows.
        {"editable, whatever the case", ComboKind::Editable, false, "bel", "belo Horizonte"},
        {"editable, an item's whole text", ComboKind::Editable, false, "Curitiba", "Curitiba"},
        {"editable, nothing in the list", ComboKind::Editable, false, "Belém", "Belém"},
        {"editable, completion removed", ComboKind::Editable, true, "belo", "belo"},
        {"free text", ComboKind::FreeText, false, "belo", "belo"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString name = QStringLiteral("CBox%1").arg(++n);
        QComboBox* cb = combo(form.client(), name, {10, 10 + 25 * n, 200, 21}, Cities, c.kind);
        if (c.completionRemoved)
            cb->setCompleter(nullptr);
        type(&form, name, QString::fromUtf8(c.typed));
        EXPECT_EQ(cb->currentText().toStdString(), c.shown);
    }
}

// A combo in a font other than its parent's shows its list in that font, the list being made
// only when it is first opened.
TEST_F(ComboBuilderTest, TheListTakesTheComboFont)
{
    const QFont big = Font::timesNewRoman(17).bold();
    QComboBox* cb = combo(form.client(), QStringLiteral("CBox1"), {10, 10, 200, 25}, Cities, ComboKind::ListOnly, big);
    EXPECT_EQ(cb->font(), big);
    cb->showPopup();
    EXPECT_EQ(cb->view()->font(), big);
    EXPECT_EQ(cb->view()->window()->font(), big);
    cb->hidePopup();
}

} // namespace
