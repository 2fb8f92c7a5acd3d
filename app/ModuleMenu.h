// The module menus: the screens between the main window and the method forms. Every menu is a
// start-up form shown modally by the main window; its "Sair" hides it again.
//
// ModuleMenuFrame is what all seven share (caption with clock, navy client, "Procedimentos" with
// "Sair"). ModuleMenu builds the six method menus from a table each: heading, panel, buttons,
// menu items, first focus and exit. What a method button opens is kept apart, in a table of
// openers by button name in the member's own unit.
#pragma once
#include "platform/Form.h"

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>

#include <functional>
#include <map>
#include <vector>

class QAction;
class QFrame;
class QMenu;
class QPushButton;
class QTimer;
namespace platform {
class CaptionClock;
class Label;
}

// Creates a form, shows it modally and frees it when it closes. An empty opener stands for a
// form not in the program: its button and menu item are disabled.
using FormOpener = std::function<void()>;
// The openers of one menu, by button name.
using FormOpeners = std::map<QString, FormOpener>;

// The frame of every module menu: caption "Quintor 6.0 - Avaliação de Imóveis" and its clock,
// navy client 801 x 577 centred on the screen, main menu "Procedimentos" > "Sair".
class ModuleMenuFrame : public platform::Form {
    Q_OBJECT
public:
    QMenu* Procedimentos;
    QAction* MenuSair;
    QTimer* Timer1;
    platform::CaptionClock* Clock;

    // "Sair" (button and menu item): hides the menu; its modal showing returns to the form
    // that showed it. The menu stays for the next showing.
    void BBtnSairClick();

protected:
    explicit ModuleMenuFrame(const QString& formName);
};

// The picture beside a method button's caption: the OK mark, or the tract cut into lots.
enum class MenuGlyph { Ok, Involutive };

// One method button and the item under "Métodos" that calls the same opener.
struct ModuleMenuButton {
    const char* name;
    int left;
    int top;
    int width;
    const char* caption;
    QColor color;
    int fontPx;
    const char* hint;
    // Caption of the menu item, which opens what the button opens; nullptr: the button has none.
    const char* menuItem;
    MenuGlyph glyph;
};

// The exit button: "Sair", red Arial 12 px bold, close glyph.
struct ModuleMenuExit {
    const char* name;
    int left;
    int top;
    int width;
};

// One member of the family, as data.
struct ModuleMenuLayout {
    const char* formName;
    const char* heading;
    int headingPx;
    int headingTop;
    QRect panel;
    // The method button that has the focus at every showing.
    const char* firstFocus;
    // A sub-menu of "Métodos" that holds the items; nullptr: they sit in "Métodos" itself.
    const char* methodsSubMenu;
    std::vector<ModuleMenuButton> buttons;
    ModuleMenuExit exit;
    // A sizeable window with all border icons given by its outer size; otherwise the client
    // area is 801 x 577.
    QSize sizeableOuterSize;
    // The form's font colour; invalid: the default.
    QColor fontColor;
};

class ModuleMenu : public ModuleMenuFrame {
    Q_OBJECT
public:
    // openers must name every method button of layout (an empty opener where the form is not
    // yet in the program).
    ModuleMenu(const ModuleMenuLayout& layout, FormOpeners openers);

    QFrame* Panel1;
    platform::Label* Label1; // "Quintor 6.0"
    platform::Label* Label2; // the module heading
    platform::Label* Label3; // "Avaliação de Imóveis"
    QMenu* Metodos;
    std::vector<QPushButton*> methodButtons;
    QPushButton* exitButton;

    // What the button named button opens; its menu item runs the same.
    void MethodClick(const QString& button);
    // Every showing: the focus to the first method button.
    void FormShow() override;

private:
    FormOpeners openers_;
    QString firstFocus_;
};

// The name a menu item gets from its caption: its letters and digits, then "1"
// ("Parâmetros de Utilização" -> "ParmetrosdeUtilizao1").
QString menuItemName(const QString& caption);
