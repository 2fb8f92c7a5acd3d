// The data-entry form of the cost approach: identification, the enterprise data, the
// depreciation (straight line or Ross-Heidecke), the predominant built area, up to nine other
// areas and up to eighteen costs not included in the CUB, and the note. "Calcular" runs the
// calculation (calc/CubCostCalculation.h), keeps its result for the form's result page and shows
// the page. The total-value, land-value and building-cost forms are this class built from their
// descriptors.
#pragma once
#include "common/MethodForm.h"
#include "common/StoredFields.h"
#include "cost/CostFormDescriptor.h"

#include <array>

class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;
namespace platform {
class Label;
}

// The tool bar's buttons are named by the descriptor (toolButtonNames).
class CostMethodForm : public MethodForm {
    Q_OBJECT
public:
    explicit CostMethodForm(const CostFormDescriptor& descriptor);
    ~CostMethodForm() override;

    const CostFormDescriptor& descriptor() const { return d_; }
    // The form set up for a rural property (the total-value form opened from the rural menu):
    // its printed report is headed "- Imóveis Rurais" and "Tabelas de Apoio" opens the rural
    // tables where the descriptor leaves them to the form's use.
    void setRuralUse(bool rural) { ruralUse_ = rural; }
    bool ruralUse() const { return ruralUse_; }

    // A row of the other built areas.
    struct AreaRow {
        QLineEdit* number;
        QLineEdit* identification;
        QComboBox* finish;
        QLineEdit* area;
        QLineEdit* cub;
    };
    // A row of the costs not included in the CUB.
    struct CostRow {
        QLineEdit* number;
        QComboBox* item;
        QLineEdit* value;
    };

    // --- header and identification
    QFrame* Panel1;
    platform::Label* Label8;
    QFrame* Panel2;
    QLineEdit* Ed1;
    QLineEdit* MaskEdit1;
    QComboBox* CBox3; // grade of fundamentation
    QComboBox* CBox2; // report type
    QComboBox* CBox1; // state

    // --- enterprise block
    QFrame* Panel7;
    QLineEdit* LandInput; // E1A (land value) or E1AB (total value)
    QLineEdit* E1B;
    QLineEdit* E1;
    QLineEdit* E4;
    QLineEdit* E3;
    QLineEdit* E2;

    // --- depreciation
    QFrame* Panel8;
    QGroupBox* GroupBox3;
    QRadioButton* RB1D;
    QRadioButton* RB2D;
    QGroupBox* GB1;
    QLineEdit* E4A;
    QLineEdit* E4B;
    QLineEdit* E4C;
    QGroupBox* Gb2;
    QLineEdit* EDT1;
    QLineEdit* EDT2;
    std::array<QRadioButton*, 9> RX;

    // --- predominant area
    QFrame* Panel3;
    QLineEdit* E5;
    QLineEdit* MaskEdit2;
    QComboBox* CBox4;
    QLineEdit* E7;
    QLineEdit* E8;

    // --- other areas and costs
    QFrame* Panel4;
    std::array<QRadioButton*, 10> AreaCountRadios;
    std::array<AreaRow, 9> Areas;
    QFrame* Panel6;
    std::array<QRadioButton*, 19> CostCountRadios;
    std::array<CostRow, 18> Costs;
    QTextEdit* RE1;
    std::array<QLineEdit*, 3> HiddenLines; // Edit1 .. Edit3
    QComboBox* CBoxApoio = nullptr;

    // --- calculate bar, menu, clock
    QFrame* Panel5;
    QPushButton* BtnCalcular;
    QAction* FunesdeApoio1 = nullptr;
    QAction* AnexoFotogrfico1;
    QAction* abelasdeApoio1;
    QAction* MduloSuporte1;

    ItemCountSelector& areaCount() { return *areaCount_; }
    ItemCountSelector& costCount() { return *costCount_; }

    // Something the form stores changed outside its own inputs (the result page's factor).
    void storedWorkChanged();

    // --- events
    void FormShow() override;
    void FormActivate() override;
    void FormClose() override;

    // --- handlers
    void BtnCalcularClick();
    void RB1DClick();
    void RB2DClick();
    void RX1Click();
    void CBox1Change();
    void CBox3Change();
    void CBox2Select();
    void E4CExit();
    // Clears the form (and, in the evolutive forms, the result page's factor).
    void Limpar();

    // --- stored work ("Novo" gives a clear form with no rows)
    StoredWork::FileKind storedWorkKind() const;
    StoredWork::Record storedRecord() const;

    // The stored fields in the file's order, each with what it holds; the report prints them.
    StoredFields::Declaration storedFields() const;

    // What "Calcular" reads now.
    CubCost::CostInputs inputs() const;

private:
    void buildLayout();
    void buildIdentificationBlock();
    void buildEnterprise(int top);
    void buildDepreciation(int top);
    void buildPredominantArea(int top);
    void buildOtherAreas(int top);
    void buildCosts(int top);
    void buildCalculateBar(int top);
    void buildSelectors();
    void applyDefaults();
    void connectHandlers();
    void installKeyFilters();

    QWidget* storedControl(const StoredWork::Place& place) const;
    void restore(const StoredWork::Record& record);
    void resetToFresh();

    QWidget* control(const QString& name) const;

    CostFormDescriptor d_;
    ItemCountSelector* areaCount_ = nullptr;
    ItemCountSelector* costCount_ = nullptr;
    bool ruralUse_ = false;
};
