#ifndef HVOEDITORHOST_H
#define HVOEDITORHOST_H

// The editor program's window: a plain top-level widget that holds the
// core library's full main window through the facade's main-window
// operations, and keeps it as large as itself.

#include <QtCore/QString>
#include <QtWidgets/QWidget>

class DravixQtCore;

class HvoEditorHost : public QWidget
{
    Q_OBJECT
public:
    explicit HvoEditorHost(DravixQtCore* core, QWidget* parent = nullptr);
    ~HvoEditorHost() override;

    // Shows the main window with data (an exchanged document, or empty for
    // a new one).
    void open(const QString& data);
    // Shows the main window with the document file at path, in a tab named
    // after the file; saving writes it back there. Before the host shows,
    // the file opens when it does.
    void openFile(const QString& path);
    // The main window's document as exchanged text; false without one.
    bool save(QString& data, QString& picture);
    // The main window goes; the host stays.
    void close();

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void fitEditor();
    void openPendingFile();

    DravixQtCore* m_pCore;
    QString m_strPendingFile;
};

#endif // HVOEDITORHOST_H
