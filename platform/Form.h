// Form: one window of the program, a dialog with a fixed client area on which the controls
// sit at pixel positions, an optional main menu above it and optional vertical scrolling.
#pragma once
#include "platform/FocusWatch.h"

#include <QDialog>
#include <QPointer>
#include <QString>

#include <memory>

class QMenuBar;
class QScrollArea;
class QVBoxLayout;

namespace platform {

enum class BorderIcons {
    SystemMenu,          // close box only
    SystemMenuMinimize,  // close and minimise boxes
    Standard,            // close, minimise and maximise boxes
};

class Form : public QDialog {
    Q_OBJECT
public:
    // formName is the form's name without the leading T ("FormComRes1"): its objectName.
    explicit Form(const QString& formName, QWidget* parent = nullptr);
    ~Form() override;

    // --- layout
    // The visible client area, below the main menu.
    void setClientSize(int width, int height);
    // The window's outer size: the client loses the frame (16 x 38) and the main menu.
    void setOuterSize(int width, int height);
    // The window's outer size, as setOuterSize takes it.
    QSize outerSize() const;
    void setCaption(const QString& caption) { setWindowTitle(caption); }
    QString caption() const { return windowTitle(); }
    void setColor(const QColor& color);
    void setBorderIcons(BorderIcons icons);
    // A sizeable border: the window can be resized by the user.
    void setSizeable(bool on);
    void centreOnScreen();
    // The parent of the form's controls.
    QWidget* client() const { return client_; }
    // The main menu, created on first use above the client area.
    QMenuBar* mainMenu();
    bool hasMainMenu() const { return menuBar_ != nullptr; }

    // --- scrolling
    // The client scrolls vertically with the given line step; its height follows the
    // lowest visible control.
    void setScrollable(int lineStep);
    bool isScrollable() const { return lineStep_ > 0; }
    // Recomputes the scroll range after controls were added, moved, shown or hidden.
    void updateScrollRange();
    // While a batch is open, controls added, moved, shown or hidden do not refit the scroll
    // range one by one: closing the last open batch fits it once. For building or freeing many
    // controls at a time (see ControlBatch).
    void beginControlBatch();
    void endControlBatch();
    int scrollPosition() const;
    void setScrollPosition(int position);
    void scrollLines(int lines);
    // Scrolls the control that has the focus into view, as little as needed.
    void scrollFocusIntoView();
    QScrollArea* scrollArea() const { return scrollArea_; }
    // WheelScroll: a wheel notch anywhere on the form scrolls it one line.
    void setWheelScroll(bool on) { wheelScroll_ = on; updateAppFilter(); }
    // PageKeyScroll: Page Down and Page Up move the scroll position by 10; from any control of
    // the form, or only while the form itself holds the focus (no control has it).
    enum class PageKeys { FromAnyControl, FormOnly };
    void setPageKeyScroll(bool on, PageKeys reach = PageKeys::FromAnyControl)
    {
        pageKeyScroll_ = on;
        pageKeysFormOnly_ = reach == PageKeys::FormOnly;
        updateAppFilter();
    }
    // Key preview: FormKeyDown sees every key pressed in the form before its control does.
    void setKeyPreview(bool on) { keyPreview_ = on; updateAppFilter(); }

    // --- showing
    // Shows the form modally through the host; returns when it closes. When that happens, the
    // form beneath it is activated again. A form already on screen is not shown twice.
    int showModal();
    // Shows the form without blocking; it becomes the form beneath the modal ones.
    void showNonModal();
    // The form at the top of the program's stack of windows (the last modal one, or the
    // non-modal form beneath them); nullptr when none is shown.
    static Form* topForm();

    // --- the events a form overrides (each run through guard)
    // Every showing, before the activation.
    virtual void FormShow() {}
    // Every showing (as soon as the form is on screen), and every return from a modal form this
    // form lies beneath. Never because a message box closed.
    virtual void FormActivate() {}
    // The form is closing (by a button, the menu or the close box).
    virtual void FormClose() {}
    // With key preview: a key pressed anywhere in the form. Return true to drop the key.
    virtual bool FormKeyDown(int key, Qt::KeyboardModifiers modifiers);

signals:
    // After FormShow, at every showing: the form shows what it starts with.
    void shown();
    // After FormActivate.
    void activated();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // After the client was fitted to its controls (a vertical bar may have come or gone): for a
    // form whose bands span the view.
    virtual void clientFitted() {}

private:
    void activate();
    void updateAppFilter();
    bool inThisForm(QObject* watched) const;
    void fitClient();
    void focusMoved(QWidget* now);

    QVBoxLayout* layout_ = nullptr;
    QScrollArea* scrollArea_ = nullptr;
    QWidget* client_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    QSize clientSize_{400, 300};
    int lineStep_ = 0;
    bool wheelScroll_ = false;
    bool pageKeyScroll_ = false;
    bool pageKeysFormOnly_ = false;
    bool keyPreview_ = false;
    bool keysWanted_ = false; // the application's keys and wheel come to eventFilter
    bool sizeable_ = false;
    bool closing_ = false;
    int batchDepth_ = 0;
    bool fitWanted_ = false; // a control changed while a batch was open
    const QEvent* lastEvent_ = nullptr;
    // Calls focusMoved; the last member, so that it goes first.
    FocusWatch focusWatch_;
};

// A batch of control changes on a form, open for the life of the object.
class ControlBatch {
public:
    explicit ControlBatch(Form* form) : form_(form) { form_->beginControlBatch(); }
    ~ControlBatch() { form_->endControlBatch(); }
    ControlBatch(const ControlBatch&) = delete;
    ControlBatch& operator=(const ControlBatch&) = delete;

private:
    Form* form_;
};

// Creates a form of class T, shows it modally, frees it when it closes. While it is open,
// variable (the unit's form variable) points to it.
template <class T>
int createShowFree(T*& variable)
{
    std::unique_ptr<T> form(new T);
    variable = form.get();
    const int result = form->showModal();
    variable = nullptr;
    return result;
}

template <class T>
int createShowFree()
{
    T* variable = nullptr;
    return createShowFree(variable);
}

} // namespace platform
