#ifndef FILLGRADIENT_H
#define FILLGRADIENT_H

// The grid of hatch patterns of a hatch fill: thirteen samples, each drawn
// in the foreground colour over the background colour of two colour combo
// boxes of its owner. The pattern picked is stored as the fill record's
// pattern with fill type 3; each sample shows what its stored pattern
// draws.

#include <QtWidgets/QWidget>

class CMyComboBox;
struct tagPropertyFill;

// The brush of a stored hatch pattern: the toolkit's brush style the page
// draws it with up to the crossing diagonals; past them, none.
Qt::BrushStyle DXHatchBrushStyle(int nPattern);

class CFillGradient : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kSampleCount = 13;

    // The owner's combo boxes supply the colours; the owner repaints the
    // picker whenever one of them reports a change.
    CFillGradient(CMyComboBox* pForeColor, CMyComboBox* pBackColor, QWidget* parent);

    int currentBrushStyle() const { return m_nBrushStyle; }
    void setCurrentBrushStyle(int style);

    // The hatch of a fill record in the picker and its two combo boxes, and
    // back: colour, colour2, type 3 and the pattern.
    void ShowFill(const tagPropertyFill& fill);
    void TakeFill(tagPropertyFill& fill) const;
    // Whether the controls still show the record's hatch.
    bool ShowsFill(const tagPropertyFill& fill) const;

    // Sample i in widget coordinates.
    static QRect sampleRect(int i);
    // The stored pattern that sample i shows and gives; -1 past the samples.
    static int samplePattern(int i);

signals:
    // A pattern was picked, also the current one again.
    void currentStyleChange();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    CMyComboBox* m_pForeColor;
    CMyComboBox* m_pBackColor;
    int m_nBrushStyle = 0;
};

#endif // FILLGRADIENT_H
