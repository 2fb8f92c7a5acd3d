// The window of a method's result pages and of its support calculators: caption, the close box
// only, colour and font, the main menu's items, the outer size centred on the screen, scrolling,
// and the tool bar along the top with its image buttons, each doing what its kind does
// ("Calculadora" starts the calculator; "Imprimir" prints the page's report). A page is its
// frame's layout plus its own middle:
//
//     TFormX::TFormX() : PageFrame(QStringLiteral("FormX"), layout())   // the frame, from data
//     {
//         Panel1 = panel(client(), ...);                                 // the page's own middle
//     }
#pragma once
#include "common/ToolBar.h"
#include "platform/Form.h"

#include <QColor>
#include <QFont>
#include <QSize>
#include <QString>

#include <functional>
#include <vector>

class QAction;
class QToolBar;
class QToolButton;

struct PageFrameLayout {
    struct MenuItem {
        QString name;
        QString caption;
        std::function<void()> open; // empty: the page wires the item itself
    };
    enum class PageKeys { None, FromAnyControl, FormOnly };

    QString caption;
    // The outer size, centred on the screen; empty: the page sizes and centres itself once built.
    QSize outerSize;
    QColor colour;     // invalid: the forms' face colour
    QFont font;        // used where set (its resolve mask not empty)
    QColor clientText; // where valid, the client's text colour, on the face colour
    // The main menu's items on the bar. The outer size holds the bar, unless the bar is put on
    // once the size is set: the window then keeps its size, and the client, pushed down by the
    // bar, loses as much at its bottom.
    std::vector<MenuItem> menu;
    bool menuAfterSize = false;
    int scrollStep = 0; // pixels a line; 0: the page does not scroll
    PageKeys pageKeys = PageKeys::None;
    // The tool bar: its width (0: across the client, clear of the scroll bar), height and colour,
    // its buttons in order ("Calculadora", "Imprimir"), with separators between them or not.
    int toolBarWidth = 0;
    int toolBarHeight = 29;
    QColor toolBarColour;
    std::vector<ToolBarButton> tools;
    bool toolSeparators = false;
};

class PageFrame : public platform::Form {
    Q_OBJECT
public:
    QToolBar* ToolBar1 = nullptr;
    // The main menu's items, in order.
    std::vector<QAction*> MenuItems;
    // The tool-bar button named name (nullptr when there is none).
    QToolButton* tool(const QString& name) const { return tools_.button(name); }

protected:
    PageFrame(const QString& formName, const PageFrameLayout& layout);
    // What the page's "Imprimir" tool does; nothing unless the page prints.
    virtual void printReport() {}

private:
    ToolBar tools_;
};

// The support calculators' frame ("Funções de Apoio"): the page frame with the items "Módulo
// Suporte" (MduloSuporte1) and "Bibliografia" (Bibliografia1) on the main menu.
class SupportCalculatorFrame : public PageFrame {
    Q_OBJECT
public:
    QAction* MduloSuporte1;
    QAction* Bibliografia1;

protected:
    // layout's menu is replaced by the two items.
    SupportCalculatorFrame(const QString& formName, PageFrameLayout layout);
};
