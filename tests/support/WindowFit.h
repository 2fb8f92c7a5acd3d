// Whether what a window shows fits its frames: every label's letters (accents and descenders
// included) inside the label's box, an edit's letters inside its line, no letters hidden by a
// control stacked above them, every control inside the visible area of its window or of its
// scroll area (a scrolled content's controls inside the content), and every table's cells and
// every text box's lines where the user can see them or a scroll bar reaches them. A panel
// without a border may reach past its frame: it has no edge to cut, and what it holds is looked at
// on its own. Each fault is one line, "<form>/<control>: what is cut".
#pragma once
#include <QRect>
#include <QStringList>

class QLabel;
class QLineEdit;
class QWidget;

namespace testing_support {

// Where the label's text puts ink, painted as the label paints it but unclipped, in the label's
// own coordinates (an empty rect when the text leaves none).
QRect inkOf(const QLabel& label);
// The same for the line of an edit; shown, where given, is where the edit shows its line.
QRect inkOf(const QLineEdit& edit, QRect* shown = nullptr);

// The faults of form as it is on screen: only what the user sees counts (a control hidden, or on
// a page of a page control that is not in front, is not looked at).
QStringList windowFitFaults(QWidget& form);

// The same with every page of each page control brought to the front in turn (as the user
// clicks its tabs); the page that was in front is in front again at the end. Each fault once.
QStringList windowFitFaultsOnEveryPage(QWidget& form);

} // namespace testing_support
