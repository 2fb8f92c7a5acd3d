// A control's OnEnter, OnExit and OnKeyDown, run through guard(). The focus counts as entering
// or leaving a control only when it moves within its window: another window becoming active,
// a message box or a menu opening do not count.
#pragma once
#include <QObject>
#include <QWidget>

#include <functional>

namespace platform {

void onEnter(QWidget* control, std::function<void()> handler);
void onExit(QWidget* control, std::function<void()> handler);
// Every key pressed while the control has the focus, before the control sees it (Tab excepted).
void onKeyDown(QWidget* control, std::function<void()> handler);

template <class Form, class Method>
void onEnter(QWidget* control, Form* form, Method method)
{
    onEnter(control, [form, method] { (form->*method)(); });
}

template <class Form, class Method>
void onExit(QWidget* control, Form* form, Method method)
{
    onExit(control, [form, method] { (form->*method)(); });
}

template <class Form, class Method>
void onKeyDown(QWidget* control, Form* form, Method method)
{
    onKeyDown(control, [form, method] { (form->*method)(); });
}

} // namespace platform
