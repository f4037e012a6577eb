#ifndef COPYRECTPICTUREDIALOG_H
#define COPYRECTPICTUREDIALOG_H

#include "textdialogs/dxdialog.h"

class QCheckBox;
class QComboBox;

// Where a picture of part of the document goes (clipboard, file, both) and
// at what resolution. Always opens on the clipboard and 300 dpi.
class CCopyRectPictureDialog : public CDXDialog
{
    Q_OBJECT

public:
    explicit CCopyRectPictureDialog(QWidget* parent = nullptr);

    virtual void OnInitDialog();
    void DoDataExchange() override;

    // The resolutions offered, in dots per inch.
    static const int s_resolutions[8];

    bool m_bToClipboard = true;
    bool m_bToFile = false;
    int m_nResolution = 300;

private:
    QCheckBox* m_pClipboard = nullptr;
    QCheckBox* m_pFile = nullptr;
    QComboBox* m_pResolution = nullptr;
};

#endif // COPYRECTPICTUREDIALOG_H
