// The tests' host: records every call and answers from a script, so that no test ever blocks
// on a window and every message can be checked.
#pragma once
#include "platform/Host.h"
#include "platform/PrintJob.h"

#include <QDialog>
#include <QImage>
#include <QList>
#include <QStringList>
#include <QUrl>

#include <deque>
#include <functional>
#include <typeinfo>

namespace testing_support {

class ScriptedHost : public platform::Host {
public:
    ScriptedHost();
    ~ScriptedHost() override;

    // --- script
    // The next modal showing must be of a form of class T: handler runs while it is on
    // screen (fill it, press its buttons, check it); the form is closed afterwards if the
    // handler left it open.
    template <class T>
    void onModal(std::function<void(T&)> handler)
    {
        modals_.push_back({typeid(T).name(), [handler](QDialog& d) {
                               T* form = dynamic_cast<T*>(&d);
                               if (!form)
                                   return false;
                               handler(*form);
                               return true;
                           }});
    }
    // Any modal form that is not scripted is shown and closed at once (otherwise it fails the test).
    void allowUnscriptedModals(bool on = true) { allowUnscripted_ = on; }
    void answerNext(bool yes) { answers_.push_back(yes); }
    void setNow(const QDateTime& now) { now_ = now; }
    void setPrinters(const QStringList& printers) { printers_ = printers; }
    void nextOpenFileName(const QString& name) { openNames_.push_back(name); }
    void nextSaveFileName(const QString& name) { saveNames_.push_back(name); }
    // The next print() fails (as a printer that went away, or a PDF that cannot be written).
    void failNextPrint() { failNextPrint_ = true; }
    // Programs that startProgram can start (by name); others fail to start.
    void setStartablePrograms(const QStringList& programs) { startable_ = programs; }

    // --- record
    QStringList messages;      // message()
    QStringList questions;     // askYesNo()
    QStringList errors;        // error()
    QStringList modalForms;    // objectName of every form shown modally
    QStringList programsTried; // startProgram(), in order
    QList<QUrl> urls;          // openUrl()
    QStringList fileCaptions;  // open and save choosers
    int quitRequests = 0;

    // A print() or preview() as the host received it. A job for a PDF file is written to that
    // file for real; the pages of any other job are painted into images.
    struct PrintRecord {
        QString documentName;
        QString printerName;
        QString pdfFile;
        QList<int> pages;
        int copies = 0;
        bool succeeded = false;
        QList<QImage> sheets; // the painted sheets (printers and previews), each copy once
        platform::PrintJob job{}; // the job itself, to read what it printed (tests/support/PrintedText)
    };
    QList<PrintRecord> printJobs; // print()
    QList<PrintRecord> previews;  // preview()

    // Every message, question and error, in order, for a quick look.
    QStringList allTexts() const { return allTexts_; }
    // Fails the test if a scripted modal or answer was not used.
    void expectScriptUsed() const;

    // --- Host
    int showModal(QDialog& dialog) override;
    void message(const QString& text) override;
    bool askYesNo(const QString& text) override;
    void error(const QString& text) override;
    bool startProgram(const QString& program, const QStringList& arguments) override;
    bool openUrl(const QUrl& url) override;
    QStringList printers() override;
    QDateTime now() override;
    QString openFileName(const QString& caption, const QString& filter) override;
    QString saveFileName(const QString& caption, const QString& filter, const QString& suggestedName) override;
    bool print(const platform::PrintJob& job) override;
    void preview(const platform::PrintJob& job) override;
    void quitApplication() override;

    // Paints the job's pages (once each) into images at the sheet's page-pixel size.
    static QList<QImage> paintSheets(const platform::PrintJob& job);

private:
    struct Modal {
        const char* typeName;
        std::function<bool(QDialog&)> run;
    };
    std::deque<Modal> modals_;
    std::deque<bool> answers_;
    std::deque<QString> openNames_;
    std::deque<QString> saveNames_;
    QStringList startable_;
    QStringList printers_{QStringLiteral("Impressora de Teste")};
    QDateTime now_;
    QStringList allTexts_;
    bool allowUnscripted_ = false;
    bool failNextPrint_ = false;
};

// Installs a fresh ScriptedHost for the life of the object.
class HostScope {
public:
    HostScope();
    ~HostScope();
    ScriptedHost& host() { return host_; }
    ScriptedHost* operator->() { return &host_; }

private:
    ScriptedHost host_;
};

} // namespace testing_support
