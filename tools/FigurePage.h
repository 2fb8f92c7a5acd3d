// One page of a figure tool ("Áreas", "Reservatórios", "Volumes") built from its table row
// (calc/FigureTable.h): the figure's picture at the left, the labelled inputs and outputs in two
// columns at the right, read row by row, and "Calcular" and "Limpar" side by side below them.
//
// The inputs and results form a ResultGroup, so that any change of an input empties the page's
// results; "Calcular" writes what the row's formulas give; "Limpar" empties the results, and the
// inputs too where the row says so (fixed fields are never touched). Leaving the page runs its
// "Limpar". The picture is decoded the first time the page shows.
#pragma once
#include "calc/FigureTable.h"

#include <QObject>
#include <QRect>

#include <functional>
#include <vector>

class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class ResultGroup;

namespace platform {
class PageControl;
}

// Where a page's controls stand.
struct FigureLayout {
    QRect picture;     // the picture, at the left of the page
    int columns[2];    // the x of the two columns of edits
    int editWidth;
    int top;           // the y of the first row's label
    int rowHeight;     // from one row's label to the next
    int buttonWidth;
    bool focusFirstInputOnShow = false; // the first input takes the focus whenever the page shows
};

class FigurePage : public QObject {
    Q_OBJECT
public:
    // Adds the page of figure to pages, its controls placed by layout.
    FigurePage(platform::PageControl* pages, const FigureTable::Figure& figure, const FigureLayout& layout);

    const FigureTable::Figure& figure() const { return figure_; }
    QWidget* page() const { return page_; }
    QLabel* picture() const { return picture_; }
    const std::vector<QLineEdit*>& inputs() const { return inputs_; }
    QLineEdit* output(const QString& name) const;
    QPushButton* calculateButton() const { return calculate_; }
    QPushButton* clearButton() const { return clear_; }

    // Runs after the page's own show step (picture), whenever the page comes to the front.
    void setOnShown(std::function<void()> hook) { onShown_ = std::move(hook); }

    // "Calcular" and "Limpar".
    void Calcular();
    void Limpar();

private:
    void Show();

    const FigureTable::Figure& figure_;
    QWidget* page_ = nullptr;
    QLabel* picture_ = nullptr;
    std::vector<QLineEdit*> inputs_;
    std::vector<QLineEdit*> outputs_;
    ResultGroup* group_ = nullptr;
    QPushButton* calculate_ = nullptr;
    QPushButton* clear_ = nullptr;
    std::function<void()> onShown_;
};

// Every row of table as a page of pages, in order.
std::vector<FigurePage*> addFigurePages(platform::PageControl* pages, const std::vector<FigureTable::Figure>& table,
                                        const FigureLayout& layout);
