#ifndef ZOOMDIALOG_H
#define ZOOMDIALOG_H

#include "textdialogs/dxdialog.h"

#include <QtCore/QVector>

class QRadioButton;
class QSpinBox;

// How the view is zoomed: kinds 0-3 the fixed 200, 150, 100 and 75 %,
// 4-6 fitted to the page width, the whole page or the text width, 7 the
// typed percentage. The caller works out and applies the factor.
class CZoomDialog : public CDXDialog
{
    Q_OBJECT

public:
    // 100 % checked, the percentage box disabled.
    explicit CZoomDialog(QWidget* parent = nullptr);
    // Opens on a kind and a factor (1.0 = 100 %).
    CZoomDialog(unsigned char kind, double scale, QWidget* parent = nullptr);

    virtual void OnInitDialog();
    void DoDataExchange() override;
    bool closeIndependentProcess() override;

    void setRadioCheck(QRadioButton* choice);

    // Text keys of the eight choices, in kind order.
    static const char* const s_choiceKeys[8];

    unsigned char m_nZoomKind = 2;
    double m_nZoom = 100.0; // percent

private slots:
    void updatePreview(bool);

private:
    void setupUi();

    QVector<QRadioButton*> m_vecChoices; // by kind
    QSpinBox* m_pPercent = nullptr;
};

#endif // ZOOMDIALOG_H
