#ifndef FINDOBJECTDIALOG_H
#define FINDOBJECTDIALOG_H

// The find command's dialog: a small document of its own, the sample area,
// in which the user types the text to look for (keys or input method) and
// places sample objects taken from four subject menus (and may undo, redo,
// cut, copy, paste and delete with the keyboard), and a search direction. On OK it keeps a fresh object of each sample's class
// and a copy of the sample text, which the caller takes; the sample area
// goes with the dialog.

#include "textdialogs/dxdialog.h"

#include <QtCore/QPair>
#include <QtCore/QPointer>
#include <QtCore/QVector>

class CDXAction;
class CDXDocument;
class CDXDraTypesetArea;
class CDXMainWindow;
class CDrawObject;
class QFrame;
class QKeyEvent;
class QLabel;
class QMenuBar;
class QPushButton;
class QRadioButton;

class CFindObjectDialog : public CDXDialog
{
    Q_OBJECT
public:
    explicit CFindObjectDialog(QWidget* parent = nullptr);
    ~CFindObjectDialog() override;

    void setupUi();
    void initFindObjectDlgMenu();
    void initFindObjectDlgDocument();
    void OnInitDialog();
    void DoDataExchange() override;

    // The fresh objects of the last OK, now the caller's.
    QVector<CDrawObject*> takeSamples();
    // The sample text of the last OK, without its closing paragraph mark and
    // without the characters that stand for objects.
    QString sampleText() const { return m_strSampleText; }
    CDXDraTypesetArea* sampleArea() const { return m_pSampleArea; }
    CDXDocument* sampleDocument() const { return m_pDocument; }
    QMenuBar* objectMenuBar() const { return m_pMenuBar; }

    // 0 after the current place, 1 before it, 2 the whole document.
    int m_nFindDirection = 0;

public slots:
    void okSlots() override;
    void closeSlots();
    void OnEditDelete();
    void OnDrawObject();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Sends a key typed in the sample view to the sample area; false for
    // keys that stay the dialog's.
    bool typeInSample(QKeyEvent* key);

    CDXDocument* m_pDocument = nullptr;
    QWidget* m_pSampleBox = nullptr; // holds the sample view
    QMenuBar* m_pMenuBar = nullptr;
    QFrame* line = nullptr;
    QLabel* label_2 = nullptr;
    QLabel* label_3 = nullptr;
    QRadioButton* radioButton = nullptr;
    QRadioButton* radioButton_2 = nullptr;
    QRadioButton* radioButton_3 = nullptr;
    QPushButton* pushButton = nullptr;
    QPushButton* pushButton_2 = nullptr;
    CDXMainWindow* m_pMainWindow = nullptr;

    CDXDraTypesetArea* m_pSampleArea = nullptr; // the document's root
    QVector<CDrawObject*> m_vecSamples;
    QString m_strSampleText;
    // The menus' actions, and the actions they took the ids from.
    QVector<CDXAction*> m_vecActions;
    QVector<QPair<int, QPointer<CDXAction>>> m_vecTakenIds;
    bool m_bHorzRuler = false;
    bool m_bVertRuler = false;
};

#endif // FINDOBJECTDIALOG_H
