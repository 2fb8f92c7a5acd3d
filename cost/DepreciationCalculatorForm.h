// The frame both depreciation calculators share ("FATOR DE CONSERVAÇÃO"): the caption, the tool
// bar "Novo", "Sair", "Calculadora", "Calendário" (each calculator gives "Novo" its handler),
// one bordered panel with the heading and the method's subheading, and the navy bar with
// "Calcular" at the panel's foot. Each calculator places its own rows between the subheading and
// the bar.
#pragma once
#include "common/ToolBar.h"
#include "platform/Form.h"

class QFrame;
class QLineEdit;
class ResultGroup;
class QPushButton;
class QToolBar;
class QToolButton;
namespace platform {
class Label;
}

class DepreciationCalculatorForm : public platform::Form {
    Q_OBJECT
public:
    QToolBar* ToolBar1;
    QToolButton* ToolButton2; // "Novo"
    QToolButton* ToolButton4; // "Sair"
    QToolButton* ToolButton6; // "Calculadora"
    QToolButton* ToolButton8; // "Calendário"
    QFrame* Panel1;

protected:
    // outer: the window's outer size; panelHeight: the bordered panel's height.
    DepreciationCalculatorForm(const QString& formName, QSize outer, int panelHeight, const char* subheadingName,
                               const QString& subheading);

    // A caption (text, then dots, then unit) and its edit, in parent at row top y. An input is
    // cream, takes the numeric key filter and joins the group, whose result its change empties;
    // the result has the face colour, is read-only, takes no tab stop and is written with mask.
    QLineEdit* inputRow(QWidget* parent, const char* labelName, const QString& text, int dots, const QString& unit,
                        const char* editName, int y, int maxLength);
    QLineEdit* resultRow(QWidget* parent, const char* labelName, const QString& text, int dots, const QString& unit,
                         const char* editName, int y, const char* mask);
    // The navy bar at the foot of the panel and its "Calcular": built last, so it comes last in
    // tab order.
    QPushButton* calculateBar(const char* buttonName);

    int editLeft_ = 0; // where the edits of the rows start, in their parent
    ResultGroup* group_;

private:
    ToolBar tools_;
};
