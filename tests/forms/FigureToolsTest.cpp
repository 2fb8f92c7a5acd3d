// The "Áreas" and "Desenho Técnico" tools as the user works them: results that follow their
// inputs, the split "Limpar", clearing on leaving a page, the checks and where the focus goes,
// and both tools reached from the support menu.
#include "app/UnitPrincipalSP.h"
#include "common/HowToUseForm.h"
#include "platform/PageControl.h"
#include "tests/support/FormTest.h"
#include "tools/FigurePage.h"
#include "tools/UArea.h"
#include "tools/UDesenho.h"

#include <QLabel>
#include <QTableWidget>
#include <QTest>

using namespace platform;
using namespace testing_support;

namespace {

// Each test gets a fresh, shown TFormArea. drainEvents lets the queued work from showing run
// first, such as decoding pictures and placing the focus, so the checks see the settled form.
class AreaToolTest : public FormTest {
protected:
    void SetUp() override
    {
        form.show();
        drainEvents();
    }
    // Selects a page by its object name, then drains events so the page-change handlers finish
    // before the caller checks anything. Those handlers clear the page being left, decode the new
    // picture and move the focus.
    void showPage(const char* name)
    {
        form.PageControl1->setActivePage(find<QWidget>(&form, QString::fromLatin1(name)));
        drainEvents();
    }
    TFormArea form;
};

TEST_F(AreaToolTest, OpensOnTheCircleWithTheRadiusFocusedAndEveryFieldEmpty)
{
    // The tool has 21 pages, and it always opens on TabSheet1, whatever page was active before.
    EXPECT_EQ(form.PageControl1->count(), 21);
    EXPECT_EQ(form.PageControl1->activePage()->objectName(), QStringLiteral("TabSheet1"));
    EXPECT_EQ(focusName(&form), QStringLiteral("EdC1"));
    EXPECT_EQ(textOf(&form, QStringLiteral("Panel1Title")), QStringLiteral("Áreas - Figuras Planas"));
    // These loops cover only the fields that each page lists in inputs().
    for (const FigurePage* page : form.pages())
        for (const QLineEdit* e : page->inputs())
            EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
    // These two fields already hold text when the form opens. The empty-input loop above would
    // fail if they were in any page's inputs(), so they are fixed fields and not inputs.
    EXPECT_EQ(textOf(&form, QStringLiteral("EdUnd2")), QStringLiteral("11"));
    EXPECT_EQ(textOf(&form, QStringLiteral("EdUnd7")), QStringLiteral("32,727"));
    // Only the pages shown so far have their picture decoded.
    EXPECT_FALSE(find<QLabel>(&form, QStringLiteral("Image21"))->pixmap().isNull());
    EXPECT_TRUE(find<QLabel>(&form, QStringLiteral("Image1"))->pixmap().isNull());

    // Back on "Círculo" from another page, the radius takes the focus again.
    showPage("TabSheet21");
    EXPECT_FALSE(find<QLabel>(&form, QStringLiteral("Image1"))->pixmap().isNull());
    // The focus went elsewhere while TabSheet21 was active. Coming back to TabSheet1 puts it on
    // EdC1 again.
    showPage("TabSheet1");
    EXPECT_EQ(focusName(&form), QStringLiteral("EdC1"));
}

TEST_F(AreaToolTest, CalculatesRefusesAndEmptiesThePagesResultsOnAChange)
{
    // A radius of 0 is accepted and gives zero results; it is not refused.
    type(&form, QStringLiteral("EdC1"), QStringLiteral("0"));
    click(&form, QStringLiteral("BtnCirculo"));
    EXPECT_EQ(textOf(&form, QStringLiteral("EdC2")), QStringLiteral("0,000"));
    EXPECT_EQ(textOf(&form, QStringLiteral("EdC3")), QStringLiteral("0,0000"));
    // Another page's input changing leaves these results alone.
    find<QLineEdit>(&form, QStringLiteral("EdTri1"))->setText(QStringLiteral("1"));
    EXPECT_EQ(textOf(&form, QStringLiteral("EdC3")), QStringLiteral("0,0000"));

    // The segment refuses an angle above 180 with the focus on the angle, writing nothing.
    showPage("TabSheet5");
    type(&form, QStringLiteral("EdSegCirc1"), QStringLiteral("10"));
    type(&form, QStringLiteral("EdSegCirc2"), QStringLiteral("180.5"));
    // The typed dot is shown as a comma, the decimal separator used in every expected figure here.
    EXPECT_EQ(textOf(&form, QStringLiteral("EdSegCirc2")), QStringLiteral("180,5"));
    click(&form, QStringLiteral("BtnSeg"));
    // Exactly one message is recorded, naming the 180° limit.
    EXPECT_EQ(host.errors, QStringList{QStringLiteral("Atenção !!!! \rÂngulo Aº <= 180º")});
    EXPECT_EQ(focusName(&form), QStringLiteral("EdSegCirc2"));
    EXPECT_TRUE(textOf(&form, QStringLiteral("EdSegCirc3")).isEmpty());

    QLineEdit* angle = find<QLineEdit>(&form, QStringLiteral("EdSegCirc2"));
    // The angle is changed with setText, so typing is not needed to make the next calculation
    // valid.
    angle->setText(QStringLiteral("90"));
    click(&form, QStringLiteral("BtnSeg"));
    // For radius 10 and 90°, 28,540 equals 10²/2 × (π/2 − 1). 2,929 equals 10 × (1 − cos 45°).
    EXPECT_EQ(textOf(&form, QStringLiteral("EdSegCirc3")), QStringLiteral("28,540"));
    EXPECT_EQ(textOf(&form, QStringLiteral("EdSegCirc7")), QStringLiteral("2,929"));
    // Any input's change empties every result of its page, and nothing else.
    find<QLineEdit>(&form, QStringLiteral("EdSegCirc1"))->setText(QStringLiteral("11"));
    for (const char* result : {"EdSegCirc3", "EdSegCirc4", "EdSegCirc5", "EdSegCirc6", "EdSegCirc7"})
        EXPECT_TRUE(textOf(&form, QString::fromLatin1(result)).isEmpty()) << result;
    // Clearing is limited to results: the other input, the angle, keeps its text.
    EXPECT_EQ(textOf(&form, QStringLiteral("EdSegCirc2")), QStringLiteral("90"));
}

TEST_F(AreaToolTest, LimparKeepsTheFirstSixPagesInputsAndThePolygonsFixedFields)
{
    // inputKept says whether the page's "Limpar" leaves the typed input in place. The first two
    // cases keep it; the square and the octagon clear it.
    struct Case {
        const char* page;
        const char* input;
        const char* calculate;
        const char* clear;
        const char* result;
        bool inputKept;
    };
    const Case cases[] = {
        {"TabSheet1", "EdC1", "BtnCirculo", "BtnLimparCirculo", "EdC2", true},
        {"TabSheet2", "EdSc1", "BtnSCirculo", "BtnLimparSCirculo", "EdSc2", true},
        {"TabSheet8", "EdQuad1", "BtnQuadrado", "LimparQuad", "EdQuad2", false},
        {"TabSheet16", "EdOct1", "BtnOct", "LimparOct", "EdOct5", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        showPage(c.page);
        type(&form, QString::fromLatin1(c.input), QStringLiteral("2"));
        click(&form, QString::fromLatin1(c.calculate));
        EXPECT_FALSE(textOf(&form, QString::fromLatin1(c.result)).isEmpty());
        click(&form, QString::fromLatin1(c.clear));
        EXPECT_TRUE(textOf(&form, QString::fromLatin1(c.result)).isEmpty());
        EXPECT_EQ(textOf(&form, QString::fromLatin1(c.input)), c.inputKept ? QStringLiteral("2") : QString());
    }
    // The octagon's fixed fields survive its "Limpar", even though its input was cleared.
    EXPECT_EQ(textOf(&form, QStringLiteral("EdOct2")), QStringLiteral("8"));
    EXPECT_EQ(textOf(&form, QStringLiteral("EdOct7")), QStringLiteral("45,000"));
}

TEST_F(AreaToolTest, LeavingAPageClearsItButTheGuideAndTheCalculatorDoNot)
{
    showPage("TabSheet9");
    type(&form, QStringLiteral("EdRet1"), QStringLiteral("3"));
    type(&form, QStringLiteral("EdRet2"), QStringLiteral("4"));
    click(&form, QStringLiteral("BtnRet"));
    // With sides 3 and 4, 5,000 equals √(3² + 4²).
    EXPECT_EQ(textOf(&form, QStringLiteral("EdRet5")), QStringLiteral("5,000"));

    // Registers an empty handler so that opening the guide with ToolButton6 returns at once. The
    // handler must be registered before the click.
    host.onModal<HowToUseForm>([](HowToUseForm&) {});
    find<QAbstractButton>(&form, QStringLiteral("ToolButton6"))->click();
    // ToolButton4 may only start the programs listed here. Starting the calculator does not add an
    // entry to modalForms.
    host.setStartablePrograms({QStringLiteral("gnome-calculator")});
    find<QAbstractButton>(&form, QStringLiteral("ToolButton4"))->click();
    drainEvents();
    // Only the guide was shown modally. Neither the guide nor the calculator clears the rectangle
    // page.
    EXPECT_EQ(host.modalForms, QStringList{QStringLiteral("FormUtArea")});
    EXPECT_EQ(textOf(&form, QStringLiteral("EdRet5")), QStringLiteral("5,000"));

    // Leaving TabSheet9 for another page empties both its inputs and its results.
    showPage("TabSheet10");
    EXPECT_TRUE(textOf(&form, QStringLiteral("EdRet1")).isEmpty());
    EXPECT_TRUE(textOf(&form, QStringLiteral("EdRet5")).isEmpty());
}

// Each test starts on TabSheet2, the page with the three combo boxes, after the form has been
// shown and its events drained.
class DrawingToolTest : public FormTest {
protected:
    void SetUp() override
    {
        form.show();
        drainEvents();
        form.PageControl1->setActivePage(form.TabSheet2);
        drainEvents();
    }
    TFormDesenho form;
};

TEST_F(DrawingToolTest, TheFactorChecksDeBeforeParaAndRefusesTheEmptyItem)
{
    // With nothing chosen, the check of CBox1 comes first: the message is shown and the focus goes
    // to CBox1.
    click(&form, QStringLiteral("BtnCalcular1"));
    EXPECT_EQ(focusName(&form), QStringLiteral("CBox1"));
    choose(&form, QStringLiteral("CBox1"), QStringLiteral("1:3000"));
    // Choosing the empty item in CBox2 is refused in the same way as choosing nothing.
    choose(&form, QStringLiteral("CBox2"), QString());
    click(&form, QStringLiteral("BtnCalcular1"));
    EXPECT_EQ(focusName(&form), QStringLiteral("CBox2"));
    // The local QString named choose hides the helper of the same name. The calls below therefore
    // spell out testing_support::choose.
    const QString choose = QStringLiteral("Atenção !!!! \rSelecione uma das Opções");
    EXPECT_EQ(host.errors, (QStringList{choose, choose}));
    EXPECT_TRUE(form.EdEscala->text().isEmpty());

    testing_support::choose(&form, QStringLiteral("CBox2"), QStringLiteral("1:7,5"));
    click(&form, QStringLiteral("BtnCalcular1"));
    // From 1:3000 to 1:7,5, the factor 400 equals 3000 / 7,5.
    EXPECT_EQ(form.EdEscala->text(), QStringLiteral("400,0000000"));
    // Changing either combo box empties the factor that was shown.
    testing_support::choose(&form, QStringLiteral("CBox1"), QStringLiteral("1:10000"));
    EXPECT_TRUE(form.EdEscala->text().isEmpty());
}

TEST_F(DrawingToolTest, CentimetresCheckTheScaleBeforeTheMeasure)
{
    // The scale in CBox3 is checked before the measure: an empty EdEscala2 is reported only once a
    // scale is chosen.
    click(&form, QStringLiteral("BtnCalcular2"));
    EXPECT_EQ(focusName(&form), QStringLiteral("CBox3"));
    choose(&form, QStringLiteral("CBox3"), QStringLiteral("1:1"));
    click(&form, QStringLiteral("BtnCalcular2"));
    EXPECT_EQ(focusName(&form), QStringLiteral("EdEscala2"));
    EXPECT_EQ(host.errors, (QStringList{QStringLiteral("Atenção !!!! \rSelecione uma das Opções"),
                                        QStringLiteral("Atenção !!!! \rCampo de Preenchimento Obrigatório")}));

    type(&form, QStringLiteral("EdEscala2"), QStringLiteral("1234.5"));
    QTest::keyClick(form.EdEscala2, Qt::Key_Return); // Enter moves on to "Calcular"
    EXPECT_EQ(focusName(&form), QStringLiteral("BtnCalcular2"));
    click(&form, QStringLiteral("BtnCalcular2"));
    // At 1:1, a measure of 1234,5 gives 1234,5 × 100 = 123.450,0000.
    EXPECT_EQ(form.EdEscala1->text(), QStringLiteral("123.450,0000"));
    // Any edit of the measure empties the centimetres shown, even an edit to 0.
    type(&form, QStringLiteral("EdEscala2"), QStringLiteral("0"));
    EXPECT_TRUE(form.EdEscala1->text().isEmpty());
}

TEST_F(DrawingToolTest, LeavingEscalasOrClosingEmptiesBothPanelsAndTheGridStaysAsWritten)
{
    // Fills both panels. From 1:100 to 1:50 the factor is 100 / 50 = 2. A measure of 2,5 at 1:50
    // gives 2,5 × 100 / 50 = 5.
    auto fill = [&] {
        choose(&form, QStringLiteral("CBox1"), QStringLiteral("1:100"));
        choose(&form, QStringLiteral("CBox2"), QStringLiteral("1:50"));
        click(&form, QStringLiteral("BtnCalcular1"));
        choose(&form, QStringLiteral("CBox3"), QStringLiteral("1:50"));
        type(&form, QStringLiteral("EdEscala2"), QStringLiteral("2,5"));
        click(&form, QStringLiteral("BtnCalcular2"));
        EXPECT_EQ(form.EdEscala->text(), QStringLiteral("2,0000000"));
        EXPECT_EQ(form.EdEscala1->text(), QStringLiteral("5,0000"));
    };
    auto expectEmpty = [&] {
        for (const QComboBox* c : {form.CBox1, form.CBox2, form.CBox3})
            EXPECT_TRUE(c->currentText().isEmpty()) << c->objectName().toStdString();
        for (const QLineEdit* e : {form.EdEscala, form.EdEscala2, form.EdEscala1})
            EXPECT_TRUE(e->text().isEmpty()) << e->objectName().toStdString();
    };

    fill();
    // Switching to TS1 clears every combo box and every field on the scales page.
    form.PageControl1->setActivePage(form.TS1);
    drainEvents();
    expectEmpty();
    // The grid on TS1 keeps its written texts.
    EXPECT_EQ(form.StgDes1->item(3, 5)->text(), QStringLiteral("   05"));

    // Typing over the grid changes nothing; a new show writes the same texts.
    form.StgDes1->setFocus();
    // These keystrokes do not change any cell. The checks after closing find the same texts as
    // before.
    QTest::keyClicks(form.StgDes1, QStringLiteral("99"));
    form.PageControl1->setActivePage(form.TabSheet2);
    drainEvents();
    fill();
    // Closing empties both panels again and leaves TS1 as the active page.
    form.close();
    expectEmpty();
    EXPECT_EQ(form.PageControl1->activePage(), form.TS1);
    EXPECT_EQ(form.StgDes1->item(1, 1)->text(), QStringLiteral("1189"));
    EXPECT_EQ(form.StgDes1->item(0, 0)->text(), QString());
}

// From the support menu: "Áreas", the segment of radius 10 and 90°; "Desenho Técnico", a factor
// and a conversion.
TEST(FigureToolsWalk, BothToolsFromTheSupportMenu)
{
    // The scope gives this walk its own scripted host. Each onModal handler is registered before
    // the click that opens its form, and it runs while that form is modal.
    HostScope scope;
    ScriptedHost& host = scope.host();
    TFormPrincipalSP menu;
    QString segment, factor, centimetres;
    host.onModal<TFormArea>([&](TFormArea& area) {
        area.PageControl1->setActivePage(find<QWidget>(&area, QStringLiteral("TabSheet5")));
        type(&area, QStringLiteral("EdSegCirc1"), QStringLiteral("10"));
        type(&area, QStringLiteral("EdSegCirc2"), QStringLiteral("90"));
        click(&area, QStringLiteral("BtnSeg"));
        segment = textOf(&area, QStringLiteral("EdSegCirc4"));
        // While the tool is open, the global FormArea points at it. After it closes, the pointer
        // is null again.
        EXPECT_EQ(FormArea, &area);
    });
    click(&menu, QStringLiteral("BbtnArea"));
    host.onModal<TFormDesenho>([&](TFormDesenho& drawing) {
        drawing.PageControl1->setActivePage(drawing.TabSheet2);
        choose(&drawing, QStringLiteral("CBox1"), QStringLiteral("1:1"));
        choose(&drawing, QStringLiteral("CBox2"), QStringLiteral("1:750"));
        click(&drawing, QStringLiteral("BtnCalcular1"));
        factor = drawing.EdEscala->text();
        choose(&drawing, QStringLiteral("CBox3"), QStringLiteral("1:3"));
        type(&drawing, QStringLiteral("EdEscala2"), QStringLiteral("1"));
        click(&drawing, QStringLiteral("BtnCalcular2"));
        centimetres = drawing.EdEscala1->text();
    });
    click(&menu, QStringLiteral("BBtnDesenho"));
    // 29,850 equals the arc 10 × π/2 ≈ 15,708 plus the chord 2 × 10 × sin 45° ≈ 14,142.
    EXPECT_EQ(segment, QStringLiteral("29,850"));
    // From 1:1 to 1:750 the factor is 1 / 750 = 0,0013333. A measure of 1 at 1:3 gives 100 / 3 =
    // 33,3333.
    EXPECT_EQ(factor, QStringLiteral("0,0013333"));
    EXPECT_EQ(centimetres, QStringLiteral("33,3333"));
    EXPECT_EQ(FormArea, nullptr);
    EXPECT_EQ(FormDesenho, nullptr);
    EXPECT_TRUE(host.errors.isEmpty());
    host.expectScriptUsed();
}

} // namespace
