#ifndef COMBOBOXLINE_H
#define COMBOBOXLINE_H

// The line pickers: combo boxes whose entries are drawn samples of the pen
// styles, line widths and arrowheads of the line tables. Each item's datum
// is its pen style (Qt::PenStyle) or, for widths, its table index. The
// samples are drawn once, at a width fixed when the items are built;
// resizing a picker does not redraw them.

#include <QtWidgets/QComboBox>

class CComboBoxLineBase : public QComboBox
{
    Q_OBJECT

public:
    explicit CComboBoxLineBase(QWidget* parent = nullptr);
};

// The pen-style picker; its samples are as wide as its parent.
class CComboBoxLineType : public CComboBoxLineBase
{
    Q_OBJECT

public:
    explicit CComboBoxLineType(QWidget* parent = nullptr);
    // Replaces the items by the seven styles; index 0 is current.
    void changeArrow();

protected:
    void resizeEvent(QResizeEvent* event) override;
};

// The width picker; builds its seventeen items at once, as wide as the
// parent it is constructed with.
class CComboBoxLineWidth : public CComboBoxLineBase
{
    Q_OBJECT

public:
    explicit CComboBoxLineWidth(QWidget* parent = nullptr);
    // The first entry of that width (0.01 mm), else the first entry.
    void setCurrentWidth(int width);
};

// The arrowhead picker: kinds 0 to 5, drawn at the start of the sample line
// when m_bArrowAtStart is set before changeArrow(), else at its end. Its
// samples are as wide as the picker itself.
class CComboBoxLineArrowType : public CComboBoxLineBase
{
    Q_OBJECT

public:
    explicit CComboBoxLineArrowType(QWidget* parent = nullptr);
    void changeArrow();

    unsigned char m_bArrowAtStart = 0;

protected:
    void resizeEvent(QResizeEvent* event) override;
};

#endif // COMBOBOXLINE_H
