// The shared information dialogs: calendar, PDF guide, bibliography and useful links.
#include "common/UBibilog.h"
#include "common/UCalendario.h"
#include "common/UGPdf.h"
#include "common/ULinks.h"
#include "platform/Controls.h"
#include "tests/support/FormTest.h"

#include <QCalendarWidget>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QToolButton>

using namespace testing_support;

namespace {

using InformationDialogsTest = FormTest;

// The cell of the calendar's grid that shows day, looked for in rows first to last (row 0 holds
// the weekday names).
QModelIndex dayCell(QTableView* view, int day, int first, int last)
{
    const QAbstractItemModel* model = view->model();
    for (int row = first; row <= last && row < model->rowCount(); ++row)
        for (int column = 0; column < model->columnCount(); ++column)
            if (model->index(row, column).data().toInt() == day)
                return model->index(row, column);
    return {};
}

TEST_F(InformationDialogsTest, CalendarShowsTodayWithItsMonthAndYearAndTheUserCanChangeNeitherDayNorMonth)
{
    // Every `unchanged` check below compares against this one value, so the calendar must open
    // already selecting it and must still select it after each click, key and wheel turn.
    const QDate today(2026, 12, 14);
    // The handler runs while `createShowFree` below shows the calendar modally, so all of these
    // checks happen before that call returns.
    host.onModal<TFormCalendario>([&](TFormCalendario& f) {
        QCalendarWidget* calendar = f.Calendar1;
        EXPECT_EQ(calendar->selectedDate(), today);
        EXPECT_EQ(calendar->monthShown(), 12);
        // With Sunday first, row 1 begins on a Sunday, which fixes the rows where a month's first
        // and last days fall.
        EXPECT_EQ(calendar->firstDayOfWeek(), Qt::Sunday);
        auto* view = calendar->findChild<QTableView*>();
        ASSERT_NE(view, nullptr);

        // Each interaction must leave the selection, the shown year and the shown month as they
        // were; the trace names the interaction that broke them.
        const auto unchanged = [&](const char* what) {
            SCOPED_TRACE(what);
            EXPECT_EQ(calendar->selectedDate(), today);
            EXPECT_EQ(calendar->yearShown(), 2026);
            EXPECT_EQ(calendar->monthShown(), 12);
        };
        // Rows 1 to 6 skip the weekday header; the 20th occurs once in any month's view, so the
        // whole range is safe.
        const QModelIndex day20 = dayCell(view, 20, 1, 6);
        ASSERT_TRUE(day20.isValid());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(day20).center());
        unchanged("a click on the 20th");
        // Starting at row 4 skips December's own 2nd, which sits in the first rows, so the cell
        // found is the following month's.
        const QModelIndex nextMonth = dayCell(view, 2, 4, 6); // the last rows show January's first days
        ASSERT_TRUE(nextMonth.isValid());
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(nextMonth).center());
        unchanged("a click on a day of January");

        // The navigation keys a calendar grid normally answers (day, week and month steps, first
        // and last day, Control for larger jumps), plus a digit, which can open the widget's date
        // editor.
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers modifiers;
        } keys[] = {{Qt::Key_Right, {}},          {Qt::Key_Down, {}},         {Qt::Key_Up, {}},
                    {Qt::Key_PageDown, {}},       {Qt::Key_PageUp, {}},       {Qt::Key_End, {}},
                    {Qt::Key_Home, {}},           {Qt::Key_PageDown, Qt::ControlModifier},
                    {Qt::Key_Right, Qt::ControlModifier}, {Qt::Key_2, {}}};
        for (const auto& k : keys) {
            QTest::keyClick(view, k.key, k.modifiers);
            // `QTest::toString` returns a `new[]` buffer the caller owns; the `unique_ptr<char[]>`
            // frees it after the trace uses it.
            const std::unique_ptr<char[]> name(QTest::toString(k.key));
            unchanged(name.get());
        }
        // One wheel notch downward (angle delta -120), which would normally page the calendar to
        // another month.
        QWheelEvent wheel(QPointF(50, 50), view->viewport()->mapToGlobal(QPointF(50, 50)), {}, {0, -120},
                          Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(view->viewport(), &wheel);
        unchanged("the wheel");

        // The month and year stand above the days, and only tell them: no arrows, and a click on
        // either reaches no menu or editor (it goes to whatever is under the mouse, as on screen).
        auto* month = calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_monthbutton"));
        auto* year = calendar->findChild<QToolButton*>(QStringLiteral("qt_calendar_yearbutton"));
        ASSERT_TRUE(month && year);
        EXPECT_TRUE(month->isVisible() && year->isVisible());
        // The caption is the month's name in Portuguese, so the calendar is expected to use that
        // locale.
        EXPECT_EQ(month->text(), QStringLiteral("dezembro"));
        EXPECT_EQ(year->text(), QStringLiteral("2026"));
        for (const char* arrow : {"qt_calendar_prevmonth", "qt_calendar_nextmonth"})
            EXPECT_FALSE(calendar->findChild<QToolButton*>(QString::fromLatin1(arrow))->isVisible()) << arrow;
        // Each click is sent to whatever widget `childAt` finds at the button's centre. If
        // something covers the button, that widget gets the click, just as a real mouse would.
        for (QToolButton* part : {month, year}) {
            const QPoint at = part->mapTo(calendar, part->rect().center());
            QWidget* under = calendar->childAt(at);
            ASSERT_NE(under, nullptr);
            QTest::mouseClick(under, Qt::LeftButton, {}, under->mapFrom(calendar, at));
        }
        // No month menu or other popup opened from either click.
        EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        EXPECT_FALSE(calendar->findChild<QSpinBox*>(QStringLiteral("qt_calendar_yearedit"))->isVisible());
        unchanged("clicks on the month and the year");
    });
    // Shows the form modally, runs the handler, then frees the form. The next line checks that the
    // global form pointer was set back to null.
    platform::createShowFree(FormCalendario);
    EXPECT_EQ(FormCalendario, nullptr);
}

