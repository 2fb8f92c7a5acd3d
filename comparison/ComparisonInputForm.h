// The input form of a comparison full report: the identification block, the sample and
// factor counts, the limits of the grade and the mode of homogenisation; "Avançar" builds the
// sample table, "Valor Unitário" and "Valor Homogeneizado" compute on it, "Próxima" checks
// the samples against the limits, computes their statistics and shows result page 1.
// The urban and rural forms are this class built from their descriptors.
#pragma once
#include "calc/Homogenisation.h"
#include "comparison/ComparisonInputDescriptor.h"
#include "comparison/SampleTable.h"
#include "common/MethodForm.h"
#include "common/StoredFields.h"

#include <array>
#include <memory>

class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
namespace platform {
class Label;
}

// The tool bar's buttons: TbNovo, TbSair, TbAbrir, TbSalvar, TbCalculadora, TbCalendario and
// ToolButton4 ("Como Utilizar").
class ComparisonInputForm : public MethodForm {
    Q_OBJECT
public:
    explicit ComparisonInputForm(const ComparisonInputDescriptor& descriptor);
    ~ComparisonInputForm() override;

    const ComparisonInputDescriptor& descriptor() const { return d_; }
    // The result pages this form writes; tests put their own in place.
    void setResultPages(std::unique_ptr<ComparisonResultPages> pages);

    // --- banner and identification block (a field the form lacks stays nullptr)
    QFrame* Panel1;
    platform::Label* Label8;
    QFrame* Panel2;
    QLineEdit* Ed11 = nullptr;      // identification
    QLineEdit* MaskEdit1 = nullptr; // date
    QComboBox* CBox3 = nullptr;     // grade of fundamentation
    QComboBox* CBox2 = nullptr;     // report type
    QLineEdit* Ed13 = nullptr;      // requester
    QLineEdit* Ed14 = nullptr;      // street (rural: location)
    QLineEdit* Ed15 = nullptr;      // number
    QLineEdit* Ed16 = nullptr;      // complement
    QLineEdit* Ed17 = nullptr;      // district
    QLineEdit* Ed18 = nullptr;      // city
    QComboBox* CBox1 = nullptr;     // state

    // --- counts
    QFrame* Panel3;
    QComboBox* Ed20; // N
    QComboBox* Ed21; // k

    // --- homogenisation: limits and mode (none where the form has no such panel)
    QFrame* Panel6A = nullptr;
    platform::Label* Label3 = nullptr;
    QGroupBox* GroupBox2 = nullptr;
    QLineEdit* EG1 = nullptr;
    QLineEdit* EG2 = nullptr;
    QLineEdit* EF1 = nullptr;
    QLineEdit* EF2 = nullptr;
    QLineEdit* EC1 = nullptr;
    QLineEdit* EC2 = nullptr;
    QLineEdit* EE1 = nullptr;
    QLineEdit* EE2 = nullptr;
    std::array<QLineEdit*, 8> LimitEdits{}; // in the order above
    QCheckBox* CheckBox1 = nullptr;         // "Restaurar Padrões"
    QGroupBox* GroupBox1 = nullptr;
    QRadioButton* RBMA = nullptr;
    platform::Label* Label10 = nullptr;
    QRadioButton* RBS = nullptr;
    platform::Label* Label5 = nullptr;
    platform::Label* Label14 = nullptr;
    platform::Label* Label15 = nullptr;

    // --- buttons
    QFrame* Panel4;
    QPushButton* BtnAvancar;
    QPushButton* BtnCalcularVu;
    QPushButton* BtnCalcularVh;
    QPushButton* BtnAvancar1;
    QLineEdit* LbFocoA; // the line under the table

    // --- factor names and marking
    platform::Label* Label4;
    std::array<platform::Label*, 10> Lb;     // Lb1 .. Lb10
    std::array<QComboBox*, 10> FactorNames;  // Ed1 .. Ed10
    platform::Label* Label7;
    QPushButton* BtnDesmarcar;
    QPushButton* BtnValidar;
    QPushButton* BtnValidarFator;
    QPushButton* BtnAcrescentarA;
    QPushButton* BtnAcrescentarF;
    QPushButton* Button1;
    platform::Label* LbE1;
    platform::Label* LbE2;
    platform::Label* LBE3;
    std::array<QRadioButton*, 34> Cbx;       // Cbx1 .. Cbx24 rows, Cbx25 .. Cbx34 factors

