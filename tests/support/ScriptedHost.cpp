#include "tests/support/ScriptedHost.h"

#include "platform/Errors.h"

#include <QApplication>
#include <QDialog>

#include <gtest/gtest.h>

namespace testing_support {

ScriptedHost::ScriptedHost() : now_(QDate(2026, 12, 14), QTime(9, 5, 3)) {}

ScriptedHost::~ScriptedHost() = default;

void ScriptedHost::expectScriptUsed() const
{
    EXPECT_TRUE(modals_.empty()) << modals_.size() << " scripted modal form(s) never shown, first: "
                                 << (modals_.empty() ? "" : modals_.front().typeName);
    EXPECT_TRUE(answers_.empty()) << answers_.size() << " scripted answer(s) never asked for";
}

int ScriptedHost::showModal(QDialog& dialog)
{
    modalForms << dialog.objectName();
    dialog.setResult(0);
    dialog.show();
    QApplication::processEvents();
    if (!modals_.empty()) {
        Modal next = modals_.front();
        modals_.pop_front();
        if (!next.run(dialog))
            ADD_FAILURE() << "expected a modal form of type " << next.typeName << ", got "
                          << dialog.objectName().toStdString();
    } else if (!allowUnscripted_) {
        ADD_FAILURE() << "unscripted modal form: " << dialog.objectName().toStdString();
    }
    if (dialog.isVisible())
        dialog.close();
    return dialog.result();
}

void ScriptedHost::message(const QString& text)
{
    messages << text;
    allTexts_ << text;
}

bool ScriptedHost::askYesNo(const QString& text)
{
    questions << text;
    allTexts_ << text;
    if (answers_.empty()) {
        ADD_FAILURE() << "unscripted question: " << text.toStdString();
        return false;
    }
    const bool yes = answers_.front();
    answers_.pop_front();
    return yes;
}

void ScriptedHost::error(const QString& text)
{
    errors << text;
    allTexts_ << text;
}

bool ScriptedHost::startProgram(const QString& program, const QStringList&)
{
    programsTried << program;
    return startable_.contains(program);
}

bool ScriptedHost::openUrl(const QUrl& url)
{
    urls << url;
    return true;
}

QStringList ScriptedHost::printers()
{
    return printers_;
}

QDateTime ScriptedHost::now()
{
    return now_;
}

QString ScriptedHost::openFileName(const QString& caption, const QString&)
{
    fileCaptions << caption;
    if (openNames_.empty())
        return QString();
    QString name = openNames_.front();
    openNames_.pop_front();
    return name;
}

QString ScriptedHost::saveFileName(const QString& caption, const QString&, const QString&)
{
    fileCaptions << caption;
    if (saveNames_.empty())
        return QString();
    QString name = saveNames_.front();
    saveNames_.pop_front();
    return name;
}

void ScriptedHost::quitApplication()
{
    ++quitRequests;
}

HostScope::HostScope()
{
    platform::setHost(&host_);
}

HostScope::~HostScope()
{
    platform::setHost(nullptr);
}

} // namespace testing_support
