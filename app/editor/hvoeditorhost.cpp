#include "hvoeditorhost.h"

#include "windows/dravixqtcore.h"

#include <QtGui/QResizeEvent>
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
    m_pCore->OpenDravix(data, this);
    fitEditor();
}

void HvoEditorHost::openFile(const QString& path)
{
    m_pCore->OpenDravix(QString(), this);
    // The window's open command is reached by name: the library shows the
    // host only its facade.
    if (auto* editor = findChild<QMainWindow*>(QString(), Qt::FindDirectChildrenOnly))
        QMetaObject::invokeMethod(editor, "pubOpenFile", Qt::DirectConnection, Q_ARG(QString, path));
    fitEditor();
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

void HvoEditorHost::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitEditor();
}
