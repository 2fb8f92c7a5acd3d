// The stored files kept under tests/data/stored as users keep them: for each kind of work, one
// file saved by the program from a well-filled form (<kind>.<type>, byte for byte as it was
// written) and what each control of its form shows once it is opened (<kind>.txt, ShownValues).
// Every later version opens them: a deliberate change of the format keeps reading these files
// and adds new ones beside them.
//
// They come in sets, a file of every kind each, in a folder of its own: the first set right
// under tests/data/stored (its numeric inputs whole numbers), the set with typed decimals and
// every case of the special businesses in its folder "decimais".
#pragma once
#include "tests/support/ShownValues.h"
#include "tests/support/WorkForms.h"

#include <QString>

#include <functional>
#include <ostream>
#include <vector>

namespace platform {
class Form;
}

namespace testing_support {

// The folder of the kept files (in the source tree), which is the first set's.
QString keptFilesFolder();

// A set of kept files, as its forms were filled when it was written.
struct KeptSet {
    const char* name;      // before the kind in the tests' names: "Decimais" (none for the first)
    const char* subfolder; // under keptFilesFolder(): "decimais" (none for the first)
    Filling::Style filled;
    friend void PrintTo(const KeptSet& s, std::ostream* os) { *os << (*s.name ? s.name : "first set"); }
};
// Every set, the first first.
const std::vector<KeptSet>& keptSets();
// The set's folder (in the source tree).
QString keptSetFolder(const KeptSet& set);
// The kept stored file of the kind (whatever its type); empty when there is none.
QString keptFile(const QString& folder, const char* kind);
// The expectations' file of the kind.
QString keptValuesFile(const QString& folder, const char* kind);

// What the form shows that its stored work gives back: every input, but what the form works out
// anew (the comparison's unit values, the kind's workedOut controls); with its pages, also what
// they show of it (the kind's onPages controls).
ShownValues storedValuesShown(platform::Form& form, const WorkForm& work, bool withPages = true);

// Runs body while the kind's form is on screen, opened as the program opens it.
void whileFormOpen(const WorkForm& work, const std::function<void(platform::Form&)>& body);

} // namespace testing_support
