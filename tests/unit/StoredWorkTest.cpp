// The stored-work file: what is written comes back exactly, and a damaged file or a file of
// another kind is refused as a whole before any of it is used.
#include "common/StoredWork.h"
#include "platform/Errors.h"
#include "tests/support/StoredWorkFiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using StoredWork::Field;

// A free line, a count and a note of three lines; prices and areas (N x 2), and a table as wide
// as the count with a text column; the second table is only there with the first.
const StoredWork::FileKind Kind{
    QStringLiteral("CMP"),
    QStringLiteral("Laudo Comparativo"),
    {Field::text(), Field::count(1, 10), Field::text(0, 3)},
    {{{Field::number(10), Field::number(10)}, 24}, {{Field::number(4), Field::text(12), Field::number(4)}, 24, true}},
    [](const StoredWork::Record& r) { return r.tables[0].size() == r.tables[1].size(); }};

// Fills every field and both tables of Kind with text that tests the round trip: letters and signs
// above ASCII, an empty count, a three-line note mixing "\n" and "\r\n", semicolons and empty
// cells. Each table has two rows, so Kind's own check of equal row counts passes.
StoredWork::Record sample()
{
    StoredWork::Record r;
    r.fields << QStringLiteral("áàâãä éèêë íìîï óòôõö úùûü ç ÁÀÂÃÄ ÉÈÊË ÍÌÎÏ ÓÒÔÕÖ ÚÙÛÜ Ç ª º ° § ¹²³")
             << QString() << QStringLiteral("Primeira linha\nSegunda; com ponto e vírgula\r\nTerceira");
    // The first table has two rows of two number cells, and the last cell is empty.
    r.tables << StoredWork::Table{{QStringLiteral("350000,00"), QStringLiteral("360,00")},
                                  {QStringLiteral("410000"), QString()}};
    // The second table has two rows of three cells with a text column in the middle; "Ação; São"
    // puts a semicolon inside a cell.
    r.tables << StoredWork::Table{{QStringLiteral("0,90"), QStringLiteral("1,10"), QStringLiteral("1,00")},
                                  {QStringLiteral("1"), QStringLiteral("Ação; São"), QString()}};
    return r;
}

// Runs body and returns the text of the Calc::UserError it throws, or an empty string when it
// throws nothing; any other exception passes on to the test.
QString errorOf(const std::function<void()>& body)
{
    try {
        body();
    } catch (const Calc::UserError& e) {
        return e.text();
    }
    return QString();
}

// Uses EXPECT, not ASSERT, because gtest allows ASSERT only in functions returning void; on
// failure the error is recorded and whatever was read, possibly nothing, is returned.
QByteArray bytesOf(const QString& name)
{
    QFile f(name);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
}

void writeBytes(const QString& name, const QByteArray& bytes)
{
    QFile f(name);
    // A failure here returns from writeBytes only; the calling test goes on and reads whatever the
    // file holds.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Each test gets its own temporary folder, removed with the fixture, so no test sees another's
// files.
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

    // The file opens with a header line naming the kind's code and a version, and it closes with a
    // line break.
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
    // lines[1] is the first line after the header; its fifth and sixth characters become "ZZ".
    nonHex.replace(lines[1].left(6), lines[1].left(4) + "ZZ");
    QByteArray oddHex = bytes;
    // Dropping the last character of that line leaves an odd number of hex digits.
    oddHex.replace(lines[1] + '\n', lines[1].chopped(1) + '\n');
    QByteArray extraLine = bytes + "00FF\n";
    QByteArray wrongColumns = bytes;
    // This damage assumes the file holds a "2 2" line for the first table, two rows by two
    // columns, and claims a third column.
    wrongColumns.replace("\n2 2\n", "\n2 3\n");
    QByteArray badVersion = bytes;
    badVersion.replace("Quintor CMP 1", "Quintor CMP 2");
    // Two cuts are checked, one mid-line and one at a line end past the middle, so a short file is
    // refused even when it still ends in a line break.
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
    // A kind with one text field, no tables and no check of its own, used only to write a file
    // whose header names FTG.
    const StoredWork::FileKind photos{QStringLiteral("FTG"), QStringLiteral("Anexo Fotográfico"), {Field::text()}, {}, {}};
    StoredWork::write(photos, name, StoredWork::Record{{QStringLiteral("Fachada")}, {}});
    // The "\r" in the expected message is the line break of message text; the second line names
    // the expected kind's code.
    EXPECT_EQ(errorOf([&] { StoredWork::read(Kind, name); }),
              QStringLiteral("Arquivo inválido ou corrompido.\rO arquivo escolhido não é do tipo .CMP."));
}

