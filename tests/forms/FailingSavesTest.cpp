// A "Gravar" that fails, as root meets it too: the folder is a path under a regular file, or the
// disk fails partway through the file. The file already there stays byte for byte, no temporary
// file is left, the user is told, and the work stays unsaved: "Gravar" on, closing asks again.
#include "common/StoredWork.h"
#include "common/StoredWorkController.h"
#include "platform/Form.h"
#include "tests/support/FormTest.h"
#include "tests/support/KeptFiles.h"
#include "tests/support/WorkForms.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

#include <optional>

using namespace testing_support;

namespace {

// A save file on a disk with room for limit bytes: a write that does not fit takes what fits
// (as the system's write does on a full disk) and the next one fails; or, failAtOnce, the write
// that does not fit fails whole.
class FullDiskSaveFile : public QSaveFile {
public:
    FullDiskSaveFile(const QString& name, qint64 limit, bool failAtOnce)
        : QSaveFile(name), room_(limit), failAtOnce_(failAtOnce)
    {
    }

protected:
    qint64 writeData(const char* data, qint64 length) override
    {
        if (room_ == 0 || (failAtOnce_ && length > room_)) {
            setErrorString(QStringLiteral("No space left on device"));
            return -1;
        }
        const qint64 written = QSaveFile::writeData(data, std::min(length, room_));
        room_ -= std::max<qint64>(written, 0);
        return written;
    }

private:
    qint64 room_;
    bool failAtOnce_;
};

// Puts a save file of its own in place of the plain one while it lives.
class SaveFileInPlace {
public:
    explicit SaveFileInPlace(StoredWork::SaveFileMaker maker) : former_(StoredWork::setSaveFile(std::move(maker))) {}
    ~SaveFileInPlace() { StoredWork::setSaveFile(std::move(former_)); }

private:
    StoredWork::SaveFileMaker former_;
};

QByteArray bytesOf(const QString& fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeBytes(const QString& fileName, const QByteArray& bytes)
{
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Every file under folder, by its path inside it.
QStringList filesUnder(const QString& folder)
{
    QStringList files;
    for (QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
        files << QDir(folder).relativeFilePath(it.next());
    files.sort();
    return files;
}

class FailingSaves : public WithStartupForms {};

TEST_F(FailingSaves, LeaveTheOldFileWholeTellTheUserAndKeepTheWorkUnsaved)
{
    const QByteArray previous = QByteArrayLiteral("Quintor: o trabalho gravado antes\n");
    const struct {
        const char* failure;
        bool underAFile;   // the target's folder is a regular file
        qint64 room = -1;  // else the disk's room for the new file
        bool failAtOnce = false;
    } failures[] = {
        {"a folder that is a file", true},
        {"a disk that fails after 100 bytes", false, 100, true},
        {"a disk that fills up after 100 bytes", false, 100, false},
        {"a disk with no room at all", false, 0, false},
    };
    // A method form, a data sheet, the photo annex and a tool.
    for (const char* kind : {"EvolutivoValorTotal", "FichaLoteAmostra", "AnexoFotografico", "LivroCaixa"}) {
        for (const auto& failure : failures) {
            SCOPED_TRACE(std::string(kind) + ", " + failure.failure);
            QTemporaryDir dir;
            const QString type = QFileInfo(keptFile(keptFilesFolder(), kind)).suffix();
            const QString work = dir.filePath(QStringLiteral("trabalho.") + type);
            // The file there already: the one in the way of the folder, or the one the save replaces.
            const QString old = failure.underAFile ? dir.filePath(QStringLiteral("pasta")) : work;
            const QString target = failure.underAFile ? old + QStringLiteral("/trabalho.") + type : work;
            writeBytes(old, previous);
            std::optional<SaveFileInPlace> fullDisk;
            if (!failure.underAFile)
                fullDisk.emplace([&](const QString& name) {
                    return std::make_unique<FullDiskSaveFile>(name, failure.room, failure.failAtOnce);
                });

            Filling filling(dir);
            QStringList filesBefore;
            whileFormOpen(workForm(kind), [&](platform::Form& f) {
                workForm(kind).fill(f, filling);
                drainEvents();
                StoredWorkController& stored = storedWorkOf(f);
                ASSERT_TRUE(stored.unsaved());
                filesBefore = filesUnder(dir.path());
                host.errors.clear();
                host.nextSaveFileName(target);
                QAbstractButton* save = saveButton(f);
                ASSERT_TRUE(save && save->isEnabled());
                save->click();
                drainEvents();

                // Told, with the file's name and the system's reason.
                ASSERT_EQ(host.errors.size(), 1);
                const QString told = host.errors[0];
                const QString heading =
                    QStringLiteral("Não foi possível gravar o arquivo:\r%1\r").arg(QFileInfo(target).absoluteFilePath());
                EXPECT_TRUE(told.startsWith(heading)) << told.toStdString();
                const QString reason = told.mid(heading.size());
                if (failure.underAFile)
                    EXPECT_FALSE(reason.isEmpty());
                else
                    EXPECT_EQ(reason, QStringLiteral("No space left on device"));
                // Still unsaved: "Gravar" on, no file name taken.
                EXPECT_TRUE(stored.unsaved());
                EXPECT_TRUE(save->isEnabled());
                EXPECT_TRUE(stored.fileName().isEmpty());
                host.answerNext(false); // the question on closing: leave without saving
            });
            ASSERT_EQ(host.questions.size(), 1);
            host.questions.clear();
            EXPECT_EQ(bytesOf(old), previous);
            // Nothing left beside it: no temporary file, no new file.
            EXPECT_EQ(filesUnder(dir.path()), filesBefore);
        }
    }
}

} // namespace
