#ifndef DXGENERALDIALOG_H
#define DXGENERALDIALOG_H

#include <QtCore/QRect>
#include <QtWidgets/QDialog>

// Root of every dialog and property page of the editor. The editor draws at
// a logical 72 dpi; on a screen of another logical resolution the dialog
// scales the fonts of its child widgets by 72 / dpi when it is first shown,
// and again when the first screen reports a new resolution or geometry.
class CDXGeneralDialog : public QDialog
{
    Q_OBJECT

public:
    explicit CDXGeneralDialog(QWidget* parent = nullptr, Qt::WindowFlags f = Qt::WindowFlags());

    // The logical resolution the adaptation works with: the primary
    // screen's, or the one set by SetLogicalDpiOverride (0 clears it).
    static double LogicalDpi();
    static void SetLogicalDpiOverride(double dpi);

public slots:
    void AdapterChildWindowSize(QWidget* pWin);
    void AdapterWindowSize();
    void OnLogicalDotsPerInchChanged(double dpi);
    void OnAvailableGeometryChanged(QRect geometry);

protected:
    // Adapts the fonts on the first show and places the dialog window with
    // DXPlaceDialog.
    void showEvent(QShowEvent* event) override;

    bool m_bAdapted = false;
};

// Centres a dialog window on the window it belongs to (its parent's window,
// else the active window, else the application's main window, the top-level
// widget whose "topwin" property is true; without any, on the screen) and
// keeps it inside the available area of that window's screen, shrinking a
// resizable dialog that is larger than the area. A full-screen or maximised
// window is left alone.
void DXPlaceDialog(QWidget* dialog);

// Sets p's font to its point size at the first adaptation times 72 / dpi
// (plus one half, kept fractional), so that repeated adaptations at one
// resolution leave the font as the first one made it.
void SetWinFont(QWidget* p);

#endif // DXGENERALDIALOG_H
