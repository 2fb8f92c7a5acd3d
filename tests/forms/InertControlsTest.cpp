// No menu item or button of any form sits there doing nothing: each opens or runs something, or
// is disabled. One test walks every form the program can reach; another checks the items once
// found inert, each against the twin whose action it now shares.
#include "app/Startup.h"
#include "app/UnitPrincipalBFR.h"
#include "cost/UCusto1R.h"
#include "tests/support/FormTest.h"
#include "tests/support/FormWalk.h"

#include <QAction>

#include <functional>
#include <memory>

using namespace testing_support;

namespace {

class InertControlsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { CreateStartupForms(); }
    static void TearDownTestSuite() { DestroyStartupForms(); }
};

TEST_F(InertControlsTest, EveryItemAndButtonOfEveryFormDoesSomethingOrIsDisabled)
{
    FormWalker host;
    walkEveryWindow(host);

    EXPECT_EQ(host.inert.join(u'\n').toStdString(), "");
    // The walk reaches the deepest forms: a print dialog behind a result page, a data sheet's
    // own, a tool's worked example, a how-to guide from a result page.
    for (const char* deep : {"FormImpComparativoRpt", "FormImpIvc", "FormImpBGlebaV", "FormGradiente", "FormBenfR",
                             "FormCusto1R", "FormCalendario", "FormUTComparativoR"})
        EXPECT_TRUE(host.walked.count(QString::fromLatin1(deep))) << deep;
}

// The items once found doing nothing: each opens now what its twin opens (the button of the same
// caption), or, with no sound action of its own, is disabled.
TEST_F(InertControlsTest, OnceInertItemsOpenWhatTheirTwinsOpenOrAreDisabled)
{
    HostScope scope;
    ScriptedHost& host = scope.host();
    host.allowUnscriptedModals();
    const struct {
        std::function<QWidget*()> form;
        const char* item;
        const char* twin; // nullptr: disabled
        const char* opens;
    } rows[] = {
        // The rural improvements menu's "Métodos" > "Custo de Edificações": the rural
        // building-cost form, as its button.
        {[] { return FormPrincipalBFR; }, "CustodeEdificaes1", "BBtnCusto1R", "FormBenfR"},
        // The rural improvements list's "Funções de Apoio": no support calculator belongs to a
        // list of improvements, and the urban list has no such item.
        {[] { return FormCusto1R; }, "FunesdeApoio1", nullptr, nullptr},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.item);
        std::unique_ptr<TFormCusto1R> list;
        QWidget* form = row.form();
        if (!form) {
            list = std::make_unique<TFormCusto1R>();
            form = list.get();
        }
        form->show();
        auto* item = find<QAction>(form, QString::fromLatin1(row.item));
        ASSERT_NE(item, nullptr);
        if (!row.twin) {
            EXPECT_FALSE(item->isEnabled());
            form->hide();
            continue;
        }
        host.modalForms.clear();
        item->trigger();
        click(form, QString::fromLatin1(row.twin));
        EXPECT_EQ(host.modalForms, (QStringList{QString::fromLatin1(row.opens), QString::fromLatin1(row.opens)}));
        form->hide();
    }
}

} // namespace
