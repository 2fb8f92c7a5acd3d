/*
 * Builds, addresses and frees the grid of line edits for N samples by k factors on a comparison
 * input form. SampleTableLayout turns a row, a column or a factor number into pixel rectangles.
 * SampleTable creates cells in an order that fixes the tab order, keeps them in one vector per
 * kind, and maps 1-based row and factor numbers to vector slots. build must run before any
 * accessor is used. free (also called by build and the destructor) deletes every cell and resets
 * the counts, so isBuilt is false again.
 */
#include "comparison/SampleTable.h"

#include "platform/Controls.h"
#include "platform/KeyFilters.h"

#include <QLineEdit>

using namespace platform;

QRect SampleTableLayout::leftHeadRect(int column) const
{
    return {leftColumnsLeft + leftColumnsStep * column, headTop, leftColumnsWidth, cellHeight};
}

// Factors are 1-based, so with the defaults factor 1 starts at x 348 and factor 3 at 348 + 2·36 =
// 420.
QRect SampleTableLayout::factorHeadRect(int factor) const
{
    return {factorLeft + factorStep * (factor - 1), headTop, factorWidth, cellHeight};
}

// The homogenised column moves right by one factorStep per factor. With 3 factors it starts at 354
// + 108 = 462, seven pixels past the end of factor 3 (420 + 35 = 455).
QRect SampleTableLayout::homogenisedHeadRect(int factors) const
{
    return {homogenisedLeft + factorStep * factors, headTop, homogenisedWidth, cellHeight};
}

QRect SampleTableLayout::numberRect(int row) const
{
    return {numberLeft, rowTop(row), numberWidth, cellHeight};
}

QRect SampleTableLayout::leftCellRect(int row, int column) const
{
    return {leftColumnsLeft + leftColumnsStep * column, rowTop(row), leftColumnsWidth, cellHeight};
}

QRect SampleTableLayout::factorRect(int row, int factor) const
{
    return {factorLeft + factorStep * (factor - 1), rowTop(row), factorWidth, cellHeight};
}

QRect SampleTableLayout::homogenisedRect(int row, int factors) const
{
    return {homogenisedLeft + factorStep * factors, rowTop(row), homogenisedWidth, cellHeight};
}

SampleTable::SampleTable(QWidget* parent, const SampleTableLayout& layout) : parent_(parent), layout_(layout) {}

SampleTable::~SampleTable()
{
    free();
}

QLineEdit* SampleTable::headCell(const QString& name, QRect rect, const QString& text)
{
    // Heads and sample numbers are silver, read-only and skipped by Tab.
    QLineEdit* cell = edit(parent_, name, rect, Font::standard().bold());
    cell->setText(text);
    cell->setReadOnly(true);
    setTabStop(cell, false);
    setColors(cell, Colors::silver, Colors::black);
    return cell;
}

QLineEdit* SampleTable::computedCell(const QString& name, QRect rect)
{
    // Computed cells are aqua, read-only and out of the tab order; the program fills them.
    QLineEdit* cell = edit(parent_, name, rect, Font::standard().bold());
    cell->setReadOnly(true);
    setTabStop(cell, false);
    setColors(cell, Colors::aqua, Colors::black);
    return cell;
}

QLineEdit* SampleTable::inputCell(const QString& name, QRect rect, int maxLength)
{
    // Input cells are cream, stay in the tab order, limit their length and accept keys only
    // through the numeric filter.
    QLineEdit* cell = edit(parent_, name, rect, Font::standard().bold());
    cell->setMaxLength(maxLength);
    setColors(cell, Colors::cream, Colors::black);
    installNumericKeyFilter(cell);
    return cell;
}

void SampleTable::build(int samples, int factors, const std::function<void(QLineEdit*)>& inputCellSetup)
{
    // Any earlier grid is deleted first, so calling build again with new counts replaces the table
    // rather than stacking cells.
    free();
    samples_ = samples;
    factors_ = factors;
    const SampleTableLayout& l = layout_;
    const auto n = [](const char* prefix, int i) { return QString::fromLatin1(prefix) + QString::number(i); };

    for (int c = 0; c < 3; ++c)
        leftHeads_.push_back(headCell(n("EdF", c), l.leftHeadRect(c), l.leftHeads.value(c)));
    for (int j = 1; j <= factors; ++j)
        factorHeads_.push_back(headCell(n("EdA", j - 1), l.factorHeadRect(j), n("F", j)));
    homogenisedHead_ = headCell(QStringLiteral("EdG0"), l.homogenisedHeadRect(factors), l.homogenisedHead);

    for (int i = 1; i <= samples; ++i)
        numbers_.push_back(headCell(n("EdB", i - 1), l.numberRect(i), QString::number(i)));
    // Price and area cells are numbered from 1 across both columns. With 2 samples they are EdC1
    // (price, row 1), EdC2 (area, row 1), EdC3 and EdC4, which matches price() and area() reading
    // slots 2(row−1) and 2(row−1)+1.
    int running = 0;
    for (int i = 1; i <= samples; ++i)
        for (int c = 0; c < 2; ++c)
            leftInputs_.push_back(inputCell(n("EdC", ++running), l.leftCellRect(i, c), l.priceMaxLength));
    for (int i = 1; i <= samples; ++i)
        unitValues_.push_back(computedCell(n("EdE", i - 1), l.leftCellRect(i, 2)));
    // Factor cells are also numbered from 1, row by row. With 3 factors, row 2 factor 1 is EdD4,
    // in slot (2−1)·3 + 0 = 3, just as factor(row, factor) computes it.
    running = 0;
    for (int i = 1; i <= samples; ++i)
        for (int j = 1; j <= factors; ++j)
            factorCells_.push_back(inputCell(n("EdD", ++running), l.factorRect(i, j), l.factorMaxLength));
    for (int i = 1; i <= samples; ++i)
        homogenised_.push_back(computedCell(n("EdRes", i - 1), l.homogenisedRect(i, factors)));

    // The setup callback runs only after every input cell exists, so it can rely on the whole grid
    // being there.
    if (inputCellSetup) {
        for (QLineEdit* cell : leftInputs_)
            inputCellSetup(cell);
        for (QLineEdit* cell : factorCells_)
            inputCellSetup(cell);
    }
}

void SampleTable::free()
{
    // Each cell is deleted by the table itself. The vectors are then emptied and the counts
    // zeroed, so the accessors must not be called again until the next build.
    for (auto* group : {&leftHeads_, &factorHeads_, &numbers_, &leftInputs_, &unitValues_, &factorCells_,
                        &homogenised_}) {
        for (QLineEdit* cell : *group)
            delete cell;
        group->clear();
    }
    delete homogenisedHead_;
    homogenisedHead_ = nullptr;
    samples_ = 0;
    factors_ = 0;
}

// Only the unit-value and homogenised cells are emptied; the prices, areas and factors typed in
// stay.
void SampleTable::clearComputed()
{
    for (QLineEdit* cell : unitValues_)
        cell->clear();
    for (QLineEdit* cell : homogenised_)
        cell->clear();
}

void SampleTable::clearAll()
{
    for (QLineEdit* cell : leftInputs_)
        cell->clear();
    for (QLineEdit* cell : factorCells_)
        cell->clear();
    clearComputed();
}
