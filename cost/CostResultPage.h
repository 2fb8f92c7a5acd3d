// The result page of a cost form: the values of its calculation, their shares as a legend and a
// bar chart, and the final value with its amount in words: after a market-update factor and the
// page's "Calcular" (the evolutive methods), or at once (the building-cost quantification).
// The pages are start-up forms; each showing is for the form that calculated, whose modified
// flag a change of the factor sets. The four pages are this class built from their descriptors.
#pragma once
#include "calc/CubCostCalculation.h"
#include "common/Printing.h"
#include "platform/BarChart.h"
#include "common/PageFrame.h"

#include <QColor>
#include <QPointer>
#include <QSize>
#include <QString>

#include <array>
#include <functional>
#include <vector>

class CostMethodForm;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
namespace platform {
class Label;
}

// A value a page shows, from its calculation's result.
enum class CostValue {
    LandCost,
    TotalBuiltArea,
    EquivalentBuiltArea,
    PredominantCub,
    DepreciationFd,
    NonCubCosts,
    AdministrationAmount,
    FinancingAmount,
    ProfitAmount,
    BuildingCost,
    PropertyTotal,
    LandFinancing,     // the land-value method's F = V - Cc - T
    DepreciatedDirect, // (Aeq x CUBp + N) x Fd, the construction share
};

double costValue(const CubCost::ResultadoBenf& r, CostValue value);

// A line of values: "caption ........ unit" and its read-only box.
struct CostResultRow {
    QString labelName; // "Label1"
    QString caption;   // "Custo do terreno ( incluindo custo financeiro )"
    QString unit;      // "( R$ ):"
    QString editName;  // "Ed1"
    CostValue value;
    QString mask;
    bool hidden = false;
};

// The rows the cost pages share, by edit name ("Ed2"): areas, CUB, depreciation factor (five
// decimals), costs not included in the CUB, the three mark-ups and the final building cost.
CostResultRow commonCostRow(const char* editName);

// A line of the legend: its swatch box, showing the share, and its label.
struct CostShare {
    QString swatchName; // "Edit5"
    QString labelName;  // "Label19"
    QString caption;
    QColor colour;
    CostValue amount;
};

// The four shares of the buildings in the legend's order (construction, administration, financing,
// profit: swatches Edit4, Edit1, Edit2, Edit3), in the given colours.
std::vector<CostShare> buildingShares(const std::array<QColor, 4>& colours);

struct CostPageDescriptor {
    QString formName; // "FormCusto1Res"
    QString caption;
    QSize outerSize;
    // The evolutive pages take a factor and have their own "Calcular"; the quantification pages
    // show the final value at once and keep a hidden factor box "1".
    bool marketFactor = true;
    QString factorDefault;       // "1,10"
    QString finalCaption;        // "Valor final do imóvel"
    std::vector<CostResultRow> rows;
    // The order in which activation writes the rows (edit names); empty: the rows' order.
    QStringList writeOrder;
    QString sharesHeading;
    // Of which value the shares are per cent.
    CostValue shareBase = CostValue::PropertyTotal;
    std::vector<CostShare> shares; // in the order of the bars
    platform::BarChartStyle chart;
    // The buttons' panel inside the final-value panel (the rural quantification page).
    bool buttonsInsideFinalPanel = false;
    // The legend paints its own background.
    bool legendBackground = false;

    const CubCost::ResultadoBenf* result = nullptr;
    // The report that "Imprimir" prints, built from the owner form and this page.
    std::function<void(const CostMethodForm* owner, class CostResultPage& page)> print;
};

class CostResultPage : public PageFrame {
    Q_OBJECT
public:
    explicit CostResultPage(const CostPageDescriptor& descriptor);

    const CostPageDescriptor& descriptor() const { return d_; }

    QToolButton* ToolButton6; // "Imprimir"
    QToolButton* ToolButton8; // "Calculadora"
    QFrame* Panel1;
    QFrame* Panel2;
    QFrame* Panel3;
    QFrame* Panel4 = nullptr; // the evolutive pages' button bar
    QGroupBox* GroupBox1;
    platform::BarChart* Chart1;
    QLineEdit* Ed11a = nullptr; // the market-update factor (evolutive pages)
    QLineEdit* Ed11 = nullptr;  // the hidden factor box (quantification pages)
    QLineEdit* Ed12;            // the final value
    QPlainTextEdit* Memo1;      // the final value in words
    QPushButton* BtnCalcular = nullptr;
    QPushButton* Button1;       // "Imprimir"
    QPushButton* BtnVoltar;

    // The box of a value row or a share by its name ("Ed10", "Edit5").
    QLineEdit* box(const QString& name) const;
    // The factor box the form's stored work keeps: Ed11a or the hidden Ed11.
    QLineEdit* factorBox() const { return Ed11a ? Ed11a : Ed11; }

    // Shows the page modally for owner (the form that calculated; may be null).
    void showFor(CostMethodForm* owner);
    CostMethodForm* owner() const;

    void FormActivate() override;
    void FormClose() override;
    void BtnCalcularClick();
    void Ed11aChange();
    void ToolButton6Click();
    void BtnVoltarClick();

protected:
    void printReport() override { ToolButton6Click(); }

private:
    void buildValues(int top);
    int buildShares(QWidget* parent, int top, int width);
    void buildFinalValue(QWidget* parent, int top, int width);
    void writeValues();
    void writeShares(double base);
    // Writes value into Ed12, checks its range and writes its words; false when refused.
    bool showFinalValue(double value);

    CostPageDescriptor d_;
    QPointer<platform::Form> owner_; // a CostMethodForm
};
