// The stored-work file: what is written comes back exactly, and a damaged file or a file of
// another kind is refused as a whole before any of it is used.
#include "common/StoredWork.h"
#include "platform/Errors.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const StoredWork::FileKind Kind{QStringLiteral("CMP"), QStringLiteral("Laudo Comparativo"), 3, {{2, 24}, {0, 24}}};

StoredWork::Record sample()
{
    StoredWork::Record r;
    r.fields << QStringLiteral("áàâãä éèêë íìîï óòôõö úùûü ç ÁÀÂÃÄ ÉÈÊË ÍÌÎÏ ÓÒÔÕÖ ÚÙÛÜ Ç ª º ° § ¹²³")
             << QString() << QStringLiteral("Primeira linha\nSegunda; com ponto e vírgula\r\nTerceira");
    r.tables << StoredWork::Table{{QStringLiteral("350000,00"), QStringLiteral("360,00")},
                                  {QStringLiteral("410000"), QString()}};
    r.tables << StoredWork::Table{{QStringLiteral("0,90"), QStringLiteral("1,10"), QStringLiteral("1,00")},
                                  {QStringLiteral("1"), QStringLiteral("Ação; São"), QString()}};
    return r;
}

QString errorOf(const std::function<void()>& body)
{
    try {
        body();
    } catch (const platform::UserError& e) {
        return e.text();
    }
    return QString();
}

QByteArray bytesOf(const QString& name)
{
    QFile f(name);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

void writeBytes(const QString& name, const QByteArray& bytes)
{
    QFile f(name);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

class StoredWorkTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.filePath(QString::fromLatin1(name)); }
};

TEST_F(StoredWorkTest, EveryFieldAndCellComesBackAsWritten)
{
    const QString name = path("laudo.CMP");
    StoredWork::write(Kind, name, sample());
    const StoredWork::Record back = StoredWork::read(Kind, name);
    EXPECT_EQ(back.fields, sample().fields);
    EXPECT_EQ(back.tables, sample().tables);

    const QByteArray bytes = bytesOf(name);
    EXPECT_TRUE(bytes.startsWith("Quintor CMP 1\n"));
    EXPECT_TRUE(bytes.endsWith('\n'));
    EXPECT_FALSE(bytes.contains("Segunda")) << "fields are stored enciphered";
}

TEST_F(StoredWorkTest, ADamagedFileIsRefusedWhole)
{
    const QString good = path("bom.CMP");
    StoredWork::write(Kind, good, sample());
    const QByteArray bytes = bytesOf(good);
    const QList<QByteArray> lines = bytes.split('\n');

    struct Damage {
        const char* what;
        QByteArray content;
    };
    QByteArray nonHex = bytes;
    nonHex.replace(lines[1].left(6), lines[1].left(4) + "ZZ");
    QByteArray oddHex = bytes;
    oddHex.replace(lines[1] + '\n', lines[1].chopped(1) + '\n');
    QByteArray extraLine = bytes + "00FF\n";
    QByteArray wrongColumns = bytes;
    wrongColumns.replace("\n2 2\n", "\n2 3\n");
    QByteArray badVersion = bytes;
    badVersion.replace("Quintor CMP 1", "Quintor CMP 2");
    const Damage damages[] = {
        {"empty file", QByteArray()},
        {"cut in the middle of a line", bytes.left(bytes.size() / 2)},
        {"cut after a line", bytes.left(bytes.indexOf('\n', bytes.size() / 2) + 1)},
        {"without the last line break", bytes.chopped(1)},
        {"a field that is not hexadecimal", nonHex},
        {"a field with half a pair", oddHex},
        {"a line more than the kind holds", extraLine},
        {"a table of another width", wrongColumns},
        {"a later version", badVersion},
        {"not a stored work at all", QByteArray("\xff\xd8\xff\xe0 JFIF picture\n")},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.what);
        const QString name = path("ruim.CMP");
        writeBytes(name, d.content);
        EXPECT_EQ(errorOf([&] { StoredWork::read(Kind, name); }), QStringLiteral("Arquivo inválido ou corrompido."));
    }
}

TEST_F(StoredWorkTest, AFileOfAnotherKindSaysSo)
{
    const QString name = path("fotos.FTG");
    const StoredWork::FileKind photos{QStringLiteral("FTG"), QStringLiteral("Anexo Fotográfico"), 1, {}};
    StoredWork::write(photos, name, StoredWork::Record{{QStringLiteral("Fachada")}, {}});
    EXPECT_EQ(errorOf([&] { StoredWork::read(Kind, name); }),
              QStringLiteral("Arquivo inválido ou corrompido.\rO arquivo escolhido não é do tipo .CMP."));
}

TEST_F(StoredWorkTest, ACharacterBeyondLatin1IsRefusedAndTheOldFileStays)
{
    const QString name = path("laudo.CMP");
    StoredWork::write(Kind, name, sample());
    const QByteArray before = bytesOf(name);

    StoredWork::Record euro = sample();
    euro.fields[2] = QStringLiteral("Valor em € por m²");
    const auto bad = StoredWork::findUnsavableCharacter(euro);
    ASSERT_TRUE(bad.has_value());
    EXPECT_EQ(bad->field, 2);
    EXPECT_EQ(bad->character, QChar(0x20AC));
    EXPECT_EQ(errorOf([&] { StoredWork::write(Kind, name, euro); }),
              QStringLiteral("O caractere \"€\" não pode ser gravado.\rTroque-o por outro e grave novamente."));
    EXPECT_EQ(bytesOf(name), before);
}

TEST_F(StoredWorkTest, ARecordThatDoesNotFitItsKindIsNotWritten)
{
    StoredWork::Record r = sample();
    r.tables[0][1] << QStringLiteral("a mais");
    EXPECT_FALSE(errorOf([&] { StoredWork::write(Kind, path("x.CMP"), r); }).isEmpty());
    EXPECT_FALSE(QFile::exists(path("x.CMP")));
}

} // namespace
