// Tall support tools scroll vertically only: their tool bar and heading never ask for a
// horizontal bar.
#include "tests/support/FormTest.h"
#include "tools/SupportTool.h"
#include "tools/UBDI.h"
#include "tools/UCaixa.h"
#include "tools/UConcreto.h"
#include "tools/UConversao.h"
#include "tools/UDepreciacao.h"
#include "tools/UDesenho.h"
#include "tools/UEstatistica.h"
#include "tools/UFideal.h"
#include "tools/UFinanceiro.h"
#include "tools/UFundacao.h"
#include "tools/UHidraulica.h"
#include "tools/UHoras.h"
#include "tools/UMateriais.h"
#include "tools/UModeloPeticao1.h"
#include "tools/UTraco.h"
#include "tools/UTrigonometria.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QToolBar>

#include <functional>
#include <memory>

using namespace testing_support;

namespace {

class ToolScrollBarsTest : public FormTest {};

template <typename T>
std::function<std::unique_ptr<SupportTool>()> make()
{
    return [] { return std::unique_ptr<SupportTool>(new T); };
}

TEST_F(ToolScrollBarsTest, NoToolNeedsAHorizontalBar)
{
    const std::function<std::unique_ptr<SupportTool>()> tools[] = {
        make<TFormBDI>(),        make<TFormCaixa>(),      make<TFormConcreto>(),   make<TFormConversao>(),
        make<TFormDepreciacao>(), make<TFormDesenho>(),   make<TFormEstatistica>(), make<TFormFideal>(),
        make<TFormFinanceiro>(), make<TFormFundacao>(),   make<TFormHidraulica>(), make<TFormHoras>(),
        make<TFormMateriais>(),  make<TFormPeticao1>(),   make<TFormTraco>(),      make<TFormTrigonometria>()};
    for (const auto& create : tools) {
        std::unique_ptr<SupportTool> tool = create();
        SCOPED_TRACE(tool->objectName().toStdString());
        tool->show();
        drainEvents(); // its activation too, which builds the rows of the sheets
        const QScrollBar* horizontal = tool->scrollArea()->horizontalScrollBar();
        EXPECT_FALSE(horizontal->isVisible() && horizontal->maximum() > 0);
        // The tool bar spans the view, up to the vertical bar where there is one.
        EXPECT_EQ(tool->toolBar()->width(), tool->scrollArea()->viewport()->width());
    }
}

} // namespace
