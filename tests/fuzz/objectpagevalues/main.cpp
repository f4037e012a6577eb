// Values an object read from a document (any bytes) pass through its page
// with no user action (OnInitDialog, then DoDataExchange): each must come
// back as it went in, bit for bit, whatever the controls can show. The first
// byte picks the page (body force, cannon, circuit element, writing grid);
// the values follow as raw little-endian numbers (the grid: a row index,
// then UTF-16 characters, which come back trimmed).
#include "fuzzapp.h"

#include "dialogs/dxphicsobjectpropertydlgs.h"
#include "dialogs/propertyactiveresistance.h"
#include "dialogs/propertytianziframe.h"

#include <QtCore/QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {

// Reads raw values from the front of the input; zeros once it runs out.
struct Values
{
    const QByteArray &bytes;
    int at = 0;
    template <typename T>
    T next()
    {
        T value{};
        if (at + int(sizeof(T)) <= bytes.size())
            memcpy(&value, bytes.constData() + at, sizeof(T));
        at += int(sizeof(T));
        return value;
    }
};

void same(double a, double b)
{
    if (memcmp(&a, &b, sizeof a) != 0)
        abort();
}

void bodyForce(const QByteArray &bytes)
{
    static auto *page = new dxphicsobjectftipropertydlg;
    Values in{bytes};
    double *const values[] = {&page->m_dForce, &page->m_dForceAngle, &page->m_dTorque, &page->m_dImpulse,
                              &page->m_dImpulseAngle};
    double kept[5];
    for (int i = 0; i < 5; ++i)
        kept[i] = *values[i] = in.next<double>();
    const quint8 apply = page->m_bApply = in.next<quint8>();
    const quint8 continuous = page->m_bContinuous = in.next<quint8>();
    page->OnInitDialog();
    page->DoDataExchange();
    for (int i = 0; i < 5; ++i)
        same(*values[i], kept[i]);
    // The flags come back as the flags the page shows.
    if (page->m_bApply != (apply ? 1 : 0) || page->m_bContinuous != (apply ? (continuous ? 1 : 0) : continuous))
        abort();
}

void cannon(const QByteArray &bytes)
{
    static auto *page = new dxphicsobjectartillerypropertydlg;
    Values in{bytes};
    const double angle = page->m_dAngle = in.next<double>();
    const double recoil = page->m_dRecoil = in.next<double>();
    const double mass = page->m_dShellMass = in.next<double>();
    page->OnInitDialog();
    page->DoDataExchange();
    same(page->m_dAngle, angle);
    same(page->m_dRecoil, recoil);
    same(page->m_dShellMass, mass);
}

void circuitElement(const QByteArray &bytes)
{
    static auto *page = new CPropertyActiveResistance;
    Values in{bytes};
    const double resistance = page->m_dResistance = in.next<double>();
    const double current = page->m_dCurrent = in.next<double>();
    const double voltage = page->m_dVoltage = in.next<double>();
    page->OnInitDialog();
    if (!page->inputValidation())
        abort();
    page->DoDataExchange();
    same(page->m_dResistance, resistance);
    same(page->m_dCurrent, current);
    same(page->m_dVoltage, voltage);
}

void writingGrid(const QByteArray &bytes)
{
    static auto *page = new CPropertyTianZiFrame;
    Values in{bytes};
    const int row = page->m_nRowIndex = in.next<qint32>();
    const QByteArray rest = bytes.mid(4);
    const QString chars = QString::fromUtf16(reinterpret_cast<const char16_t *>(rest.constData()), rest.size() / 2);
    page->m_strChars = chars;
    page->OnInitDialog();
    page->DoDataExchange();
    if (page->m_nRowIndex != row || page->m_strChars != chars.trimmed())
        abort();
}

using Run = void (*)(const QByteArray &);
const Run kPages[] = {bodyForce, cannon, circuitElement, writingGrid};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ensureFuzzApp();
    if (size < 1)
        return 0;
    const Run run = kPages[data[0] % (sizeof(kPages) / sizeof(kPages[0]))];
    run(QByteArray(reinterpret_cast<const char *>(data + 1), int(size - 1)));
    return 0;
}
