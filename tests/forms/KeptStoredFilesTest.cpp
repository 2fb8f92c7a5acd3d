// Stored work as users keep it: every kind's file kept under tests/data/stored, saved by an
// earlier version of the program, opens through its form's "Abrir", every control shows what
// the file's expectations say, and the work counts as saved.
#include "common/StoredWorkController.h"
#include "platform/Form.h"
#include "tests/support/FormTest.h"
#include "tests/support/KeptFiles.h"
#include "tests/support/WorkForms.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

using namespace testing_support;

namespace {

class KeptStoredFiles : public WithStartupForms, public ::testing::WithParamInterface<WorkForm> {};

QString readText(const QString& fileName)
{
    QFile file(fileName);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << fileName.toStdString();
    return QString::fromUtf8(file.readAll());
}

TEST_P(KeptStoredFiles, OpensShowingWhatItMust)
{
    const WorkForm& work = GetParam();
    const QString kept = keptFile(keptFilesFolder(), work.name);
    ASSERT_FALSE(kept.isEmpty()) << "no kept file of " << work.name;
    QString error;
    const ShownValues expected = parseValues(readText(keptValuesFile(keptFilesFolder(), work.name)), &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    ASSERT_FALSE(expected.empty());

    // Opened from a copy: nothing the form does can touch the kept file.
    QTemporaryDir dir;
    const QString copy = dir.filePath(QFileInfo(kept).fileName());
    ASSERT_TRUE(QFile::copy(kept, copy));
    whileFormOpen(work, [&](platform::Form& f) {
        host.nextOpenFileName(copy);
        QAbstractButton* open = openButton(f);
        ASSERT_NE(open, nullptr);
        open->click();
        drainEvents();
        ASSERT_TRUE(host.allTexts().isEmpty()) << host.allTexts().join(u'|').toStdString();

        const ShownValues shown = storedValuesShown(f, work);
        for (const auto& [name, value] : expected) {
            const auto it = shown.find(name);
            if (it == shown.end())
                ADD_FAILURE() << name.toStdString() << ": no such control";
            else
                EXPECT_EQ(it->second.toStdString(), value.toStdString()) << name.toStdString();
        }
        // Just opened, the work is saved: "Gravar" is off and closing asks nothing.
        EXPECT_FALSE(storedWorkOf(f).unsaved());
        if (QAbstractButton* save = saveButton(f))
            EXPECT_FALSE(save->isEnabled());
        EXPECT_EQ(storedWorkOf(f).fileName(), copy);
    });
    EXPECT_TRUE(host.questions.isEmpty()) << host.questions.join(u'|').toStdString();
}

// The folder holds the files of the forms' kinds only, a stored file and its expectations each.
TEST(KeptStoredFilesFolder, HoldsTwoFilesOfEveryKindAndNothingElse)
{
    QStringList expected;
    for (const WorkForm& w : workForms())
        expected << QString::fromLatin1(w.name) + QStringLiteral(".txt")
                 << QFileInfo(keptFile(keptFilesFolder(), w.name)).fileName();
    QStringList found = QDir(keptFilesFolder()).entryList(QDir::Files);
    expected.sort();
    found.sort();
    EXPECT_EQ(found.join(u' ').toStdString(), expected.join(u' ').toStdString());
}

std::string nameOf(const ::testing::TestParamInfo<WorkForm>& info)
{
    return info.param.name;
}

INSTANTIATE_TEST_SUITE_P(Every, KeptStoredFiles, ::testing::ValuesIn(workForms()), nameOf);

} // namespace
