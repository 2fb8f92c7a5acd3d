// The support-tool frame: every tool's window and tool bar from its row, the tool-bar actions,
// the activation step once per opening, and the stored work of the tools
// that keep sheets.
#include "common/HowToUseForm.h"
#include "common/StoredWork.h"
#include "common/UCalendario.h"
#include "platform/Controls.h"
#include "platform/Guard.h"
#include "tests/support/FormTest.h"
#include "tools/SupportTool.h"
#include "tools/ToolControls.h"

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>

#include <memory>

using namespace platform;
using namespace testing_support;

namespace {

// Counts how often the base class calls its two hooks, so the tests can check that the activation
// step runs once per opening and that FormClose runs once per close.
class ProbeTool : public SupportTool {
public:
    explicit ProbeTool(const ToolFrame& frame) : SupportTool(frame) {}
    int activations = 0;
    int closes = 0;

protected:
    void ToolActivate() override { ++activations; }
    void FormClose() override { ++closes; }
};

class SupportToolTest : public FormTest {};

TEST_F(SupportToolTest, EveryToolBuildsItsWindowTitleAndToolBarFromItsRow)
{
    // The frame table holds 19 rows, and each one is checked. toolFrame(name) must return the very
    // row in the table, not an equal copy.
    EXPECT_EQ(toolFrames().size(), 19u);
    for (const ToolFrame& row : toolFrames()) {
        SCOPED_TRACE(row.formName);
        ProbeTool tool(row);
        tool.show();
        EXPECT_EQ(tool.objectName(), QString::fromLatin1(row.formName));
        EXPECT_EQ(tool.caption(), QString::fromUtf8(row.caption));
        // The window size is the row's outer size less 16 by 38. For example, an outer 800x600
        // gives a tool of 784x562.
        EXPECT_EQ(tool.size(), row.outerSize - QSize(16, 38));
        // Only rows with allBoxes set get a maximize button.
        EXPECT_EQ(bool(tool.windowFlags() & Qt::WindowMaximizeButtonHint), row.allBoxes);
        EXPECT_EQ(tool.toolBar()->objectName(), QString::fromLatin1(row.toolBarName));
        EXPECT_EQ(&toolFrame(row.formName), &row);

        // The buttons left to right, with their hints; gaps between them.
        int buttons = 0;
        // Only direct children of the tool bar are counted, so the total matches the row's button
        // list exactly.
        for (const QToolButton* b : tool.toolBar()->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly))
            buttons += b->objectName().startsWith(QLatin1String("qt_")) ? 0 : 1; // not Qt's own overflow button
        ASSERT_EQ(buttons, static_cast<int>(row.buttons.size()));
        // lastRight starts at -1 so the first button may sit at x 0. Each later button must start
        // strictly past x + width of the one before it.
        int lastRight = -1;
        for (const ToolBarButton& b : row.buttons) {
            QToolButton* button = tool.toolButton(b.role);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->objectName(), b.name);
            // A button shows the row's own hint when the row sets one, and the role's default hint
            // otherwise.
            EXPECT_EQ(button->toolTip(), b.hint.isEmpty() ? toolHint(b.role) : b.hint);
            EXPECT_GT(button->x(), lastRight); // a gap between neighbours
            lastRight = button->x() + button->width();
            // Gravar and Imprimir start disabled on every tool, and every other role starts
            // enabled.
            const bool disabledAtStart = b.role == ToolRole::Gravar || b.role == ToolRole::Imprimir;
            EXPECT_EQ(button->isEnabled(), !disabledAtStart) << b.name.toStdString();
        }
        // One action per button plus one separator between each pair. With 5 buttons that makes 9
        // actions.
        EXPECT_EQ(tool.toolBar()->actions().size(), 2 * static_cast<int>(row.buttons.size()) - 1);

        // With a title panel the body starts below both the tool bar and the title. Without one,
        // it starts right under the tool bar.
        if (row.titlePanel) {
            ASSERT_NE(tool.titlePanel(), nullptr);
            EXPECT_EQ(tool.titlePanel()->objectName(), QString::fromLatin1(row.titlePanel));
            const auto* title = tool.titlePanel()->findChild<QLabel*>();
            ASSERT_NE(title, nullptr);
            EXPECT_EQ(title->text(), QString::fromUtf8(row.title));
            EXPECT_EQ(tool.bodyTop(), SupportTool::ToolBarHeight + SupportTool::TitleHeight);
        } else {
            EXPECT_EQ(tool.titlePanel(), nullptr);
            EXPECT_EQ(tool.bodyTop(), SupportTool::ToolBarHeight);
        }
        // The tool scrolls whenever the row's scroll setting is anything but None.
        EXPECT_EQ(tool.isScrollable(), row.scroll != ToolScroll::None);
    }
}

