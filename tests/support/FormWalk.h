// A walk over every window the program opens: the main window's menus and buttons, every form
// they lead to, and every form each of those leads to in turn, once per form name. Used by the
// tests that hold for every window (no inert control, every control within its frame).
#pragma once
#include "tests/support/ScriptedHost.h"

#include <QStringList>

#include <functional>
#include <set>

class QDialog;
class QWidget;

namespace testing_support {

// A host that walks every form shown to it, once per form name: it notes each inert item and
// button, then triggers every item and presses every button, which opens the forms they lead to.
// Questions are answered "Não", file choosers cancelled.
class FormWalker : public ScriptedHost {
public:
    std::set<QString> walked;
    QStringList inert;
    // Runs on each form walked, once it is on screen and before its items and buttons are used,
    // and again after they were used, when the form is still on screen.
    std::function<void(QWidget& form)> visit;

    int showModal(QDialog& dialog) override;
    bool askYesNo(const QString& text) override;
    void walk(QWidget& form);
};

// Walks every window: the main window, the forms created at start-up, and what only a complete
// calculation reaches (the involutive result pages, the comparisons' print dialogs), made for
// the walk. The start-up forms must exist (CreateStartupForms); walker is the host meanwhile.
void walkEveryWindow(FormWalker& walker);

} // namespace testing_support
