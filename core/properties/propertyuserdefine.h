#ifndef PROPERTYUSERDEFINE_H
#define PROPERTYUSERDEFINE_H

// The size pages of the figures: the angle of an angle mark, the radius of
// a circle or ball, the side of a square, the length and direction of a
// straight line, and the length and height of a rectangle or block. Each
// row is a label, a number edit and a unit; the figure converts between
// its points and the page's millimetres and degrees. A length typed on a
// page must be above 0 and fit a document file (DX_MAX_FIGURE_SIZE).

#include "properties/objectpropertysheet.h"

class QLabel;
class QLineEdit;

// One row of a size page: what it showed goes back as the value it came
// from while the user leaves it.
struct tagUserDefineRow
{
    QLabel* label = nullptr;
    QLineEdit* edit = nullptr;
    QString shown;
};

class CPropertyUserDefineAngle : public CObjectPropertySheet
{
    Q_OBJECT
public:
    explicit CPropertyUserDefineAngle(QWidget* parent);
    void OnInitDialog() override;
    void DoDataExchange() override;
    bool inputValidation() override;
    QLineEdit* angleEdit() const { return m_row.edit; }

    double m_dAngle = 0; // degrees

private:
    tagUserDefineRow m_row;
};

class CPropertyUserDefineCircle : public CObjectPropertySheet
{
    Q_OBJECT
public:
    explicit CPropertyUserDefineCircle(QWidget* parent);
    void DoDataExchange() override;
    bool inputValidation() override;
    QLineEdit* radiusEdit() const { return m_row.edit; }

    double m_dRadius = 0; // mm
    bool m_bEnable = true; // false for a circle that follows its parents

protected slots:
    void OnInitDialog() override;

private:
    tagUserDefineRow m_row;
};

class CPropertyUserDefineSquare : public CObjectPropertySheet
{
    Q_OBJECT
public:
    explicit CPropertyUserDefineSquare(QWidget* parent);
    void OnInitDialog() override;
    void DoDataExchange() override;
    bool inputValidation() override;
    QLineEdit* sideEdit() const { return m_row.edit; }

    double m_dSide = 0; // mm

private:
    tagUserDefineRow m_row;
};

class CPropertyUserDefineLine : public CObjectPropertySheet
{
    Q_OBJECT
public:
    explicit CPropertyUserDefineLine(QWidget* parent);
    void OnInitDialog() override;
    void DoDataExchange() override;
    bool inputValidation() override;
    QLineEdit* lengthEdit() const { return m_rows[0].edit; }
    QLineEdit* angleEdit() const { return m_rows[1].edit; }

    double m_dLength = 0; // mm
    double m_dAngle = 0;  // degrees, counter-clockwise

private:
    tagUserDefineRow m_rows[2];
};

class CPropertyUserDefineRectangle : public CObjectPropertySheet
{
    Q_OBJECT
public:
    explicit CPropertyUserDefineRectangle(QWidget* parent);
    void OnInitDialog() override;
    void DoDataExchange() override;
    bool inputValidation() override;
    QLineEdit* lengthEdit() const { return m_rows[0].edit; }
    QLineEdit* heightEdit() const { return m_rows[1].edit; }

    double m_dLength = 0; // mm
    double m_dHeight = 0; // mm

private:
    tagUserDefineRow m_rows[2];
};

#endif // PROPERTYUSERDEFINE_H
