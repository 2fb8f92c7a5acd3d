/*
 * Tracks whether a form's work differs from the record last kept, and drives the save button and
 * the file commands from that. keep stores a record and a file name whenever work starts afresh,
 * is saved or is opened, and unsaved compares the form's current record with it. The input signals
 * found by watch call changed, which starts a zero-delay timer whose timeout runs refresh, so a
 * burst of changes costs one comparison. Novo, Abrir and closing pass through the save question
 * first.
 */
#include "common/StoredWorkController.h"

#include "platform/Form.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTextEdit>
#include <QTimer>

#include <utility>

StoredWorkController::StoredWorkController(platform::Form& form, QAbstractButton* saveButton, Binding binding)
    : QObject(&form), form_(form), saveButton_(saveButton), binding_(std::move(binding)), pending_(new QTimer(this))
{
    // Single shot with zero interval: the timeout comes once, after the events queued now have
    // run, however many changes restarted it.
    pending_->setSingleShot(true);
    pending_->setInterval(0);
    connect(pending_, &QTimer::timeout, this, &StoredWorkController::refresh);
    // Shown, the form starts its work; back on top (a page or dialog over it closed), what it
    // stores may have changed there.
    connect(&form_, &platform::Form::shown, this, [this] {
        watch(&form_);
        startedAfresh();
    });
    // Coming back on top only rechecks the button; it does not start the work afresh.
    connect(&form_, &platform::Form::activated, pending_, qOverload<>(&QTimer::start));
    // Inputs already under the form are watched now; the shown handler watches again, and
    // UniqueConnection keeps repeated calls from connecting a signal twice.
    watch(&form_);
}

void StoredWorkController::keep(StoredWork::Record record, const QString& fileName)
{
    kept_ = std::move(record);
    fileName_ = fileName;
    refresh();
}

void StoredWorkController::startedAfresh()
{
    keep(binding_.record(), QString());
}

bool StoredWorkController::unsaved() const
{
    // Until work is first kept there is nothing to lose, so no question is asked and the button
    // stays off.
    if (!kept_)
        return false;
    const StoredWork::Record now = binding_.record();
    return now.fields != kept_->fields || now.tables != kept_->tables;
}

bool StoredWorkController::Gravar()
{
    // The record is taken before the name is asked, and that same record is kept as what the file
    // now holds.
    StoredWork::Record record = binding_.record();
    const QString name = StoredWork::saveAs(binding_.kind(), record, fileName_, binding_.controlOf);
    if (name.isEmpty())
        return false;
    keep(std::move(record), name);
    return true;
}

bool StoredWorkController::saveIfWanted()
{
    return StoredWork::saveIfWanted(unsaved(), [this] { return Gravar(); }, binding_.question);
}

bool StoredWorkController::Abrir()
{
    if (!saveIfWanted())
        return false;
    const auto opened = StoredWork::open(binding_.kind());
    if (!opened)
        return false;
    binding_.fill(opened->record);
    // What the controls report after fill is kept, not the file's record, so any difference
    // between the two is not taken for unsaved work.
    keep(binding_.record(), opened->fileName);
    return true;
}

bool StoredWorkController::Novo()
{
    if (!saveIfWanted())
        return false;
    binding_.reset();
    startedAfresh();
    return true;
}

void StoredWorkController::closing()
{
    StoredWork::saveBeforeClosing([this] { return unsaved(); }, [this] { return Gravar(); }, binding_.question);
}

void StoredWorkController::watch(QWidget* root)
{
    const auto on = [this](auto* sender, auto signal) {
        connect(sender, signal, this, &StoredWorkController::changed, Qt::UniqueConnection);
    };
    for (QWidget* w : root->findChildren<QWidget*>()) {
        if (auto* e = qobject_cast<QLineEdit*>(w)) {
            on(e, &QLineEdit::textChanged);
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            on(c, &QComboBox::currentTextChanged);
            on(c, &QComboBox::editTextChanged);
        } else if (auto* t = qobject_cast<QTextEdit*>(w)) {
            on(t, &QTextEdit::textChanged);
        } else if (auto* m = qobject_cast<QPlainTextEdit*>(w)) {
            on(m, &QPlainTextEdit::textChanged);
        } else if (auto* s = qobject_cast<QSpinBox*>(w)) {
            on(s, &QSpinBox::valueChanged);
        } else if (auto* b = qobject_cast<QAbstractButton*>(w); b && b->isCheckable()) {
            on(b, &QAbstractButton::toggled);
        }
    }
}

void StoredWorkController::changed()
{
    // A change is taken for unsaved work at once (a click on "Gravar" may follow right away);
    // whether it is, the comparison tells once the change's events have run.
    if (saveButton_ && offered_)
        saveButton_->setEnabled(true);
    pending_->start();
}

void StoredWorkController::refresh()
{
    // Stopping the timer drops a comparison still pending, since this one already settles the
    // button.
    pending_->stop();
    if (saveButton_)
        saveButton_->setEnabled(offered_ && unsaved());
}

void StoredWorkController::setSaveOffered(bool offered)
{
    offered_ = offered;
    refresh();
}
