#ifndef DRAWOBJECTARRAYDIALOGS_H
#define DRAWOBJECTARRAYDIALOGS_H

// The parameters of the array commands: copies of the selected object in a
// matrix, along a straight row, around a circle, or along a selected line.
// Lengths are millimetres; every opening shows the defaults.

#include "textdialogs/dxdialog.h"

class QCheckBox;
class QDoubleSpinBox;
class QSpinBox;

class CDrawObjectArrayRectDialog : public CDXDialog
{
    Q_OBJECT

public:
    explicit CDrawObjectArrayRectDialog(QWidget* parent = nullptr);

    virtual void setupUi();
    virtual void OnInitDialog();
    void DoDataExchange() override;
    // Counts 1 to 24, intervals 1 to 200 mm.
    bool inputValidation() override;

    int m_nHorzCount = 3;
    int m_nVertCount = 2;
    double m_dHorzInterval = 20.0;
    double m_dVertInterval = 10.0;

private:
    QSpinBox* m_pHorzCount = nullptr;
    QSpinBox* m_pVertCount = nullptr;
    QDoubleSpinBox* m_pHorzInterval = nullptr;
    QDoubleSpinBox* m_pVertInterval = nullptr;
};

class CDrawObjectArrayLineDialog : public CDXDialog
{
    Q_OBJECT

public:
    explicit CDrawObjectArrayLineDialog(QWidget* parent = nullptr);

    virtual void setupUi();
    virtual void OnInitDialog();
    void DoDataExchange() override;

    int m_nCount = 5;
    double m_dHorzInterval = 20.0;
    double m_dVertInterval = 0.0;

private:
    QSpinBox* m_pCount = nullptr;
    QDoubleSpinBox* m_pHorzInterval = nullptr;
    QDoubleSpinBox* m_pVertInterval = nullptr;
};

class CDrawObjectArrayCircleDialog : public CDXDialog
{
    Q_OBJECT

public:
    explicit CDrawObjectArrayCircleDialog(QWidget* parent = nullptr);

    virtual void setupUi();
    virtual void OnInitDialog();
    void DoDataExchange() override;

    int m_nCount = 6;
    double m_dRadius = 50.0;

private:
    QSpinBox* m_pCount = nullptr;
    QDoubleSpinBox* m_pRadius = nullptr;
};

class CDrawObjectArrayBeyondLineDialog : public CDXDialog
{
    Q_OBJECT

public:
    explicit CDrawObjectArrayBeyondLineDialog(QWidget* parent = nullptr);

    virtual void setupUi();
    virtual void OnInitDialog();
    void DoDataExchange() override;

    int m_nCount = 5; // copies, the source object not counted
    bool m_bStartPoint = true;
    bool m_bEndPoint = true;

private:
    QSpinBox* m_pCount = nullptr;
    QCheckBox* m_pStart = nullptr;
    QCheckBox* m_pEnd = nullptr;
};

#endif // DRAWOBJECTARRAYDIALOGS_H