TEST_F(SupportToolTest, ToolBarActionsAndTheActivationOncePerOpening)
{
    // Only gnome-calculator is startable on the host, so the calculator button's attempt shows up
    // in programsTried.
    host.setStartablePrograms({QStringLiteral("gnome-calculator")});
    ProbeTool tool(toolFrame("FormDepreciacao"));
    // The handler runs while the tool is shown modally. By then the activation hook has already
    // run once for this opening.
    host.onModal<ProbeTool>([&](ProbeTool& t) {
        EXPECT_EQ(t.activations, 1);
        click(&t, QStringLiteral("TbCalculadora"));
        EXPECT_EQ(host.programsTried, QStringList{QStringLiteral("gnome-calculator")});
        // Each handler is registered before the click that opens its window, so the calendar and
        // the guide close at once and control returns to the tool.
        host.onModal<TFormCalendario>([](TFormCalendario&) {});
        click(&t, QStringLiteral("TbCalendario"));
        host.onModal<HowToUseForm>([](HowToUseForm& guide) { EXPECT_EQ(guide.guide(), HowTo::Depreciacao); });
        click(&t, QStringLiteral("TbUtilizar"));
        host.message(QStringLiteral("Atenção"));
        EXPECT_EQ(t.activations, 1); // neither a window over it nor a message box reruns it
        // "TbSair" hides the tool, which ends showModal. FormClose is then counted once.
        click(&t, QStringLiteral("TbSair"));
        EXPECT_FALSE(t.isVisible());
    });
    tool.showModal();
    EXPECT_EQ(tool.closes, 1);
    // Any error reported during the opening fails the test, and the messages are shown joined by
    // "|".
    EXPECT_TRUE(host.errors.isEmpty()) << host.errors.join(u'|').toStdString();
    // A new opening runs it again.
    host.onModal<ProbeTool>([](ProbeTool& t) { EXPECT_EQ(t.activations, 2); });
    tool.showModal();
    EXPECT_EQ(tool.closes, 2);
}

TEST_F(SupportToolTest, AnEveryReturnToolRunsItsActivationAfterEachWindowOverIt)
{
    // A copy of the row, so setting EveryReturn leaves the shared table unchanged for the other
    // tests.
    ToolFrame row = toolFrame("FormDepreciacao");
    row.activation = ToolActivation::EveryReturn;
    ProbeTool tool(row);
    host.onModal<ProbeTool>([&](ProbeTool& t) {
        host.onModal<TFormCalendario>([](TFormCalendario&) {});
        click(&t, QStringLiteral("TbCalendario"));
        // Closing the calendar counts as a return under EveryReturn, so activations go from 1 to
        // 2. A message box does not count, so the count stays at 2.
        EXPECT_EQ(t.activations, 2);
        host.message(QStringLiteral("Atenção"));
        EXPECT_EQ(t.activations, 2);
    });
    tool.showModal();
}

TEST_F(SupportToolTest, TheStoringButtonsDoNothingWithoutStoredWork)
{
    // This tool keeps no stored work, so storedWork() is null.
    ProbeTool tool(toolFrame("FormPeticao1"));
    tool.show();
    EXPECT_EQ(tool.storedWork(), nullptr);
    EXPECT_FALSE(tool.toolButton(ToolRole::Gravar)->isEnabled());
    EXPECT_FALSE(tool.toolButton(ToolRole::Imprimir)->isEnabled());
    // Gravar is enabled by hand so its click reaches the handler. With no stored work, none of the
    // three buttons asks a question or opens a file dialog.
    tool.toolButton(ToolRole::Gravar)->setEnabled(true);
    for (const char* name : {"TbNovo", "TbAbrir", "TbSalvar"})
        click(&tool, QString::fromLatin1(name));
    EXPECT_TRUE(host.allTexts().isEmpty());
    EXPECT_TRUE(host.fileCaptions.isEmpty());
}

