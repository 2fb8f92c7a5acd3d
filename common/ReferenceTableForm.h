// The frame of every "Tabelas de Apoio" form: the caption with the system menu only, the menu
// bar with "Bibliografia", a tool bar (empty, or with the form's buttons), and panels of
// read-only tables in a scrolled form that the wheel moves. Each showing writes the headings and
// row labels anew.
#pragma once
#include "common/ReferenceTables.h"
#include "common/ToolBar.h"
#include "platform/Form.h"

#include <vector>

class QAction;
class QToolBar;

class ReferenceTableForm : public platform::Form {
    Q_OBJECT
public:
    QAction* Bibliografia1;
    QToolBar* ToolBar1;

    void FormShow() override;
    void Bibliografia1Click();

protected:
    // outer: the window's outer size; the tool bar spans the client's width but the scroll bar.
    ReferenceTableForm(const QString& formName, QSize outer, int scrollStep,
                       const std::vector<ReferenceTables::Panel>& panels, std::vector<ToolBarButton> tools = {});
    const ToolBar& tools() const { return tools_; }
    // Builds the panels of the layout, in its order.
    void buildPanels();

private:
    const std::vector<ReferenceTables::Panel>& panels_;
    ToolBar tools_;
};
