// The frame every support tool sits on: the window, its tool bar and title band, the tool-bar
// actions, the scrolling rules, the activation step and the stored work. A tool is a thin
// subclass (its controls and handlers) over a widget-free arithmetic module; its frame settings
// are one ToolFrame row of the table in SupportTool.cpp, looked up by the form's name:
//
//     TFormFideal::TFormFideal() : SupportTool(toolFrame("FormFideal")) { ... body at bodyTop() ... }
//
// Tool-bar actions: "Sair" closes the tool (its FormClose is the close sequence, as for the
// close box); "Calculadora" starts the desktop calculator; "Calendário" shows the calendar;
// "Como Utilizar" the tool's guide; "Imprimir" runs the virtual Imprimir, which does nothing
// unless the tool gives it a body; a tool that keeps work binds its stored-work controller
// (keepWork), which then runs "Novo", "Abrir" and "Gravar" and keeps "Gravar" enabled while the
// work is unsaved. "Gravar" and "Imprimir" start disabled.
#pragma once
#include "common/HowToUseForm.h"
#include "common/StoredWorkController.h"
#include "common/ToolBar.h"
#include "platform/Controls.h"
#include "platform/Form.h"

#include <QColor>
#include <QSize>

#include <vector>

class QFrame;
class QToolBar;
class QToolButton;

enum class ToolScroll {
    None,
    ScrollBar,    // the form scrolls by its scroll bar only
    KeysAndWheel, // and the form sees every key first: Page Down/Up by 10, one line per wheel notch
    WheelOnly,    // the wheel scrolls it; no key preview (page keys are the tool's own)
};

enum class ToolActivation {
    OncePerOpening, // the activation step runs when the tool is first shown
    EveryReturn,    // and again whenever a window shown over it (not a message box) closes
};

struct ToolFrame {
    const char* formName;    // "FormDepreciacao"
    const char* caption;     // UTF-8 window caption
    const char* titlePanel;  // the navy title band under the tool bar ("Panel1"); nullptr: none
    const char* title;       // UTF-8, its text
    QSize outerSize;         // the window's outer size
    bool allBoxes;           // minimise and maximise boxes beside the close box
    bool centreOnDesktop;    // centred on the desktop rather than the screen
    const char* toolBarName; // "ToolBar1", "TB1"
    std::vector<ToolBarButton> buttons; // left to right
    HowTo guide;             // what "Como Utilizar" opens
    ToolScroll scroll;
    int scrollStep;          // pixels per scroll line, where the form scrolls
    ToolActivation activation;
    QColor titleColour = platform::Colors::silver; // the title's text
};

// The frame row of a tool by its form name; a name without a row is a fault of the program.
const ToolFrame& toolFrame(const char* formName);
const std::vector<ToolFrame>& toolFrames();

class SupportTool : public platform::Form {
    Q_OBJECT
public:
    explicit SupportTool(const ToolFrame& frame);

    const ToolFrame& frame() const { return frame_; }
    QToolBar* toolBar() const { return tools_.bar(); }
    const ToolBar& tools() const { return tools_; }
    // The tool-bar button of the role; nullptr when the tool has none.
    QToolButton* toolButton(ToolRole role) const { return tools_.button(role); }
    // The title band (nullptr when the tool has none) and the first free row below the bars.
    QFrame* titlePanel() const { return titlePanel_; }
    int bodyTop() const;

    // The tool's stored work, on its "Gravar" button; at the end of the tool's constructor.
    StoredWorkController& keepWork(StoredWorkController::Binding binding);
    // nullptr for a tool that keeps no work.
    StoredWorkController* storedWork() const { return storedWork_; }

    // "Sair", also for a tool's own button that repeats it.
    void Sair();
    // "Imprimir": the tool's report.
    virtual void Imprimir() {}

    // Gives the focus to the tool bar, so that no input holds it.
    void focusToolBar();

    static constexpr int ToolBarHeight = 29;
    static constexpr int TitleHeight = 41;

protected:
    // The tool's activation step (Table 2 of the tools): once per opening, or on every return
    // from a window shown over it where the frame says so; never after a message box.
    virtual void ToolActivate() {}

    void FormActivate() final;
    void showEvent(QShowEvent* event) override;

    void resizeEvent(QResizeEvent* event) override;
    // The tool bar and a heading as wide as it follow the window's width; on a tall tool they keep
    // beside the vertical bar, so that no horizontal bar is needed. After the tool resizes itself
    // or its body.
    void fitBandsToView();
    // Rows built or freed on screen may bring or take away the vertical bar.
    void clientFitted() override;

private:
    const ToolFrame& frame_;
    QSize frameDelta_; // the window's size less the client area it shows
    ToolBar tools_;
    QFrame* titlePanel_ = nullptr;
    bool activated_ = false;
    StoredWorkController* storedWork_ = nullptr;
};
