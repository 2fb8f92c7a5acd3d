/*
 * Builds a figure tool page from a table row and a layout, and runs its two commands. The
 * constructor places the picture, then every input and every output in one shared run of cells
 * over two columns. Inputs and non-fixed outputs join a ResultGroup, and the buttons go below the
 * last row. Calcular passes the input texts in order to the row's formulas and shows what returns;
 * Limpar empties according to the row's flag. Show decodes the picture on first display and then
 * runs the optional hook.
 */
#include "tools/FigurePage.h"

#include "common/ResultGroup.h"
#include "platform/Controls.h"
#include "platform/Guard.h"
#include "platform/PageControl.h"
#include "tools/ToolControls.h"

#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>

using namespace platform;

namespace {

const QFont& boldFont()
{
    // Built once on first use and shared by the labels of every page.
    static const QFont font = Font::standard().bold();
    return font;
}

QByteArray latin(const QString& name) { return name.toLatin1(); }

} // namespace

FigurePage::FigurePage(PageControl* pages, const FigureTable::Figure& figure, const FigureLayout& layout)
    : QObject(pages), figure_(figure)
{
    page_ = pages->addPage(figure.page, figure.caption);

    // The label is created at the corner only; its full rectangle is set below and its contents
    // are scaled to fill it.
    Label* picture = label(page_, figure.image, layout.picture.topLeft(), QString());
    picture->setAutoSize(false);
    picture_ = picture;
    picture_->setGeometry(layout.picture);
    picture_->setScaledContents(true);
    picture_->setCursor(Qt::PointingHandCursor);

    group_ = new ResultGroup(this);
    // Inputs first, then the outputs, two to a row.
    int cell = 0;
    // Cells run across the columns. Cell 0 sits at columns[0], cell 1 at columns[1], and cell 2 at
    // columns[0] one row lower, so cell 3 is at columns[1], top + rowHeight. The label goes at the
    // cell's y and the 22-pixel edit 17 pixels below it. Label names count cells from 1 and end
    // with the page name.
    auto place = [&](const QString& caption) {
        const int x = layout.columns[cell % 2];
        const int y = layout.top + (cell / 2) * layout.rowHeight;
        label(page_, QStringLiteral("Label") + QString::number(cell + 1) + figure.page, {x, y}, caption, boldFont());
        ++cell;
        return QRect(x, y + 17, layout.editWidth, 22);
    };
    for (const FigureTable::Input& in : figure.inputs) {
        QLineEdit* e = ToolControls::input(page_, latin(in.name).constData(), place(in.label), in.maxLength, in.initial);
        inputs_.push_back(group_->addInput(e));
    }
    for (const FigureTable::Output& out : figure.outputs) {
        QLineEdit* e = ToolControls::result(page_, latin(out.name).constData(), place(out.label), boldFont());
        // A fixed output shows its text and stays out of the group, so neither an input change nor
        // Limpar ever empties it.
        if (out.fixed())
            e->setText(out.fixedText);
        else
            group_->addResult(e, out.mask);
        // Fixed outputs are kept here too, so output() finds them by name.
        outputs_.push_back(e);
    }

    // Rows round up. Five cells make three rows, so the buttons start 16 pixels below top + 3 *
    // rowHeight.
    const int rows = (cell + 1) / 2;
    const int y = layout.top + rows * layout.rowHeight + 16;
    // The octagon's "Calcular" is the one without a hint.
    const char* hint = figure.calculate == QLatin1String("BtnOct") ? "" : nullptr;
    calculate_ = ToolControls::command(page_, latin(figure.calculate).constData(),
                                       {layout.columns[0], y, layout.buttonWidth, 30}, ToolControls::Command::Calcular,
                                       hint, boldFont());
    clear_ = ToolControls::command(page_, latin(figure.clear).constData(),
                                   {layout.columns[0] + layout.buttonWidth + 10, y, layout.buttonWidth, 30},
                                   ToolControls::Command::Limpar, nullptr, boldFont());
    onClick(calculate_, this, &FigurePage::Calcular);
    onClick(clear_, this, &FigurePage::Limpar);

    // The hook assumes the figure has at least one input. setOnShown can replace it later.
    if (layout.focusFirstInputOnShow)
        onShown_ = [this] { inputs_.front()->setFocus(Qt::OtherFocusReason); };
    pages->onShow(page_, [this] { Show(); });
    pages->onLeave(page_, [this] { Limpar(); });
}

// Finds an output by object name, which is the table's output name; returns nullptr when none
// matches.
QLineEdit* FigurePage::output(const QString& name) const
{
    for (QLineEdit* e : outputs_)
        if (e->objectName() == name)
            return e;
    return nullptr;
}

void FigurePage::Calcular()
{
    QStringList texts;
    // Texts go in the table's input order, which is the order FigureTable::calculate receives
    // them.
    for (const QLineEdit* e : inputs_)
        texts << e->text();
    group_->show(FigureTable::calculate(figure_, texts));
}

void FigurePage::Limpar()
{
    if (figure_.clearEmptiesInputs)
        group_->clearAll();
    else
        group_->clearResults();
}

void FigurePage::Show()
{
    // The picture is decoded only while the label has no pixmap, so later shows reuse it.
    if (picture_->pixmap().isNull())
        picture_->setPixmap(QPixmap(figure_.picture));
    if (onShown_)
        onShown_();
}

std::vector<FigurePage*> addFigurePages(PageControl* pages, const std::vector<FigureTable::Figure>& table,
                                        const FigureLayout& layout)
{
    std::vector<FigurePage*> added;
    // Each page is parented to pages as a QObject, which owns it; the returned pointers follow the
    // table's order.
    for (const FigureTable::Figure& figure : table)
        added.push_back(new FigurePage(pages, figure, layout));
    return added;
}
