#ifndef PROPERTYTIANZIFRAME_H
#define PROPERTYTIANZIFRAME_H

#include "properties/objectpropertysheet.h"
#include "properties/shownchoice.h"

class QComboBox;
class QLineEdit;

// The first page of a writing grid: its characters (Chinese characters
// only) and the number of rows it lays them out on.
class CPropertyTianZiFrame : public CObjectPropertySheet
{
    Q_OBJECT

public:
    explicit CPropertyTianZiFrame(QWidget* parent = nullptr);

    void OnInitDialog() override;
    // Characters trimmed at both ends, each from U+4E00 to U+9FBF.
    bool inputValidation() override;
    void DoDataExchange() override;

    // Whether every UTF-16 unit of text lies in U+4E00 to U+9FBF.
    static bool IsChineseOnly(const QString& text);

    int m_nRowIndex = 0; // rows - 1, 0 to 7
    QString m_strChars;

private:
    QLineEdit* m_pChars;
    QComboBox* m_pRows;
    CDXShownChoice m_rowsShown; // a row count the list lacks goes back as it came
};

#endif // PROPERTYTIANZIFRAME_H
