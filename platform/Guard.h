// Handlers run through guard(): an error they raise is shown by the host's error box and goes
// no further, so no exception ever crosses a Qt frame.
#pragma once
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QObject>
#include <QRadioButton>
#include <QTimer>

#include <functional>
#include <type_traits>
#include <utility>

namespace platform {

// Runs body; a UserError (or any other exception) is shown through host().error().
// Returns false when body stopped with an error.
bool guard(const std::function<void()>& body);

// Calls handler with the arguments when it takes them, else with none.
template <class Handler, class... Arguments>
void callHandler(const Handler& handler, const Arguments&... arguments)
{
    if constexpr (std::is_invocable_v<const Handler&, const Arguments&...>)
        handler(arguments...);
    else
        handler();
}

// Connects signal of sender to handler, run through guard, for as long as context lives. The
// handler takes the signal's arguments, or none: onSignal(radio, &QRadioButton::toggled, this,
// [this](bool on) { ... }) or onSignal(button, &QPushButton::clicked, this, [this] { ... }).
template <class Sender, class Signal, class Handler>
void onSignal(Sender* sender, Signal signal, const QObject* context, Handler handler)
{
    const auto guarded = [handler = std::move(handler)](const auto&... arguments) -> void
        requires std::is_invocable_v<const Handler&, decltype(arguments)...> || std::is_invocable_v<const Handler&>
    {
        guard([&] { callHandler(handler, arguments...); });
    };
    QObject::connect(sender, signal, context, guarded);
}

// The handlers of the usual events: a member function of form, run through guard.
template <class Form, class Method>
void onClick(QAbstractButton* button, Form* form, Method method)
{
    onSignal(button, &QAbstractButton::clicked, form, [form, method] { (form->*method)(); });
}

template <class Form, class Method>
void onTriggered(QAction* action, Form* form, Method method)
{
    onSignal(action, &QAction::triggered, form, [form, method] { (form->*method)(); });
}

// OnChange of an edit: also fires when the program changes the text.
template <class Form, class Method>
void onChange(QLineEdit* edit, Form* form, Method method)
{
    onSignal(edit, &QLineEdit::textChanged, form, [form, method] { (form->*method)(); });
}

// OnChange of a combo: its text changed, by typing, choosing or the program.
template <class Form, class Method>
void onChange(QComboBox* combo, Form* form, Method method)
{
    onSignal(combo, &QComboBox::currentTextChanged, form, [form, method] { (form->*method)(); });
}

// OnSelect of a combo: the user chose an item from the list.
template <class Form, class Method>
void onSelect(QComboBox* combo, Form* form, Method method)
{
    onSignal(combo, &QComboBox::activated, form, [form, method] { (form->*method)(); });
}

// OnClick of a radio button: it became selected.
template <class Form, class Method>
void onSelected(QRadioButton* radio, Form* form, Method method)
{
    onSignal(radio, &QRadioButton::toggled, form, [form, method](bool on) {
        if (on)
            (form->*method)();
    });
}

template <class Form, class Method>
void onTimer(QTimer* timer, Form* form, Method method)
{
    onSignal(timer, &QTimer::timeout, form, [form, method] { (form->*method)(); });
}

} // namespace platform
