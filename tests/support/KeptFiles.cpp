/*
 * Locates the kept stored files and their expectation files, and reads what an opened form shows
 * of its stored work. keptSets lists the sets, and keptSetFolder, keptFile and keptValuesFile turn
 * a set and a kind into paths. whileFormOpen opens a kind's form through the scripted host's modal
 * hook, and storedValuesShown is meant to be called from its body while the form and its pages are
 * on screen.
 */
#include "tests/support/KeptFiles.h"

#include "platform/Form.h"
#include "platform/Host.h"
#include "tests/support/FormSnapshot.h"
#include "tests/support/FormTest.h"
#include "tests/support/WorkForms.h"

#include <QApplication>
#include <QDir>

#include <gtest/gtest.h>

namespace testing_support {

QString keptFilesFolder()
{
    // The path is whatever string literal the macro QUINTOR_KEPT_FILES expands to; QStringLiteral
    // needs a literal there.
    return QStringLiteral(QUINTOR_KEPT_FILES);
}

const std::vector<KeptSet>& keptSets()
{
    // The first set's empty subfolder makes its folder the kept folder itself, and its empty name
    // makes PrintTo print "first set".
    static const std::vector<KeptSet> sets{{"", "", Filling::Style::WellFilled},
                                           {"Decimais", "decimais", Filling::Style::WithDecimals}};
    return sets;
}

QString keptSetFolder(const KeptSet& set)
{
    return QDir(keptFilesFolder()).filePath(QString::fromLatin1(set.subfolder));
}

QString keptFile(const QString& folder, const char* kind)
{
    // Matches "<kind>.*" and returns the first entry not ending in ".txt", so the expectations
    // file is never returned. When several stored files match, whichever entryList lists first is
    // chosen; with none, the result is empty.
    const QStringList found = QDir(folder).entryList({QString::fromLatin1(kind) + QStringLiteral(".*")}, QDir::Files);
    for (const QString& name : found)
        if (!name.endsWith(QLatin1String(".txt")))
            return QDir(folder).filePath(name);
    return QString();
}

QString keptValuesFile(const QString& folder, const char* kind)
{
    return QDir(folder).filePath(QString::fromLatin1(kind) + QStringLiteral(".txt"));
}

ShownValues storedValuesShown(platform::Form& form, const WorkForm& work, bool withPages)
{
    // Computed cells and the kind's workedOut controls are removed because the form works them out
    // anew.
    ShownValues values = skipComputed(shownValues(&form, work.pictures));
    for (const QString& name : work.workedOut)
        values.erase(name);
    // What the form's pages show of its stored work: each a start-up window, found by its name.
    for (const QString& qualified : withPages ? work.onPages : QStringList()) {
        // A name like "P.a.b" gives page "P" and control "a.b": section(u'.', 1) keeps everything
        // after the first dot.
        const QString page = qualified.section(u'.', 0, 0);
        const QString control = qualified.section(u'.', 1);
        QWidget* shown = nullptr;
        // When several top-level windows carry the page's name, the last one found wins; findChild
        // searches the window's whole subtree.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == page)
                shown = w->findChild<QWidget*>(control);
        // A missing page or control records a failure and stores an empty value, so the later
        // comparison also shows it.
        const std::optional<QString> value = shown ? shownValue(shown) : std::nullopt;
        EXPECT_TRUE(value) << "no " << qualified.toStdString();
        values[qualified] = value.value_or(QString());
    }
    return values;
}

void whileFormOpen(const WorkForm& work, const std::function<void(platform::Form&)>& body)
{
    bool shown = false;
    // The hook is installed before work.open() because the form is shown modally and body must run
    // while it is up; shown records whether the hook ever ran.
    dynamic_cast<ScriptedHost&>(platform::host()).onModal<platform::Form>([&](platform::Form& f) {
        shown = true;
        drainEvents(); // its activation
        body(f);
    });
    work.open();
    EXPECT_TRUE(shown) << work.name;
}

} // namespace testing_support
