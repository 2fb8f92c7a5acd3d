// FocusWatch: runs a function on every change of the application's keyboard focus, for as long
// as the watch lives.
//
// A widget that follows the focus holds its watch as a member, declared after every member the
// function uses. The members go before the base widget's destructor runs, and that destructor
// hides the widget and deletes its controls, which hands the focus on: the function is never
// called on a half-destroyed object.
#pragma once
#include <QObject>

#include <functional>

class QWidget;

namespace platform {

class FocusWatch {
public:
    explicit FocusWatch(std::function<void(QWidget* now)> changed);
    FocusWatch(const FocusWatch&) = delete;
    FocusWatch& operator=(const FocusWatch&) = delete;

private:
    // The context of the connection: with it goes the connection.
    QObject context_;
};

} // namespace platform
