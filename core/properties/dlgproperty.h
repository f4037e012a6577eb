#ifndef DLGPROPERTY_H
#define DLGPROPERTY_H

#include "document/propertydialoghandle.h"
#include "textdialogs/dxgeneraldialog.h"

#include <QtCore/QVector>

class CDrawObject;
class CObjectPropertySheet;
class QPushButton;
class QTabWidget;

// The tabbed property dialog of one object. The object supplies its pages
// and their tab titles, fills each page, and takes the values back after OK.
// The dialog never changes the object otherwise: undo and repaint belong to
// the command that opened it. exec() answers 1 after OK, 0 after Cancel or
// Escape, and kPickCells when a page closes it to pick table cells.
class CDlgProperty : public CDXGeneralDialog, public CDXPropertyDialogHandle
{
    Q_OBJECT

public:
    CDlgProperty(CDrawObject* pDrawObject, QWidget* parent = nullptr);
    ~CDlgProperty() override;

    int Exec() override { return exec(); }
    // Runs OnInitDialog() of the page at that position again.
    void ReinitPage(int nPage) override;

    QTabWidget* tabWidget() const { return m_pTabWidget; }

    CDrawObject* m_pDrawObject;                 // not owned
    QVector<CObjectPropertySheet*> m_vecPages;  // owned, in tab order

public slots:
    void cancelAction();
    // Every page is asked first; only when all accept are they exchanged and
    // handed to the object, so a refusal leaves the object as it was.
    void okAction();
    // Not part of the OK sequence.
    virtual bool inputValidation();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;

private:
    // Grows the dialog until its tabs hold the largest page whole.
    void fitLargestPage();

    QWidget* m_pContainer = nullptr;
    QTabWidget* m_pTabWidget = nullptr;
    QPushButton* m_pOkButton = nullptr;
    QPushButton* m_pCancelButton = nullptr;
    QPushButton* m_pHelpButton = nullptr;
};

#endif // DLGPROPERTY_H