TEST_F(SupportToolTest, ControlsByRoleCarryTheirKeyRules)
{
    using namespace ToolControls;
    Form form(QStringLiteral("FormRoles"));
    form.setClientSize(400, 300);
    QWidget* c = form.client();
    // The fourth argument caps what typing enters. The seven characters set here by the program
    // are kept whole even though Ed1's cap is 6.
    QLineEdit* number = input(c, "Ed1", {10, 10, 80, 21}, 6, QStringLiteral("1416,00"));
    QLineEdit* angle = input(c, "Ed2", {10, 40, 80, 21}, 10, QString(), InputKind::SignedNumeric);
    QLineEdit* name = input(c, "Ed3", {10, 70, 80, 21}, 4, QString(), InputKind::Text);
    QComboBox* kind = choice(c, "CBox1", {10, 100, 120, 21}, {QStringLiteral("01"), QStringLiteral("02")});
    QLineEdit* out = result(c, "Ed4", {10, 130, 80, 21});
    QPushButton* calc = command(c, "BtnCalcular", {10, 160, 80, 25}, Command::Calcular);
    QPushButton* exit = command(c, "BtnSair", {100, 160, 80, 25}, Command::Sair, "Sair");
    form.show();

    EXPECT_EQ(number->text(), QStringLiteral("1416,00")); // the program's seven characters stand
    number->clear();
    // Numeric input turns "." into "," and drops the letter and the "-", then stops at 6
    // characters. So "1.5x-2345" becomes "1,5234".
    type(&form, QStringLiteral("Ed1"), QStringLiteral("1.5x-2345"));
    EXPECT_EQ(number->text(), QStringLiteral("1,5234"));
    press(&form, Qt::Key_Return);
    EXPECT_EQ(focusName(&form), QStringLiteral("Ed2"));
    // SignedNumeric keeps a "-", so "-30.5a" becomes "-30,5".
    type(&form, QStringLiteral("Ed2"), QStringLiteral("-30.5a"));
    EXPECT_EQ(angle->text(), QStringLiteral("-30,5"));
    // Ed3 ends with "Ação", its 4-character limit, and the typed newline moves the focus on to
    // CBox1.
    type(&form, QStringLiteral("Ed3"), QStringLiteral("Ação!\n"));
    EXPECT_EQ(name->text(), QStringLiteral("Ação"));
    EXPECT_EQ(focusName(&form), QStringLiteral("CBox1"));
    type(&form, QStringLiteral("CBox1"), QStringLiteral("0"));
    // Typing "0" selects neither "01" nor "02", so the index stays -1.
    EXPECT_EQ(kind->currentIndex(), -1);
    EXPECT_TRUE(out->isReadOnly());
    // The result field is read-only and is skipped by Tab.
    EXPECT_FALSE(out->focusPolicy() & Qt::TabFocus);
    EXPECT_EQ(calc->text(), QStringLiteral("Calcular"));
    // Command::Calcular supplies both the caption and the default hint. The last argument of
    // BtnSair replaces that hint with "Sair".
    EXPECT_EQ(calc->toolTip(), QStringLiteral("Clique aqui para calcular"));
    EXPECT_EQ(exit->toolTip(), QStringLiteral("Sair"));

    // The empty check: no characters at all; blanks are a text that reading refuses.
    name->setText(QStringLiteral(" "));
    number->clear();
    // The blank in Ed3 counts as filled, while Ed1 is empty. So the check fails, reports
    // requiredMessage and puts the focus on Ed1.
    EXPECT_FALSE(guard([&] { requireFilled({name, number, angle}); }));
    EXPECT_EQ(host.errors.last(), requiredMessage());
    EXPECT_EQ(focusName(&form), QStringLiteral("Ed1"));
    number->setText(QStringLiteral("2,5"));
    // Each field's comma-decimal text is read in list order: "2,5" gives 2.5 and "-30,5" gives
    // -30.5.
    EXPECT_EQ(read({number, angle}), (std::vector<double>{2.5, -30.5}));
}

