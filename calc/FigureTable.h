// The figure tools ("Áreas", "Reservatórios", "Volumes") are tables: one row per page, naming
// its inputs and outputs, the checks of how its inputs relate, its formulas and how its "Limpar"
// clears. One calculation serves every row; the forms build their pages from the rows
// (tools/FigurePage.h) and write what calculate() gives through a ResultGroup. No widgets here.
#pragma once
#include "calc/Calculation.h"

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <vector>

namespace FigureTable {

using Values = std::vector<double>;

// An input edit: name, label, the most characters typed into it and the text it opens with.
struct Input {
    QString name;
    QString label;
    int maxLength;
    QString initial;
};

// An output edit beside the inputs: a result written with its mask, or a fixed text that the
// page shows and never changes (a polygon's number of sides).
struct Output {
    QString name;
    QString label;
    QString mask;      // a result's mask; empty for a fixed field
    QString fixedText; // a fixed field's text

    bool fixed() const { return mask.isEmpty(); }
};

// A check of how a figure's inputs relate: when fails() says so, the input focus takes the focus
// and message stops the calculation. readBefore: how many inputs are read before the check (the
// others are read after it); -1, all of them.
struct Check {
    bool (*fails)(const Values& inputs) = nullptr;
    int focus = 0;
    QString message;
    int readBefore = -1;
};

struct Figure {
    QString page;           // "TabSheet1"
    QString caption;        // "Círculo"
    QString calculate;      // the "Calcular" button
    QString clear;          // the "Limpar" button
    QString image;          // the picture's control
    QString picture;        // its resource, ":/pictures/area-circulo.jpg"
    std::vector<Input> inputs;
    std::vector<Output> outputs; // in the order they stand
    std::vector<Check> checks;   // in the order they are made
    bool clearEmptiesInputs = false; // "Limpar" empties the inputs too, not only the results
    int parameter = 0;               // a number the formulas take (a polygon's sides)
    // The results, in the order of the outputs that are not fixed.
    Values (*formulas)(const Values& inputs, int parameter) = nullptr;

    // The outputs that take a result, in order.
    std::vector<const Output*> results() const;
};

// "Calcular" of a page over the texts of its inputs (in the order of figure.inputs): the first
// empty input is refused with requiredMessage(); the texts are read as numbers in order (a text
// that is no number throws Calc::ConversionError), each check once the inputs it needs are
// read; then every result is computed.
Calc::Outcome calculate(const Figure& figure, const QStringList& texts);

// "Atenção !!!! \rCampo de Preenchimento Obrigatório"
QString requiredMessage();
// "Atenção !!!! \r" and rule: the messages of the checks.
QString attention(const char* rule);

// Gives the figures, in order, the pictures ":/pictures/<prefix>-<name>.jpg" and the picture
// controls "Image<firstImage>", "Image<firstImage + 1>", ...
void setPictures(std::vector<Figure>& table, const char* prefix, std::initializer_list<const char*> names,
                 int firstImage = 1);

// The figure of a table with the caption; nullptr when none has it.
const Figure* byCaption(const std::vector<Figure>& table, const QString& caption);

} // namespace FigureTable
