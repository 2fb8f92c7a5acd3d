#include "platform/DesktopHost.h"

#include "platform/Errors.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>

namespace platform {

int DesktopHost::showModal(QDialog& dialog)
{
    return dialog.exec();
}

void DesktopHost::message(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, QString::fromUtf8(MessageBoxCaption), messageText(text),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

bool DesktopHost::askYesNo(const QString& text)
{
    QMessageBox box(QMessageBox::Question, QString::fromUtf8(MessageBoxCaption), messageText(text),
                    QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
    return box.exec() == QMessageBox::Yes;
}

void DesktopHost::error(const QString& text)
{
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(MessageBoxCaption), messageText(text),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}

bool DesktopHost::startProgram(const QString& program, const QStringList& arguments)
{
    // Only a program found on the search path is started; nothing typed by the user reaches here.
    if (QStandardPaths::findExecutable(program).isEmpty())
        return false;
    return QProcess::startDetached(program, arguments);
}

bool DesktopHost::openUrl(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

QStringList DesktopHost::printers()
{
    return QPrinterInfo::availablePrinterNames();
}

QDateTime DesktopHost::now()
{
    return QDateTime::currentDateTime();
}

QString DesktopHost::openFileName(const QString& caption, const QString& filter)
{
    return QFileDialog::getOpenFileName(QApplication::activeWindow(), caption, QString(), filter);
}

QString DesktopHost::saveFileName(const QString& caption, const QString& filter,
                                  const QString& suggestedName)
{
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), caption, suggestedName, filter);
}

void DesktopHost::quitApplication()
{
    QApplication::quit();
}

} // namespace platform
