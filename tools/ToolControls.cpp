/*
 * Builds the controls of a support tool in a single call each: the cream input edit and choice
 * combo with their key filters, the grey read-only result, and the command buttons with their
 * captions and hints. It also checks required inputs and reads numbers from them. requireFilled
 * and read work on one list of edits in the order given, and a tool calls requireFilled before
 * read.
 */
#include "tools/ToolControls.h"

#include "calc/Numbers.h"
#include "platform/Errors.h"
#include "platform/KeyFilters.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>

using namespace platform;

namespace ToolControls {

QLineEdit* input(QWidget* parent, const char* name, QRect rect, int maxTyped, const QString& text, InputKind kind,
                 const QFont& font)
{
    QLineEdit* e = edit(parent, QString::fromLatin1(name), rect, font);
    setColors(e, Colors::cream, Colors::black);
    switch (kind) {
    case InputKind::Numeric:
        installNumericKeyFilter(e);
        break;
    case InputKind::SignedNumeric:
        installNumericKeyFilter(e, NumericKeys::WithMinus);
        break;
    case InputKind::Text:
        installEnterKeyAdvance(e);
        break;
    }
    // The typing limit is installed before the text is set, so the starting text goes in as given.
    installTypingLimit(e, maxTyped);
    e->setText(text);
    return e;
}

QComboBox* choice(QWidget* parent, const char* name, QRect rect, const QStringList& items, ComboKeys keys,
                  const QFont& font)
{
    QComboBox* c = combo(parent, QString::fromLatin1(name), rect, items, ComboKind::ListOnly, font);
    setColors(c, Colors::cream, Colors::black);
    installListOnlyCombo(c);
    if (keys == ComboKeys::ListOnlyNoArrows)
        installComboArrowGuard(c);
    return c;
}

QLineEdit* result(QWidget* parent, const char* name, QRect rect, const QFont& font)
{
    QLineEdit* e = edit(parent, QString::fromLatin1(name), rect, font);
    setColors(e, Colors::face, Colors::black);
    // Read-only and left out of the tab order; a tool that wants the result as a tab stop sets
    // that again afterwards.
    e->setReadOnly(true);
    setTabStop(e, false);
    return e;
}

QPushButton* command(QWidget* parent, const char* name, QRect rect, Command command, const char* hint,
                     const QFont& font)
{
    static const struct {
        const char* caption;
        const char* hint;
    } texts[] = {{"Calcular", "Clique aqui para calcular"},
                 {"Limpar", "Clique aqui para limpar"},
                 {"Sair", "Clique aqui para sair"}};
    // The table is indexed by the Command value, so its rows must stay in the order Calcular,
    // Limpar, Sair.
    const auto& t = texts[static_cast<int>(command)];
    QPushButton* b = button(parent, QString::fromLatin1(name), rect, QString::fromUtf8(t.caption), font);
    // A hint given by the caller replaces the default hint of the table row.
    setHint(b, QString::fromUtf8(hint ? hint : t.hint));
    return b;
}

QString requiredMessage()
{
    return QStringLiteral("Atenção !!!! \rCampo de Preenchimento Obrigatório");
}

void requireFilled(const std::vector<QLineEdit*>& inputs, const QString& message)
{
    // Only an edit with no characters at all is refused, and the first one found in list order
    // gets the message.
    for (QLineEdit* e : inputs)
        if (e->text().isEmpty())
            fail(e, message);
}

void requireFilled(std::initializer_list<QLineEdit*> inputs, const QString& message)
{
    requireFilled(std::vector<QLineEdit*>(inputs), message);
}

std::vector<double> read(const std::vector<QLineEdit*>& inputs)
{
    std::vector<double> values;
    // Values keep the order of the list, so a caller's indexes follow the list and not the order
    // of the controls on screen.
    for (const QLineEdit* e : inputs)
        values.push_back(Calc::StrToFloat(e->text()));
    return values;
}

std::vector<double> read(std::initializer_list<QLineEdit*> inputs)
{
    return read(std::vector<QLineEdit*>(inputs));
}

} // namespace ToolControls
