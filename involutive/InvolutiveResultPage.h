// The result page of the involutive method: the values of the development ("3.1) Do
// empreendimento:"), the pie chart of the shares of the realisable value with its legend, the
// values of the tract ("3.2) Da gleba:") and the tract's value in words. Every activation fills
// it anew from the method's unit variables; closing empties it. The simplified and the complete
// pages are this class built from their descriptors.
#pragma once
#include "common/PageFrame.h"
#include "platform/PieChart.h"

#include <QColor>
#include <QHash>
#include <QSize>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QGroupBox;
class QFrame;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class InvolutiveResultPage;

namespace Involutive {

// A value line: caption, dot leader and unit, then the value in its edit.
struct ResultRow {
    QString edit;    // "Ed38"
    QString caption;
    QString unit;    // "(R$):"
    bool bold = false;
    QString mask;
};

// A legend line: the share in an edit of its slice's colour, then its label.
struct LegendRow {
    QString edit;    // "Ed40A"
    QColor colour;
    QString label;   // "% - Custo da Gleba Bruta"
};

struct ResultPageDescriptor {
    QString formName;  // "FormResInvSim"
    QString caption;
    QSize outerSize;
    QString focusEdit; // the realisable value: the focus after every activation
    QString totalEdit; // the tract's total value: checked and written in words
    std::vector<ResultRow> enterprise; // "3.1) Do empreendimento:", top to bottom
    std::vector<ResultRow> tract;      // "3.2) Da gleba:"
    std::vector<LegendRow> legend;     // top to bottom, which is the slices' order
    QString legendMask;
    // The edits written plainly first, then those written with their masks, in these orders.
    QStringList plainOrder;
    QStringList maskedOrder;
    // Each edit's value, from the method's unit variables.
    std::function<QHash<QString, double>()> values;
    // "Imprimir": the print dialog of the page's report.
    std::function<void(const InvolutiveResultPage&)> print;
};

// The chart's look on both pages.
platform::PieChartStyle ResultPieStyle();

} // namespace Involutive

class InvolutiveResultPage : public PageFrame {
    Q_OBJECT
public:
    explicit InvolutiveResultPage(const Involutive::ResultPageDescriptor& descriptor);

    const Involutive::ResultPageDescriptor& descriptor() const { return d_; }

    QToolButton* ToolButton6; // "Imprimir"
    QToolButton* ToolButton8; // "Calculadora"
    QFrame* Panel1;
    QFrame* Panel2;
    platform::PieChart* Chart1;
    QGroupBox* GroupBox1;
    QPlainTextEdit* Memo1;
    QPushButton* BtnImprimir;
    QPushButton* BtnVoltar;

    // A value or legend edit by name.
    QLineEdit* edit(const QString& name) const { return edits_.value(name); }
    // The text of every value and legend edit, by name.
    QHash<QString, QString> texts() const;

    void FormActivate() override;
    void FormClose() override;
    void BtnVoltarClick();
    void BtnImprimirClick();

protected:
    void printReport() override { BtnImprimirClick(); }

private:
    int buildRows(QWidget* parent, int top, const std::vector<Involutive::ResultRow>& rows);
    void buildLegend(int top);

    Involutive::ResultPageDescriptor d_;
    QHash<QString, QLineEdit*> edits_;
    QHash<QString, QString> masks_;
};
