#ifndef HVOWEBEDITOR_H
#define HVOWEBEDITOR_H

#include <QString>

class QWidget;

// The full editor window that the web-start shell opens over its host
// widget, saves for the upload and closes; the core library's facade stands
// behind it in the program, a fake in tests.
class HvoWebEditor
{
public:
    virtual ~HvoWebEditor() = default;

    // Opens a new editor window over parent and loads data (the base64
    // document text) when it is not empty.
    virtual void OpenDravix(const QString &data, QWidget *parent) = 0;
    // The open document and its preview as base64 texts with "+" written
    // "%2B"; false when no editor window is open.
    virtual bool SaveDravix(QString &data, QString &picture, int &y, int &baseY, int &height) = 0;
    // Closes the editor window; nothing when none is open.
    virtual void CloseDravix() = 0;
};

#endif // HVOWEBEDITOR_H