    SampleTable& table() { return *table_; }

    // --- events
    void FormShow() override;
    void FormActivate() override;
    void FormClose() override;

    // --- the table and the computations
    void BtnAvancarClick();
    void BtnCalcularVuClick();
    void BtnCalcularVhClick();
    void BtnAvancar1Click();
    void CriaEdit();
    void Visibilidade();
    void Destruir();
    void BtnLimparClick();
    void LimparRes3();

    // --- choices and changes
    void FieldChange();      // any identification field or factor name changed
    void Ed1Select();        // a factor name chosen
    void CBox2Select();
    void CBox1Select();      // also CBox1Change
    void Ed20Select();
    void Ed21Select();
    void CBox3Select();
    void CheckBox1Click();
    void EF1KeyDown();
    void RBMAClick();
    void RBSClick();
    void EdApoioTabelaChange();
    void MarkerSelected(int marker);  // 1..34
    void MarkerExit(int marker);
    void Cbx1Enter();
    void ExclusionButtonExit();

    // --- editing the table (where the form offers it)
    void BtnDesmarcarClick();    // unmarks the marked sample or factor
    void BtnValidarClick();      // deletes the marked sample with its data
    void BtnValidarFatorClick(); // deletes the marked factor with its data and name
    void Button1Click();         // a new table: the counts can be chosen again

    // --- stored work: the file kind and what it would hold now
    StoredWork::FileKind storedWorkKind() const;
    StoredWork::Record storedRecord() const;

protected:
    // Something stored changed in a control the form made after its stored work started (the
    // table's cells): "Gravar" follows.
    void storedWorkChanged();
    // The grade's limits into the eight edits (nothing for a text that is no grade).
    void writeGradeLimits(const QString& grade);
    Homogenisation::Mode mode() const;

private:
    void buildLayout();
    void buildIdentificationFields(bool lastOnes);
    void buildCounts();
    void buildHomogenisation();
    void buildLimitsGroup();
    void buildModeGroup();
    void buildButtons();
    void buildFactorNaming();
    void buildMarkers();
    void connectHandlers();
    void installKeyFilters();

    void copyHeader();
    // The grade of fundamentation chosen ("0" where the form offers none).
    QString gradeText() const;
    // "Avançar"'s test of the counts against the grade's range.
    void checkCountRanges(int samples, int factors);
    // "Próxima": the adopted limits, checked, with the standard's warnings shown.
    GradeLimits::LimitValues readLimits(const GradeLimits::GradeLimitRow* grade);
    void computeUnitValues();
    double homogeniseSample(int row, const std::vector<double>& factors);
    void showMarkerState(int marker, bool marked);
    // "Avançar" once its checks have passed: shows the factor names and builds the table.
    void settleBuiltTable();
    // The marker checked (1..34), 0 for none.
    int markedItem() const;
    // Builds the table anew for samples x factors with these cell texts, as a stored work is
    // filled in, then clears the results as an edit does.
    void rebuildTable(int samples, int factors, const std::vector<QStringList>& pricesAndAreas,
                      const std::vector<QStringList>& factorCells);
    // The cells' texts, row by row: price and area, and the factors.
    std::vector<QStringList> pricesAndAreasTexts() const;
    std::vector<QStringList> factorTexts() const;
    void uncheckMarkers();
    // The sample-count list of grade, where choosing the grade narrows it.
    void narrowSampleList(const QString& grade);

    // Stored work.
    void resetToFresh();
    void restore(const StoredWork::Record& record);
    // A radio button of the exclusive mode group, unchecked.
    static void uncheck(QRadioButton* radio);
    // The stored fields, in the file's order; the control of a place of the record.
    StoredFields::Declaration storedFields() const;
    QWidget* storedControl(const StoredWork::Place& place) const;
    // The result pages' stored field at index, through the pages (a fresh report's without them).
    StoredFields::Control reportField(int index) const;

    ComparisonInputDescriptor d_;
    ComparisonDataSet& data_;
    std::unique_ptr<ComparisonResultPages> pages_;
    std::unique_ptr<SampleTable> table_;
    bool refilling_ = false; // the table's cells being filled by the program
};
