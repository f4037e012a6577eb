#ifndef ELECTRICSPAGES_H
#define ELECTRICSPAGES_H

// The kind pages of circuit and field symbols: turn a symbol into another
// of its family and set the one value that goes with it (battery cells, a
// meter's symbol, a coil's turns). Each page also gives the object's
// encoding of its values, so that every symbol class reads and writes them
// alike. A kind with no button, or a value beyond its control, goes back
// as it came while the user leaves it.

#include "properties/objectpropertysheet.h"
#include "properties/shownchoice.h"

#include <QtCore/QByteArray>

class QComboBox;
class QRadioButton;
class QSpinBox;

class CPropertyElectricsSource : public CObjectPropertySheet
{
    Q_OBJECT
public:
    explicit CPropertyElectricsSource(QWidget* parent);
    void OnInitDialog() override;
    void DoDataExchange() override;

    // The element byte: 1 to 11 element kind + 1 (0 to 10); 0 and below
    // the battery (kind 11) of minus the byte cells (0 a pack); a byte past
    // 11 is a kind no button has, kept as it came.
    void FromElementByte(qint8 element);
    qint8 ToElementByte() const;

    QRadioButton* button(int kind) const { return m_pButtons[kind]; }
    QComboBox* cellsCombo() const { return m_pCells; }

    int m_nBatteryCells = 3; // 0 battery pack, n cells
    int m_nElementType = 5;  // 0 to 11, 11 the battery

private:
    QRadioButton* m_pButtons[12];
    QComboBox* m_pCells;
    CDXShownRadio m_kind;
    int m_nShownCells = -1;
};

class CPropertyElectricsMeter : public CObjectPropertySheet
{
    Q_OBJECT
public:
    explicit CPropertyElectricsMeter(QWidget* parent);
    void OnInitDialog() override;
    void DoDataExchange() override;

    // The meter's two symbol bytes: "A", "mA", "uA", "V", "M" are kinds 0
    // to 4; any other pair is kind 5 with its GBK text (up to a zero byte,
    // at most the two bytes).
    void FromSymbolBytes(const QByteArray& bytes);
    // Kinds 0 to 4 their letters; kind 5 the symbol's GBK bytes, as many
    // whole characters as two bytes hold; zero-padded to two bytes.
    QByteArray ToSymbolBytes() const;

    QRadioButton* button(int kind) const { return m_pButtons[kind]; }
    QComboBox* symbolCombo() const { return m_pSymbol; }

    QString m_strMeterSymbol = QStringLiteral("w");
    int m_nMeterType = 3; // 0 to 5, 5 another meter

private:
    QRadioButton* m_pButtons[6];
    QComboBox* m_pSymbol;
    CDXShownRadio m_kind;
    QString m_strShownSymbol;
};

class CPropertyElectricsCoil : public CObjectPropertySheet
{
    Q_OBJECT
public:
    explicit CPropertyElectricsCoil(QWidget* parent);
    void OnInitDialog() override;
    void DoDataExchange() override;

    QRadioButton* button(int kind) const { return m_pButtons[kind]; }
    QSpinBox* turnsSpin() const { return m_pTurns; }

    int m_nCoilTurns = 0; // 0 to 100
    int m_nCoilType = 3;  // 0 to 4

private:
    QRadioButton* m_pButtons[5];
    QSpinBox* m_pTurns;
    CDXShownRadio m_kind;
    CDXShownCount m_turns;
};

class CPropertyElectricsElectron : public CObjectPropertySheet
{
    Q_OBJECT
public:
    explicit CPropertyElectricsElectron(QWidget* parent);
    void OnInitDialog() override;
    void DoDataExchange() override;

    QRadioButton* button(int kind) const { return m_pButtons[kind]; }

    int m_nElectronType = 0; // 0 positive, 1 negative, 2 current into the page

private:
    QRadioButton* m_pButtons[3];
    CDXShownRadio m_kind;
};

#endif // ELECTRICSPAGES_H
