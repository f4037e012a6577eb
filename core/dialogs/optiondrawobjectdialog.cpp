/*
 * Edits drawing options that live in static members of CDXDraTypesetArea. The constructor copies
 * them into this dialog's members and shows them; DoDataExchange updates only the members, so
 * storing the result in the statics is left to the caller. m_nStepAngle is an index before the
 * exchange and degrees after it, so OnInitDialog must not run on an exchanged value.
 */
#include "dialogs/optiondrawobjectdialog.h"

#include "dialogs/dialogcontrols.h"
#include "document/commanddialogs.h"
#include "document/dratypesetarea.h"

#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

using namespace DXDialogControls;

COptionDrawObjectDialog::COptionDrawObjectDialog(QWidget* parent)
    : CDXDialog(parent)
{
    setupUi();
    m_bShowSizeInfo = CDXDraTypesetArea::m_bDispInfoWhenChangingSize;
    m_bShowFocusInfo = CDXDraTypesetArea::m_bDispInfoWhenFocusDrawObject;
    m_nStepAngle = AngleIndex(CDXDraTypesetArea::m_byLineShiftStepAngle);
    OnInitDialog();
}

void COptionDrawObjectDialog::setupUi()
{
    setFixedSize(420, 184);
    m_pAngle = new QComboBox(this);
    m_pAngle->setObjectName(QStringLiteral("angle"));
    m_pAngle->setGeometry(205, 28, 60, 22);
    // Items are added in table order, so a combo index is also an index of _AngleRef.
    for (qint8 angle : _AngleRef)
        m_pAngle->addItem(QString::number(angle));
    Label(this, "COptionDrawObjectDialoglabel", QRect(30, 29, 172, 20), m_pAngle)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label(this, "COptionDrawObjectDialoglabel_2", QRect(272, 29, 130, 20));
    m_pSizeInfo = CheckBox(this, "COptionDrawObjectDialogcheckBox", QRect(30, 68, 360, 20));
    m_pFocusInfo = CheckBox(this, "COptionDrawObjectDialogcheckBox_2", QRect(30, 98, 360, 20));
    m_pSizeInfo->setObjectName(QStringLiteral("sizeInfo"));
    m_pFocusInfo->setObjectName(QStringLiteral("focusInfo"));
    OkCancel(this, "COptionDrawObjectDialogpushButton", "COptionDrawObjectDialogpushButton_2", 120, 142, 30);
}

int COptionDrawObjectDialog::AngleIndex(int nAngle)
{
    // Entry 8 needs no test, since falling out of the loop returns 8 for it and for an unknown
    // angle alike.
    for (int i = 0; i < 8; ++i)
        if (_AngleRef[i] == nAngle)
            return i;
    return 8;
}

void COptionDrawObjectDialog::OnInitDialog()
{
    m_pAngle->setCurrentIndex(m_nStepAngle);
    m_pSizeInfo->setChecked(m_bShowSizeInfo);
    m_pFocusInfo->setChecked(m_bShowFocusInfo);
}

void COptionDrawObjectDialog::DoDataExchange()
{
    m_bShowSizeInfo = m_pSizeInfo->isChecked();
    m_bShowFocusInfo = m_pFocusInfo->isChecked();
    // A combo without a selection reports -1, which is bounded to 0 and yields the first angle
    // instead of reading before the table.
    m_nStepAngle = _AngleRef[qBound(0, m_pAngle->currentIndex(), 8)];
}
