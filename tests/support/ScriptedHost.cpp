/*
 * Stands in for the platform host in tests. Each host call is appended to a public record list,
 * and each answer is taken from the front of a queue the test filled beforehand (modal handlers,
 * yes/no answers, file names), so no call ever waits on a person. Modal forms are shown, handed to
 * the next scripted handler and closed. Printing and preview paint the job's pages into images,
 * while a PDF job is written through platform::writePdf. HostScope installs its host for its own
 * lifetime.
 */
#include "tests/support/ScriptedHost.h"

#include "platform/Errors.h"

#include <QApplication>
#include <QDialog>
#include <QPainter>

#include <gtest/gtest.h>

namespace testing_support {

// A fixed clock, so that every date or time the program reads is the same in every run; setNow
// replaces it.
ScriptedHost::ScriptedHost() : now_(QDate(2026, 12, 14), QTime(9, 5, 3)) {}

ScriptedHost::~ScriptedHost() = default;

void ScriptedHost::expectScriptUsed() const
{
    // Entries left in a queue mean the program took another path than the test scripted.
    EXPECT_TRUE(modals_.empty()) << modals_.size() << " scripted modal form(s) never shown, first: "
                                 << (modals_.empty() ? "" : modals_.front().typeName);
    EXPECT_TRUE(answers_.empty()) << answers_.size() << " scripted answer(s) never asked for";
}

int ScriptedHost::showModal(QDialog& dialog)
{
    modalForms << dialog.objectName();
    // Starts at 0 (rejected), so a handler that neither accepts nor rejects the form leaves 0 as
    // the result of showModal.
    dialog.setResult(0);
    dialog.show();
    // Lets the shown form handle its pending events before the handler touches it.
    QApplication::processEvents();
    if (!modals_.empty()) {
        Modal next = modals_.front();
        modals_.pop_front();
        // The entry is used up even when the form's class does not match, so later entries keep
        // their order.
        if (!next.run(dialog))
            ADD_FAILURE() << "expected a modal form of type " << next.typeName << ", got "
                          << dialog.objectName().toStdString();
    } else if (!allowUnscripted_) {
        ADD_FAILURE() << "unscripted modal form: " << dialog.objectName().toStdString();
    }
    // A handler that accepted or rejected the form has already hidden it; one left open is closed
    // here, so no window outlives the call.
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
        // An unscripted question fails the test and is answered no.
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
    // Every attempt is recorded, but only names given to setStartablePrograms start.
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
    // An empty queue gives an empty name, as a chooser the user cancelled.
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

QList<QImage> ScriptedHost::paintSheets(const platform::PrintJob& job)
{
    QList<QImage> sheets;
    // One A4 image per entry of job.pages, sized for the job's orientation; a page listed twice is
    // painted twice.
    const QSizeF size = platform::a4PageSize(job.orientation);
    for (int index : job.pages) {
        QImage sheet(size.toSize(), QImage::Format_RGB32);
        sheet.fill(Qt::white);
        QPainter painter(&sheet);
        job.paintPage(painter, QRectF(QPointF(0, 0), size), index);
        // Ends the painter before the image is copied into the list.
        painter.end();
        sheets << sheet;
    }
    return sheets;
}

bool ScriptedHost::print(const platform::PrintJob& job)
{
    PrintRecord record{job.documentName, job.printerName, job.pdfFile, job.pages, job.copies, false, {}, job};
    // The flag is cleared, so only one print fails; that record keeps succeeded false and has no
    // sheets.
    if (failNextPrint_) {
        failNextPrint_ = false;
    } else if (job.toPdf()) {
        record.succeeded = platform::writePdf(job);
    } else {
        record.sheets = paintSheets(job);
        // Sheets are painted either way, but the print succeeds only on a printer named by
        // setPrinters.
        record.succeeded = printers_.contains(job.printerName);
        if (job.progress) {
            // Progress counts every copy, although the sheets hold each page once: 2 copies of 3
            // pages report done 1 to 6 of 6.
            const int total = job.copies * static_cast<int>(job.pages.size());
            for (int done = 1; done <= total; ++done)
                job.progress(done, total);
        }
    }
    printJobs << record;
    return record.succeeded;
}

void ScriptedHost::preview(const platform::PrintJob& job)
{
    PrintRecord record{job.documentName, job.printerName, job.pdfFile, job.pages, job.copies, true, {}, job};
    record.sheets = paintSheets(job);
    previews << record;
}

void ScriptedHost::quitApplication()
{
    ++quitRequests;
}

HostScope::HostScope()
{
    // The destructor sets the host back to null, so the program never reaches this host after it
    // is destroyed.
    platform::setHost(&host_);
}

HostScope::~HostScope()
{
    platform::setHost(nullptr);
}

} // namespace testing_support
