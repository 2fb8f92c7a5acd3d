// Where the full report's input form is opened from, and what its menu and tool bar open.
#include "app/Startup.h"
#include "app/UnitPrincipalCP.h"
#include "app/UnitPrincipalSP.h"
#include "comparison/UCom1.h"
#include "common/UCalendario.h"
#include "tests/support/FormTest.h"

#include <QAction>
#include <QToolButton>

using namespace testing_support;

namespace {

class ComparisonOpenersTest : public FormTest {
protected:
    static void SetUpTestSuite() { CreateStartupForms(); }
    static void TearDownTestSuite() { DestroyStartupForms(); }
};

TEST_F(ComparisonOpenersTest, UrbanMenuOpensAFreshInputFormEachTime)
{
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        host.onModal<TFormPrincipalCP>([&](TFormPrincipalCP& menu) {
            host.onModal<TFormComparativo1>([&](TFormComparativo1& form) {
                EXPECT_EQ(FormComparativo1, &form);
                EXPECT_TRUE(form.Ed11->text().isEmpty());
                form.Ed11->setText(QStringLiteral("Laudo 12"));
            });
            click(&menu, QStringLiteral("BBtnComp"));
            EXPECT_EQ(FormComparativo1, nullptr);
        });
        FormPrincipalCP->showModal();
    }
}

TEST_F(ComparisonOpenersTest, InputFormOpensTheCalendarAndTheSupportMenu)
{
    TFormComparativo1 form;
    host.onModal<TFormComparativo1>([&](TFormComparativo1& f) {
        host.onModal<TFormCalendario>([](TFormCalendario&) {});
        find<QToolButton>(&f, QStringLiteral("TbCalendario"))->click();
        host.onModal<TFormPrincipalSP>([](TFormPrincipalSP&) {});
        find<QAction>(&f, QStringLiteral("MduloSuporte1"))->trigger();
    });
    form.showModal();
    EXPECT_EQ(host.modalForms, (QStringList{QStringLiteral("FormComparativo1"), QStringLiteral("FormCalendario"),
                                            QStringLiteral("FormPrincipalSP")}));
}

} // namespace