// A tool that keeps one field as its stored work, on the hydraulics' frame.
class SheetTool : public SupportTool {
public:
    // keepWork gets the file kind, a capture of the sheet as a record, a restore from a record, a
    // clear, the widget for a place, and the question asked before unsaved work is dropped.
    SheetTool() : SupportTool(toolFrame("FormHidraulica"))
    {
        // Placed 10 pixels below bodyTop, so the field sits clear of the tool bar.
        field = ToolControls::input(client(), "Ed1", {10, bodyTop() + 10, 80, 21}, 10);
        keepWork({[] { return kind(); }, [this] { return StoredWork::Record{{field->text()}, {}}; },
                  [this](const StoredWork::Record& r) { field->setText(r.fields.value(0)); }, [this] { field->clear(); },
                  [this](const StoredWork::Place&) -> QWidget* { return field; },
                  QStringLiteral("Deseja gravar esta ficha?")});
    }
    static StoredWork::FileKind kind()
    {
        // Built afresh on each call. The test reads the stored file back with this same kind.
        return {QStringLiteral("HDR"), QStringLiteral("Hidráulica"), {StoredWork::Field::number(10)}, {}, {}};
    }
    // Hands the close to the stored work, which asks the tool's question when the sheet is
    // unsaved.
    void FormClose() override { storedWork()->closing(); }
    // "Gravar" as the user sees it, once the events of a change have run.
    bool gravarEnabled()
    {
        // Runs pending events first, so the change handlers have updated Gravar before it is read.
        drainEvents();
        return toolButton(ToolRole::Gravar)->isEnabled();
    }

    QLineEdit* field;
};

TEST_F(SupportToolTest, StoredWorkAsksTheToolsQuestionBeforeDroppingUnsavedWork)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("ficha.HDR"));
    const QString question = QStringLiteral("Deseja gravar esta ficha?");
    SheetTool tool;
    tool.show();
    // A fresh sheet is not unsaved, and Gravar starts disabled.
    EXPECT_FALSE(tool.storedWork()->unsaved());
    EXPECT_FALSE(tool.gravarEnabled());

    tool.field->setText(QStringLiteral("5"));
    EXPECT_TRUE(tool.gravarEnabled());
    // "Novo", "Sim", then the file name cancelled: the sheet stays as it is.
    host.answerNext(true);
    host.nextSaveFileName(QString());
    click(&tool, QStringLiteral("Tbn2"));
    EXPECT_EQ(tool.field->text(), QStringLiteral("5"));
    // "Novo", "Não": a fresh sheet.
    host.answerNext(false);
    click(&tool, QStringLiteral("Tbn2"));
    EXPECT_TRUE(tool.field->text().isEmpty());
    EXPECT_FALSE(tool.gravarEnabled());
    // Both times the question asked is the tool's own text from keepWork.
    EXPECT_EQ(host.questions, (QStringList{question, question}));

    // Typing back what was kept is no unsaved work.
    tool.field->setText(QStringLiteral("7"));
    tool.field->clear();
    // Unsaved compares the sheet with what was last kept. Typing "7" and clearing it again matches
    // the empty kept sheet.
    EXPECT_FALSE(tool.storedWork()->unsaved());

    tool.field->setText(QStringLiteral("7"));
    host.nextSaveFileName(file);
    // A save with a chosen file name records that name. Afterwards Gravar is disabled again and
    // nothing is unsaved.
    click(&tool, QStringLiteral("Tbn4"));
    EXPECT_EQ(tool.storedWork()->fileName(), file);
    EXPECT_FALSE(tool.gravarEnabled());
    EXPECT_FALSE(tool.storedWork()->unsaved());

    // "Abrir" over unsaved work: "Não", then the file: what was saved comes back.
    tool.field->setText(QStringLiteral("8"));
    host.answerNext(false);
    host.nextOpenFileName(file);
    click(&tool, QStringLiteral("Tbn3"));
    EXPECT_EQ(tool.field->text(), QStringLiteral("7"));
    EXPECT_FALSE(tool.storedWork()->unsaved());

    // A file the tool's kind refuses leaves the sheet as it was.
    StoredWork::write({QStringLiteral("HDR"), QString(), {StoredWork::Field::text()}, {}, {}},
                      dir.filePath(QStringLiteral("x.HDR")), {{QStringLiteral("x")}, {}});
    tool.field->setText(QStringLiteral("9"));
    host.answerNext(false);
    host.nextOpenFileName(dir.filePath(QStringLiteral("x.HDR")));
    click(&tool, QStringLiteral("Tbn3"));
    EXPECT_EQ(tool.field->text(), QStringLiteral("9"));
    EXPECT_EQ(host.errors.size(), 1);

    // Closing with unsaved work: "Sim" and a file name store it.
    host.answerNext(true);
    host.nextSaveFileName(file);
    // close runs FormClose. "Sim" and the file name write the "9", and reading the file with the
    // tool's kind gives it back.
    tool.close();
    EXPECT_EQ(StoredWork::read(SheetTool::kind(), file).fields,
              QStringList{QStringLiteral("9")});
}

} // namespace
