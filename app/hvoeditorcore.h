#ifndef HVOEDITORCORE_H
#define HVOEDITORCORE_H

#include <QMap>
#include <QString>

class QAction;
class QObject;
class QWidget;

// What the hosted window needs of the core library's facade. The program
// binds it to the facade; tests bind it to a fake. SignalObject() is the
// object whose state signals and test slots the window connects by name.
class HvoEditorCore
{
public:
    virtual ~HvoEditorCore() = default;

    virtual QObject *SignalObject() = 0;
    virtual void LoadNeedFonts() = 0;
    // The one editor form; the caller's layout takes it over. May be null
    // when no editor is available.
    virtual QWidget *GetDravixFrom() = 0;
    // Loads base64 content ("+" written "%2B"); false when the reader refused it.
    virtual bool OpenDravixForm(const QString &data) = 0;
    virtual bool SaveDravixForm(QString &data, QString &img, int &a, int &b, int &c) = 0;
    virtual void DrawContent(const QString &cmd) = 0;
    virtual void FuncByTBManager(const QString &cmd) = 0;
    virtual void SetContextMenuAction(QMap<QString, QAction *> &actions) = 0;
    // A new empty document as base64 content in the exchange form; empty
    // when the editor cannot make one.
    virtual QString EmptyDocument() = 0;
};

#endif // HVOEDITORCORE_H
