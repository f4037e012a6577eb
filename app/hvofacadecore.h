/*
 * Implements the HvoEditorCore interface by forwarding to a facade held by reference, and keeps a
 * cached empty document beside it.
 */
#ifndef HVOFACADECORE_H
#define HVOFACADECORE_H

#include "hvoeditorcore.h"

class DravixQtCore;

// The hosted window's editor: the core library's facade.
class HvoFacadeCore : public HvoEditorCore
{
public:
    explicit HvoFacadeCore(DravixQtCore &facade) : m_facade(facade) {}

    QObject *SignalObject() override;
    void LoadNeedFonts() override;
    QWidget *GetDravixFrom() override;
    bool OpenDravixForm(const QString &data) override;
    bool SaveDravixForm(QString &data, QString &img, int &a, int &b, int &c) override;
    void DrawContent(const QString &cmd) override;
    void FuncByTBManager(const QString &cmd) override;
    void SetContextMenuAction(QMap<QString, QAction *> &actions) override;
    QString EmptyDocument() override;

private:
    // Not owned: the facade must outlive this object.
    DravixQtCore &m_facade;
    // Filled by the first successful EmptyDocument call; a failed save clears it, so the next call
    // tries again.
    QString m_strEmpty;
};

#endif // HVOFACADECORE_H
