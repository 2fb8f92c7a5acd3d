// The dispersion chart page of every comparison workflow: the observed unit values (left) and
// the homogenised values (right) of the samples, each sample in a column of its own, around
// their means Mo and Mh. "Todos" draws both plots with every sample; a sample button shows one
// sample with its values, its distance from each mean and that distance in per cent. Each
// workflow's page is this class built from its own DispersionLayout.
#pragma once
#include "common/Printing.h"
#include "common/ResultPageParts.h"
#include "comparison/ChartFigures.h"
#include "platform/Form.h"

#include <QPoint>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <vector>

class QFrame;
class QLineEdit;
class QPushButton;
namespace platform {
class Canvas;
class Label;
} // namespace platform

struct DispersionLayout {
    QString formName;
    QString caption;
    QSize outerSize;
    std::function<ChartInputs()> read;
    // "(R$/m2)" or "(R$/ha)" in the captions; the rural pages title the observed plot "Vu".
    ReportSide side = ReportSide::Urban;
    QPoint panel5Pos{8, 438};
    // Lefts of the controls the workflows place differently.
    int label5Left = 9;   // "Mo = Valor Médio"
    int label39Left = 9;  // its "Dispersão da Média"
    int label6Left = 619; // "Mh = Valor Médio"
    int label43Left = 223; // "Vu" over Ed2A
    int ed2ALeft = 195;
    int label8Left = 493; // "Vh" over Ed2
    int ed2Left = 464;
    std::vector<QPoint> sampleButtons; // Btn1, Btn2, ... (30 x 19)
    // A showing enables the buttons up to this number, and those up to N for N from 4 to
    // lastEnablingCount.
    int alwaysEnabled = 5;
    int lastEnablingCount = 24;
    // The deviations in per cent of the sample's own value instead of the mean.
    bool percentOfOwnValue = false;
    // The focus order of Panel5's controls by name, when it is not the order of creation.
    QStringList tabOrder;
};

class DispersionChartPage : public platform::Form {
    Q_OBJECT
public:
    QFrame* Panel4;
    platform::Label *Label2, *Label38, *Label7;
    // The observed plot.
    QFrame* Panel1;
    platform::Canvas* Image2A;
    platform::Label *Label1, *Label3, *Label4, *MoA;
    // The homogenised plot.
    QFrame* Panel2;
    platform::Canvas* Image2;
    platform::Label *Label15, *Label16, *Label9, *Mh;
    // Read-outs and buttons.
    QFrame* Panel5;
    platform::Label *Label41, *Label5, *Label39, *Label40, *Label43, *Label11, *Label8, *Label42, *Label6, *Label10,
        *Label37;
    QLineEdit *Ed1, *Ed2, *Ed3, *Ed4, *Ed5, *Ed2A, *Ed3A, *Ed4A, *Ed5A;
    QPushButton *BtnTodos, *BtnVoltar;

    // Sample k's marker on the homogenised plot (L1 ..), on the observed plot (L1A ..), and
    // its button (Btn1 ..), k from 1.
    platform::Label* marker(int k) const;
    platform::Label* observedMarker(int k) const;
    QPushButton* sampleButton(int k) const;
    int sampleButtonCount() const { return static_cast<int>(buttons_.size()); }
    // Whether a plot has a picture yet (until the first "Todos" the panel shows through).
    bool hasPictures() const { return pictures_; }

    // Page state, written before it is read within a showing.
    double ObservedMean = 0; // Mo
    double VhPlotScale = 0;
    double PoPlotScale = 0;
    std::array<double, charts::MaxSamples> PlottedVh{}; // sample k is entry k - 1
    std::array<double, charts::MaxSamples> PlottedVu{};

    // --- handlers
    void FormShow() override;
    void FormClose() override;
    void BtnTodosClick();
    void PontoMh(int y);
    void PontoMo(int y);
    // The markers of samples 1 to 3, and of sample k (PontoN4 .. PontoN24, PontoNu4 ..
    // PontoNu24), on the homogenised (N) and the observed (Nu) plot, as "Todos" read them.
    void PontoN3();
    void PontoN(int k);
    void PontoNu3();
    void PontoNu(int k);
    void VisibilidadePontos();
    void SampleButtonClick(int k); // Btn1Click ..
    void BtnVoltarClick();

    // The page as printed in its report: both plots with every sample and the two means, from
    // the workflow's figures as they are now.
    printing::PagePainter printedPage() const;

    const DispersionLayout& layout() const { return layout_; }

protected:
    explicit DispersionChartPage(DispersionLayout layout);

private:
    void buildHeading();
    void buildPlots();
    void buildControls();
    void applyTabOrder();
    std::vector<QLineEdit*> readouts() const;

    DispersionLayout layout_;
    ChartInputs data_; // the workflow's data as "Todos" last read it
    std::vector<platform::Label*> markers_;
    std::vector<platform::Label*> observedMarkers_;
    std::vector<QPushButton*> buttons_;
    bool pictures_ = false;
};

// The model page, the urban full report's.
DispersionLayout fullReportDispersionLayout();
// The technical opinion's page.
DispersionLayout opinionDispersionLayout();

// The texts of a dispersion page that name the unit.
struct DispersionTexts {
    QString observedAxis;   // Label1: "Po" or "Vu"
    QString observedTitle;  // Label38
    QString homogenisedTitle; // Label7
    QString observedMean;   // Label5
    QString homogenisedMean; // Label6
    QString distance;       // Label39 and Label10
    QString observedValue;  // Label43
    QString homogenisedValue; // Label8
};
DispersionTexts dispersionTexts(ReportSide side);

// One plot (385 x 388) as the page shows it after "Todos", painted at (0, 0) of painter: the
// observed values (observed = true) or the homogenised ones; without markers or mean when
// its scale cannot be worked out.
void paintDispersionPanel(QPainter& painter, const DispersionLayout& layout, const ChartInputs& in, bool observed);