TEST_F(InformationDialogsTest, PdfGuideGivesFourteenStepsForTheProgramsOwnPdfPrinter)
{
    host.onModal<TFormGpdf1>([&](TFormGpdf1& f) {
        EXPECT_TRUE(f.MAcum->isReadOnly());
        const QString text = f.MAcum->toPlainText();
        EXPECT_TRUE(text.startsWith(QStringLiteral("Para gerar um arquivo em PDF siga os seguintes passos:")));
        QList<int> steps;
        // `MultilineOption` lets `^` match at each line start, so every line that begins with a
        // number and `") "` counts as a step. The static keeps the pattern compiled once.
        static const QRegularExpression step(QStringLiteral("^(\\d+)\\) "), QRegularExpression::MultilineOption);
        for (auto it = step.globalMatch(text); it.hasNext();)
            steps << it.next().captured(1).toInt();
        QList<int> expected;
        for (int i = 1; i <= 14; ++i)
            expected << i;
        // The steps must run from 1 to 14 in order, with no gap, repeat or extra number.
        EXPECT_EQ(steps, expected);
        for (const char* word : {"\"PDF\"", "\"Imprimir\"", "\"Salvar\"", "\"Visualizar\""})
            EXPECT_TRUE(text.contains(QString::fromUtf8(word))) << word;
        click(&f, QStringLiteral("BtnFechar1"));
        EXPECT_FALSE(f.isVisible());
    });
    platform::createShowFree(FormGpdf1);
}

TEST_F(InformationDialogsTest, BibliographyListsElevenBooksThenTheTwoStandards)
{
    TFormBibilog form;
    ASSERT_EQ(form.references.size(), 13u);
    for (size_t i = 0; i < form.references.size(); ++i) {
        const platform::Label* l = form.references[i];
        SCOPED_TRACE(l->text().toStdString());
        // References stack at x 40 in 32-pixel steps from y 72: reference 0 at y 72, reference 12
        // at 72 + 32 × 12 = 456.
        EXPECT_EQ(l->pos(), QPoint(40, 72 + 32 * int(i)));
        // Every field between the separators is filled.
        for (const QString& field : l->text().split(QStringLiteral(" - ")))
            EXPECT_FALSE(field.trimmed().isEmpty());
    }
    // Splitting on `" - "` leaves a leading space before the edition field because of the double
    // space after "ABNT -"; the `trimmed()` check above still passes it.
    EXPECT_EQ(form.references[11]->text(), QStringLiteral("NBR 14653 Partes 1 e 2 da ABNT -  2ª Edição - 2011"));
    EXPECT_EQ(form.references[12]->text(), QStringLiteral("NBR 14653 Parte 3 da ABNT -  2ª Edição - 2019"));
}

