// The price-estimate chart page of every comparison workflow: the histogram of the class
// frequencies (full report only) and each sample's observed price Po against its estimated
// value Ve, inside a square with the diagonal Po = Ve. "Todos" shows every sample; a sample
// button shows one with its Po, Ve and Ve / Po. Each workflow's page is this class built from
// its own PriceEstimateLayout: its layout, texts, buttons and the data it reads.
#pragma once
#include "comparison/ChartFigures.h"
#include "common/Printing.h"
#include "platform/Form.h"

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <functional>
#include <vector>

class QFrame;
class QGroupBox;
class QLineEdit;
class QPushButton;
namespace platform {
class Canvas;
class Label;
} // namespace platform

struct PriceEstimateLayout {
    QString formName;
    QString caption;
    QSize outerSize;
    // What the page reads of its workflow.
    std::function<ChartInputs()> read;

    // The histogram with its heading (Panel3) and panel (Panel1); the opinion's pages have none.
    bool histogram = true;
    QRect histogramHeading;   // Panel3
    QRect histogramPanel;     // Panel1
    int zeroClassLeft = 24;   // Label5, the "0" at the histogram's origin
    // The plot's heading (Panel4): title (Label2) and unit line (Label14).
    QRect plotHeading;
    int headingBevel = 3;
    QColor headingColor;
    QPoint plotTitlePos;
    QPoint unitPos;
    QString unitText;
    // The plot (Panel2 with Image2).
    QRect plotPanel;
    int veTitleTop = 16;      // Label15
    // The read-outs and the buttons (Panel5).
    QRect controlPanel;
    QColor controlColor;
    int controlBevel = 3;
    QFont readoutFont;
    QColor readoutColor;
    std::array<QPoint, 3> readoutLabels; // "Po:", "Ve:", "Var.:"
    std::array<QRect, 3> readouts;       // Ed1, Ed2, Ed3
    // The opinion's bar under Panel5 (named Panel1 there) holds "Todos" and "Voltar".
    bool buttonBar = false;
    QRect buttonBarRect;
    QRect todosRect;
    QRect voltarRect;
    QFont todosFont;
    QFont voltarFont;
    // The sample buttons, in Panel5 or in a group box (GroupBox1) inside it.
    bool groupBox = false;
    QRect groupBoxRect;
    QSize sampleButtonSize{30, 19};
    QFont sampleButtonFont;
    std::vector<QPoint> sampleButtons; // Btn1, Btn2, ...
    // A showing enables the buttons up to N for N from 4 to this count.
    int lastEnablingCount = 24;
    // Printed page: its heading.
    QString printedHeading;
};

class PriceEstimateChartPage : public platform::Form {
    Q_OBJECT
public:
    // Histogram (not on the technical opinion's pages, where Panel1 is the button bar).
    QFrame* Panel3 = nullptr;
    QFrame* Panel1 = nullptr;
    platform::Canvas* Image1 = nullptr;
    platform::Label* Label1 = nullptr;
    platform::Label *Label3 = nullptr, *Label4 = nullptr, *Label5 = nullptr;
    platform::Label *Lb1 = nullptr, *Lb2 = nullptr, *Lb3 = nullptr, *Lb4 = nullptr, *Lb5 = nullptr, *Lb5a = nullptr;
    platform::Label *Label11 = nullptr, *Label12 = nullptr, *Label13 = nullptr;
    // Po x Ve plot.
    QFrame* Panel4;
    platform::Label *Label2, *Label14;
    QFrame* Panel2;
    platform::Canvas* Image2;
    platform::Label *Label15, *Label16, *Label9;
    // Read-outs and buttons.
    QFrame* Panel5;
    QGroupBox* GroupBox1 = nullptr;
    platform::Label *Label6, *Label7, *Label8;
    QLineEdit *Ed1, *Ed2, *Ed3;
    QPushButton *BtnVoltar, *BtnTodos;

    // The marker (L1 ..) and the button (Btn1 ..) of sample k, from 1.
    platform::Label* marker(int k) const;
    QPushButton* sampleButton(int k) const;
    int sampleButtonCount() const { return static_cast<int>(buttons_.size()); }

    // Page state, written before it is read within a showing.
    double PlotScale = 0;                               // pixels per unit value
    std::array<double, charts::MaxSamples> PlottedPo{}; // sample k is entry k - 1
    std::array<double, charts::MaxSamples> PlottedVe{};

    // --- handlers
    void FormShow() override { Grafico1(); }
    void FormClose() override;
    void Grafico1();                // on showing: the pictures, no marker, the buttons for N
    void Grafico2();                // "Todos": every sample's marker
    void PontoN3();                 // samples 1, 2 and 3, as "Todos" read them
    void PontoN(int k);             // sample k (PontoN4 .. PontoN24)
    void VisibilidadePontos();      // hides every marker
    void SampleButtonClick(int k);  // Btn1Click .. : sample k alone, with its figures
    void BtnVoltarClick();

    // The page as printed in its report: the pictures with every sample's marker, from the
    // workflow's figures as they are now.
    printing::PagePainter printedPage() const;

    const PriceEstimateLayout& layout() const { return layout_; }

protected:
    explicit PriceEstimateChartPage(PriceEstimateLayout layout);

private:
    void buildHistogramPanels();
    void buildPlotPanels();
    void buildControls();

    PriceEstimateLayout layout_;
    ChartInputs data_; // the workflow's data as "Todos" last read it
    std::vector<platform::Label*> markers_;
    std::vector<QPushButton*> buttons_;
};

// The model page, the urban full report's; the other workflows' pages are told as its
// differences.
PriceEstimateLayout fullReportPriceEstimateLayout();
// The technical opinion's page, laid out on its own.
PriceEstimateLayout opinionPriceEstimateLayout();

// The Po x Ve panel (385 x 385) as the page shows it after "Todos", painted at (0, 0) of painter;
// without markers when the scale cannot be worked out.
void paintPriceEstimatePanel(QPainter& painter, const PriceEstimateLayout& layout, const ChartInputs& in);
// The histogram panel (385 x 385) as the page shows it.
void paintHistogramPanel(QPainter& painter, const PriceEstimateLayout& layout, const ChartInputs& in);
