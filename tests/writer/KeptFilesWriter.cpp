// Writes the stored files kept under tests/data/stored: each kind's form opened from its menu,
// well filled through its controls, saved through its own "Gravar"; then opened again through
// "Abrir" in a fresh form, which must show what it showed when saved, and that is written beside
// the file as its expectations. Not a test: run it only to add the files of a new kind, or a new
// set (a new format version, a new way of filling), into the folder named by
// QUINTOR_KEPT_FILES_OUT:
//
//     QUINTOR_KEPT_FILES_OUT=tests/data/stored/decimais build/debug/tests/kept_files_writer --gtest_filter='*Galpao*'
//
// The kept files come in sets (tests/support/KeptFiles.h), each in its folder: the first right
// under tests/data/stored, with whole numbers in its numeric inputs; "decimais", with typed
// decimals and every case of the special businesses. Into a set's folder the forms are filled
// as that set was (a new kind gets its file in every set); into any other folder, as the newest
// set. A new set is a folder of its own, named in keptSets() and written whole.
//
// Files already kept are never written again: a new version must open them as they are.
#include "common/StoredWorkController.h"
#include "platform/Form.h"
#include "tests/support/FormSnapshot.h"
#include "tests/support/FormTest.h"
#include "tests/support/KeptFiles.h"
#include "tests/support/WorkForms.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace testing_support;

namespace {

class KeptFilesWriter : public WithStartupForms, public ::testing::WithParamInterface<WorkForm> {};

// How the forms are filled for folder: as the set kept there was, else as the newest set.
Filling::Style filledAs(const QString& folder)
{
    for (const KeptSet& set : keptSets())
        if (QFileInfo(keptSetFolder(set)).canonicalFilePath() == QFileInfo(folder).canonicalFilePath())
            return set.filled;
    return keptSets().back().filled;
}

TEST_P(KeptFilesWriter, SavesAWellFilledForm)
{
    const WorkForm& work = GetParam();
    const QString folder = qEnvironmentVariable("QUINTOR_KEPT_FILES_OUT");
    ASSERT_FALSE(folder.isEmpty()) << "QUINTOR_KEPT_FILES_OUT names no folder";
    ASSERT_TRUE(QDir(folder).exists()) << folder.toStdString();
    ASSERT_TRUE(keptFile(folder, work.name).isEmpty()) << work.name << " is kept already";

    QTemporaryDir dir;
    Filling filling(dir, filledAs(folder));
    QString saved;
    ShownValues before;
    StoredWork::Record record;
    whileFormOpen(work, [&](platform::Form& f) {
        work.fill(f, filling);
        drainEvents();
        ASSERT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
        host.messages.clear();
        host.nextSaveFileName(QDir(folder).filePath(QString::fromLatin1(work.name)));
        QAbstractButton* save = saveButton(f);
        ASSERT_TRUE(save && save->isEnabled());
        save->click();
        drainEvents();
        ASSERT_TRUE(host.allTexts().isEmpty()) << host.allTexts().join(u'|').toStdString();
        saved = storedWorkOf(f).fileName();
        record = storedWorkOf(f).record();
        // The pages show some of it only once they are shown again (the opinion's factor).
        before = storedValuesShown(f, work, false);
    });
    ASSERT_FALSE(saved.isEmpty());

    whileFormOpen(work, [&](platform::Form& f) {
        host.nextOpenFileName(saved);
        openButton(f)->click();
        drainEvents();
        ASSERT_TRUE(host.allTexts().isEmpty()) << host.allTexts().join(u'|').toStdString();
        EXPECT_EQ(storedWorkOf(f).record().fields, record.fields);
        EXPECT_EQ(storedWorkOf(f).record().tables, record.tables);
        const QStringList changed = differences(before, storedValuesShown(f, work, false));
        ASSERT_TRUE(changed.isEmpty()) << changed.join(u'\n').toStdString();
        const ShownValues after = storedValuesShown(f, work);
        QFile values(keptValuesFile(folder, work.name));
        ASSERT_TRUE(values.open(QIODevice::WriteOnly));
        values.write(valuesText(after, QStringLiteral("%1: what each control of its form shows once the file is "
                                                      "opened through \"Abrir\".\nWritten by kept_files_writer.")
                                           .arg(QFileInfo(saved).fileName()))
                         .toUtf8());
    });
    EXPECT_TRUE(host.questions.isEmpty()) << host.questions.join(u'|').toStdString();
}

std::string nameOf(const ::testing::TestParamInfo<WorkForm>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Every, KeptFilesWriter, ::testing::ValuesIn(workForms()), nameOf);

} // namespace
