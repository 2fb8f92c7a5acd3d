// ItemCountSelector: the row of radio buttons that chooses how many rows of a table are in use.
// Choosing count n empties the rows above n, takes every row (and the column headings) out of
// use, puts rows 1 to n back into use and recolours the table; then the form's own reaction
// runs (the focus, as a rule).
//
// The form builds its radios and rows with its own names and places and hands them over:
//
//     auto* areas = new ItemCountSelector(this);
//     areas->setRadios(0, {RB0a, RB1, RB2a, RB3, ...});                 // counts 0 to 9
//     areas->addRow({E10a, CBox5, E11, E12});                           // row 1, then 2, ...
//     areas->addHeadings(1, {Label17, Label11, Label12, Label13, Label14});
//     areas->setFirstFocus(E10a);
//     areas->setChangedHandler([this](int) { E10a->setFocus(); });
//
// A radio's handler runs only when it becomes the checked one; run(n) is that handler called
// directly (a form's clearing does so): it sets the rows only when radio n is the checked one,
// and always calls the changed handler, like the original procedures.
#pragma once
#include <QColor>
#include <QList>
#include <QObject>

#include <functional>
#include <vector>

class QRadioButton;
class QWidget;

class ItemCountSelector : public QObject {
    Q_OBJECT
public:
    // The colours of a cell in use and out of use; an invalid colour leaves the cell's alone.
    struct Colours {
        QColor inUse;
        QColor outOfUse;
    };
    // One input of a row: emptied above the count, enabled only in use, coloured by state.
    struct Cell {
        QWidget* widget = nullptr;
        Colours colours;
        // false: the cell is enabled and coloured with its row but never emptied.
        bool emptied = true;
    };

    explicit ItemCountSelector(QObject* parent);

    // The radio of each count, from firstCount upwards ("0" to "9": firstCount 0).
    void setRadios(int firstCount, const QList<QRadioButton*>& radios);
    // Row k is the k-th row added (k from 1). Its cells are emptied in the order given.
    void addRow(const QList<QWidget*>& inputs, Colours colours = {});
    void addRow(const QList<Cell>& cells);
    // Widgets (headings, as a rule) in use while the count is fromRow or more.
    void addHeadings(int fromRow, const QList<QWidget*>& widgets);
    // The control that gets the focus when a count of 1 or more is chosen.
    void setFirstFocus(QWidget* control) { firstFocus_ = control; }
    // Runs after every count handler, with the count (or -1 when its radio was not checked).
    void setChangedHandler(std::function<void(int)> handler) { changed_ = std::move(handler); }

    // The count of the checked radio; -1 when none is checked.
    int count() const;
    // Checks the radio of count n, which runs its handler when it was not checked yet.
    void choose(int n);
    // The handler of count n (see the top of this file).
    void run(int n);
    // Rows 1 to n in use, the others out of use, without emptying anything: a form's starting
    // state, or the state a stored work brings back before its texts are filled in. Without
    // recolour the cells keep their colours (a form whose rows are coloured only once a count
    // is chosen).
    void setRowsInUse(int n, bool recolour = true);
    // Unchecks every radio without running a handler.
    void uncheckAll();

    int firstCount() const { return firstCount_; }
    int rowCount() const { return static_cast<int>(rows_.size()); }
    QRadioButton* radio(int n) const;
    const QList<QRadioButton*>& radios() const { return radios_; }

private:
    struct Headings {
        int fromRow;
        QList<QWidget*> widgets;
    };

    int firstCount_ = 0;
    QList<QRadioButton*> radios_;
    std::vector<QList<Cell>> rows_;
    std::vector<Headings> headings_;
    QWidget* firstFocus_ = nullptr;
    std::function<void(int)> changed_;
};

// Empties an input as the user would: the text of an edit, a combo (its choice and typed
// text) or a text box.
void emptyInput(QWidget* input);