TEST_F(StoredWorkTest, ACharacterTheFileWouldNotGiveBackIsRefusedAndTheOldFileStays)
{
    const QString name = path("laudo.CMP");
    StoredWork::write(Kind, name, sample());
    const QByteArray before = bytesOf(name);

    // Refused here are characters beyond Latin-1 (€, and an emoji that is named whole though it
    // takes two UTF-16 units), ÿ, and C0, DEL and C1 control characters. A control character's
    // message gives its code instead of showing it.
    const struct {
        QString text;
        QString named;
    } cases[] = {
        {QStringLiteral("Valor em € por m²"), QStringLiteral("O caractere \"€\" não pode ser gravado.\rTroque-o por outro e grave novamente.")},
        {QStringLiteral("Rua 😀"), QStringLiteral("O caractere \"😀\" não pode ser gravado.\rTroque-o por outro e grave novamente.")},
        {QStringLiteral("y ou ÿ"), QStringLiteral("O caractere \"ÿ\" não pode ser gravado.\rTroque-o por outro e grave novamente.")},
        {QStringLiteral("a") + QChar(0) + QStringLiteral("b"),
         QStringLiteral("O texto contém um caractere de controle (U+0000), que não pode ser gravado.\rRetire-o e grave novamente.")},
        {QStringLiteral("sino\a"),
         QStringLiteral("O texto contém um caractere de controle (U+0007), que não pode ser gravado.\rRetire-o e grave novamente.")},
        {QStringLiteral("del") + QChar(0x7F), QStringLiteral("O texto contém um caractere de controle (U+007F), que não pode ser gravado.\rRetire-o e grave novamente.")},
        {QStringLiteral("próxima") + QChar(0x85) + QStringLiteral("linha"),
         QStringLiteral("O texto contém um caractere de controle (U+0085), que não pode ser gravado.\rRetire-o e grave novamente.")},
    };
    // Each character goes once into the note field and once into a table cell. findUnsavable must
    // name the character and its place, and write must throw the same message.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        StoredWork::Record inField = sample();
        inField.fields[2] = c.text;
        auto bad = StoredWork::findUnsavable(Kind, inField);
        ASSERT_TRUE(bad.has_value());
        EXPECT_EQ(bad->place.field, 2);
        EXPECT_EQ(bad->message, c.named);
        // Write refuses with exactly the message findUnsavable gives.
        EXPECT_EQ(errorOf([&] { StoredWork::write(Kind, name, inField); }), c.named);

        StoredWork::Record inCell = sample();
        // Row 1, column 1 of the second table is its text column; a field index of -1 marks a
        // place inside a table.
        inCell.tables[1][1][1] = c.text;
        bad = StoredWork::findUnsavable(Kind, inCell);
        ASSERT_TRUE(bad.has_value());
        EXPECT_EQ(bad->place.field, -1);
        EXPECT_EQ(bad->place.table, 1);
        EXPECT_EQ(bad->place.row, 1);
        EXPECT_EQ(bad->place.column, 1);
    }
    // Fourteen refused writes to this name leave its bytes untouched, so the check comes before
    // the old content is touched.
    EXPECT_EQ(bytesOf(name), before);

    // Tab and line breaks are text.
    StoredWork::Record breaks = sample();
    // To findUnsavable, a tab, "\r\n" and a lone "\n" are not control characters.
    breaks.fields[2] = QStringLiteral("a\tb\r\nc\nd");
    EXPECT_FALSE(StoredWork::findUnsavable(Kind, breaks).has_value());
}

