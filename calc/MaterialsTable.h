// The mean specific weights of common building materials, by category, as the
// materials tool shows them: each weight is a fixed text in kN/m3 and in kgf/m3
// (1 kN taken as 100 kgf).
#pragma once
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace MaterialsTable {

struct Material {
    const char* name; // UTF-8
    const char* kn;   // "78,5"
    const char* kgf;  // "7850,0"
};

struct Category {
    const char* label;  // "Metais:"
    const char* combo;  // "CBMetal"
    const char* knEdit; // "EdMetal"; the kgf/m3 edit is its name followed by "1"
    std::vector<Material> materials;
    bool emptyLastItem; // the wood list ends with an empty item that selects
                        // nothing
};

// The eight categories in the order of the form's rows.
const std::vector<Category>& categories();

// The names a category's list offers, in order.
QStringList items(const Category& category);

// The material whose name is exactly text (case-sensitive), if any.
std::optional<Material> find(const Category& category, const QString& text);

} // namespace MaterialsTable
