#ifndef KELVRASLIDEDLG_H
#define KELVRASLIDEDLG_H

// The full-screen slide show of a document root: one page at a time,
// scaled to the screen, advanced by clicks, the wheel and each page's
// seconds. The show borrows the root; whoever owns it frees it after the
// show is gone.

#include "textdialogs/dxdialog.h"

class CDXDraTypesetArea;
class QTimer;

class CKelvraSlideDlg : public CDXDialog
{
    Q_OBJECT
public:
    explicit CKelvraSlideDlg(CDXDraTypesetArea* area);
    ~CKelvraSlideDlg() override;

    virtual void OnInitDialog();
    void changeArea();
    void DoDataExchange() override {}

    int TickCount() const { return m_nTicks; }

public slots:
    void timerDone();

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // The page's mode and seconds, the default record's where it follows it.
    bool clickAdvances() const;
    int secondsOfPage() const;
    int leftOffset(long pageWidth) const;

    CDXDraTypesetArea* m_pArea = nullptr;
    int m_nTicks = 0;
    QTimer* m_pTimer = nullptr;
    bool m_bPressed = false;
};

#endif // KELVRASLIDEDLG_H
