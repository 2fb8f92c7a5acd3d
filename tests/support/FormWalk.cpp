#include "tests/support/FormWalk.h"

#include "app/Startup.h"
#include "app/UEntrada.h"
#include "app/UnitPrincipal.h"
#include "comparison/UImpressaoComparativo.h"
#include "comparison/UImpressaoComparativoR.h"
#include "comparison/UImpressaoComparativoRpt.h"
#include "comparison/UImpressaoComparativopt.h"
#include "involutive/UResInvCom.h"
#include "involutive/UResInvSim.h"
#include "platform/Host.h"
#include "tests/support/FormTest.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QDialog>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>

#include <algorithm>

namespace testing_support {

namespace {

// QObject::receivers is protected; a pointer to it named through a subclass reaches it on any
// object without a cast.
struct SignalPeek : QObject {
    static int receiversOf(const QObject* object, const char* signal)
    {
        auto count = &SignalPeek::receivers;
        return (object->*count)(signal);
    }
};

// A menu does something when it offers an item; an item when something beyond the menus and
// buttons that show it listens to it (each of those connects to it once).
bool actionDoesSomething(const QAction* a)
{
    if (const QMenu* menu = a->menu()) {
        const QList<QAction*> items = menu->actions();
        return std::any_of(items.begin(), items.end(),
                           [](const QAction* i) { return !i->isSeparator() && i->isVisible() && i->isEnabled(); });
    }
    int listeners = SignalPeek::receiversOf(a, SIGNAL(triggered(bool)));
    for (const QObject* shower : a->associatedObjects())
        if (qobject_cast<const QMenu*>(shower) || qobject_cast<const QToolButton*>(shower))
            --listeners;
    return listeners > 0 || SignalPeek::receiversOf(a, SIGNAL(toggled(bool))) > 0;
}

bool hasMenu(const QAbstractButton* b)
{
    const auto* tool = qobject_cast<const QToolButton*>(b);
    const auto* push = qobject_cast<const QPushButton*>(b);
    return (tool && tool->menu()) || (push && push->menu());
}

bool buttonDoesSomething(const QAbstractButton* b)
{
    if (hasMenu(b))
        return true;
    if (const auto* tool = qobject_cast<const QToolButton*>(b); tool && tool->defaultAction())
        return actionDoesSomething(tool->defaultAction());
    for (const char* signal : {SIGNAL(clicked(bool)), SIGNAL(pressed()), SIGNAL(released())})
        if (SignalPeek::receiversOf(b, signal) > 0)
            return true;
    return false;
}

// Part of a calendar: its month bar's buttons and menu are Qt's own.
bool insideQt(const QObject* o, const QObject* form)
{
    for (; o && o != form; o = o->parent())
        if (qobject_cast<const QCalendarWidget*>(o))
            return true;
    return false;
}

// On screen when its form is: nothing between it and the form is hidden, but for pages of a
// page control that are not the current one.
bool onScreen(const QWidget* w, const QWidget* form)
{
    for (const QWidget* p = w; p && p != form; p = p->parentWidget())
        if (p->isHidden() && !qobject_cast<const QStackedWidget*>(p->parentWidget()))
            return false;
    return true;
}

} // namespace

int FormWalker::showModal(QDialog& dialog)
{
    modalForms << dialog.objectName();
    dialog.setResult(0);
    if (walked.insert(dialog.objectName()).second) {
        dialog.show();
        QApplication::processEvents();
        walk(dialog);
    }
    if (dialog.isVisible())
        dialog.close();
    return dialog.result();
}

bool FormWalker::askYesNo(const QString& text)
{
    questions << text;
    return false;
}

void FormWalker::walk(QWidget& form)
{
    if (visit)
        visit(form);
    const QString where = form.objectName() + u' ';
    QList<QPointer<QAction>> items;
    for (QAction* a : form.findChildren<QAction*>()) {
        if (a->isSeparator() || a->text().isEmpty() || !a->isEnabled() || !a->isVisible() || insideQt(a, &form))
            continue;
        if (!actionDoesSomething(a))
            inert << where + a->objectName() + QStringLiteral(" \"") + a->text() + u'"';
        else if (!a->menu())
            items << a;
    }
    QList<QPointer<QAbstractButton>> buttons;
    for (QAbstractButton* b : form.findChildren<QAbstractButton*>()) {
        if (!(qobject_cast<QPushButton*>(b) || qobject_cast<QToolButton*>(b)) || b->isCheckable() || !b->isEnabled()
            || insideQt(b, &form))
            continue;
        if (!buttonDoesSomething(b)) {
            if (onScreen(b, &form))
                inert << where + b->objectName() + QStringLiteral(" \"") + b->text() + QStringLiteral("\" ")
                             + b->toolTip();
        } else if (!hasMenu(b)) {
            buttons << b; // a button's own menu would wait for a choice; its items are walked above
        }
    }
    // Pressing one may free or disable another (a form closing, a row removed).
    for (const QPointer<QAction>& a : items)
        if (a && a->isEnabled())
            a->trigger();
    for (const QPointer<QAbstractButton>& b : buttons)
        if (b && b->isEnabled())
            b->click();
    if (visit && form.isVisible()) {
        QApplication::processEvents();
        visit(form);
    }
}

void walkEveryWindow(FormWalker& walker)
{
    platform::setHost(&walker);
    // The entry screen's two buttons are the start-up's own tests (its progress run is long).
    walker.walked.insert(FormEntrada->objectName());
    walker.walked.insert(FormPrincipal->objectName());
    FormPrincipal->showNonModal();
    drainEvents();
    walker.walk(*FormPrincipal);
    FormPrincipal->hide();
    // What only a complete calculation reaches: the start-up result pages, walked empty, the
    // involutive result pages and the comparisons' print dialogs, made for each use.
    QList<QPointer<QDialog>> startupForms;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QDialog*>(w))
            startupForms << d;
    for (const QPointer<QDialog>& d : startupForms)
        if (d)
            walker.showModal(*d);
    {
        TFormResInvSim simplified;
        TFormResInvCom complete;
        TFormImpComparativo fullReport;
        TFormImpComparativoR ruralFullReport;
        TFormImpComparativopt opinion;
        TFormImpComparativoRpt ruralOpinion;
        for (QDialog* d : std::initializer_list<QDialog*>{&simplified, &complete, &fullReport, &ruralFullReport,
                                                          &opinion, &ruralOpinion})
            walker.showModal(*d);
    }
    platform::setHost(nullptr);
}

} // namespace testing_support