TEST(StoredWorkField, EachKindTakesWhatItsControlShowsAndNothingElse)
{
    // As the lists show, a text limit of 0 means no limit, and a lone "\r" counts as a line break
    // but a tab does not. Numbers use a decimal comma and may carry an exponent, but not nan, inf,
    // a point or an overflow. A typed number takes no sign, exponent or space. A date needs its
    // year but may leave day and month blank. A count refuses leading zeros and signs. Items must
    // match exactly. A computed value accepts points only in groups of three.
    const struct {
        const char* kind;
        Field field;
        QStringList taken;
        QStringList refused;
    } kinds[] = {
        {"text of 5 characters, one line, no \":\"", Field::text(5, 1, QStringLiteral(":")),
         {QString(), QStringLiteral("Ação!"), QStringLiteral("a\tb")},
         {QStringLiteral("Açãozinha"), QStringLiteral("a\nb"), QStringLiteral("a\rb"), QStringLiteral("a:b")}},
        {"text of two lines", Field::text(0, 2),
         {QStringLiteral("uma\nduas"), QStringLiteral("uma\r\nduas"), QString(300, u'x')},
         {QStringLiteral("1\n2\n3"), QStringLiteral("1\r2\r3"), QStringLiteral("1\n2\n3\n4\n5")}},
        {"number of 15", Field::number(15),
         {QString(), QStringLiteral("12"), QStringLiteral("12,5"), QStringLiteral(",5"), QStringLiteral("1,2,"),
          QStringLiteral("1E20"), QStringLiteral("-3,25"), QStringLiteral("1,5E-12")},
         {QStringLiteral("nan"), QStringLiteral("inf"), QStringLiteral("-inf"), QStringLiteral("NaN"), QStringLiteral("12x"),
          QStringLiteral("1.234"), QStringLiteral("1E400"), QString(16, u'9'), QStringLiteral("1 2")}},
        {"typed number of 6", Field::typedNumber(6),
         {QString(), QStringLiteral("12"), QStringLiteral("12,5"), QStringLiteral(",5"), QStringLiteral("1,2,"),
          QStringLiteral("999999")},
         {QStringLiteral("-5"), QStringLiteral("1E5"), QStringLiteral("1e5"), QStringLiteral(" 5"), QStringLiteral("5 "),
          QStringLiteral("1.234"), QStringLiteral("1234567"), QStringLiteral("nan")}},
        {"date", Field::date(),
         {QString(), QStringLiteral("14/12/2026"), QStringLiteral(" 5/ 3/2026"), QStringLiteral("  /  /2026")},
         {QStringLiteral("0"), QStringLiteral("07"), QStringLiteral(" 5"), QStringLiteral("0 /  /"), QStringLiteral("0//"),
          QStringLiteral("14/12/26"), QStringLiteral("14/12/202 "), QStringLiteral("  /  /    "),
          QStringLiteral("5/03/2026"), QStringLiteral("14-12-2026"), QStringLiteral("14/12/2026\n")}},
        {"count 5 to 24", Field::count(5, 24),
         {QString(), QStringLiteral("5"), QStringLiteral("24")},
         {QStringLiteral("4"), QStringLiteral("25"), QStringLiteral("05"), QStringLiteral("+5"), QStringLiteral(" 5"),
          QStringLiteral("5,0"), QStringLiteral("99999999999"), QStringLiteral("nan")}},
        {"item", Field::item({QStringLiteral("Acre"), QStringLiteral("Bahia")}),
         {QString(), QStringLiteral("Bahia")},
         {QStringLiteral("bahia"), QStringLiteral("Bahia "), QStringLiteral("Pará")}},
        {"computed", Field::computed(),
         {QString(), QStringLiteral("2,179"), QStringLiteral("1.234,56"), QStringLiteral("-1.234.567,00"),
          QStringLiteral("(12,00)"), QStringLiteral("1E-5"), QStringLiteral("3")},
         {QStringLiteral("nan"), QStringLiteral("inf"), QStringLiteral("-nan"), QStringLiteral("1.23"),
          QStringLiteral("(12,00"), QStringLiteral("12a"), QStringLiteral("1") + QString(400, u'0') + QStringLiteral(",0")}},
        {"pattern", Field::matching(QStringLiteral("[0-9 ]{2}/[0-9 ]{2}/[0-9 ]{4}")),
         {QString(), QStringLiteral("14/12/2026"), QStringLiteral("  /  /    ")},
         {QStringLiteral("14/12/26"), QStringLiteral("x14/12/2026"), QStringLiteral("14/12/2026\n")}},
        {"custom", Field::custom([](const QString& v) { return v == QStringLiteral("ok"); }),
         {QString(), QStringLiteral("ok")},
         {QStringLiteral("ko")}},
    };
    for (const auto& k : kinds) {
        SCOPED_TRACE(k.kind);
        for (const QString& value : k.taken)
            EXPECT_TRUE(k.field.accepts(value)) << value.toStdString();
        for (const QString& value : k.refused)
            EXPECT_FALSE(k.field.accepts(value)) << value.toStdString();
    }
}

