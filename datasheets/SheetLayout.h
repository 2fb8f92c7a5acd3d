// Where a sheet group's controls go: rows of labelled inputs across the group, labels above
// their inputs, notes across the whole group, panels of check boxes at the right of some rows
// or as a row of their own. Widths follow what each field takes (its typed limit, its longest
// item, its label) and a row is stretched to fill the group when it is well filled.
#pragma once
#include "datasheets/SheetDescriptor.h"

#include <QPoint>
#include <QRect>

#include <vector>

namespace sheets {

inline constexpr int GroupWidth = 773;

struct FieldPlace {
    QPoint label;  // the label's top left (subheadings: their text), in the group
    QRect input;   // in the group; a box's rectangle is in its panel
};

struct GroupPlace {
    int height = 0;
    std::vector<FieldPlace> fields; // one per field of the group, in its order
    std::vector<QRect> panels;      // one per box panel, in the group
};

GroupPlace layoutGroup(const Group& group, int width = GroupWidth);
// The layout of a group of the program's descriptors (sheetDescriptor), worked out once.
const GroupPlace& descriptorLayout(const Group& group);

// Height of a note: two lines of its font and the frame.
inline constexpr int NoteHeight = 38;
inline constexpr int InputHeight = 21;

} // namespace sheets
