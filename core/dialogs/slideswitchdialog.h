#ifndef SLIDESWITCHDIALOG_H
#define SLIDESWITCHDIALOG_H

// How a slide show leaves a page: on a click, after some seconds, or as the
// document's default record says; for all pages, the default record or the
// current page. The caller fills the members, calls OnInitDialog and reads
// them back after OK.

#include "textdialogs/dxdialog.h"

class QCheckBox;
class QComboBox;
class QSpinBox;

class CSlideSwitchDialog : public CDXDialog
{
    Q_OBJECT
public:
    explicit CSlideSwitchDialog(QWidget* parent = nullptr);

    virtual void OnInitDialog();
    void DoDataExchange() override;

    bool m_bDefault = false;
    bool m_bClickSwitch = true;
    bool m_bTimeSwitch = true;
    unsigned char m_nSeconds = 0;
    unsigned char m_nPageRange = 2; // 0 all pages, 1 the default record, 2 the current page

private slots:
    void checkBoxIndexChangedSlots(int index);

private:
    void setupUi();
    void followDefault(bool checked);

    QComboBox* m_pRange = nullptr;
    QCheckBox* m_pDefault = nullptr;
    QCheckBox* m_pClick = nullptr;
    QCheckBox* m_pTime = nullptr;
    QSpinBox* m_pSeconds = nullptr;
};

#endif // SLIDESWITCHDIALOG_H
