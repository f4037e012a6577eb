#ifndef PROPERTYFONT_H
#define PROPERTYFONT_H

// The font page, which is also the stand-alone font dialog: family, style
// and size chosen from lists, underline, strike-out and colour, with a
// preview. Sizes are the configuration's Chinese size names and are applied
// exactly (五号 is 10.5 points). What the user left alone goes back as it
// came: a size no name has, a weight between regular and bold.

#include "foundation/fontdescr.h"
#include "properties/objectpropertysheet.h"

class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class CMyComboBox;

class CPropertyFont : public CObjectPropertySheet
{
    Q_OBJECT
public:
    // The page: the descriptor's defaults, no buttons.
    explicit CPropertyFont(QWidget* parent);
    // The dialog: a window of its own with OK and Cancel, showing descr.
    CPropertyFont(const CFontDescr& descr, QWidget* parent);

    CFontDescr* GetFontDescr() { return &m_fontDescr; }

    void OnInitDialog() override;
    void DoDataExchange() override;

    QLineEdit* familyBox() const { return m_pFamilyBox; }
    QLineEdit* styleBox() const { return m_pStyleBox; }
    QLineEdit* sizeBox() const { return m_pSizeBox; }
    QListWidget* familyList() const { return m_pFamilyList; }
    QListWidget* styleList() const { return m_pStyleList; }
    QListWidget* sizeList() const { return m_pSizeList; }
    QCheckBox* underlineBox() const { return m_pUnderline; }
    QCheckBox* strikeOutBox() const { return m_pStrikeOut; }
    CMyComboBox* colorComboBox() const { return m_pColor; }
    QPushButton* okButton() const { return m_pOk; }
    QPushButton* cancelButton() const { return m_pCancel; }

    CFontDescr m_fontDescr;
    QRect m_rcPreview;
    bool m_bDialog = false;

public slots:
    void okSlots();
    void cancelSlots();
    void OnColor();
    void OnCheckUnderLine(bool on);
    void OnCheckStrikeOut(bool on);
    void OnFontNameChange();
    void OnFontStyleChange();
    void OnFontSizeChange();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void build();
    // Weight and slant of a style-list text, by its position: regular,
    // bold, italic, bold italic. False for a text the list lacks.
    bool applyStyle(const QString& text, QFont& font) const;
    // The size of a size name; false for a name the list lacks.
    bool sizeOfName(const QString& name, double& points) const;
    void repaintPreview() { update(m_rcPreview); }

    QLineEdit* m_pFamilyBox;
    QLineEdit* m_pStyleBox;
    QLineEdit* m_pSizeBox;
    QListWidget* m_pFamilyList;
    QListWidget* m_pStyleList;
    QListWidget* m_pSizeList;
    QCheckBox* m_pStrikeOut;
    QCheckBox* m_pUnderline;
    CMyComboBox* m_pColor;
    QWidget* m_pPreviewGroup;
    QPushButton* m_pOk = nullptr;
    QPushButton* m_pCancel = nullptr;

    // The font as OnInitDialog found it and the three texts it showed.
    QFont m_shownFont;
    QString m_strShownFamily;
    QString m_strShownStyle;
    QString m_strShownSize;
};

#endif // PROPERTYFONT_H
