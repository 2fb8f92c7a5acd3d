/*
 * Connects a tool's Novo, Abrir and Gravar, and its close sequence, to StoredWork through the
 * tool's binding. It compares what the binding reads now with the last record it saved, opened or
 * started from.
 */
#include "tools/ToolStoredWork.h"

#include "tools/SupportTool.h"

#include <utility>

ToolStoredWork::ToolStoredWork(SupportTool& tool, StoredWork::FileKind kind, QString question, Binding binding)
    : tool_(tool), kind_(std::move(kind)), question_(std::move(question)), binding_(std::move(binding))
{
}

void ToolStoredWork::kept(StoredWork::Record record, const QString& fileName)
{
    kept_ = std::move(record);
    fileName_ = fileName;
    // Clears the tool's modified flag, so the flag agrees with kept_ just after each save, open or
    // reset.
    tool_.setModified(false);
}

void ToolStoredWork::startedAfresh()
{
    kept(binding_.record(), QString());
}

bool ToolStoredWork::unsaved() const
{
    const StoredWork::Record now = binding_.record();
    // Only fields and tables are compared; any other part of a record never makes the work
    // unsaved.
    return now.fields != kept_.fields || now.tables != kept_.tables;
}

bool ToolStoredWork::Gravar()
{
    StoredWork::Record record = binding_.record();
    const QString name = StoredWork::saveAs(kind_, record, fileName_, binding_.controlOf);
    // An empty name means nothing was written, so the kept record and file name stay as they were.
    if (name.isEmpty())
        return false;
    kept(std::move(record), name);
    return true;
}

bool ToolStoredWork::Abrir()
{
    if (!StoredWork::saveIfWanted(unsaved(), [this] { return Gravar(); }, question_))
        return false;
    auto opened = StoredWork::open(kind_);
    if (!opened)
        return false;
    binding_.fill(opened->record);
    // The record is read back from the screen rather than kept as opened, so the work is not
    // unsaved straight after opening.
    kept(binding_.record(), opened->fileName);
    return true;
}

bool ToolStoredWork::Novo()
{
    if (!StoredWork::saveIfWanted(unsaved(), [this] { return Gravar(); }, question_))
        return false;
    // A false answer from saveIfWanted above stops here, before anything on screen is reset.
    binding_.reset();
    startedAfresh();
    return true;
}

void ToolStoredWork::closing()
{
    StoredWork::saveBeforeClosing([this] { return unsaved(); }, [this] { return Gravar(); }, question_);
}
