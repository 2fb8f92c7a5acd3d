// The stored-work controller on a small form: what "unsaved" means and how "Gravar" follows it.
// The sequence of "Novo", "Abrir", "Gravar" and closing is walked on a tool in SupportToolTest
// and on every form of the program in StoredWorkFormsTest.
#include "common/StoredWorkController.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Guard.h"
#include "tests/support/FormTest.h"

#include <QLineEdit>
#include <QTemporaryDir>
#include <QToolButton>

using namespace testing_support;

namespace {

// Ten edits; showing writes a design value into the first, as a form's FormShow may.
class Sheet : public platform::Form {
public:
    Sheet() : Form(QStringLiteral("FormSheet"))
    {
        setClientSize(300, 400);
        save = new QToolButton(client());
        save->setObjectName(QStringLiteral("TbSalvar"));
        for (int i = 0; i < 10; ++i)
            edits.push_back(platform::edit(client(), QStringLiteral("Ed%1").arg(i + 1), {10, 30 + 25 * i, 100, 21}));
        stored = new StoredWorkController(*this, save,
                                          {[] { return kind(); },
                                           [this] {
                                               ++records;
                                               StoredWork::Record r;
                                               for (QLineEdit* e : edits)
                                                   r.fields << e->text();
                                               return r;
                                           },
                                           [this](const StoredWork::Record& r) {
                                               for (int i = 0; i < 10; ++i)
                                                   edits[i]->setText(r.fields[i]);
                                           },
                                           [this] {
                                               for (QLineEdit* e : edits)
                                                   e->clear();
                                           },
                                           {}});
        platform::onClick(save, stored, &StoredWorkController::Gravar);
    }
    static StoredWork::FileKind kind()
    {
        return {QStringLiteral("TST"), QStringLiteral("Teste"), std::vector(10, StoredWork::Field::text()), {}, {}};
    }
    void FormShow() override { edits[0]->setText(QStringLiteral("design")); }
    void FormClose() override { stored->closing(); }
    bool saveEnabled()
    {
        drainEvents();
        return save->isEnabled();
    }

    QToolButton* save;
    std::vector<QLineEdit*> edits;
    StoredWorkController* stored;
    int records = 0;
};

using StoredWorkControllerTest = FormTest;

TEST_F(StoredWorkControllerTest, UnsavedIsADifferenceFromTheRecordShownSavedOrOpened)
{
    QTemporaryDir dir;
    Sheet sheet;
    sheet.show();
    // What showing wrote is the form's start, not work.
    EXPECT_EQ(sheet.edits[0]->text(), QStringLiteral("design"));
    EXPECT_FALSE(sheet.stored->unsaved());
    EXPECT_FALSE(sheet.saveEnabled());

    // Typed, "Gravar" is on at once; typed back, it goes off once the events have run.
    type(&sheet, QStringLiteral("Ed2"), QStringLiteral("x"));
    EXPECT_TRUE(sheet.save->isEnabled());
    sheet.edits[1]->clear();
    EXPECT_FALSE(sheet.stored->unsaved());
    EXPECT_FALSE(sheet.saveEnabled());

    // Saved, then changed and changed back to what was saved: nothing to ask.
    sheet.edits[2]->setText(QStringLiteral("7"));
    host.nextSaveFileName(dir.filePath(QStringLiteral("um")));
    click(&sheet, QStringLiteral("TbSalvar"));
    EXPECT_EQ(sheet.stored->fileName(), dir.filePath(QStringLiteral("um.TST")));
    EXPECT_FALSE(sheet.saveEnabled());
    sheet.edits[2]->setText(QStringLiteral("8"));
    EXPECT_TRUE(sheet.saveEnabled());
    sheet.edits[2]->setText(QStringLiteral("7"));
    EXPECT_FALSE(sheet.saveEnabled());

    // "Novo": the reset is the new start; then a form that is not offering "Gravar" keeps it off.
    sheet.stored->Novo();
    EXPECT_TRUE(sheet.stored->fileName().isEmpty());
    sheet.stored->setSaveOffered(false);
    sheet.edits[3]->setText(QStringLiteral("9"));
    EXPECT_FALSE(sheet.saveEnabled());
    sheet.stored->setSaveOffered(true);
    EXPECT_TRUE(sheet.save->isEnabled());

    host.answerNext(false);
    sheet.close();
    EXPECT_EQ(host.questions, QStringList{StoredWork::SaveQuestion});
}

TEST_F(StoredWorkControllerTest, AHundredChangesAtOnceCostOneComparison)
{
    Sheet sheet;
    sheet.show();
    drainEvents();
    const int before = sheet.records;
    for (int round = 0; round < 10; ++round)
        for (QLineEdit* e : sheet.edits)
            e->setText(QStringLiteral("%1").arg(round));
    EXPECT_TRUE(sheet.saveEnabled());
    EXPECT_EQ(sheet.records - before, 1);
    host.answerNext(false);
    sheet.close();
}

} // namespace
