#ifndef HYPERLINKDIALOG_H
#define HYPERLINKDIALOG_H

#include "textdialogs/dxdialog.h"

#include <functional>

class QCheckBox;
class QLineEdit;
class QPushButton;

// The hyperlink of an object or a text range: whether there is one, whether
// its target is embedded in the document, and the target's path. The path
// is only required to be there; the document opens links through its own
// checks.
class CHyperLinkDialog : public CDXDialog
{
    Q_OBJECT

public:
    explicit CHyperLinkDialog(QWidget* parent = nullptr);

    virtual void OnInitDialog();
    // An enabled link needs a path (not only spaces).
    bool independentProcess() override;
    void DoDataExchange() override;

    // Where the browse button asks for a file name; empty when cancelled.
    // Without one, a file dialog in which any name may be given.
    using FileNameHook = std::function<QString(QWidget* parent)>;
    static void SetFileNameHook(FileNameHook hook);

    quint8 m_nLinkKind = 0; // 0 none, 1 a link, 2 a link to an embedded copy
    bool m_bEmbed = false;
    QString m_strTargetPath = QStringLiteral("");
    QString m_strExtraText; // carried unchanged

private slots:
    void getFilePath();

private:
    void setupUi();

    QCheckBox* m_pEnable = nullptr;
    QCheckBox* m_pEmbed = nullptr;
    QLineEdit* m_pPath = nullptr;
    QPushButton* m_pBrowse = nullptr;
};

#endif // HYPERLINKDIALOG_H
