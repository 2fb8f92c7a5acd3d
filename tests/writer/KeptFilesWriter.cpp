// Writes the stored files kept under tests/data/stored: each kind's form opened from its menu,
// well filled through its controls, saved through its own "Gravar"; then opened again through
// "Abrir" in a fresh form, which must show what it showed when saved, and that is written beside
// the file as its expectations. Not a test: run it only to add the files of a new kind or of a
// new format version, into the folder named by QUINTOR_KEPT_FILES_OUT:
//
//     QUINTOR_KEPT_FILES_OUT=tests/data/stored build/debug/tests/kept_files_writer --gtest_filter='*Galpao*'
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

TEST_P(KeptFilesWriter, SavesAWellFilledForm)
{
    const WorkForm& work = GetParam();
    const QString folder = qEnvironmentVariable("QUINTOR_KEPT_FILES_OUT");
    ASSERT_FALSE(folder.isEmpty()) << "QUINTOR_KEPT_FILES_OUT names no folder";
    ASSERT_TRUE(QDir(folder).exists()) << folder.toStdString();
    ASSERT_TRUE(keptFile(folder, work.name).isEmpty()) << work.name << " is kept already";

    QTemporaryDir dir;
    Filling filling(dir, Filling::Style::WellFilled);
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
