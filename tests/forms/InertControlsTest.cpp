// No menu item or button of any form sits there doing nothing: each opens or runs something, or
// is disabled. One test walks every form the program can reach; another checks the items once
// found inert, each against the twin whose action it now shares.
#include "app/UnitPrincipal.h"
#include "app/UEntrada.h"
#include "app/UnitPrincipalBFR.h"
#include "common/UImpressaoComparativo.h"
#include "common/UImpressaoComparativoR.h"
#include "common/UImpressaoComparativoRpt.h"
#include "common/UImpressaoComparativopt.h"
#include "cost/UCusto1R.h"
#include "involutive/UResInvCom.h"
#include "involutive/UResInvSim.h"
#include "tests/support/FormTest.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QToolButton>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>

using namespace testing_support;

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

// A host that walks every form shown to it, once per form name: it notes each inert item and
// button, then triggers every item and presses every button, which opens the forms they lead to.
// Questions are answered "Não", file choosers cancelled.
class WalkingHost : public ScriptedHost {
public:
    std::set<QString> walked;
    QStringList inert;

    int showModal(QDialog& dialog) override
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
    bool askYesNo(const QString& text) override
    {
        questions << text;
        return false;
    }

    void walk(QWidget& form)
    {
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
            if (!(qobject_cast<QPushButton*>(b) || qobject_cast<QToolButton*>(b)) || b->isCheckable()
                || !b->isEnabled() || insideQt(b, &form))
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
    }
};

class InertControlsTest : public WithStartupForms {};

TEST_F(InertControlsTest, EveryItemAndButtonOfEveryFormDoesSomethingOrIsDisabled)
{
    WalkingHost host;
    platform::setHost(&host);
    // The entry screen's two buttons are the start-up's own tests (its progress run is long).
    host.walked.insert(FormEntrada->objectName());
    host.walked.insert(FormPrincipal->objectName());
    FormPrincipal->showNonModal();
    drainEvents();
    host.walk(*FormPrincipal);
    FormPrincipal->hide();
    // What only a complete calculation reaches: the start-up result pages, walked empty, the
    // involutive result pages and the comparisons' print dialogs, made for each use.
    QList<QPointer<QDialog>> startupForms;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QDialog*>(w))
            startupForms << d;
    for (const QPointer<QDialog>& d : startupForms)
        if (d)
            host.showModal(*d);
    {
        TFormResInvSim simplified;
        TFormResInvCom complete;
        TFormImpComparativo fullReport;
        TFormImpComparativoR ruralFullReport;
        TFormImpComparativopt opinion;
        TFormImpComparativoRpt ruralOpinion;
        for (QDialog* d : std::initializer_list<QDialog*>{&simplified, &complete, &fullReport, &ruralFullReport,
                                                          &opinion, &ruralOpinion})
            host.showModal(*d);
    }
    platform::setHost(nullptr);

    EXPECT_EQ(host.inert.join(u'\n').toStdString(), "");
    // The walk reaches the deepest forms: a print dialog behind a result page, a data sheet's
    // own, a tool's worked example, a how-to guide from a result page.
    for (const char* deep : {"FormImpComparativoRpt", "FormImpIvc", "FormImpBGlebaV", "FormGradiente", "FormBenfR",
                             "FormCusto1R", "FormCalendario", "FormUTComparativoR"})
        EXPECT_TRUE(host.walked.count(QString::fromLatin1(deep))) << deep;
}

// The items once found doing nothing: each opens now what its twin opens (the button of the same
// caption), or, with no sound action of its own, is disabled.
TEST_F(InertControlsTest, OnceInertItemsOpenWhatTheirTwinsOpenOrAreDisabled)
{
    HostScope scope;
    ScriptedHost& host = scope.host();
    host.allowUnscriptedModals();
    const struct {
        std::function<QWidget*()> form;
        const char* item;
        const char* twin; // nullptr: disabled
        const char* opens;
    } rows[] = {
        // The rural improvements menu's "Métodos" > "Custo de Edificações": the rural
        // building-cost form, as its button.
        {[] { return FormPrincipalBFR; }, "CustodeEdificaes1", "BBtnCusto1R", "FormBenfR"},
        // The rural improvements list's "Funções de Apoio": no support calculator belongs to a
        // list of improvements, and the urban list has no such item.
        {[] { return FormCusto1R; }, "FunesdeApoio1", nullptr, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.item);
        std::unique_ptr<TFormCusto1R> list;
        QWidget* form = row.form();
        if (!form) {
            list = std::make_unique<TFormCusto1R>();
            form = list.get();
        }
        form->show();
        auto* item = find<QAction>(form, QString::fromLatin1(row.item));
        ASSERT_NE(item, nullptr);
        if (!row.twin) {
            EXPECT_FALSE(item->isEnabled());
            form->hide();
            continue;
        }
        host.modalForms.clear();
        item->trigger();
        click(form, QString::fromLatin1(row.twin));
        EXPECT_EQ(host.modalForms, (QStringList{QString::fromLatin1(row.opens), QString::fromLatin1(row.opens)}));
        form->hide();
    }
}

} // namespace
