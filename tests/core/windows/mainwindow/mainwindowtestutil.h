#ifndef MAINWINDOWTESTUTIL_H
#define MAINWINDOWTESTUTIL_H

// The main window in a host widget, over a small fixture of toolbox tables
// and a dialog provider that answers the window's questions as a test sets
// them up. Each window works in a temporary folder, where its recent-files
// store goes.

#include "document/commanddialogs.h"
#include "document/dratypesetarea.h"
#include "document/dxdocument.h"
#include "document/filemessage.h"
#include "resources/coreresources.h"
#include "toolbox/toolboxrecords.h"
#include "windows/dxconfig.h"
#include "windows/dxeditortab.h"
#include "windows/dxmainwindow.h"

#include "../../../common/testfonts.h"

#include <QtCore/QDir>
#include <QtCore/QTemporaryDir>
#include <QtTest>

#include <deque>
#include <memory>

// Two toolbox tabs of two and one groups, and two menus of the find
// dialog. The items draw a line (with Ctrl+H), a circle, a triangle, a
// text frame and a fraction.
struct ToolBoxFixture
{
    DXUI::ToolBoxActionStruct lines[1];
    DXUI::ToolBoxActionStruct shapes[3];
    DXUI::ToolBoxActionStruct formulas[1];
    DXUI::ToolBoxGroupStruct geometry[2];
    DXUI::ToolBoxGroupStruct formula[1];
    DXUI::ToolBoxTabStruct tabs[2];
    DXUI::ToolBoxTabStruct dialogTabs[2];
    DXUI::ToolBoxTables tables;

    static DXUI::ToolBoxActionStruct item(int id, int shortcut = 0)
    {
        DXUI::ToolBoxActionStruct row;
        row.nID = id;
        row.nStyle = 3;
        row.strID = QString::number(id);
        row.nFuncType = 2;
        row.pfnFunc = &CDXMainWindow::OnDrawObject;
        row.nShortcut = shortcut;
        return row;
    }
    static DXUI::ToolBoxGroupStruct group(int bar, const char* key, const DXUI::ToolBoxActionStruct* items, int count)
    {
        DXUI::ToolBoxGroupStruct row;
        row.nToolBarID = bar;
        row.strTitleKey = QLatin1String(key);
        row.pItems = items;
        row.nItemCount = count;
        return row;
    }
    static DXUI::ToolBoxTabStruct tab(int index, const char* key, const DXUI::ToolBoxGroupStruct* groups, int count)
    {
        DXUI::ToolBoxTabStruct row;
        row.nIndex = index;
        row.strTitleKey = QLatin1String(key);
        row.pGroups = groups;
        row.nGroupCount = count;
        return row;
    }

    ToolBoxFixture()
    {
        lines[0] = item(130, 0x04000048);
        shapes[0] = item(121);
        shapes[1] = item(110);
        shapes[2] = item(989);
        formulas[0] = item(1001);
        geometry[0] = group(10, "PointsAndLines", lines, 1);
        geometry[1] = group(13, "Shapes", shapes, 3);
        formula[0] = group(47, "Fractions", formulas, 1);
        tabs[0] = tab(0, "Geometry", geometry, 2);
        tabs[1] = tab(1, "Formula", formula, 1);
        dialogTabs[0] = tab(0, "FormulaGraphic", formula, 1);
        dialogTabs[1] = tab(1, "GeomeryGraphic", geometry, 2);
        tables.pTabs = tabs;
        tables.nTabCount = 2;
        tables.pDialogTabs = dialogTabs;
        tables.nDialogTabCount = 2;
        DXUI::setToolBoxTables(&tables);
    }
    ~ToolBoxFixture() { DXUI::setToolBoxTables(nullptr); }
};

// Offers every dialog kind but those refused; answers the questions and
// the file dialogs from queues (empty: Cancel, no path), records what was
// asked and shown.
struct WindowDialogs : CDXCommandDialogs
{
    WindowDialogs() { Install(this); }
    ~WindowDialogs() override { Install(nullptr); }