bool isWebAddress(const QUrl& url)
{
    // Needs a valid URL, an http or https scheme and a dotted host. Text without a scheme has an
    // empty host and fails.
    return url.isValid() && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"))
           && url.host().contains(u'.');
}

TEST_F(InformationDialogsTest, EveryLinkLabelOpensItsOwnWebAddress)
{
    TFormLinks form;
    ASSERT_EQ(form.links.size(), 10u);
    QSet<QString> opened;
    for (platform::Label* link : form.links) {
        SCOPED_TRACE(link->objectName().toStdString());
        host.urls.clear();
        // A right click must open nothing; only the left click below may add to `host.urls`.
        QTest::mouseClick(link, Qt::RightButton);
        EXPECT_TRUE(host.urls.isEmpty()) << "only the left button follows a link";
        QTest::mouseClick(link, Qt::LeftButton);
        ASSERT_EQ(host.urls.size(), 1);
        EXPECT_TRUE(isWebAddress(host.urls.front())) << host.urls.front().toString().toStdString();
        // The set drops duplicates, so ten entries at the end prove that no two labels share an
        // address.
        opened << host.urls.front().toString();
    }
    EXPECT_EQ(opened.size(), 10) << "each body has its own address";
}

TEST_F(InformationDialogsTest, EveryStateOpensItsUnionOrTheNationalCubPage)
{
    TFormLinks form;
    QComboBox* states = form.CBox1;
    ASSERT_EQ(states->count(), 27);
    EXPECT_EQ(states->itemText(0), QStringLiteral("Acre"));
    // Spot checks of the list order at the first, eighth and last entries.
    EXPECT_EQ(states->itemText(7), QStringLiteral("Espírito Santo"));
    EXPECT_EQ(states->itemText(26), QStringLiteral("Tocantins"));
    for (int i = 0; i < states->count(); ++i) {
        const QString state = states->itemText(i);
        SCOPED_TRACE(state.toStdString());
        host.urls.clear();
        // Choosing an entry must open exactly one address at once, with no further step.
        choose(&form, QStringLiteral("CBox1"), state);
        ASSERT_EQ(host.urls.size(), 1);
        EXPECT_TRUE(isWebAddress(host.urls.front())) << host.urls.front().toString().toStdString();
    }
    // One state with an address of its own and two that expect the national page.
    const struct {
        const char* state;
        const char* url;
    } known[] = {
        {"São Paulo", "https://www.sindusconsp.com.br"},
        {"Acre", "https://www.cub.org.br"},
        {"Tocantins", "https://www.cub.org.br"},
    };
    for (const auto& k : known) {
        host.urls.clear();
        choose(&form, QStringLiteral("CBox1"), QString::fromUtf8(k.state));
        ASSERT_EQ(host.urls.size(), 1);
        EXPECT_EQ(host.urls.front(), QUrl(QString::fromLatin1(k.url))) << k.state;
    }
}

TEST_F(InformationDialogsTest, TheStateListCannotBeTypedInto)
{
    TFormLinks form;
    // With nothing selected, typed keys must neither pick an entry nor open an address, because
    // the combo takes no typed text.
    form.CBox1->setCurrentIndex(-1);
    type(&form, QStringLiteral("CBox1"), QStringLiteral("Sã"));
    EXPECT_EQ(form.CBox1->currentIndex(), -1);
    EXPECT_TRUE(host.urls.isEmpty());
}

TEST_F(InformationDialogsTest, OpenWebAddressOpensTheAddressOverHttps)
{
    OpenWebAddress(QStringLiteral("www.ibge.gov.br"));
    ASSERT_EQ(host.urls.size(), 1);
    EXPECT_EQ(host.urls.front(), QUrl(QStringLiteral("https://www.ibge.gov.br")));
}

} // namespace
