#include "tests/support/WindowFit.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QFrame>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionFrame>
#include <QToolBar>
#include <QToolButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QMovie>
#include <QPainter>
#include <QPicture>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>

#include <set>

namespace testing_support {

namespace {

// A pixel counts as ink from this opacity on: the faintest edge of a smoothed letter is no letter.
constexpr int InkAlpha = 1;

QString rectText(const QRect& r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// What names a control in a report: its name, or its class where it has none.
QString nameOf(const QWidget* w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// One of the program's controls, not a part Qt builds inside one (a combo's edit, a table's
// viewport, a calendar's buttons).
bool isControl(const QWidget* w, const QWidget* form)
{
    const QString name = w->objectName();
    if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
        return false;
    // Qt names its own parts "qt_..."; the views of scroll areas and the page stacks of page
    // controls hold the program's controls.
    for (const QWidget* p = w->parentWidget(); p && p != form; p = p->parentWidget()) {
        const QString part = p->objectName();
        if (part.startsWith(QLatin1String("qt_")) && part != QLatin1String("qt_scrollarea_viewport")
            && part != QLatin1String("qt_tabwidget_stackedwidget"))
            return false;
    }
    return true;
}

// The view of a scroll area: what lies on it is the area's content, reached by scrolling.
bool isView(const QWidget* w)
{
    auto* area = qobject_cast<const QAbstractScrollArea*>(w->parentWidget());
    return area && area->viewport() == w;
}

// A panel without a border: it has no edge that a frame could cut (what it holds is looked at
// on its own).
bool isFlatPanel(const QWidget* w)
{
    if (auto* frame = qobject_cast<const QFrame*>(w))
        return frame->metaObject() == &QFrame::staticMetaObject && frame->frameShape() == QFrame::NoFrame;
    return w->metaObject() == &QWidget::staticMetaObject;
}

// The first ancestor whose area the control reaches past, up to the window or the content of a
// scroll area that scrolls (whose controls must lie inside the content, not inside its view).
QString pastFrame(const QWidget* w, const QWidget* form)
{
    for (const QWidget* p = w->parentWidget(); p && !isView(p); p = p->parentWidget()) {
        const QRect r(w->mapTo(p, QPoint(0, 0)), w->size());
        if (!p->rect().contains(r))
            return QStringLiteral("reaches past %1 (%2 in %3)").arg(nameOf(p), rectText(r), rectText(p->rect()));
        if (p == form)
            break;
    }
    return QString();
}

// A scroll area's content beyond its view where no scroll bar reaches it.
QString unreachable(const QAbstractScrollArea* area, QSize content)
{
    const QSize view = area->viewport()->size();
    QStringList cut;
    if (content.width() > view.width() && area->horizontalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
        cut << QStringLiteral("%1 px on the right").arg(content.width() - view.width());
    if (content.height() > view.height() && area->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff)
        cut << QStringLiteral("%1 px below").arg(content.height() - view.height());
    return cut.join(QStringLiteral(", "));
}

QString unreachableContent(const QWidget* w)
{
    if (auto* table = qobject_cast<const QTableView*>(w)) {
        const QSize cells(table->horizontalHeader()->length(), table->verticalHeader()->length());
        const QString cut = unreachable(table, cells);
        return cut.isEmpty() ? cut : QStringLiteral("cells cut, ") + cut;
    }
    // A text box counts its scroll range in lines (a memo) or in pixels (a rich edit).
    auto* text = qobject_cast<const QAbstractScrollArea*>(w);
    if (!text || !(qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w)))
        return QString();
    const int below = text->verticalScrollBar()->maximum();
    if (below <= 0 || text->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff)
        return QString();
    return QStringLiteral("text cut, %1 %2 below").arg(below).arg(qobject_cast<const QPlainTextEdit*>(w)
                                                                        ? QStringLiteral("lines")
                                                                        : QStringLiteral("px"));
}

// Whether w paints its whole box, so that nothing beneath it shows.
bool opaque(const QWidget* w)
{
    if (auto* e = qobject_cast<const QLineEdit*>(w))
        return e->palette().color(QPalette::Base).alpha() == 255;
    if (qobject_cast<const QAbstractScrollArea*>(w) || qobject_cast<const QPushButton*>(w)
        || qobject_cast<const QToolButton*>(w) || qobject_cast<const QComboBox*>(w)
        || qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QToolBar*>(w))
        return true;
    return w->autoFillBackground() && w->palette().color(w->backgroundRole()).alpha() == 255;
}

// The sibling stacked above w that hides part of ink (in w's coordinates), if any.
const QWidget* coveringSibling(const QWidget* w, const QWidget* form, QRect ink)
{
    const QObjectList& siblings = w->parentWidget()->children();
    const QRect inParent = ink.translated(w->pos());
    for (qsizetype i = siblings.indexOf(w) + 1; i < siblings.size(); ++i) {
        auto* s = qobject_cast<const QWidget*>(siblings[i]);
        if (s && !s->isWindow() && s->isVisibleTo(form) && opaque(s) && s->geometry().intersects(inParent))
            return s;
    }
    return nullptr;
}

void collect(QWidget& form, std::set<QString>& seen, QStringList& faults)
{
    const QString where = form.objectName() + u'/';
    auto add = [&](const QWidget* w, const QString& what) {
        const QString line = where + nameOf(w) + QStringLiteral(": ") + what;
        if (seen.insert(line).second)
            faults << line;
    };
    for (QWidget* w : form.findChildren<QWidget*>()) {
        if (w->isWindow() || !w->isVisibleTo(&form) || !isControl(w, &form))
            continue;
        if (const QString past = pastFrame(w, &form); !past.isEmpty() && !isFlatPanel(w))
            add(w, past);
        if (const QString cut = unreachableContent(w); !cut.isEmpty())
            add(w, cut);
        QRect ink;
        QString text;
        if (auto* label = qobject_cast<const QLabel*>(w)) {
            ink = inkOf(*label);
            text = label->text();
            if (!ink.isEmpty() && !label->rect().contains(ink))
                add(w, QStringLiteral("letters cut, \"%1\" inks %2 in a box of %3x%4")
                           .arg(text, rectText(ink))
                           .arg(label->width())
                           .arg(label->height()));
        } else if (auto* edit = qobject_cast<const QLineEdit*>(w)) {
            QRect shown;
            ink = inkOf(*edit, &shown);
            text = edit->displayText().trimmed();
            // A text longer than its edit scrolls across; above and below nothing reaches it.
            if (!ink.isEmpty() && (ink.top() < shown.top() || ink.bottom() > shown.bottom()))
                add(w, QStringLiteral("letters cut, \"%1\" inks %2 in a line of %3").arg(text, rectText(ink),
                                                                                         rectText(shown)));
        }
        if (!ink.isEmpty())
            if (const QWidget* above = coveringSibling(w, &form, ink))
                add(w, QStringLiteral("letters covered by %1, \"%2\"").arg(nameOf(above), text));
    }
}

} // namespace

namespace {

// The ink of what painter painted on image (transparent before), less room on every side.
QRect inkIn(const QImage& image, int room)
{
    int left = image.width(), top = image.height(), right = -1, bottom = -1;
    for (int y = 0; y < image.height(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(line[x]) >= InkAlpha) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    if (right < 0)
        return QRect();
    return QRect(QPoint(left, top), QPoint(right, bottom)).translated(-room, -room);
}

} // namespace

QRect inkOf(const QLabel& label)
{
    if (label.text().isEmpty() || !label.pixmap().isNull() || label.movie() || !label.picture().isNull())
        return QRect();
    // Painted as QLabel paints plain text: the contents less the margin and the indent, the text
    // aligned in it; but unclipped, on room enough around the box for any letter to show.
    const QFontMetrics metrics(label.font());
    const int room = 2 * metrics.height() + 8;
    QRect contents = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
    int indent = label.indent();
    if (indent < 0 && label.frameWidth() > 0)
        indent = metrics.horizontalAdvance(u'x') / 2 - label.margin();
    const Qt::Alignment align = QStyle::visualAlignment(label.layoutDirection(), label.alignment());
    if (indent > 0) {
        if (align & Qt::AlignLeft)
            contents.setLeft(contents.left() + indent);
        if (align & Qt::AlignRight)
            contents.setRight(contents.right() - indent);
        if (align & Qt::AlignTop)
            contents.setTop(contents.top() + indent);
        if (align & Qt::AlignBottom)
            contents.setBottom(contents.bottom() - indent);
    }
    QImage image(label.size() + QSize(2 * room, 2 * room), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(label.font());
    painter.setPen(Qt::black);
    int flags = int(align) | Qt::TextDontClip;
    if (label.wordWrap())
        flags |= Qt::TextWordWrap;
    painter.drawText(contents.translated(room, room), flags, label.text());
    painter.end();
    return inkIn(image, room);
}

QRect inkOf(const QLineEdit& edit, QRect* shown)
{
    const QString text = edit.displayText();
    // Where QLineEdit lays out its one line: the contents less the text margins and its own
    // margins (2 pixels across, 1 down), the line as tall as the font, placed by the alignment.
    QStyleOptionFrame option;
    option.initFrom(&edit);
    option.lineWidth = edit.hasFrame() ? edit.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &edit) : 0;
    QRect r = edit.style()->subElementRect(QStyle::SE_LineEditContents, &option, &edit);
    r = r.marginsRemoved(edit.textMargins());
    if (shown)
        *shown = r;
    if (text.isEmpty())
        return QRect();
    const QFontMetrics metrics(edit.font());
    const int lineHeight = metrics.height();
    const Qt::Alignment align = QStyle::visualAlignment(edit.layoutDirection(), edit.alignment());
    int top = r.y() + (r.height() - lineHeight + 1) / 2;
    if (align & Qt::AlignTop)
        top = r.y() + 1;
    else if (align & Qt::AlignBottom)
        top = r.y() + r.height() - lineHeight - 1;
    const QRect line(r.x() + 2, top, r.width() - 4, lineHeight);
    const int room = 2 * lineHeight + 8;
    QImage image(edit.size() + QSize(2 * room, 2 * room), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setFont(edit.font());
    painter.setPen(Qt::black);
    const int advance = metrics.horizontalAdvance(text);
    int x = line.x();
    if (advance <= line.width()) {
        if (align & Qt::AlignRight)
            x = line.right() + 1 - advance;
        else if (align & Qt::AlignHCenter)
            x = line.x() + (line.width() - advance) / 2;
    }
    painter.drawText(QPoint(x, line.y() + metrics.ascent()) + QPoint(room, room), text);
    painter.end();
    return inkIn(image, room);
}

QStringList windowFitFaults(QWidget& form)
{
    std::set<QString> seen;
    QStringList faults;
    collect(form, seen, faults);
    return faults;
}

QStringList windowFitFaultsOnEveryPage(QWidget& form)
{
    std::set<QString> seen;
    QStringList faults;
    collect(form, seen, faults);
    for (QTabWidget* pages : form.findChildren<QTabWidget*>()) {
        if (!pages->isVisibleTo(&form))
            continue;
        const int front = pages->currentIndex();
        for (int i = 0; i < pages->count(); ++i) {
            if (i == front || !pages->isTabEnabled(i))
                continue;
            pages->setCurrentIndex(i);
            QApplication::processEvents();
            collect(form, seen, faults);
        }
        pages->setCurrentIndex(front);
        QApplication::processEvents();
    }
    return faults;
}

} // namespace testing_support
