/*
 * Builds the module menus. ModuleMenuFrame sets up the shared window, the caption clock and the
 * Procedimentos > Sair item. ModuleMenu then adds a Métodos menu, the method buttons, the exit
 * button and the title panel from one ModuleMenuLayout table. Each button and its optional menu
 * item call MethodClick with the button's name, which looks that name up in the openers map, so
 * the map and not the widgets decides what opens. FormShow later gives the focus to the button
 * named in the layout, which it finds by object name among the form's children.
 */
#include "app/ModuleMenu.h"

#include "platform/CaptionClock.h"
#include "platform/Controls.h"
#include "platform/Guard.h"
#include "platform/Icons.h"

#include <QAction>
#include <QFrame>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

using namespace platform;

namespace {

// Tooltip of the exit button; the method buttons take theirs from the layout table.
const char* const ExitHint = "Clique aqui para encerrar o programa";

// The picture of the complete involutive method: a tract cut into lots along a street.
QIcon involutiveIcon()
{
    // Drawn at run time into a 20 x 20 transparent pixmap: a green square with a dark outline, a
    // grey band across its middle and three short vertical lines above and below the band.
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(80, 40, 0), 1));
    p.setBrush(QColor(120, 180, 90));
    p.drawRect(QRectF(1.5, 1.5, 17, 17));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 150, 150));
    p.drawRect(QRectF(2, 8.5, 16, 3));
    p.setPen(QPen(QColor(80, 40, 0), 1));
    // Each line stops at the band's edges, 8.5 and 11.5, so the grey band stays unbroken.
    for (double x : {6.5, 10.5, 14.5}) {
        p.drawLine(QPointF(x, 2), QPointF(x, 8.5));
        p.drawLine(QPointF(x, 11.5), QPointF(x, 18));
    }
    p.end();
    return QIcon(pixmap);
}

// A silver Times New Roman label of the menu's panel.
Label* panelLabel(QWidget* panel, const QString& name, const QString& text, int px)
{
    // Every label starts at the panel's origin; the constructor moves it with place once its text
    // size is known.
    return label(panel, name, {0, 0}, text, Font::timesNewRoman(px), Colors::silver);
}

} // namespace

QString menuItemName(const QString& caption)
{
    // Keeps only ASCII letters and digits, so accented letters and spaces drop out: "Métodos"
    // gives "Mtodos1", "Sair" gives "Sair1", and an empty caption gives "1".
    QString name;
    for (QChar ch : caption)
        if (ch.isLetterOrNumber() && ch.unicode() < 128)
            name += ch;
    return name + u'1';
}

ModuleMenuFrame::ModuleMenuFrame(const QString& formName) : Form(formName)
{
    setCaption(QStringLiteral("Quintor 6.0 - Avaliação de Imóveis"));
    setBorderIcons(BorderIcons::SystemMenu);
    setColor(Colors::navy);
    QMenuBar* bar = mainMenu();
    bar->setObjectName(QStringLiteral("MainMenuPrincipal"));
    Procedimentos = menu(bar, QStringLiteral("Procedimentos1"), QStringLiteral("Procedimentos"));
    MenuSair = menuItem(Procedimentos, QStringLiteral("Sair1"), QStringLiteral("Sair"));
    // This menu item and ModuleMenu's exit button both end in BBtnSairClick.
    onTriggered(MenuSair, this, &ModuleMenuFrame::BBtnSairClick);
    setClientSize(801, 577);
    centreOnScreen();
    // The clock appends to this prefix; Timer1 points at the clock's timer rather than at a timer
    // of its own.
    Clock = new CaptionClock(this, QStringLiteral("Quintor 6.0 - Avaliação de Imóveis - "));
    Timer1 = Clock->timer();
}

void ModuleMenuFrame::BBtnSairClick()
{
    close();
}

