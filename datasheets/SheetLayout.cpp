#include "datasheets/SheetLayout.h"

#include "platform/Controls.h"

#include <QFontMetrics>

#include <algorithm>
#include <map>

namespace sheets {

namespace {

constexpr int Margin = 10;        // left and right of the group's rows
constexpr int FirstRowTop = 22;   // below the group's caption
constexpr int LabelHeight = 15;
constexpr int RowGap = 8;
constexpr int FieldGap = 8;
constexpr int SubheadingHeight = 20;
constexpr int BoxHeight = 17;
constexpr int BoxPitch = 19;
constexpr int PanelGap = 10;

const QFontMetrics& metrics()
{
    static const QFontMetrics m{QFont(platform::Font::arial(12))};
    return m;
}

int textWidth(const QString& text)
{
    return metrics().horizontalAdvance(text);
}

// Room for a field's label (subheadings and notes are not laid out in rows).
int labelWidth(const Field& f)
{
    return textWidth(f.label) + 6;
}

// The least room a label takes: its text and a pixel; the gap between fields keeps it apart from
// the next one.
int tightLabelWidth(const Field& f)
{
    return textWidth(f.label) + 1;
}

// What a field takes when nothing presses it: its label, or its input when that is wider.
int naturalWidth(const Field& f)
{
    const int label = labelWidth(f);
    int input = 0;
    switch (f.kind) {
    case FieldKind::Edit:
        input = f.limit > 0 ? textWidth(QString(f.limit, u'n')) + 12 : std::max(label, 130);
        break;
    case FieldKind::Combo:
    case FieldKind::StateCombo: {
        int longest = 0;
        for (const QString& item : f.items)
            longest = std::max(longest, textWidth(item));
        const int typed = f.limit > 0 ? textWidth(QString(f.limit, u'n')) : longest;
        input = std::max(typed, longest) + 30;
        break;
    }
    case FieldKind::Date:
        input = textWidth(QStringLiteral("00/00/0000")) + 16;
        break;
    default:
        break;
    }
    return std::max(label, input);
}

// Lays out the fields of one row between left and left + width, top at top.
void placeRow(const std::vector<int>& row, const Group& g, std::vector<FieldPlace>& places, int left, int width,
              int top)
{
    const int n = static_cast<int>(row.size());
    std::vector<double> widths;
    double sum = 0;
    for (int i : row) {
        widths.push_back(naturalWidth(g.fields[i]));
        sum += widths.back();
    }
    const double room = width - FieldGap * (n - 1);
    // An overfull row gives up what its fields take beyond their labels, in proportion, so that
    // no label runs past its input into the next field or over the group's frame. A row whose
    // labels do not fit with their room to spare gives that up first; only a row whose labels'
    // texts alone do not fit shrinks every field alike.
    double labels = 0;
    std::vector<double> floors;
    for (int pass = 0; pass < 2 && (floors.empty() || labels > room); ++pass) {
        floors.clear();
        labels = 0;
        for (int i : row) {
            const int label = pass == 0 ? labelWidth(g.fields[i]) : tightLabelWidth(g.fields[i]);
            floors.push_back(std::min<double>(label, widths[floors.size()]));
            labels += floors.back();
        }
    }
    if (sum > room && labels <= room && sum > labels) {
        const double keep = (room - labels) / (sum - labels);
        for (std::size_t k = 0; k < widths.size(); ++k)
            widths[k] = floors[k] + (widths[k] - floors[k]) * keep;
    } else if (sum > room || sum >= room * 0.55 || n >= 3) {
        // A row well filled is stretched to the group's edge; a short one keeps its widths.
        const double scale = room / sum;
        for (double& w : widths)
            w *= scale;
    }
    double x = left;
    for (int k = 0; k < n; ++k) {
        FieldPlace& p = places[row[k]];
        const int w = static_cast<int>(widths[k]);
        p.label = QPoint(static_cast<int>(x), top);
        p.input = QRect(static_cast<int>(x), top + LabelHeight, w, InputHeight);
        x += widths[k] + FieldGap;
    }
}

struct PanelShape {
    int width = 0;
    int height = 0;
    int lines = 0;
    std::vector<int> columnLeft; // in the panel
    std::vector<int> columnWidth;
};

int boxTextWidth(const QString& text)
{
    static const QFontMetrics m{QFont(platform::Font::standard())};
    return m.horizontalAdvance(text);
}

// The panel's columns, each as wide as its widest caption, within maxWidth when given.
PanelShape panelShape(const Group& g, int panel, int maxWidth)
{
    const BoxPanel& p = g.panels[panel];
    std::vector<const Field*> boxes;
    for (const Field& f : g.fields)
        if (f.kind == FieldKind::Box && f.panel == panel)
            boxes.push_back(&f);
    PanelShape s;
    const int count = static_cast<int>(boxes.size());
    s.lines = (count + p.columns - 1) / p.columns;
    s.columnWidth.assign(p.columns, 0);
    for (int k = 0; k < count; ++k) {
        const int column = p.downColumns ? k / s.lines : k % p.columns;
        s.columnWidth[column] = std::max(s.columnWidth[column], boxTextWidth(boxes[k]->label) + 26);
    }
    int sum = 0;
    for (int w : s.columnWidth)
        sum += w;
    if (maxWidth > 0 && sum + 16 > maxWidth) {
        const double scale = double(maxWidth - 16) / sum;
        for (int& w : s.columnWidth)
            w = static_cast<int>(w * scale);
    } else if (maxWidth > 0) {
        // A panel across the group spreads its columns over it.
        const int extra = (maxWidth - 16 - sum) / p.columns;
        for (int& w : s.columnWidth)
            w += extra;
    }
    int left = 8;
    for (int w : s.columnWidth) {
        s.columnLeft.push_back(left);
        left += w;
    }
    s.width = left + 8;
    s.height = (p.caption.isEmpty() ? 8 : 20) + s.lines * BoxPitch + 6;
    return s;
}

} // namespace

GroupPlace layoutGroup(const Group& g, int width)
{
    GroupPlace place;
    place.fields.resize(g.fields.size());
    place.panels.resize(g.panels.size());
    const int content = width - 2 * Margin;

    std::map<int, std::vector<int>> rows; // row number -> fields drawn in it, in tab order
    for (int i = 0; i < static_cast<int>(g.fields.size()); ++i)
        if (g.fields[i].kind != FieldKind::Box)
            rows[g.fields[i].row].push_back(i);
    std::vector<PanelShape> shapes;
    int lastRow = rows.empty() ? 0 : rows.rbegin()->first;
    for (int p = 0; p < static_cast<int>(g.panels.size()); ++p) {
        shapes.push_back(panelShape(g, p, g.panels[p].place == BoxPanel::Place::Row ? content : 0));
        lastRow = std::max(lastRow, g.panels[p].lastRow);
    }

    int top = FirstRowTop;
    int pushDown = 0; // the bottom of a right-hand panel the rows below it must clear
    for (int r = 1; r <= lastRow; ++r) {
        // A panel drawn as this row, across the group.
        bool panelRow = false;
        for (int p = 0; p < static_cast<int>(g.panels.size()); ++p)
            if (g.panels[p].place == BoxPanel::Place::Row && g.panels[p].firstRow == r) {
                place.panels[p] = QRect(Margin, top, content, shapes[p].height);
                top += shapes[p].height + RowGap;
                panelRow = true;
            }
        // Right-hand panels beside this row narrow it.
        int rowWidth = content;
        for (int p = 0; p < static_cast<int>(g.panels.size()); ++p) {
            const BoxPanel& bp = g.panels[p];
            if (bp.place != BoxPanel::Place::Right || r < bp.firstRow || r > bp.lastRow)
                continue;
            if (r == bp.firstRow) {
                place.panels[p] = QRect(Margin + content - shapes[p].width, top, shapes[p].width, shapes[p].height);
                pushDown = std::max(pushDown, top + shapes[p].height + RowGap);
            }
            rowWidth = content - shapes[p].width - PanelGap;
        }
        const auto it = rows.find(r);
        if (it == rows.end()) {
            if (!panelRow && rowWidth == content)
                continue;
        } else {
            const std::vector<int>& fields = it->second;
            const FieldKind kind = g.fields[fields.front()].kind;
            if (kind == FieldKind::Note) {
                top = std::max(top, pushDown);
                for (int i : fields) {
                    place.fields[i].label = QPoint(Margin, top);
                    place.fields[i].input = QRect(Margin, top + LabelHeight, content, NoteHeight);
                    top += LabelHeight + NoteHeight + RowGap;
                }
                continue;
            }
            if (kind == FieldKind::Subheading) {
                top = std::max(top, pushDown);
                for (int i : fields)
                    place.fields[i].label = QPoint(Margin, top);
                top += SubheadingHeight;
                continue;
            }
            if (rowWidth == content)
                top = std::max(top, pushDown);
            placeRow(fields, g, place.fields, Margin, rowWidth, top);
            top += LabelHeight + InputHeight + RowGap;
        }
    }
    top = std::max(top, pushDown);

    // The boxes inside their panels.
    std::vector<int> seen(g.panels.size(), 0);
    for (int i = 0; i < static_cast<int>(g.fields.size()); ++i) {
        const Field& f = g.fields[i];
        if (f.kind != FieldKind::Box)
            continue;
        const BoxPanel& bp = g.panels[f.panel];
        const PanelShape& s = shapes[f.panel];
        const int k = seen[f.panel]++;
        const int column = bp.downColumns ? k / s.lines : k % bp.columns;
        const int line = bp.downColumns ? k % s.lines : k / bp.columns;
        const int boxTop = (bp.caption.isEmpty() ? 8 : 20) + line * BoxPitch;
        place.fields[i].input = QRect(s.columnLeft[column], boxTop, s.columnWidth[column] - 4, BoxHeight);
    }
    place.height = top - RowGap + 8;
    return place;
}

const GroupPlace& descriptorLayout(const Group& group)
{
    // The descriptors live as long as the program, so a group's address names it.
    static std::map<const Group*, GroupPlace> layouts;
    auto it = layouts.find(&group);
    if (it == layouts.end())
        it = layouts.emplace(&group, layoutGroup(group)).first;
    return it->second;
}

} // namespace sheets
