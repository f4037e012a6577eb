#ifndef GLASSWAREPAGES_H
#define GLASSWAREPAGES_H

// Option pages of the laboratory glassware: stoppers, the neck of a
// conical flask, the side arm of a test tube, a drying tube's contents, the
// wire spacing of a gauze, and the rubber pieces, sizes and components of
// pipes and the gas-generating apparatus. Number fields check the standard
// range and what the object's field can hold.

#include "properties/objectpropertysheet.h"

class QCheckBox;
class QLabel;
class QLineEdit;

// Check boxes bound to bool members, in screen order.
class CDXCheckBoxPage : public CObjectPropertySheet
{
    Q_OBJECT
public:
    void OnInitDialog() override;
    void DoDataExchange() override;
    QCheckBox* checkBox(int i) const { return m_boxes.value(i).box; }

protected:
    CDXCheckBoxPage(int width, int height, const char* titleKey);
    void addBox(const char* key, const QRect& geometry, bool* member);

private:
    struct Box
    {
        QCheckBox* box = nullptr;
        bool* member = nullptr;
    };
    QVector<Box> m_boxes;
};

class CPropertyPlug : public CDXCheckBoxPage
{
    Q_OBJECT
public:
    explicit CPropertyPlug(QWidget* parent);
    bool m_bPlug = true;
};

class CPropertyDryTubeDefine : public CDXCheckBoxPage
{
    Q_OBJECT
public:
    explicit CPropertyDryTubeDefine(QWidget* parent);
    bool m_bPlug = false;
    bool m_bDesiccant = true;
};

class CPropertyRubberDefine : public CDXCheckBoxPage
{
    Q_OBJECT
public:
    explicit CPropertyRubberDefine(QWidget* parent);
    bool m_bStartRubber = true;
    bool m_bEndRubber = false;
};

// On screen the end piece comes before the middle one.
class CPropertyRubber2Define : public CDXCheckBoxPage
{
    Q_OBJECT
public:
    explicit CPropertyRubber2Define(QWidget* parent);
    bool m_bStartRubber = true;
    bool m_bMiddleRubber = false;
    bool m_bEndRubber = true;
};

class CPropertyElicitationCom : public CDXCheckBoxPage
{
    Q_OBJECT
public:
    explicit CPropertyElicitationCom(QWidget* parent);
    bool m_bSolid = false;
    bool m_bTubeAndCock = true;
    bool m_bBottomPlug = false;
};

// Number fields bound to double members, shown with six significant
// digits; each has its label and the interval it must lie in.
class CDXNumberPage : public CObjectPropertySheet
{
    Q_OBJECT
public:
    void OnInitDialog() override;
    void DoDataExchange() override;
    bool inputValidation() override;
    QLineEdit* field(int i) const { return m_fields.value(i).edit; }

protected:
    CDXNumberPage(int width, int height, const char* titleKey);
    enum Limit { Any, Positive, Ratio, OpenUnit };
    void addField(QLabel* label, const QRect& geometry, double* member, Limit limit);

private:
    struct Field
    {
        QLabel* label = nullptr;
        QLineEdit* edit = nullptr;
        double* member = nullptr;
        Limit limit = Any;
        QString shown;
    };
    QVector<Field> m_fields;
};

class CPropertyTestTubeSideJaws : public CDXNumberPage
{
    Q_OBJECT
public:
    explicit CPropertyTestTubeSideJaws(QWidget* parent);
    void OnInitDialog() override;
    void DoDataExchange() override;
    QCheckBox* plugBox() const { return m_pPlug; }

    // The byte of whole percent a ratio is kept in, and back.
    static quint8 ToPercent(double ratio);
    static double FromPercent(quint8 percent) { return percent / 100.0; }

    bool m_bPlug = true;
    double m_dArmLength = 1.0; // of the tube's width
    double m_dArmRadius = 0.1; // of the tube's width

private:
    QCheckBox* m_pPlug;
};

class CPropertyRatio : public CDXNumberPage
{
    Q_OBJECT
public:
    explicit CPropertyRatio(QWidget* parent);
    double m_dRatio = 1.2; // neck width over the flask's width, inside (0, 1)
};

class CPropertyAsbestineNet : public CDXNumberPage
{
    Q_OBJECT
public:
    explicit CPropertyAsbestineNet(QWidget* parent);
    double m_dSpacing = 0.6; // mm between wires
};

class CPropertyStraightPipeDefine : public CDXNumberPage
{
    Q_OBJECT
public:
    explicit CPropertyStraightPipeDefine(QWidget* parent);
    double m_dPipeRadius = 0.0;   // mm
    double m_dRubberRadius = 0.0; // mm
    double m_dRubberLength = 0.0; // mm
};

#endif // GLASSWAREPAGES_H