ModuleMenu::ModuleMenu(const ModuleMenuLayout& layout, FormOpeners openers)
    : ModuleMenuFrame(QString::fromLatin1(layout.formName)), openers_(std::move(openers)),
      firstFocus_(QString::fromLatin1(layout.firstFocus))
{
    Metodos = menu(mainMenu(), QStringLiteral("Mtodos1"), QStringLiteral("Métodos"));
    QMenu* items = Metodos;
    // Items go either under a sub-menu of Métodos, named from its caption, or straight into
    // Métodos.
    if (layout.methodsSubMenu) {
        const QString caption = QString::fromUtf8(layout.methodsSubMenu);
        items = subMenu(Metodos, menuItemName(caption), caption);
    }
    // A default QSize is invalid, so a layout that leaves this as {} keeps the fixed 801 x 577
    // client, set again here.
    if (layout.sizeableOuterSize.isValid()) {
        setBorderIcons(BorderIcons::Standard);
        setSizeable(true);
        setOuterSize(layout.sizeableOuterSize.width(), layout.sizeableOuterSize.height());
    } else {
        setClientSize(801, 577);
    }
    // Centred again because the size may have changed since the frame centred the window.
    centreOnScreen();
    if (layout.fontColor.isValid())
        setColors(this, QColor(), layout.fontColor);

    // The buttons come first in the tab order, in table order, then "Sair".
    QWidget* c = client();
    for (const ModuleMenuButton& b : layout.buttons) {
        const QString name = QString::fromLatin1(b.name);
        // Every button needs exactly one opener entry; Q_ASSERT checks this only in debug builds.
        Q_ASSERT(openers_.count(name) == 1);
        QPushButton* button =
            bitButton(c, name, {b.left, b.top, b.width, 25}, QString::fromUtf8(b.caption),
                      Font::arial(b.fontPx).bold(), b.color, b.glyph == MenuGlyph::Ok ? Glyph::Ok : Glyph::None);
        if (b.glyph == MenuGlyph::Involutive)
            button->setIcon(involutiveIcon());
        setHint(button, QString::fromUtf8(b.hint));
        onSignal(button, &QPushButton::clicked, this, [this, name] { MethodClick(name); });
        // An empty std::function converts to false, so a missing form disables both the button and
        // its menu item.
        const bool opens = bool(openers_[name]);
        button->setEnabled(opens);
        methodButtons.push_back(button);
        if (b.menuItem) {
            const QString caption = QString::fromUtf8(b.menuItem);
            QAction* item = menuItem(items, menuItemName(caption), caption);
            onSignal(item, &QAction::triggered, this, [this, name] { MethodClick(name); });
            item->setEnabled(opens);
        }
    }
    const ModuleMenuExit& sair = layout.exit;
    exitButton = bitButton(c, QString::fromLatin1(sair.name), {sair.left, sair.top, sair.width, 25},
                           QStringLiteral("Sair"), Font::arial(12).bold(), Colors::red, Glyph::Close);
    setHint(exitButton, QString::fromUtf8(ExitHint));
    onClick(exitButton, this, &ModuleMenu::BBtnSairClick);

    Panel1 = panel(c, QStringLiteral("Panel1"), layout.panel, Colors::navy);
    Label2 = panelLabel(Panel1, QStringLiteral("Label2"), QString::fromUtf8(layout.heading), layout.headingPx);
    Label1 = panelLabel(Panel1, QStringLiteral("Label1"), QStringLiteral("Quintor 6.0"), 96);
    Label3 = panelLabel(Panel1, QStringLiteral("Label3"), QStringLiteral("Avaliação de Imóveis"), 37);
    // The heading and the title centred on the panel, the subtitle under the title's right half,
    // as on the entry screen.
    const int width = layout.panel.width();
    // Example: a 765-wide panel and a 400-wide heading give x = (765 - 400) / 2 = 182.
    Label2->place({(width - Label2->textSize().width()) / 2, layout.headingTop});
    Label1->place({(width - Label1->textSize().width()) / 2, 157});
    // Label1 must be placed first, because the subtitle's x is read from Label1's placed position.
    Label3->place({Label1->placed().x() + 144, 277});
}

void ModuleMenu::MethodClick(const QString& button)
{
    // An unknown name and an empty opener both do nothing.
    const auto it = openers_.find(button);
    if (it != openers_.end() && it->second)
        it->second();
}

void ModuleMenu::FormShow()
{
    // Looked up by object name at every showing; if no child button has that name, the focus stays
    // where it was.
    if (auto* first = findChild<QPushButton*>(firstFocus_))
        first->setFocus(Qt::OtherFocusReason);
}
