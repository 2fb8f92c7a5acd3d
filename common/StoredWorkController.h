// The stored-work controller of a form: "Novo", "Abrir", "Gravar", the question before unsaved
// work is left, the file name last saved or opened, and the enabled state of "Gravar".
//
// A form binds it with its kind of file, what it stores now (record), how an opened record goes
// on screen (fill), its own "Novo" (reset) and the control of a refused value. The controller
// keeps the record last saved, opened, or shown when the form started (or "Novo" ran): the
// work is unsaved exactly while the form's record differs from that one, whatever was typed and
// taken back on the way. "Gravar" is enabled exactly while the work is unsaved: a change of an
// input enables it at once, and the comparison that settles it runs once the events of the
// change have run, so that a fill of a hundred fields costs one comparison.
//
//     stored_ = new StoredWorkController(*this, TbSalvar,
//         {[this] { return storedWorkKind(); }, [this] { return storedRecord(); },
//          [this](const StoredWork::Record& r) { restore(r); }, [this] { resetToFresh(); },
//          [this](const StoredWork::Place& p) { return controlAt(p); }});
//     onClick(TbNovo, stored_, &StoredWorkController::Novo);  // and Abrir, Gravar alike
//     void FormClose() override { stored_->closing(); ... }
//
// Each time the form is shown (after its FormShow) what it shows is its work started afresh; a
// form that is used before it is shown says when its work starts (startedAfresh). Until then
// there is no work to lose.
// Closing, "Novo" and "Abrir" never drop unsaved work silently: they ask the form's question
// (else "Deseja gravar antes de sair?") and save on "Sim"; a cancelled file name keeps the form.
#pragma once
#include "common/StoredWork.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QAbstractButton;
class QTimer;
class QWidget;
namespace platform {
class Form;
}

class StoredWorkController : public QObject {
    Q_OBJECT
public:
    struct Binding {
        std::function<StoredWork::FileKind()> kind;          // the form's kind of file
        std::function<StoredWork::Record()> record;          // the work as the form shows it
        std::function<void(const StoredWork::Record&)> fill; // an opened (checked) record on screen
        std::function<void()> reset;                         // the form's own "Novo": its fresh state
        StoredWork::ControlOf controlOf;                     // the control of a refused value (may be empty)
        QString question = StoredWork::SaveQuestion;         // asked before unsaved work is left
    };

    // saveButton: the form's "Gravar" (nullptr: none). The controller lives as the form's child.
    StoredWorkController(platform::Form& form, QAbstractButton* saveButton, Binding binding);

    // "Gravar": refuses what cannot be saved (focus on its control), asks for the file name and
    // writes. True when written; false when the user cancelled the name.
    bool Gravar();
    // "Abrir": unsaved work first (the question), then the file chooser; the form is filled only
    // from a complete file its kind accepts. True when a file was opened.
    bool Abrir();
    // "Novo": unsaved work first, then the form's reset. False when the user chose to save and
    // then cancelled the file name: the form stays as it is.
    bool Novo();
    // The part of closing that is stored work: the question comes back until the work is saved
    // or declined.
    void closing();
    // Before the form drops its work by a step of its own (a new table, say): with unsaved work,
    // the question, and "Gravar" on "Sim". False when the user chose to save and then cancelled
    // the file name: the form keeps its work.
    bool saveIfWanted();

    // What the form shows now is its work started afresh (its record is the one kept).
    void startedAfresh();
    bool unsaved() const;
    // What the form would store now.
    StoredWork::Record record() const { return binding_.record(); }
    // The file last saved or opened; empty for work started afresh.
    const QString& fileName() const { return fileName_; }

    // The inputs under root tell the controller of their changes (the form's own are watched
    // from the start; a form calls this for inputs it creates later, or calls changed()).
    void watch(QWidget* root);
    // Something the form stores may have changed: "Gravar" is enabled now and settled once the
    // events have run.
    void changed();
    // "Gravar" follows now.
    void refresh();
    // Whether the form offers "Gravar" at all now (a page of the form that keeps no work: false).
    void setSaveOffered(bool offered);

private:
    void keep(StoredWork::Record record, const QString& fileName);

    platform::Form& form_;
    QPointer<QAbstractButton> saveButton_;
    Binding binding_;
    std::optional<StoredWork::Record> kept_;
    QString fileName_;
    QTimer* pending_;
    bool offered_ = true;
};
