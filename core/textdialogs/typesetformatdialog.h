#ifndef TYPESETFORMATDIALOG_H
#define TYPESETFORMATDIALOG_H

#include "textdialogs/dxdialog.h"

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QRadioButton;

// How an object or a table stands to the text: its relation code. The
// distances and the follow-text switch are kept in the members only.
class CDXTypesetFormatDialog : public CDXDialog
{
    Q_OBJECT

public:
    static constexpr int kChoices = 7;
    // The relation code of each choice, in their order on screen.
    static const unsigned char s_codes[kChoices];

    // Opens on the choice of code ("嵌入型" for a code no choice has).
    CDXTypesetFormatDialog(int code, QWidget* parent = nullptr);
    explicit CDXTypesetFormatDialog(QWidget* parent = nullptr);

    void DoDataExchange() override;
    virtual void OnInitDialog();

    unsigned char m_nRelation = 1;
    bool m_bMoveWithText = false;
    double m_dLeft = 0.0, m_dRight = 0.0, m_dTop = 0.0, m_dBottom = 0.0;
    double m_dBaseline = 0.0;

private:
    void init();

    QRadioButton* m_pChoice[kChoices] = {};
    QGroupBox* m_pDistances = nullptr;
    QLineEdit* m_pDistance[4] = {}; // left, right, top, bottom
    QLineEdit* m_pBaseline = nullptr;
    QCheckBox* m_pMoveWithText = nullptr;
    int m_nChoice = 0;
};

#endif // TYPESETFORMATDIALOG_H
