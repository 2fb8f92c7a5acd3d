/*
 * Base window for the reference-table forms. The constructor sets up the caption, menu, scrolling
 * and tool bar. A subclass then calls buildPanels to create the panels from the layout it passed,
 * and each FormShow writes their cell texts again. The layout is held by reference, so the vector
 * passed to the constructor must outlive the form.
 */
#include "common/ReferenceTableForm.h"

#include "common/SupportMenuActions.h"
#include "platform/Controls.h"
#include "platform/Guard.h"

#include <QMenuBar>
#include <QToolBar>

using namespace platform;

ReferenceTableForm::ReferenceTableForm(const QString& formName, QSize outer, int scrollStep,
                                       const std::vector<ReferenceTables::Panel>& panels,
                                       std::vector<ToolBarButton> tools)
    : Form(formName), panels_(panels)
{
    setCaption(QStringLiteral("Quintor 6.0 - Avaliação de Imóveis"));
    setBorderIcons(BorderIcons::SystemMenu);
    setFont(Font::msSansSerif(11));
    Bibliografia1 = menuItem(mainMenu(), QStringLiteral("Bibliografia1"), QStringLiteral("Bibliografia"));
    setOuterSize(outer.width(), outer.height());
    setScrollable(scrollStep);
    setWheelScroll(true);
    centreOnScreen();

    // Across the client area beside the vertical scroll bar.
    tools_ = ToolBar(client(), {QStringLiteral("ToolBar1"), {0, 0, outer.width() - 32, 30}, Colors::face,
                                std::move(tools)});
    ToolBar1 = tools_.bar();
    tools_.bindCommon(*this);
    onTriggered(Bibliografia1, this, &ReferenceTableForm::Bibliografia1Click);
}

void ReferenceTableForm::buildPanels()
{
    // writeCells later finds each grid by object name under the form, so if two grids shared a
    // name, only one of them would be written.
    for (const ReferenceTables::Panel& p : panels_)
        ReferenceTables::buildPanel(client(), p);
    // This runs after the panels exist, so the scroll range covers all of them.
    updateScrollRange();
}

void ReferenceTableForm::FormShow()
{
    ToolBar1->setFocus(Qt::OtherFocusReason);
    // writeCells clears every grid before writing it, so repeated showings do not pile texts up.
    for (const ReferenceTables::Panel& p : panels_)
        ReferenceTables::writeCells(this, p);
}

void ReferenceTableForm::Bibliografia1Click()
{
    SupportMenuActions::ShowBibliography();
}
