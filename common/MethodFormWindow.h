// The window every method's data-entry form has: the close box only, sky blue, its font, its
// outer size, centred on the screen, scrolling 30 pixels a line by the wheel and by Page Down
// and Page Up, and keys seen by the form before its controls.
#pragma once
#include <QSize>

class QFont;
namespace platform {
class Form;
}

// Call it once the form's main menu exists: the menu's height comes off the client area.
void setUpMethodFormWindow(platform::Form& form, QSize outerSize, const QFont& font);
