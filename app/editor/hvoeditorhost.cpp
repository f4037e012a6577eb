#include "hvoeditorhost.h"

#include "windows/dravixqtcore.h"

#include <QtCore/QMetaObject>
#include <QtGui/QResizeEvent>
#include <QtGui/QShowEvent>
#include <QtWidgets/QMainWindow>

HvoEditorHost::HvoEditorHost(DravixQtCore* core, QWidget* parent)
    : QWidget(parent), m_pCore(core)
{
}

HvoEditorHost::~HvoEditorHost()
{
    close();
}

void HvoEditorHost::open(const QString& data)
{
    m_strPendingFile.clear();
    m_pCore->OpenDravix(data, this);
    fitEditor();
}

void HvoEditorHost::openFile(const QString& path)
{
    m_pCore->OpenDravix(QString(), this);
    fitEditor();
    // A document read before the window shows is laid out again for every
    // size its page passes through on the way to the screen, and floating
    // objects do not keep their lines through such changes: the file opens
    // as 文件→打开 opens it, in the window as it shows.
    m_strPendingFile = path;
    if (isVisible())
        openPendingFile();
}

void HvoEditorHost::openPendingFile()
{
    const QString path = m_strPendingFile;
    m_strPendingFile.clear();
    // The window's open command is reached by name: the library shows the
    // host only its facade.
    auto* editor = findChild<QMainWindow*>(QString(), Qt::FindDirectChildrenOnly);
    if (editor && !path.isEmpty())
        QMetaObject::invokeMethod(editor, "pubOpenFile", Qt::DirectConnection, Q_ARG(QString, path));
}

bool HvoEditorHost::save(QString& data, QString& picture)
{
    int y = 0, baseY = 0, height = 0;
    return m_pCore->SaveDravix(data, picture, y, baseY, height);
}

void HvoEditorHost::close()
{
    m_pCore->CloseDravix();
}

void HvoEditorHost::fitEditor()
{
    // The facade gives the window the host's size as its smallest; the
    // host may shrink again, so the window follows it instead.
    if (auto* editor = findChild<QMainWindow*>(QString(), Qt::FindDirectChildrenOnly)) {
        editor->setMinimumSize(0, 0);
        editor->setGeometry(rect());
    }
}

void HvoEditorHost::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // After the layouts the showing has asked for.
    if (!m_strPendingFile.isEmpty())
        QMetaObject::invokeMethod(this, &HvoEditorHost::openPendingFile, Qt::QueuedConnection);
}

void HvoEditorHost::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitEditor();
}
