/*
 * Builds four property pages whose radio buttons pick a symbol's kind and, where there is one, the
 * value that goes with it. The public members carry the data: they are set first, on the source
 * and meter pages from a packed byte form, then OnInitDialog puts them on screen and
 * DoDataExchange takes them back. The cell count and the meter symbol are compared with what was
 * shown, so that one the widget cannot display survives unless the user changes it. OnInitDialog
 * therefore has to run before DoDataExchange.
 */
#include "subjectpages/electricspages.h"

#include "foundation/filetag.h"
#include "windows/dxconfig.h"

#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>

#include <functional>

namespace {

QString text(const QString& key) { return CDXConfig::getTextResource(key); }

// Key of the radio button of value v: the base, then base_2, base_3 ...
QString buttonKey(const char* base, int v)
{
    // The suffix is the value plus one, so there is no key ending in _1: value 0 has the bare base
    // and value 4 ends in _5.
    return v == 0 ? QString(QLatin1String(base)) : QLatin1String(base) + QStringLiteral("_%1").arg(v + 1);
}

// Radio buttons of the values 0 .. n-1 at their places; the set is exclusive
// as plain siblings.
template <int N>
void makeButtons(QWidget* page, const char* base, QRadioButton* (&buttons)[N], CDXShownRadio& shown,
                 const std::function<QRect(int)>& place)
{
    // N comes from the member array, so its size in the header decides how many buttons and text
    // keys are needed. The list is in value order.
    QVector<QAbstractButton*> all;
    for (int v = 0; v < N; ++v) {
        buttons[v] = new QRadioButton(text(buttonKey(base, v)), page);
        buttons[v]->setGeometry(place(v));
        all << buttons[v];
    }
    shown.Watch(all);
}

// The index is the meter kind in both directions of the byte conversion, so the order must stay.
// No entry may exceed two characters, the size of the stored pair.
const char* const kMeterLetters[5] = {"A", "mA", "uA", "V", "M"};

} // namespace

// --- source and other circuit elements ---------------------------------------------

CPropertyElectricsSource::CPropertyElectricsSource(QWidget*)
    : CObjectPropertySheet(nullptr)
{
    resize(468, 243);
    setWindowTitle(text(QStringLiteral("CPropertyElectricsSourceWindowTitle")));
    makeButtons(this, "CPropertyElectricsSourceRadioButton", m_pButtons, m_kind,
                [](int v) { return QRect(40 + 100 * (v % 3), 20 + 30 * (v / 3), 91, 17); });
    m_pCells = new QComboBox(this);
    m_pCells->setGeometry(295, 107, 69, 22);
    // The item index is itself the cell count: index 0 is the battery pack, index 10 ten cells.
    for (int i = 1; i <= 11; ++i)
        m_pCells->addItem(text(QStringLiteral("CPropertyElectricsSourceComboBoxItem_%1").arg(i)), i - 1);
}

void CPropertyElectricsSource::FromElementByte(qint8 element)
{
    // Byte 6 becomes kind 5, but 12 stays 12, since 12 - 1 would be 11, the battery.
    if (element >= 1) {
        // A byte past the elements (a later kind) keeps clear of the
        // battery's kind, so that it goes back as it came.
        m_nElementType = element <= 11 ? element - 1 : element;
        m_nBatteryCells = 2;
    } else {
        // The negation is done in int, so even -128 gives 128 without overflow. Byte -3 is three
        // cells.
        m_nElementType = 11;
        m_nBatteryCells = -element;
    }
}

qint8 CPropertyElectricsSource::ToElementByte() const
{
    // Kinds from 12 up were stored without the shift by one, so they return without it.
    if (m_nElementType >= 12)
        return qint8(qMin(m_nElementType, 127));
    // The lower bound of 1 keeps a negative kind from turning into a byte that reads as a battery.
    if (m_nElementType != 11)
        return qint8(qMax(1, m_nElementType + 1));
    return qint8(-qBound(0, m_nBatteryCells, 128));
}

void CPropertyElectricsSource::OnInitDialog()
{
    m_kind.Show(m_nElementType);
    m_pCells->setCurrentIndex(m_nBatteryCells);
    // A count above 10 has no item and leaves the combo at index -1. Reading the index back,
    // instead of using the count, lets 20 cells survive: -1 is still -1 on saving.
    m_nShownCells = m_pCells->currentIndex();
}

void CPropertyElectricsSource::DoDataExchange()
{
    m_kind.Take(m_nElementType);
    if (m_pCells->currentIndex() != m_nShownCells)
        m_nBatteryCells = m_pCells->currentIndex();
}

// --- meters --------------------------------------------------------------------------

