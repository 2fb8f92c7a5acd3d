// The one seam between the program and everything outside it: modal showing, message boxes,
// other programs, the browser, printers, the clock, file choosers and the end of the program.
// The desktop host does the real thing; tests install a scripted host.
#pragma once
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUrl>

class QDialog;

namespace platform {

struct PrintJob;

class Host {
public:
    virtual ~Host() = default;

    // Shows dialog modally and returns its result when it closes.
    virtual int showModal(QDialog& dialog) = 0;
    // A plain message box with an OK button.
    virtual void message(const QString& text) = 0;
    // A question with "Sim" and "Não"; true for "Sim".
    virtual bool askYesNo(const QString& text) = 0;
    // The box of the top-level error handler: the text of an error that stopped a handler.
    virtual void error(const QString& text) = 0;
    // Starts another program without waiting for it; false when it could not be started.
    virtual bool startProgram(const QString& program, const QStringList& arguments) = 0;
    // Opens a web address in the default browser; false when nothing could open it.
    virtual bool openUrl(const QUrl& url) = 0;
    // Names of the installed printers, in the system's order.
    virtual QStringList printers() = 0;
    virtual QDateTime now() = 0;
    // File choosers; an empty name when the user cancelled.
    virtual QString openFileName(const QString& caption, const QString& filter) = 0;
    virtual QString saveFileName(const QString& caption, const QString& filter,
                                 const QString& suggestedName) = 0;
    // Prints job on job.printerName, or writes it to job.pdfFile (see platform/PrintJob.h);
    // false when it could not be printed or written.
    virtual bool print(const PrintJob& job) = 0;
    // Shows a preview of job's pages, from which the user may also print them.
    virtual void preview(const PrintJob& job) = 0;
    // Ends the program after the current handler returns.
    virtual void quitApplication() = 0;
};

// The host in use: the desktop host unless another was installed.
Host& host();
// Installs host (not owned); nullptr goes back to the desktop host.
void setHost(Host* host);

} // namespace platform
