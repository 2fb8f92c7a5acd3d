// The tool bar of every window of the program. Each image button plays one of eight roles, the
// same in every window: "Novo", "Sair", "Abrir", "Gravar", "Imprimir", "Calculadora",
// "Calendário" and "Como Utilizar". The role gives the button its picture and its hint (a
// window may give a longer hint: "Clique aqui para sair"); the window gives the names, the
// order, the place and the colour. "Sair", "Calculadora", "Calendário" and "Como Utilizar" do
// the same in every window (bindCommon); "Novo", "Abrir" and "Gravar" run the window's
// stored-work controller (bindStoredWork); "Imprimir" prints the window's own report:
//
//     tools_ = ToolBar(client(), {QStringLiteral("ToolBar1"), {0, 0, 669, 29}, Colors::mediumGray,
//                                 {{ToolRole::Novo, QStringLiteral("TBtnNovo")}, ...}});
//     tools_.bindCommon(*this, HowTo::Foto);
//     tools_.onClick(ToolRole::Imprimir, [this] { TBtnImprimirClick(); });
//     tools_.bindStoredWork(*stored_);
#pragma once
#include "common/HowToUseForm.h"
#include "platform/Controls.h"

#include <QColor>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

class QToolBar;
class QToolButton;
class StoredWorkController;
namespace platform {
class Form;
}

enum class ToolRole { Novo, Sair, Abrir, Gravar, Imprimir, Calculadora, Calendario, ComoUtilizar };

// The role's own hint: "Novo", "Sair", ..., "Calendário", "Como Utilizar".
QString toolHint(ToolRole role);

// One button: its role, its name ("TbNovo", "ToolButton4") and its hint (empty: the role's).
struct ToolBarButton {
    ToolRole role;
    QString name;
    QString hint = {};
};

// The buttons of a window that keeps work, in the program's order, by their names: "Novo",
// "Sair", "Abrir", "Gravar", ("Imprimir" where eight names are given), "Calculadora",
// "Calendário", "Como Utilizar".
std::vector<ToolBarButton> workTools(const QStringList& names);

struct ToolBarLayout {
    QString name = QStringLiteral("ToolBar1");
    QRect rect;
    QColor colour = platform::Colors::face;
    std::vector<ToolBarButton> buttons; // left to right
    bool separators = true;             // a separator between each two buttons
};

class ToolBar {
public:
    ToolBar() = default;
    // The bar along the top of parent with its buttons, in the layout's order.
    ToolBar(QWidget* parent, const ToolBarLayout& layout);

    QToolBar* bar() const { return bar_; }
    // The button of the role, or by its name; nullptr when the bar has none.
    QToolButton* button(ToolRole role) const;
    QToolButton* button(const QString& name) const;
    // Every button, left to right, into the window's member of it.
    void keepButtons(std::initializer_list<QToolButton**> members) const;

    // The button of the role runs handler (through the guard); nothing where the bar has no such button.
    void onClick(ToolRole role, std::function<void()> handler) const;
    // "Sair" closes window, "Calculadora" starts the desktop calculator, "Calendário" shows the
    // calendar and "Como Utilizar" the window's guide (needed where the bar has that button).
    void bindCommon(platform::Form& window, std::optional<HowTo> guide = std::nullopt) const;
    // "Novo", "Abrir" and "Gravar" run the window's stored-work controller.
    void bindStoredWork(StoredWorkController& stored) const;

private:
    QToolBar* bar_ = nullptr;
    std::vector<std::pair<ToolRole, QToolButton*>> buttons_;
};