CPropertyElectricsMeter::CPropertyElectricsMeter(QWidget*)
    : CObjectPropertySheet(nullptr)
{
    resize(459, 205);
    setWindowTitle(text(QStringLiteral("CPropertyElectricsMeterWindowTitle")));
    makeButtons(this, "CPropertyElectricsMeterRadioButton", m_pButtons, m_kind,
                [](int v) { return QRect(20 + 120 * (v % 3), 20 + 30 * (v / 3), 91, 17); });
    m_pSymbol = new QComboBox(this);
    m_pSymbol->setGeometry(330, 47, 69, 22);
    m_pSymbol->setEditable(true);
    // This limits characters, not bytes: two Chinese characters fit here but need four bytes in
    // GBK, so ToSymbolBytes keeps just the first.
    m_pSymbol->lineEdit()->setMaxLength(2);
    for (int i = 1; i <= 16; ++i)
        m_pSymbol->addItem(text(QStringLiteral("CPropertyElectricsCoilComboBoxItem_%1").arg(i)), i - 1);
    // Adding the first item made it current and put its text in the edit, so the symbol has to be
    // set after the loop.
    m_pSymbol->setEditText(m_strMeterSymbol);
    m_pSymbol->setEnabled(false);
    connect(m_pButtons[5], &QRadioButton::toggled, m_pSymbol, &QComboBox::setEnabled);
}

void CPropertyElectricsMeter::FromSymbolBytes(const QByteArray& bytes)
{
    // A one-letter meter is stored as its letter and a zero byte; without the cut at the zero it
    // would not equal "A" or "V" below.
    QByteArray pair = bytes.left(2);
    const int zero = pair.indexOf('\0');
    if (zero >= 0)
        pair.truncate(zero);
    for (int kind = 0; kind < 5; ++kind)
        if (pair == kMeterLetters[kind]) {
            m_nMeterType = kind;
            return;
        }
    // A pair that starts with a zero byte is empty by now, matches no letters and also ends up
    // here.
    m_nMeterType = 5;
    m_strMeterSymbol = DxGbkToString(pair);
}

QByteArray CPropertyElectricsMeter::ToSymbolBytes() const
{
    QByteArray bytes = m_nMeterType >= 0 && m_nMeterType < 5 ? QByteArray(kMeterLetters[m_nMeterType])
                                                             : DxStringToGbk(m_strMeterSymbol, 2);
    bytes.append(QByteArray(2 - bytes.size(), '\0'));
    return bytes;
}

void CPropertyElectricsMeter::OnInitDialog()
{
    // "Other" first, so that its box is enabled to take the symbol; the
    // meter's own button then turns it off again.
    m_pButtons[5]->setChecked(true);
    m_pSymbol->setEditText(m_strMeterSymbol);
    // The edit cuts a longer symbol to two characters, so the text to compare with is read back
    // from it.
    m_strShownSymbol = m_pSymbol->currentText();
    m_kind.Show(m_nMeterType);
    // The toggled signal comes only when button 5 changes, so the box is also set from the
    // button's final state.
    m_pSymbol->setEnabled(m_pButtons[5]->isChecked());
}

void CPropertyElectricsMeter::DoDataExchange()
{
    m_kind.Take(m_nMeterType);
    // The box holds two characters: a longer symbol the user left stays.
    if (m_pSymbol->currentText() != m_strShownSymbol)
        m_strMeterSymbol = m_pSymbol->currentText();
}

// --- coils -------------------------------------------------------------------------------

CPropertyElectricsCoil::CPropertyElectricsCoil(QWidget*)
    : CObjectPropertySheet(nullptr)
{
    resize(296, 121);
    setWindowTitle(text(QStringLiteral("CPropertyElectricsCoilWindowTitle")));
    makeButtons(this, "CPropertyElectricsCoilRadioButton", m_pButtons, m_kind,
                [](int v) { return QRect(v % 2 ? 175 : 20, 15 + 25 * (v / 2), 139, 17); });
    auto* label = new QLabel(text(QStringLiteral("CPropertyElectricsCoilLabel")), this);
    label->setGeometry(25, 90, 84, 13);
    m_pTurns = new QSpinBox(this);
    m_pTurns->setGeometry(105, 85, 42, 22);
    // A count above 100 does not fit this range, which is why it travels through m_turns and is
    // not read straight from the spin box.
    m_pTurns->setRange(0, 100);
    label->setBuddy(m_pTurns);
    m_turns.Watch(m_pTurns);
}

void CPropertyElectricsCoil::OnInitDialog()
{
    m_kind.Show(m_nCoilType);
    m_turns.Show(m_nCoilTurns);
}

void CPropertyElectricsCoil::DoDataExchange()
{
    m_kind.Take(m_nCoilType);
    m_turns.Take(m_nCoilTurns);
}

// --- charges -------------------------------------------------------------------------------

CPropertyElectricsElectron::CPropertyElectricsElectron(QWidget*)
    : CObjectPropertySheet(nullptr)
{
    resize(296, 121);
    setWindowTitle(text(QStringLiteral("CPropertyElectricsElectronWindowTitle")));
    makeButtons(this, "CPropertyElectricsElectronRadioButton", m_pButtons, m_kind,
                [](int v) { return QRect(20, 15 + 20 * v, 91, 17); });
}

void CPropertyElectricsElectron::OnInitDialog() { m_kind.Show(m_nElectronType); }

void CPropertyElectricsElectron::DoDataExchange() { m_kind.Take(m_nElectronType); }
