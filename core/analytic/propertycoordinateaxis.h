#ifndef PROPERTYCOORDINATEAXIS_H
#define PROPERTYCOORDINATEAXIS_H

// The axis pages: the coordinate system's first page (both axes with their
// ticks, labels and names) and the number axis's page. Spin boxes take the
// ranges of the fields they edit, so a spacing, increment or minor count
// of 0 cannot be entered; a value the user leaves alone goes back as it
// came, also one a box cannot show (or a size the list lacks).

#include "properties/objectpropertysheet.h"
#include "properties/shownchoice.h"

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QGroupBox;
class QLineEdit;
class QSpinBox;

// The label sizes both pages offer, by name: their points in list order.
extern const int kAxisLabelPoints[10];
// The list position of a size in points, -1 when the list lacks it.
int DXAxisLabelSizeIndex(int points);

class CPropertyCoordinateAxis : public CObjectPropertySheet
{
    Q_OBJECT
public:
    explicit CPropertyCoordinateAxis(QWidget* parent);

    void OnInitDialog() override;
    void DoDataExchange() override;

    // The widgets of one axis (0 x, 1 y).
    struct Axis
    {
        QGroupBox* group = nullptr;
        QCheckBox* show = nullptr;
        QDoubleSpinBox* space = nullptr;
        QDoubleSpinBox* height = nullptr;
        QDoubleSpinBox* increment = nullptr;
        QSpinBox* minor = nullptr;
        QComboBox* mode = nullptr;
        QComboBox* position = nullptr;
        QComboBox* size = nullptr;
        QSpinBox* decimals = nullptr;
        QLineEdit* name = nullptr;
        QComboBox* side = nullptr;
        QDoubleSpinBox* distance = nullptr;
    };
    const Axis& axis(int i) const { return m_axis[i]; }

    bool m_bShowX = false;
    bool m_bShowY = false;
    qint16 m_nXMinorCount = 0;
    qint16 m_nYMinorCount = 0;
    int m_nXLabelMode = 0;
    int m_nYLabelMode = 0;
    int m_nXLabelPos = 0;
    int m_nYLabelPos = 0;
    QString m_strXLabelSize; // points as decimal text
    QString m_strYLabelSize;
    int m_nXNameSide = 0;
    int m_nYNameSide = 0;
    int m_nXDecimals = 0;
    int m_nYDecimals = 0;
    QString m_strXName;
    QString m_strYName;
    double m_dXTickSpace = 0; // mm
    double m_dXTickHeight = 0;
    double m_dYTickSpace = 0;
    double m_dYTickHeight = 0;
    double m_dXIncrement = 0;
    double m_dYIncrement = 0;
    double m_dXNameDist = 0; // mm
    double m_dYNameDist = 0;

private:
    // What one axis's boxes showed.
    struct Shown
    {
        CDXShownValue space, height, increment, distance;
        CDXShownCount minor, decimals;
        CDXShownChoice mode, position, size, side;
    };
    void BuildAxis(int i);

    Axis m_axis[2];
    Shown m_shown[2];
};

class CPropertyBasicCoordinateAxis : public CObjectPropertySheet
{
    Q_OBJECT
public:
    explicit CPropertyBasicCoordinateAxis(QWidget* parent);
    ~CPropertyBasicCoordinateAxis() override;

    void OnInitDialog() override;
    void DoDataExchange() override;

    QCheckBox* originAtTopBox() const { return m_pOriginAtTop; }
    QCheckBox* showOriginTickBox() const { return m_pShowOriginTick; }
    QLineEdit* originEdit() const { return m_pOrigin; }
    QDoubleSpinBox* intervalBox() const { return m_pInterval; }
    QDoubleSpinBox* heightBox() const { return m_pHeight; }
    QDoubleSpinBox* incrementBox() const { return m_pIncrement; }
    QSpinBox* minorBox() const { return m_pMinor; }
    QComboBox* modeBox() const { return m_pMode; }
    QComboBox* positionBox() const { return m_pPosition; }
    QComboBox* fontSizeBox() const { return m_pFontSize; }
    QSpinBox* decimalsBox() const { return m_pDecimals; }

    quint16 m_wMinorTickCount = 0;
    qint32 m_nLabelMode = -1;
    qint32 m_nLabelPosition = -1;
    QString m_strLabelFontSize;
    qint32 m_nDecimals = 0;
    double m_dblTickInterval = 0.0;
    double m_dblTickHeight = 0.0;
    double m_dblTickIncrement = 0.0;
    quint8 m_bOriginAtTop = 0;
    quint8 m_bShowOriginTick = 1;
    double m_dblOriginValue = 0.0;

private:
    QCheckBox* m_pOriginAtTop;
    QCheckBox* m_pShowOriginTick;
    QLineEdit* m_pOrigin;
    QDoubleSpinBox* m_pInterval;
    QDoubleSpinBox* m_pHeight;
    QDoubleSpinBox* m_pIncrement;
    QSpinBox* m_pMinor;
    QComboBox* m_pMode;
    QComboBox* m_pPosition;
    QComboBox* m_pFontSize;
    QSpinBox* m_pDecimals;
    CDXShownValue m_shownInterval, m_shownHeight, m_shownIncrement;
    CDXShownCount m_shownMinor, m_shownDecimals;
    CDXShownChoice m_shownMode, m_shownPosition, m_shownFontSize;
    QString m_strShownOrigin;
};

#endif // PROPERTYCOORDINATEAXIS_H
