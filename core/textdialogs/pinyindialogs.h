#ifndef PINYINDIALOGS_H
#define PINYINDIALOGS_H

#include "textdialogs/dxdialog.h"

#include <QtCore/QStringList>

class QLineEdit;
class QListWidget;
class QRadioButton;

// How pinyin goes over the selected characters: whether the characters are
// shown and printed, and the texts around each label.
class CPinyinOptionDialog : public CDXDialog
{
    Q_OBJECT

public:
    explicit CPinyinOptionDialog(QWidget* parent = nullptr);

    void DoDataExchange() override;
    virtual void OnInitDialog();

    int m_nDisplayMode = 0; // 0 shown and printed, 1 neither, 2 printed only
    QString m_strPrefix;
    QString m_strSuffix;

private:
    QRadioButton* m_pMode[3] = {};
    QLineEdit* m_pPrefix = nullptr;
    QLineEdit* m_pSuffix = nullptr;
};

// One reading of a character that has several. The caller fills the
// members and calls OnInitDialog().
class CSelectPinyinDialog : public CDXDialog
{
    Q_OBJECT

public:
    explicit CSelectPinyinDialog(QWidget* parent = nullptr);

    virtual void OnInitDialog();

    // The pinyin conversion asks this dialog for its choices from now on.
    static void Install();

    int m_nCount = 0;  // readings offered, at most m_strPinyin's
    int m_nSelect = 0; // the chosen row
    QStringList m_strPinyin;
    QString m_strHanzi;

public slots:
    bool independentProcess() override;

private:
    QListWidget* m_pList = nullptr;
};

#endif // PINYINDIALOGS_H
