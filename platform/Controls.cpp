#include "platform/Controls.h"

#include "platform/Icons.h"
#include "platform/KeyFilters.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>

namespace platform {

Font::Font(const QString& family, int px)
{
    font_.setFamily(family);
    font_.setStyleHint(family == QLatin1String("Times New Roman") ? QFont::Serif
                       : family == QLatin1String("Courier New")  ? QFont::Monospace
                                                                  : QFont::SansSerif);
    font_.setPixelSize(px);
}

Label::Label(QWidget* parent) : QLabel(parent) {}

void Label::setText(const QString& text)
{
    QLabel::setText(text);
    if (autoSize_)
        resize(sizeHint());
}

void Label::setAutoSize(bool on)
{
    autoSize_ = on;
    if (on)
        resize(sizeHint());
}

void setColors(QWidget* control, const QColor& background, const QColor& text)
{
    // Each kind of control paints its face with its own palette role; only that role is set,
    // so children keep their own (a button on a navy panel stays a button).
    QPalette::ColorRole face = QPalette::Window;
    QPalette::ColorRole ink = QPalette::WindowText;
    auto* combo = qobject_cast<QComboBox*>(control);
    if (qobject_cast<QLineEdit*>(control) || qobject_cast<QAbstractScrollArea*>(control)
        || qobject_cast<QAbstractSpinBox*>(control) || (combo && combo->isEditable())) {
        face = QPalette::Base;
        ink = QPalette::Text;
    } else if (qobject_cast<QAbstractButton*>(control) || combo) {
        face = QPalette::Button;
        ink = QPalette::ButtonText;
    }
    QPalette p = control->palette();
    if (background.isValid()) {
        p.setColor(face, background);
        if (face == QPalette::Window)
            control->setAutoFillBackground(true);
    }
    if (text.isValid()) {
        p.setColor(ink, text);
        if (ink == QPalette::Text)
            p.setColor(QPalette::WindowText, text);
    }
    control->setPalette(p);
}

void setHint(QWidget* control, const QString& hint)
{
    control->setToolTip(hint);
}

void setTabStop(QWidget* control, bool on)
{
    control->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
}

namespace {

template <class W>
W* place(W* w, const QString& name, QRect rect)
{
    w->setObjectName(name);
    w->setGeometry(rect);
    w->show();
    return w;
}

} // namespace

Label* label(QWidget* parent, const QString& name, QPoint pos, const QString& text, const QFont& font,
             const QColor& color, const QColor& background)
{
    auto* l = new Label(parent);
    l->setObjectName(name);
    l->setFont(font);
    l->move(pos);
    setColors(l, background, color);
    if (!background.isValid())
        l->setAutoFillBackground(false);
    l->setText(text);
    l->show();
    return l;
}

QLineEdit* edit(QWidget* parent, const QString& name, QRect rect, const QFont& font)
{
    auto* e = place(new QLineEdit(parent), name, rect);
    // Where the parent's font is the one wanted, the edit inherits it (long forms build faster).
    if (!parent || parent->font() != font)
        e->setFont(font);
    return e;
}

QString qtInputMask(const QString& originalMask)
{
    const QStringList parts = originalMask.split(u';');
    QString body = parts.value(0);
    body.remove(u'!');
    QString converted;
    for (QChar ch : body) {
        if (ch == u'0')
            converted += u'9';
        else if (ch == u'9')
            converted += u'0';
        else
            converted += ch;
    }
    const QString blank = parts.size() >= 3 && !parts[2].isEmpty() ? parts[2].left(1) : QStringLiteral("_");
    return converted + u';' + blank;
}

QLineEdit* maskEdit(QWidget* parent, const QString& name, QRect rect, const QString& mask, const QFont& font)
{
    QLineEdit* e = edit(parent, name, rect, font);
    e->setInputMask(qtInputMask(mask));
    return e;
}

QPushButton* button(QWidget* parent, const QString& name, QRect rect, const QString& caption, const QFont& font,
                    const QColor& textColor)
{
    auto* b = place(new QPushButton(caption, parent), name, rect);
    b->setFont(font);
    b->setAutoDefault(false);
    b->setDefault(false);
    if (textColor.isValid())
        setColors(b, QColor(), textColor);
    installButtonEnterKey(b);
    return b;
}

QPushButton* bitButton(QWidget* parent, const QString& name, QRect rect, const QString& caption, const QFont& font,
                       const QColor& textColor, Glyph glyph)
{
    QPushButton* b = button(parent, name, rect, caption, font, textColor);
    switch (glyph) {
    case Glyph::Ok:
        b->setIcon(Icons::ok());
        break;
    case Glyph::Close:
        b->setIcon(Icons::close());
        break;
    case Glyph::None:
        break;
    }
    return b;
}

QComboBox* combo(QWidget* parent, const QString& name, QRect rect, const QStringList& items, ComboKind kind,
                 const QFont& font)
{
    auto* c = place(new QComboBox(parent), name, rect);
    // A combo's own font builds its pop-up list at once: where the parent's font is the one
    // wanted, the combo inherits it instead.
    if (!parent || parent->font() != font)
        c->setFont(font);
    if (kind == ComboKind::FreeText) {
        // A line edit that brings a completer spares the combo its default one, the dearest part
        // of an editable combo. One placeholder, owned by the application, serves every combo:
        // the line edit lends it only while the combo takes it on.
        static QCompleter* const placeholder = new QCompleter(qApp);
        auto* line = new QLineEdit(c);
        line->setCompleter(placeholder);
        c->setLineEdit(line);
        line->setCompleter(nullptr);
    } else {
        c->setEditable(kind == ComboKind::Editable);
    }
    c->setInsertPolicy(QComboBox::NoInsert);
    c->addItems(items);
    c->setCurrentIndex(-1);
    if (c->isEditable())
        c->setEditText(QString());
    c->setMaxVisibleItems(8);
    return c;
}

QRadioButton* radio(QWidget* parent, const QString& name, QRect rect, const QString& caption, const QFont& font)
{
    auto* r = place(new QRadioButton(caption, parent), name, rect);
    r->setFont(font);
    return r;
}

QCheckBox* checkBox(QWidget* parent, const QString& name, QRect rect, const QString& caption, const QFont& font)
{
    auto* c = place(new QCheckBox(caption, parent), name, rect);
    c->setFont(font);
    return c;
}

QFrame* panel(QWidget* parent, const QString& name, QRect rect, const QColor& color, Bevel bevel)
{
    auto* p = place(new QFrame(parent), name, rect);
    switch (bevel) {
    case Bevel::None:
        p->setFrameStyle(QFrame::NoFrame);
        break;
    case Bevel::Raised:
        p->setFrameStyle(QFrame::Panel | QFrame::Raised);
        break;
    case Bevel::Lowered:
        p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        break;
    case Bevel::Single:
        p->setFrameStyle(QFrame::Box | QFrame::Plain);
        break;
    }
    if (color.isValid())
        setColors(p, color);
    return p;
}

QGroupBox* groupBox(QWidget* parent, const QString& name, QRect rect, const QString& caption, const QFont& font)
{
    auto* g = place(new QGroupBox(caption, parent), name, rect);
    g->setFont(font);
    return g;
}

QPlainTextEdit* memo(QWidget* parent, const QString& name, QRect rect, const QFont& font)
{
    auto* m = place(new QPlainTextEdit(parent), name, rect);
    m->setFont(font);
    m->setTabChangesFocus(true);
    return m;
}

QTextEdit* richEdit(QWidget* parent, const QString& name, QRect rect, const QFont& font)
{
    auto* r = place(new QTextEdit(parent), name, rect);
    r->setFont(font);
    r->setAcceptRichText(false);
    r->setTabChangesFocus(true);
    return r;
}

QSpinBox* spinEdit(QWidget* parent, const QString& name, QRect rect, int minimum, int maximum, int value,
                   const QFont& font)
{
    auto* s = place(new QSpinBox(parent), name, rect);
    s->setFont(font);
    s->setRange(minimum, maximum);
    s->setValue(value);
    return s;
}

QProgressBar* progressBar(QWidget* parent, const QString& name, QRect rect)
{
    auto* p = place(new QProgressBar(parent), name, rect);
    p->setTextVisible(false);
    p->setValue(0);
    return p;
}

QListWidget* listBox(QWidget* parent, const QString& name, QRect rect, const QFont& font)
{
    auto* l = place(new QListWidget(parent), name, rect);
    l->setFont(font);
    return l;
}

QToolBar* toolBar(QWidget* parent, const QString& name, QRect rect, const QColor& color)
{
    auto* t = place(new QToolBar(parent), name, rect);
    t->setMovable(false);
    t->setFloatable(false);
    t->setIconSize(QSize(20, 20));
    setColors(t, color);
    // The style paints a tool bar's face in the button colour, not the window colour.
    if (color.isValid()) {
        QPalette p = t->palette();
        p.setColor(QPalette::Button, color);
        t->setPalette(p);
    }
    return t;
}

QToolButton* toolButton(QToolBar* bar, const QString& name, const QIcon& icon, const QString& hint)
{
    auto* b = new QToolButton(bar);
    b->setObjectName(name);
    b->setIcon(icon);
    b->setToolTip(hint);
    b->setAutoRaise(true);
    b->setFocusPolicy(Qt::NoFocus);
    bar->addWidget(b);
    return b;
}

void toolButtons(QToolBar* bar, std::initializer_list<ToolButtonRow> buttons)
{
    bool first = true;
    for (const ToolButtonRow& b : buttons) {
        if (!first)
            bar->addSeparator();
        first = false;
        *b.button = toolButton(bar, QString::fromLatin1(b.name), b.icon, QString::fromUtf8(b.hint));
    }
}

QMenu* menu(QMenuBar* bar, const QString& name, const QString& caption)
{
    QMenu* m = bar->addMenu(caption);
    m->setObjectName(name);
    m->menuAction()->setObjectName(name);
    return m;
}

QMenu* subMenu(QMenu* parent, const QString& name, const QString& caption)
{
    QMenu* m = parent->addMenu(caption);
    m->setObjectName(name);
    m->menuAction()->setObjectName(name);
    return m;
}

QAction* menuItem(QMenu* menu, const QString& name, const QString& caption)
{
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    return a;
}

QAction* menuItem(QMenuBar* bar, const QString& name, const QString& caption)
{
    QAction* a = bar->addAction(caption);
    a->setObjectName(name);
    return a;
}

} // namespace platform
