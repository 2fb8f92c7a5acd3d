// The frame every method's data-entry form has, built from a MethodFrame: the window (close box
// only, sky blue, its font, its outer size centred on the screen, scrolling a line by the wheel
// and by Page Down and Page Up, keys seen by the form first), the main menu, the tool bar with
// its image buttons and what they do ("Novo", "Sair", "Abrir", "Gravar", "Imprimir",
// "Calculadora", "Calendário", "Como Utilizar"), the navy heading that slides into view, the
// identification block, the caption clock and the stored-work controller. A method's form is
// its frame and its own middle; it builds the frame's parts where they stand in its tab order:
//
//     CostMethodForm::CostMethodForm(const CostFormDescriptor& d) : MethodForm(d.frame), d_(d)
//     {
//         buildToolBar();
//         buildHeading();
//         buildIdentification();
//         ... the form's own middle ...
//         bindStoredWork({...});   // the clock, the controller and the tool bar's handlers
//     }
#pragma once
#include "common/IdentificationField.h"
#include "common/MainMenu.h"
#include "common/StoredWorkController.h"
#include "common/ToolBar.h"
#include "platform/Controls.h"
#include "platform/Form.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

class QAction;
class QFrame;
class QTimer;
class QToolBar;
class QToolButton;
namespace platform {
class CaptionClock;
}

struct MethodFrame {
    // --- the window
    QString formName;   // "FormCusto1"
    QString caption;    // until the clock's first tick
    QString clockTitle; // "Quintor 6.0 - Avaliação de Imóveis - "
    QSize outerSize;
    QFont font;
    int scrollStep = 30;
    bool pageKeys = true;   // Page Down and Page Up scroll the form
    bool keyPreview = true; // the form sees every key before its controls
    // A frame of this window, the rest at its defaults.
    static MethodFrame window(const QString& formName, const QString& caption, const QString& clockTitle,
                              QSize outerSize, const QFont& font);

    // --- the main menu (an item with nothing to open is shown, but not offered)
    std::vector<MenuEntry> menu;

    // --- the tool bar: width (0: across the client, clear of the scroll bar), colour (invalid:
    // the face colour), the buttons in order, each with its role and its name, and the guide
    // "Como Utilizar" opens
    int toolBarWidth = 0;
    QColor toolBarColour;
    std::vector<ToolBarButton> tools; // workTools(names) for the methods' order
    std::optional<HowTo> guide;

    // --- the navy heading, hidden until it slides into view at the first activation (or at
    // every one); each line a label in silver, a negative coordinate of its place centring it
    struct HeadingLine {
        QString name;
        QString text;
        QFont font;
        QPoint pos;
    };
    struct Heading {
        QString name = QStringLiteral("Panel1");
        QRect rect;
        int lineWidth = -1; // the raised bevel's width; -1: the panel's own
        bool box = false;   // a single-line box instead of the bevel
        std::vector<HeadingLine> lines;
        bool everyActivation = false;
    } heading;

    // --- the identification block: its panel and its fields in tab order (the fields marked
    // last are built by buildIdentification(true), where the form places them in its tab order)
    struct IdentificationBlock {
        QString name = QStringLiteral("Panel2");
        QRect rect;
        QColor colour; // invalid: the form's
        platform::Bevel bevel = platform::Bevel::Raised;
        QFont font;             // the fields' controls and labels
        QFont headingFont;      // the label of a heading field
        QFont headingFieldFont; // the control of a heading field; unset: font
        // A heading label of its own (in headingFont, navy) before the fields; none without a name.
        QString titleName;
        QString title;
        QPoint titlePos;
        std::vector<IdentificationField> fields;
    } identification;
};

class MethodForm : public platform::Form {
    Q_OBJECT
public:
    const MethodFrame& frame() const { return f_; }

    // --- the tool bar's buttons by role (nullptr where the form has none)
    QToolBar* ToolBar1 = nullptr;
    QToolButton* TbNovo = nullptr;
    QToolButton* TbSair = nullptr;
    QToolButton* TbAbrir = nullptr;
    QToolButton* TbSalvar = nullptr; // "Gravar": enabled while the work is unsaved
    QToolButton* TbImprimir = nullptr;
    QToolButton* TbCalculadora = nullptr;
    QToolButton* TbCalendario = nullptr;
    QToolButton* TbComoUtilizar = nullptr;

    // Every item of the main menu, menus' items included, in order; an item by name.
    std::vector<QAction*> MenuItems;
    QAction* menuAction(const QString& name) const;

    QTimer* Timer1 = nullptr;
    platform::CaptionClock* Clock = nullptr;

    // A control of the identification block by name (nullptr when the block has none).
    QWidget* identificationControl(const QString& name) const { return identification_.value(name); }

    // The work differs from the one last saved, opened or shown fresh.
    bool isModified() const;
    // The file last saved or opened; empty for work started afresh.
    const QString& fileName() const;

    // "Imprimir": the form's report.
    virtual void TbImprimirClick() {}

protected:
    // The window and its main menu; the form builds the rest.
    explicit MethodForm(MethodFrame frame);

    // The parts of the frame, each where the form builds it in its tab order.
    QToolBar* buildToolBar();
    QFrame* buildHeading();
    // The identification block's panel and its fields (those marked last, or the others);
    // returns the controls in order. The panel is made with the first fields built.
    std::vector<QWidget*> buildIdentification(bool last = false);
    QFrame* identificationPanel() const { return identificationPanel_; }
    QFrame* headingPanel() const { return heading_; }

    // The heading slides into view: at the first activation, or at every one.
    void slideHeadingIn();

    // Last: the caption clock, the stored-work controller bound to the form and the tool bar's
    // handlers ("Novo", "Abrir" and "Gravar" run the controller).
    void bindStoredWork(StoredWorkController::Binding binding);

    StoredWorkController* stored_ = nullptr;

private:
    MethodFrame f_;
    ToolBar tools_;
    QFrame* heading_ = nullptr;
    QFrame* identificationPanel_ = nullptr;
    QHash<QString, QWidget*> identification_;
    bool headingShown_ = false;
};
