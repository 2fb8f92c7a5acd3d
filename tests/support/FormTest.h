// Helpers of the headless form tests: find a control by name, type into it, press it.
// Each fails the test with the control's name when the control is missing.
#pragma once
#include "tests/support/ScriptedHost.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

namespace testing_support {

// The child of root named name, of type T; fails the test when there is none.
template <class T>
T* find(QObject* root, const QString& name)
{
    T* child = root->findChild<T*>(name);
    EXPECT_NE(child, nullptr) << "no control " << name.toStdString() << " in " << root->objectName().toStdString();
    return child;
}

// Presses a button (it must be enabled and visible to its window).
void click(QObject* root, const QString& name);
// Gives the control the focus and types text into it key by key, accented letters included.
void type(QObject* root, const QString& name, const QString& text);
// Presses one key on the control that has the focus in window.
void press(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
// Text of an edit, a combo, a label, a button or a text box named name.
QString textOf(QObject* root, const QString& name);
// Chooses item text of a combo as the user does (fires its OnSelect).
void choose(QObject* root, const QString& name, const QString& text);
// Name of the control that has (or would have, in its window) the focus.
QString focusName(QWidget* window);
// Lets queued events and zero-time timers run.
void drainEvents();
// Saves the form's work with "Gravar" (TbSalvar), the file chooser answering file, and returns
// the file written: file itself, or file + "." + addedType where the program adds its type.
QString saveAs(ScriptedHost& host, QObject* form, const QString& file, const QString& addedType = QString());

// A fixture that installs a fresh scripted host for each test and checks its script was used.
class FormTest : public ::testing::Test {
protected:
    void TearDown() override;
    HostScope scope;
    ScriptedHost& host = scope.host();
};

// A form test with the program started: the start-up forms are created, as the program creates
// them, before the suite's first test and freed after its last.
class WithStartupForms : public FormTest {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
};

} // namespace testing_support
