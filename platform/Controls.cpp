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
#include <QHash>
#include <QLineEdit>
#include <QMovie>
#include <QPicture>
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
    const QPoint at = placed();
    QLabel::setText(text);
    if (autoSize_)
        fitTo(at);
}

void Label::setAutoSize(bool on)
{
    const QPoint at = placed();
    autoSize_ = on;
    if (on) {
        fitTo(at);
        return;
    }
    // From now on the form gives the box: it starts as the font's box of the text, where it was.
    const QSize text = textSize();
    setContentsMargins(QMargins());
    setGeometry(QRect(at, text));
}

void Label::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange && autoSize_)
        fitTo(placed());
}

void Label::place(QPoint at)
{
    const QMargins ink = contentsMargins();
    move(at - QPoint(ink.left(), ink.top()));
}

QPoint Label::placed() const
{
    const QMargins ink = contentsMargins();
    return pos() + QPoint(ink.left(), ink.top());
}

QSize Label::textSize() const
{
    return size().shrunkBy(contentsMargins());
}

QMargins inkBeyondBox(const QFont& font, const QString& text)
{
    const QFontMetrics metrics(font);
    const QStringList lines = text.split(u'\n');
    int advance = 0;
    for (const QString& line : lines)
        advance = std::max(advance, metrics.horizontalAdvance(line));
    QMargins beyond;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].trimmed().isEmpty())
            continue;
        // The rect covers every pixel the line inks, from its baseline at its start.
        const QRect ink = metrics.boundingRect(lines[i]);
        beyond.setLeft(std::max(beyond.left(), -ink.left()));
        beyond.setRight(std::max(beyond.right(), ink.left() + ink.width() - advance));
        if (i == 0)
            beyond.setTop(std::max(0, -(metrics.ascent() + ink.top())));
        if (i == lines.size() - 1)
            beyond.setBottom(std::max(0, ink.top() + ink.height() - metrics.descent()));
    }
    return beyond;
}

void Label::fitTo(QPoint at)
{
    // Measuring a text lays it out, the dearest part of a label: a text measured once in a font
    // and a label's settings keeps its ink and its size for the program's life.
    const bool plainText = textFormat() == Qt::PlainText
                           || (textFormat() == Qt::AutoText && !Qt::mightBeRichText(text()));
    const bool image = !pixmap().isNull() || movie() || !picture().isNull();
    if (image || !plainText || wordWrap()) {
        setContentsMargins(QMargins());
        setGeometry(QRect(at, sizeHint()));
        return;
    }
    static QHash<QString, QMargins> inks;
    static QHash<QString, QSize> sizes;
    const QString textKey = font().key() + u'\x1f' + text();
    auto ink = inks.constFind(textKey);
    if (ink == inks.constEnd())
        ink = inks.insert(textKey, inkBeyondBox(font(), text()));
    setContentsMargins(*ink);
    const QString key = textKey + u'\x1f' + QString::number(static_cast<int>(alignment())) + u','
                        + QString::number(indent()) + u',' + QString::number(margin()) + u','
                        + QString::number(frameWidth());
    const QPoint topLeft = at - QPoint(ink->left(), ink->top());
    // A style sheet may pad a label: its size is measured afresh.
    if (testAttribute(Qt::WA_StyleSheet)) {
        setGeometry(QRect(topLeft, sizeHint()));
        return;
    }
    auto size = sizes.constFind(key);
    if (size == sizes.constEnd())
        size = sizes.insert(key, sizeHint());
    setGeometry(QRect(topLeft, *size));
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
    l->place(pos);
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

namespace {

// A combo told of a change of its font builds its pop-up list at once, to give the list the font.
// A combo being made has no list yet, and the list takes the combo's font when it is made: the
// combo is not told.
void setFontBeforeList(QComboBox* combo, const QFont& font)
{
    struct Unannounced : QObject {
        bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::FontChange; }
    } unannounced;
    combo->installEventFilter(&unannounced);
    combo->setFont(font);
    combo->removeEventFilter(&unannounced);
}

// What an editable combo completes typed text from is its dearest part to build, and most combos
// are never typed into: the combo starts with a placeholder in the completer's place, and gets the
// completion Qt gives an editable combo (typed text completed in place from the list, whatever its
// case) when it is first focused or typed into. A combo whose completion was changed or removed
// meanwhile keeps what it was given.
class DeferredCompletion : public QObject {
public:
    static DeferredCompletion& instance()
    {
        static DeferredCompletion* const one = new DeferredCompletion(qApp);
        return *one;
    }
    // Shared by every combo whose completion is still to come; never completes anything.
    QCompleter* placeholder() const { return placeholder_; }

    void defer(QComboBox* combo)
    {
        combo->lineEdit()->setCompleter(placeholder_);
        combo->installEventFilter(this);
        combo->lineEdit()->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type type = event->type();
        if (type != QEvent::FocusIn && type != QEvent::KeyPress && type != QEvent::InputMethod)
            return false;
        auto* combo = qobject_cast<QComboBox*>(watched);
        if (!combo)
            combo = qobject_cast<QComboBox*>(watched->parent());
        if (combo && combo->lineEdit())
            complete(combo);
        return false;
    }

private:
    explicit DeferredCompletion(QObject* parent) : QObject(parent), placeholder_(new QCompleter(this)) {}

    void complete(QComboBox* combo)
    {
        QLineEdit* line = combo->lineEdit();
        combo->removeEventFilter(this);
        line->removeEventFilter(this);
        if (line->completer() != placeholder_)
            return;
        auto* completer = new QCompleter(combo->model(), line);
        completer->setCaseSensitivity(Qt::CaseInsensitive);
        completer->setCompletionMode(QCompleter::InlineCompletion);
        completer->setCompletionColumn(combo->modelColumn());
        combo->setCompleter(completer);
    }

    QCompleter* placeholder_;
};

} // namespace

QComboBox* combo(QWidget* parent, const QString& name, QRect rect, const QStringList& items, ComboKind kind,
                 const QFont& font)
{
    auto* c = place(new QComboBox(parent), name, rect);
    if (!parent || parent->font() != font)
        setFontBeforeList(c, font);
    if (kind != ComboKind::ListOnly) {
        // The combo takes a line edit that brings a completer without building its default one
        // (nor, as making it editable would, its pop-up list).
        DeferredCompletion& deferred = DeferredCompletion::instance();
        auto* line = new QLineEdit(c);
        line->setCompleter(deferred.placeholder());
        c->setLineEdit(line);
        if (kind == ComboKind::Editable)
            deferred.defer(c);
        else
            line->setCompleter(nullptr);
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
