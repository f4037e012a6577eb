#ifndef PROPERTYELEMENTDEFINE_H
#define PROPERTYELEMENTDEFINE_H

// The atom-structure page: the element symbol with three small indices,
// the number of shells and the electrons of shells K to Q. The object
// keeps each electron count in 16 bits, so the page takes 0 to 65535, and
// no negative shell count.

#include "properties/objectpropertysheet.h"

class QLineEdit;

class CPropertyElementDefine : public CObjectPropertySheet
{
    Q_OBJECT
public:
    explicit CPropertyElementDefine(QWidget* parent);

    void OnInitDialog() override;
    void DoDataExchange() override;
    bool inputValidation() override;

    QLineEdit* symbolEdit() const { return m_pSymbol; }
    QLineEdit* shellCountEdit() const { return m_pShellCount; }
    QLineEdit* electronEdit(int shell) const { return m_pElectrons[shell]; }

    QString m_strSymbol;
    QString m_strLowerLeft;
    QString m_strUpperLeft;
    QString m_strUpperRight;
    int m_nShellCount = 0;
    int m_nElectrons[7] = {0, 0, 0, 0, 0, 0, 0}; // K, L, M, N, O, P, Q

private:
    QLineEdit* m_pSymbol;
    QLineEdit* m_pLowerLeft;
    QLineEdit* m_pUpperLeft;
    QLineEdit* m_pUpperRight;
    QLineEdit* m_pShellCount;
    QLineEdit* m_pElectrons[7];
};

#endif // PROPERTYELEMENTDEFINE_H
