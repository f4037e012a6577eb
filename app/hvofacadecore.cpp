#include "hvofacadecore.h"

#include "windows/dravixqtcore.h"

QObject *HvoFacadeCore::SignalObject()
{
    return &m_facade;
}

void HvoFacadeCore::LoadNeedFonts()
{
    m_facade.LoadNeedFonts();
}

QWidget *HvoFacadeCore::GetDravixFrom()
{
    return m_facade.GetDravixFrom();
}

QString HvoFacadeCore::EmptyDocument()
{
    // The form starts with a new document: its text is the empty document
    // that refused content is replaced by. Saved on the first request, which
    // the window makes once it has shown, before any content opens (the save
    // draws a preview, which the first paint need not wait for).
    if (m_strEmpty.isEmpty() && m_facade.GetDravixFrom()) {
        QString img;
        int a = 0, b = 0, c = 0;
        if (!m_facade.SaveDravixForm(m_strEmpty, img, a, b, c))
            m_strEmpty.clear();
    }
    return m_strEmpty;
}

bool HvoFacadeCore::OpenDravixForm(const QString &data)
{
    return m_facade.OpenDravixForm(data);
}

bool HvoFacadeCore::SaveDravixForm(QString &data, QString &img, int &a, int &b, int &c)
{
    return m_facade.SaveDravixForm(data, img, a, b, c);
}

void HvoFacadeCore::DrawContent(const QString &cmd)
{
    m_facade.DrawContent(cmd);
}

void HvoFacadeCore::FuncByTBManager(const QString &cmd)
{
    m_facade.FuncByTBManager(cmd);
}

void HvoFacadeCore::SetContextMenuAction(QMap<QString, QAction *> &actions)
{
    m_facade.SetContextMenuAction(actions);
}