TEST_F(StoredWorkTest, AListItemStoredBeforeItsSpellingWasCorrectedOpensCorrected)
{
    // A state list with the corrected item, one without it, and a free text; a table column of
    // the state list.
    const QStringList states{QStringLiteral("Sergipe"), QStringLiteral("Tocantins")};
    const StoredWork::FileKind kind{QStringLiteral("FSL"),
                                    QStringLiteral("Ficha"),
                                    {Field::item(states), Field::item({QStringLiteral("Sergipe")}), Field::text()},
                                    {{{Field::item(states)}, 4}},
                                    {}};
    StoredWork::Record former;
    former.fields << QStringLiteral("Tocatins") << QString() << QStringLiteral("Tocatins");
    former.tables << StoredWork::Table{{QStringLiteral("Tocatins")}, {QStringLiteral("Sergipe")}};
    const QString name = path("sala.FSL");
    // The unchecked writer puts values into the file that StoredWork::write would refuse, here an
    // item spelled as no list holds it.
    testing_support::writeUncheckedStoredWork(kind, name, former);

    const StoredWork::Record opened = StoredWork::read(kind, name);
    EXPECT_EQ(opened.fields, QStringList({QStringLiteral("Tocantins"), QString(), QStringLiteral("Tocatins")}))
        << "the item is corrected, the free text kept as typed";
    // The state-list column is corrected cell by cell, and "Sergipe", already right, stays.
    EXPECT_EQ(opened.tables[0], StoredWork::Table({{QStringLiteral("Tocantins")}, {QStringLiteral("Sergipe")}}));

    // A list that does not hold the corrected item refuses the former spelling as any other text.
    testing_support::writeUncheckedStoredWork(kind, name, testing_support::withField(former, 1, QStringLiteral("Tocatins")));
    // One refused value fails the whole read, even though the other fields would open.
    EXPECT_EQ(errorOf([&] { StoredWork::read(kind, name); }), QStringLiteral("Arquivo inválido ou corrompido."));
}

TEST_F(StoredWorkTest, AValueItsFieldRefusesIsNeitherWrittenNorOpened)
{
    const QString name = path("laudo.CMP");
    StoredWork::write(Kind, name, sample());
    const QByteArray before = bytesOf(name);

    StoredWork::Record fiveLines = testing_support::withField(sample(), 2, QStringLiteral("1\n2\n3\n4\n5"));
    StoredWork::Record letterInCell = sample();
    // A capital O stands for a zero in row 1, column 0 of the first table, which is a number
    // column.
    letterInCell.tables[0][1][0] = QStringLiteral("41O000");
    StoredWork::Record withoutSecondTable = sample();
    // Emptying the second table leaves it with fewer rows than the first, which only Kind's own
    // check refuses; its place stays at Place's defaults.
    withoutSecondTable.tables[1].clear();
    // ÿ and U+0000 share one enciphered byte, so field 0 holding either would not read back as
    // written. {-1, 0, 1, 0} is table 0, row 1, column 0.
    const struct {
        const char* what;
        StoredWork::Record record;
        StoredWork::Place place;
    } cases[] = {
        {"count out of range", testing_support::withField(sample(), 1, QStringLiteral("11")), {1}},
        {"five lines in a note of three", fiveLines, {2}},
        {"a letter in a number", letterInCell, {-1, 0, 1, 0}},
        {"the kind's own check", withoutSecondTable, {}},
        {"an enciphered ÿ", testing_support::withField(sample(), 0, QStringLiteral("aÿbÿcÿ")), {0}},
        {"an enciphered U+0000", testing_support::withField(sample(), 0, QString(QChar(0))), {0}},
    };
    // Every case is caught three ways: findUnsavable names its place, write throws and leaves the
    // old file as it was, and read refuses the same record when it is written without checks.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto bad = StoredWork::findUnsavable(Kind, c.record);
        ASSERT_TRUE(bad.has_value());
        EXPECT_EQ(bad->place.field, c.place.field);
        EXPECT_EQ(bad->place.table, c.place.table);
        EXPECT_EQ(bad->place.row, c.place.row);
        EXPECT_EQ(bad->place.column, c.place.column);
        EXPECT_FALSE(errorOf([&] { StoredWork::write(Kind, name, c.record); }).isEmpty());
        EXPECT_EQ(bytesOf(name), before);

        const QString damaged = path("ruim.CMP");
        // Written without the checks, the same record is refused whole on reading, with the
        // message a damaged file gets.
        testing_support::writeUncheckedStoredWork(Kind, damaged, c.record);
        EXPECT_EQ(errorOf([&] { StoredWork::read(Kind, damaged); }), QStringLiteral("Arquivo inválido ou corrompido."));
    }
}

TEST_F(StoredWorkTest, ARecordThatDoesNotFitItsKindIsNotWritten)
{
    StoredWork::Record r = sample();
    // An extra cell in a row of the two-column first table makes the record not fit Kind, so write
    // throws and no file appears at the new name.
    r.tables[0][1] << QStringLiteral("a mais");
    EXPECT_FALSE(errorOf([&] { StoredWork::write(Kind, path("x.CMP"), r); }).isEmpty());
    EXPECT_FALSE(QFile::exists(path("x.CMP")));
}

} // namespace
