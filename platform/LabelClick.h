// A label that acts as a link: a left click on it runs a handler, through guard like every
// other handler.
#pragma once
#include "platform/Guard.h"

#include <QLabel>

#include <functional>

namespace platform {

// Runs handler when label is clicked with the left button (pressed and released on it).
void onLabelClick(QLabel* label, QObject* context, std::function<void()> handler);

template <class Form, class Method>
void onClick(QLabel* label, Form* form, Method method)
{
    onLabelClick(label, form, [form, method] { (form->*method)(); });
}

} // namespace platform
