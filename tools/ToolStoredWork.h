// Stored work of the tools that keep sheets (hydraulics, cash book, petitions) over
// common/StoredWork. It keeps the record last saved, opened or started afresh: the tool's work
// is unsaved while its record differs from that one, whatever the modified flag says. "Novo",
// "Abrir" and closing never drop unsaved work silently: they ask the tool's question first and
// save on "Sim".
//
// The kind declares every field (common/StoredWork.h): that is the whole check of a file, so
// fill() only puts an opened record on screen.
//
//     stored_ = std::make_unique<ToolStoredWork>(*this, Kind, QStringLiteral("Deseja gravar esta ficha?"),
//         ToolStoredWork::Binding{[this] { return record(); }, [this](const auto& r) { fill(r); },
//                                 [this] { BtnLimparClick(); }, [this](const auto& p) { return controlAt(p); }});
//     stored_->startedAfresh();
//     void Gravar() override { stored_->Gravar(); }
//     void Abrir() override { stored_->Abrir(); }
//     void Novo() override { stored_->Novo(); }
//     void FormClose() override { stored_->closing(); ... }
#pragma once
#include "common/StoredWork.h"

#include <QString>

#include <functional>

class SupportTool;

class ToolStoredWork {
public:
    struct Binding {
        std::function<StoredWork::Record()> record;          // the tool's work as it stands
        std::function<void(const StoredWork::Record&)> fill; // puts an opened (checked) record on screen
        std::function<void()> reset;                         // the tool's own "Novo"
        StoredWork::ControlOf controlOf;                     // the control of a refused value (may be empty)
    };

    ToolStoredWork(SupportTool& tool, StoredWork::FileKind kind, QString question, Binding binding);

    // What the tool shows now is its work started afresh (at the end of its constructor).
    void startedAfresh();
    bool unsaved() const;

    // "Gravar": asks for the file name and writes. True when written.
    bool Gravar();
    // "Abrir": unsaved work first (the question), then the file chooser; the tool is filled
    // only from a complete file its kind accepts. True when a file was opened.
    bool Abrir();
    // "Novo": unsaved work first, then the tool's reset. False when the user chose to save and
    // then cancelled the file name: the tool stays as it is.
    bool Novo();
    // The close sequence's part: the question comes back until the work is saved or declined.
    void closing();

    const QString& fileName() const { return fileName_; }

private:
    void kept(StoredWork::Record record, const QString& fileName);

    SupportTool& tool_;
    StoredWork::FileKind kind_;
    QString question_;
    Binding binding_;
    StoredWork::Record kept_;
    QString fileName_;
};
