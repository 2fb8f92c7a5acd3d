// The original's window animations, on child widgets: a slide into view and an opening from
// the centre. Only a hidden widget is animated; a visible one stays as it is.
#pragma once

class QWidget;

namespace platform {

enum class SlideDirection {
    TopToBottom, // the widget appears from its top edge downwards
    BottomToTop, // the widget appears from its bottom edge upwards
};

// Shows widget, revealing it in the given direction over ms milliseconds.
void slideIn(QWidget* widget, SlideDirection direction, int ms = 1000);

// Shows widget, revealing it from its centre outwards over ms milliseconds.
void openFromCentre(QWidget* widget, int ms = 700);

} // namespace platform
