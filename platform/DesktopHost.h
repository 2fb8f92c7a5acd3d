#pragma once
#include "platform/Host.h"

#include <QMessageBox>

#include <memory>

namespace platform {

// The real outside world, through Qt.
class DesktopHost : public Host {
public:
    int showModal(QDialog& dialog) override;
    void message(const QString& text) override;
    bool askYesNo(const QString& text) override;
    void error(const QString& text) override;
    bool startProgram(const QString& program, const QStringList& arguments) override;
    bool openUrl(const QUrl& url) override;
    QStringList printers() override;
    QDateTime now() override;
    QString openFileName(const QString& caption, const QString& filter) override;
    QString saveFileName(const QString& caption, const QString& filter,
                         const QString& suggestedName) override;
    bool print(const PrintJob& job) override;
    void preview(const PrintJob& job) override;
    void quitApplication() override;
};

// Caption of the program's message boxes.
inline constexpr const char* MessageBoxCaption = "Quintor 6.0";

// The program's message box, not yet shown: its caption, the text as plain text ("\r" a line
// break), over the active window.
std::unique_ptr<QMessageBox> messageBox(QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons);

} // namespace platform