    bool Provides(Kind kind) const override { return !refused.contains(kind); }
    QMessageBox::StandardButton Message(const QString& key, QMessageBox::Icon, QMessageBox::StandardButtons,
                                        QMessageBox::StandardButton, const QString&) override
    {
        messages << key;
        if (answers.empty())
            return QMessageBox::Cancel;
        const QMessageBox::StandardButton answer = answers.front();
        answers.pop_front();
        return answer;
    }
    QString GetOpenFileName(QWidget*, const QString& captionKey, const QString& filterKey) override
    {
        asked << captionKey + QLatin1Char('|') + filterKey;
        return next();
    }
    // The dialog's proposed name goes to proposals; an answer of "name|filter"
    // picks that filter entry, a plain name keeps the one shown first.
    QString GetSaveFileName(const QString& captionKey, const QString& filterKey, const QString& proposed,
                            QString* chosenFilter) override
    {
        asked << captionKey + QLatin1Char('|') + filterKey;
        proposals << proposed;
        shownFilters << (chosenFilter ? *chosenFilter : QString());
        const QString answer = next();
        const int bar = answer.indexOf(QLatin1Char('|'));
        if (bar >= 0 && chosenFilter)
            *chosenFilter = answer.mid(bar + 1);
        return bar >= 0 ? answer.left(bar) : answer;
    }
    // The table dialogs answer OK with their defaults.
    bool RunInsertTable(tagInsertTableDialogData&) override { return true; }
    bool RunTableSplitCell(tagTableSplitCellDialogData&) override { return true; }
    bool RunTableBiasHead(tagTableBiasHeadDialogData& data) override
    {
        data.bDefined = true;
        return true;
    }
    bool RunSlideShow(CDXDraTypesetArea* root) override
    {
        shownRoots << root;
        if (duringShow)
            duringShow(root);
        return true;
    }
    QDialog* Show(Kind kind, QWidget*) override
    {
        shown << kind;
        return nullptr;
    }
    QString next()
    {
        if (paths.empty())
            return QString();
        const QString path = paths.front();
        paths.pop_front();
        return path;
    }

    QSet<Kind> refused;
    std::deque<QMessageBox::StandardButton> answers;
    std::deque<QString> paths;
    QStringList messages;
    QStringList asked;
    QStringList proposals;
    QStringList shownFilters;
    QList<CDXDraTypesetArea*> shownRoots;
    QList<int> shown;
    std::function<void(CDXDraTypesetArea*)> duringShow;
};

// The file operations' messages, taken instead of modal boxes.
struct FileMessages
{
    FileMessages()
    {
        s_texts().clear();
        DXSetFileMessageHandler([](DXFileMessageKind, const QString&, const QString& text) { s_texts() << text; });
    }
    ~FileMessages() { DXSetFileMessageHandler(nullptr); }
    static QStringList& s_texts()
    {
        static QStringList texts;
        return texts;
    }
};

// A host widget with the main window in it, in a working folder of its own.
struct HostedWindow
{
    QTemporaryDir folder;
    QString oldFolder = QDir::currentPath();
    std::unique_ptr<QWidget> host;
    CDXMainWindow* window = nullptr;

    explicit HostedWindow(QSize size = QSize(1000, 700))
    {
        QDir::setCurrent(folder.path());
        // Each window reads the stored list again; a test starts with none.
        CDXConfig::clearRecentFiles();
        host.reset(new QWidget);
        host->resize(size);
        window = new CDXMainWindow(host.get());
        window->resize(size);
    }
    ~HostedWindow()
    {
        host.reset();
        QDir::setCurrent(oldFolder);
    }
    CDXEditorTab* tabs() const { return window->editorTab(); }
    CDXDraTypesetArea* root() const { return window->currentRoot(); }
    QString path(const QString& name) const { return folder.filePath(name); }
    // Types text into the current document the way the keyboard does.
    void type(const QString& text)
    {
        for (QChar c : text)
            root()->OnChar(c);
    }
};

#endif // MAINWINDOWTESTUTIL_H
