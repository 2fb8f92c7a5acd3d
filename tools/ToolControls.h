// The controls of a support tool by their role: the cream input edit (numeric, signed or text),
// the cream choice combo, the grey result edit and the command buttons "Calcular", "Limpar" and
// "Sair". Each is one line in a tool's constructor and comes with its key rules; a ResultGroup
// (common/ResultGroup.h) ties inputs to results.
#pragma once
#include "platform/Controls.h"

#include <QRect>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <vector>

class QComboBox;
class QLineEdit;
class QPushButton;
class QWidget;

namespace ToolControls {

enum class InputKind {
    Numeric,       // digits and ",", "." typed as ","
    SignedNumeric, // the same and "-"
    Text,          // any text; Enter moves on
};

// A cream input edit: Enter moves to the next control, the kind's key filter, and at most
// maxTyped characters typed or pasted (text the program sets, such as text, may be longer).
QLineEdit* input(QWidget* parent, const char* name, QRect rect, int maxTyped, const QString& text = QString(),
                 InputKind kind = InputKind::Numeric, const QFont& font = platform::Font::standard());

enum class ComboKeys { ListOnly, ListOnlyNoArrows };
// A cream choice combo: only the list chooses; ListOnlyNoArrows also keeps the arrow keys from
// changing the choice while the list is closed (unless Alt is held).
QComboBox* choice(QWidget* parent, const char* name, QRect rect, const QStringList& items,
                  ComboKeys keys = ComboKeys::ListOnly, const QFont& font = platform::Font::standard());

// A grey result edit: read-only and no tab stop (a click can still select its text).
QLineEdit* result(QWidget* parent, const char* name, QRect rect, const QFont& font = platform::Font::standard());

enum class Command { Calcular, Limpar, Sair };
// A command button with its caption; the hint is "Clique aqui para calcular" ("... limpar",
// "... sair") unless given.
QPushButton* command(QWidget* parent, const char* name, QRect rect, Command command, const char* hint = nullptr,
                     const QFont& font = platform::Font::standard());

// "Atenção !!!! \rCampo de Preenchimento Obrigatório": the message of an empty required input.
QString requiredMessage();
// The first of inputs whose text is empty (no characters at all: blanks are a text, which
// reading then refuses) takes the focus and stops the calculation with message.
void requireFilled(std::initializer_list<QLineEdit*> inputs, const QString& message = requiredMessage());
void requireFilled(const std::vector<QLineEdit*>& inputs, const QString& message = requiredMessage());
// The inputs' texts read as numbers, in order; a text that is not one stops with the
// conversion error.
std::vector<double> read(std::initializer_list<QLineEdit*> inputs);
std::vector<double> read(const std::vector<QLineEdit*>& inputs);

} // namespace ToolControls
