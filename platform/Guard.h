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

namespace platform {

// Runs body; a UserError (or any other exception) is shown through host().error().
// Returns false when body stopped with an error.
bool guard(const std::function<void()>& body);

template <class Form, class Method>
void onClick(QAbstractButton* button, Form* form, Method method)
{
    QObject::connect(button, &QAbstractButton::clicked, form, [form, method] { guard([&] { (form->*method)(); }); });
}

template <class Form, class Method>
void onTriggered(QAction* action, Form* form, Method method)
{
    QObject::connect(action, &QAction::triggered, form, [form, method] { guard([&] { (form->*method)(); }); });
}

// OnChange of an edit: also fires when the program changes the text.
template <class Form, class Method>
void onChange(QLineEdit* edit, Form* form, Method method)
{
    QObject::connect(edit, &QLineEdit::textChanged, form, [form, method] { guard([&] { (form->*method)(); }); });
}

// OnChange of a combo: its text changed, by typing, choosing or the program.
template <class Form, class Method>
void onChange(QComboBox* combo, Form* form, Method method)
{
    QObject::connect(combo, &QComboBox::currentTextChanged, form,
                     [form, method] { guard([&] { (form->*method)(); }); });
}

// OnSelect of a combo: the user chose an item from the list.
template <class Form, class Method>
void onSelect(QComboBox* combo, Form* form, Method method)
{
    QObject::connect(combo, &QComboBox::activated, form, [form, method] { guard([&] { (form->*method)(); }); });
}

// OnClick of a radio button: it became selected.
template <class Form, class Method>
void onSelected(QRadioButton* radio, Form* form, Method method)
{
    QObject::connect(radio, &QRadioButton::toggled, form, [form, method](bool on) {
        if (on)
            guard([&] { (form->*method)(); });
    });
}

template <class Form, class Method>
void onTimer(QTimer* timer, Form* form, Method method)
{
    QObject::connect(timer, &QTimer::timeout, form, [form, method] { guard([&] { (form->*method)(); }); });
}

} // namespace platform
