#ifndef CIRCUITLINKCOUNTDIALOGS_H
#define CIRCUITLINKCOUNTDIALOGS_H

// Counts of circuit wiring objects: the connectors on the two sides of a
// circuit connection component, and the lead-outs of a multi-lead wire.

#include "textdialogs/dxdialog.h"

class QSpinBox;

// Left and right connectors, 1 to 32 each and at least 3 together.
class CCircuitLinkCountDialog : public CDXDialog
{
    Q_OBJECT

public:
    explicit CCircuitLinkCountDialog(QWidget* parent = nullptr);

    // Members to spin boxes (the constructor shows the defaults).
    void OnInitDialog();
    void DoDataExchange() override;

    qint32 m_nLeftCount = 2;
    qint32 m_nRightCount = 3;

public slots:
    // Accepts when the two counts make at least 3; otherwise says so and
    // stays open.
    void OnOK();
    void OnCancel();

private:
    QSpinBox* m_pLeft;
    QSpinBox* m_pRight;
};

// Lead-out lines of a wire, 2 to 32; the wire gets one point more.
class CCircuitLinkUMCountDialog : public CDXDialog
{
    Q_OBJECT

public:
    explicit CCircuitLinkUMCountDialog(QWidget* parent = nullptr);

    void OnInitDialog();
    void DoDataExchange() override;

    qint32 m_nLineCount = 2;

private:
    QSpinBox* m_pSpin;
};

#endif // CIRCUITLINKCOUNTDIALOGS_H
