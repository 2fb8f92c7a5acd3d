// The data-entry form of the cost approach: identification, the enterprise data, the
// depreciation (straight line or Ross-Heidecke), the predominant built area, up to nine other
// areas and up to eighteen costs not included in the CUB, and the note. "Calcular" runs the
// calculation (cost/CubCostCalculation.h), keeps its result for the form's result page and shows
// the page. The total-value, land-value and building-cost forms are this class built from their
// descriptors.
#pragma once
#include "common/StoredWorkController.h"
#include "cost/CostFormDescriptor.h"
#include "platform/Form.h"

#include <array>

class QAction;
class QComboBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTextEdit;
class QTimer;
class QToolBar;
class QToolButton;
namespace platform {
class CaptionClock;
class Label;
}

class CostMethodForm : public platform::Form {
    Q_OBJECT
public:
    explicit CostMethodForm(const CostFormDescriptor& descriptor);
    ~CostMethodForm() override;

    const CostFormDescriptor& descriptor() const { return d_; }
    // The form set up for a rural property (the total-value form opened from the rural menu):
    // its printed report is headed "- Imóveis Rurais".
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

    // --- tool bar (names from the descriptor)
    QToolBar* ToolBar1;
    QToolButton* TbNovo;
    QToolButton* TbSair;
    QToolButton* TbAbrir;
    QToolButton* TbSalvar; // enabled while the work is unsaved
    QToolButton* TbCalculadora;
    QToolButton* TbCalendario;
    QToolButton* TbComoUtilizar;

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
    QTimer* Timer1;
    platform::CaptionClock* Clock;

    ItemCountSelector& areaCount() { return *areaCount_; }
    ItemCountSelector& costCount() { return *costCount_; }

    // The work differs from the one last saved, opened or shown fresh.
    bool isModified() const;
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
    void Sair1Click();
    void Calculadora1Click();
    void BtnCalendarioClick();
    void ToolButton11Click();
    void FunesdeApoio1Click();
    void AnexoFotogrfico1Click();
    void abelasdeApoio1Click();
    void MduloSuporte1Click();
    // Clears the form (and, in the evolutive forms, the result page's factor).
    void Limpar();

    // --- stored work
    // "Novo": a clear form with no rows, after asking to save unsaved changes.
    void TbNovoClick();
    // "Abrir": reads and checks a stored work, then fills the form with it.
    void TbAbrirClick();
    // "Gravar": false when the user cancelled the file name.
    bool TbSalvarClick();
    StoredWork::FileKind storedWorkKind() const;
    StoredWork::Record storedRecord() const;
    const QString& fileName() const;

    // What "Calcular" reads now.
    cost::CostInputs inputs() const;

private:
    void buildMenu();
    void buildLayout();
    void buildIdentification();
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

    // The stored controls in the stored work's order, and their count.
    std::vector<QWidget*> storedControls() const;
    // Each stored control with what its field may hold.
    std::vector<std::pair<QWidget*, StoredWork::Field>> storedFields() const;
    QWidget* storedControl(const StoredWork::Place& place) const;
    void restore(const StoredWork::Record& record);
    void resetToFresh();

    QWidget* control(const QString& name) const;

    CostFormDescriptor d_;
    ItemCountSelector* areaCount_ = nullptr;
    ItemCountSelector* costCount_ = nullptr;
    StoredWorkController* stored_ = nullptr;
    bool ruralUse_ = false;
};
