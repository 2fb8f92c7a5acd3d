// Stored work as users keep it: every kind's file of every set kept under tests/data/stored,
// saved by an earlier version of the program, opens through its form's "Abrir", every control
// shows what the file's expectations say, and the work counts as saved.
#include "common/StoredWorkController.h"
#include "platform/Form.h"
#include "tests/support/FormTest.h"
#include "tests/support/KeptFiles.h"
#include "tests/support/WorkForms.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <tuple>

using namespace testing_support;

namespace {

using SetAndKind = std::tuple<KeptSet, WorkForm>;

class KeptStoredFiles : public WithStartupForms, public ::testing::WithParamInterface<SetAndKind> {};

QString readText(const QString& fileName)
{
    QFile file(fileName);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << fileName.toStdString();
    return QString::fromUtf8(file.readAll());
}

TEST_P(KeptStoredFiles, OpensShowingWhatItMust)
{
    // By name, not by structured binding: the lambda below captures the kind, and clang 14
    // does not let a lambda capture a structured binding.
    const KeptSet& set = std::get<KeptSet>(GetParam());
    const WorkForm& work = std::get<WorkForm>(GetParam());
    const QString folder = keptSetFolder(set);
    const QString kept = keptFile(folder, work.name);
    ASSERT_FALSE(kept.isEmpty()) << "no kept file of " << work.name << " in " << folder.toStdString();
    QString error;
    const ShownValues expected = parseValues(readText(keptValuesFile(folder, work.name)), &error);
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

// Each set's folder holds the files of the forms' kinds only, a stored file and its expectations
// each; the first set's folder holds the other sets' folders besides.
TEST(KeptStoredFilesFolder, HoldsTwoFilesOfEveryKindAndNothingElse)
{
    QStringList sets;
    for (const KeptSet& set : keptSets()) {
        SCOPED_TRACE(set.subfolder);
        const QString folder = keptSetFolder(set);
        QStringList expected;
        for (const WorkForm& w : workForms())
            expected << QString::fromLatin1(w.name) + QStringLiteral(".txt")
                     << QFileInfo(keptFile(folder, w.name)).fileName();
        QStringList found = QDir(folder).entryList(QDir::Files);
        expected.sort();
        found.sort();
        EXPECT_EQ(found.join(u' ').toStdString(), expected.join(u' ').toStdString());
        if (*set.subfolder)
            sets << QString::fromLatin1(set.subfolder);
    }
    sets.sort();
    EXPECT_EQ(QDir(keptFilesFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot).join(u' ').toStdString(),
              sets.join(u' ').toStdString());
}

// The first set's cases by the kind alone ("ValorLocativo"), the others' after the set's name
// ("Decimais_ValorLocativo").
std::string nameOf(const ::testing::TestParamInfo<SetAndKind>& info)
{
    const auto& [set, work] = info.param;
    return *set.name ? std::string(set.name) + '_' + work.name : std::string(work.name);
}

INSTANTIATE_TEST_SUITE_P(Every, KeptStoredFiles,
                         ::testing::Combine(::testing::ValuesIn(keptSets()), ::testing::ValuesIn(workForms())),
                         nameOf);

} // namespace
