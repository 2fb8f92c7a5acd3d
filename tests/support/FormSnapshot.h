// What the user sees of a form, for the tests that check a form came back as it was (stored
// work opened again, a refused file that changed nothing).
#pragma once
#include <QString>
#include <QStringList>

#include <map>

class QWidget;

namespace testing_support {

// Every named edit, combo, button, label and text box: its text, enabled and shown state,
// checked or not, and its place when it is shown.
using Snapshot = std::map<QString, QString>;
Snapshot snapshot(QWidget* form);

// The snapshot without the sample table's computed cells (unit and homogenised values), which
// a reopened work shows again only once they are worked out.
Snapshot skipComputed(Snapshot snapshot);

// The differences between two snapshots, one line each, for a readable failure.
QStringList differences(const Snapshot& a, const Snapshot& b);

} // namespace testing_support
