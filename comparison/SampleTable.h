// The sample table of a comparison input form: a grid of edits built at run time for N
// samples and k factors, one row per sample: number, offered price, equivalent area, unit
// value, F1 .. Fk, homogenised value. The cells sit directly on the form's client area.
#pragma once
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QLineEdit;
class QWidget;

// Where the cells go and what the heads say; each input form has its own.
struct SampleTableLayout {
    int headTop = 699;
    int firstRowTop = 724;
    int rowStep = 25;
    int cellHeight = 21;
    int numberLeft = 55;
    int numberWidth = 25;
    int leftColumnsLeft = 85;  // price, area, unit value
    int leftColumnsStep = 86;
    int leftColumnsWidth = 85;
    int factorLeft = 348;
    int factorStep = 36;
    int factorWidth = 35;
    int homogenisedLeft = 354; // plus factorStep for each factor
    int homogenisedWidth = 90;
    int separatorGap = 3;      // the line under the table sits this far below the last row
    int priceMaxLength = 10;   // price and area cells
    int factorMaxLength = 4;
    QStringList leftHeads;     // "V.Ofert (R$)", "A.Equiv (m2)", "V.Unt(R$/m2)"
    QString homogenisedHead;   // "V.Hom(R$/m2)"

    // row 1..N, factor 1..k, left column 0 (price), 1 (area), 2 (unit value).
    int rowTop(int row) const { return firstRowTop + rowStep * (row - 1); }
    QRect leftHeadRect(int column) const;
    QRect factorHeadRect(int factor) const;
    QRect homogenisedHeadRect(int factors) const;
    QRect numberRect(int row) const;
    QRect leftCellRect(int row, int column) const;
    QRect factorRect(int row, int factor) const;
    QRect homogenisedRect(int row, int factors) const;
    // The top of the row after the last one, and of the line under the table.
    int endTop(int samples) const { return rowTop(samples + 1); }
    int separatorTop(int samples) const { return endTop(samples) + separatorGap; }
};

class SampleTable {
public:
    SampleTable(QWidget* parent, const SampleTableLayout& layout);
    ~SampleTable();
    SampleTable(const SampleTable&) = delete;
    SampleTable& operator=(const SampleTable&) = delete;

    // Frees any table there is, then builds one of samples x factors empty cells, in the
    // order that makes the tab order: heads, sample numbers, prices and areas row by row,
    // unit values, factors row by row, homogenised values. inputCell is called for every
    // price, area and factor cell once all of them exist.
    void build(int samples, int factors, const std::function<void(QLineEdit*)>& inputCell);
    // Frees every cell.
    void free();

    bool isBuilt() const { return samples_ > 0; }
    int samples() const { return samples_; }
    int factors() const { return factors_; }
    const SampleTableLayout& layout() const { return layout_; }

    // row 1..N, factor 1..k.
    QLineEdit* price(int row) const { return leftInputs_[2 * (row - 1)]; }
    QLineEdit* area(int row) const { return leftInputs_[2 * (row - 1) + 1]; }
    QLineEdit* unitValue(int row) const { return unitValues_[row - 1]; }
    QLineEdit* factor(int row, int factor) const { return factorCells_[(row - 1) * factors_ + factor - 1]; }
    QLineEdit* homogenised(int row) const { return homogenised_[row - 1]; }
    QLineEdit* number(int row) const { return numbers_[row - 1]; }
    QLineEdit* factorHead(int factor) const { return factorHeads_[factor - 1]; }
    QLineEdit* leftHead(int column) const { return leftHeads_[column]; }
    QLineEdit* homogenisedHead() const { return homogenisedHead_; }

    // Empties the unit-value and homogenised-value cells.
    void clearComputed();
    // Empties every cell but the heads and sample numbers.
    void clearAll();

private:
    QLineEdit* headCell(const QString& name, QRect rect, const QString& text);
    QLineEdit* computedCell(const QString& name, QRect rect);
    QLineEdit* inputCell(const QString& name, QRect rect, int maxLength);

    QWidget* parent_;
    SampleTableLayout layout_;
    int samples_ = 0;
    int factors_ = 0;
    std::vector<QLineEdit*> leftHeads_;
    std::vector<QLineEdit*> factorHeads_;
    QLineEdit* homogenisedHead_ = nullptr;
    std::vector<QLineEdit*> numbers_;
    std::vector<QLineEdit*> leftInputs_;   // price and area, row by row
    std::vector<QLineEdit*> unitValues_;
    std::vector<QLineEdit*> factorCells_;  // row by row
    std::vector<QLineEdit*> homogenised_;
};
