// Values read from arbitrary bytes pass through a property page with no
// user action (OnInitDialog, then DoDataExchange): the page must hand every
// field back unchanged, whatever the controls can show. The first byte
// picks the flavour (bit 0) and the page (the rest); the values follow:
// a record for the pages of records (line, arrow, line arrow, fill, font),
// else the page's members one after another, numbers as their bytes and
// texts as a length byte and that many UTF-16 units.
#include "fuzzapp.h"

#include "foundation/fontdescr.h"
#include "foundation/propertyrecords.h"
#include "properties/propertyarrow.h"
#include "properties/propertychart.h"
#include "properties/propertychartdata.h"
#include "properties/propertycirclearc.h"
#include "properties/propertyfill.h"
#include "properties/propertyfont.h"
#include "properties/propertygrid.h"
#include "properties/propertyheaderfooter.h"
#include "properties/propertyline.h"
#include "properties/propertysolidspreadscale.h"
#include "properties/propertyuserdefine.h"
#include "properties/propertyuserdefinepoint.h"
#include "properties/propertyuserdefinetriangle.h"
#include "subjectpages/chemistrytextpages.h"
#include "subjectpages/dxphicsobjectporpertydlg.h"
#include "subjectpages/electricspages.h"
#include "subjectpages/glasswarepages.h"
#include "subjectpages/liquidtubepages.h"
#include "subjectpages/magneticfieldpages.h"
#include "subjectpages/physicsvaluepages.h"
#include "subjectpages/propertychemistrybond.h"
#include "subjectpages/propertychemistryelectronformula.h"
#include "subjectpages/propertyelementdefine.h"
#include "subjectpages/propertymeterarc.h"
#include "windows/dxconfig.h"

#include <QtCore/QBuffer>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <tuple>
#include <type_traits>

namespace {

// Reads a record of type Record, runs it through the page's member and
// aborts when the page changed it.
template <class Record, class Page>
void throughPage(const QByteArray &bytes, Record Page::*member)
{
    // A record whose Read fails ends the run with nothing checked. Such input is not an error, it
    // just never reaches the page.
    QBuffer in;
    in.setData(bytes);
    in.open(QIODevice::ReadOnly);
    Record record;
    if (!record.Read(&in))
        return;
    // The page is built on the first call for this pair of types and kept for the rest of the
    // process. Later inputs therefore meet a page that earlier ones have already used, with only
    // this member overwritten before the dialog is set up again.
    static Page *page = new Page(nullptr);
    page->*member = record;
    page->OnInitDialog();
    page->DoDataExchange();
    // The record's own comparison decides what counts as a change here, unlike same() below, which
    // compares floating-point members by their bytes.
    if (page->*member != record)
        abort();
}

// Member values from the input's bytes; what is past its end reads as 0.
class Values
{
public:
    // The reader keeps its own QByteArray and position, so one Values object can be handed from
    // members() to array() and the second carries on at the byte where the first stopped.
    explicit Values(const QByteArray &bytes) : m_bytes(bytes) {}

    template <class T>
    T take()
    {
        // A bool is made from the low bit of one byte instead of being copied raw, because a bool
        // holding any other bit pattern than true or false is undefined behaviour. The byte 6
        // gives false and 7 gives true.
        if constexpr (std::is_same_v<T, bool>) {
            return (take<quint8>() & 1) != 0;
        } else if constexpr (std::is_same_v<T, QString>) {
            // The length byte allows 0 to 255 units. The text always gets that many, because units
            // past the end of the input read as 0: the bytes 02 41 00 give the letter A followed
            // by a null character. Texts with embedded nulls and unpaired surrogates are thus
            // possible, and the page has to return them too.
            const int n = take<quint8>();
            QString text;
            for (int i = 0; i < n; ++i)
                text += QChar(take<quint16>());
            return text;
        } else {
            T value{};
            // A number cut off by the end of the input takes the bytes that are left and keeps
            // zeros in the rest: with 3 bytes remaining, a double gets those 3 and 5 zero bytes.
            // The inner max is needed because m_pos may already lie beyond the end, which would
            // make the difference negative.
            const int n = std::min<int>(sizeof(T), std::max(0, m_bytes.size() - m_pos));
            if (n > 0)
                std::memcpy(&value, m_bytes.constData() + m_pos, size_t(n));
            // The position moves by the full size even when fewer bytes were there, so once one
            // number has been cut off, everything taken after it is 0, false or an empty text.
            m_pos += int(sizeof(T));
            return value;
        }
    }

private:
    QByteArray m_bytes;
    int m_pos = 0;
};

// Equal as stored: numbers bit for bit (a NaN goes back as the same NaN).
template <class T>
bool same(const T &a, const T &b)
{
    // The operator == would be wrong in both directions for floating point: a NaN differs from
    // itself, so an untouched field would abort, and 0.0 equals -0.0, so a lost sign would pass
    // unnoticed.
    if constexpr (std::is_floating_point_v<T>)
        return std::memcmp(&a, &b, sizeof(T)) == 0;
    else
        return a == b;
}

// Stands for opening the page and accepting it without touching a control. The callers set the
// members before this and compare them after it, so nothing in between may write to the page
// except these two calls.
template <class Page>
void exchange(Page &page)
{
    // Going through the base reference means that both names are looked up, and their access
    // checked, in CObjectPropertySheet, whatever a page declares for its own overrides.
    CObjectPropertySheet &sheet = page;
    sheet.OnInitDialog();
    sheet.DoDataExchange();
}

// This page is prepared by InitData instead of OnInitDialog. The specialization has to stay above
// the table of pages, since it must be declared before the first use that would instantiate the
// general template for this type.
template <>
void exchange(CPropertySolidSpreadScale &page)
{
    page.InitData();
    page.DoDataExchange();
}

// Fills the members from the values, exchanges, aborts on any change.
template <class Page, class... T, class... Owner>
void members(Values &v, T Owner::*... fields)
{
    // There is one lasting page for each combination of page type and field types. The owner of
    // each field is deduced separately from Page, so a member inherited from a base class can be
    // listed as well. The fold below runs from left to right, so the order of the listed fields is
    // the order in which they take bytes, and reordering them changes what a saved input means.
    static Page *page = new Page(nullptr);
    ((page->*fields = v.template take<T>()), ...);
    // The values are copied out of the page once all fields are set, so the comparison starts from
    // what the members really hold just before the exchange.
    const std::tuple<T...> before((page->*fields)...);
    exchange(*page);
    const std::tuple<T...> after((page->*fields)...);
    // Two nested calls are needed to have both tuples unpacked at once, so that b and a can be
    // expanded side by side in a single fold. It compares the pairs in the listed order and stops
    // at the first that differs.
    std::apply([&](const T &...b) { std::apply([&](const T &...a) { if (!(same(b, a) && ...)) abort(); }, after); },
               before);
}

// The length N is deduced from the member's own type, so every element is covered and a change of
// the array's size needs no change here.
template <class Page, class T, size_t N>
void array(Values &v, T (Page::*field)[N])
{
    // This static page is separate from the one in members(), even for the same page type. Where
    // an entry calls both, the array is tested on a page whose other fields did not get the values
    // just taken for them.
    static Page *page = new Page(nullptr);
    T before[N];
    // The chained assignment gives the page and the kept copy the same taken value, in index
    // order.
    for (size_t i = 0; i < N; ++i)
        before[i] = (page->*field)[i] = v.template take<T>();
    exchange(*page);
    for (size_t i = 0; i < N; ++i)
        if (!same(before[i], (page->*field)[i]))
            abort();
}

using Run = void (*)(const QByteArray &);

// The macro is variadic because braces do not shield commas from the preprocessor: a body that
// declares two variables in one statement would otherwise be split into several arguments. The
// lambda captures nothing, which is what lets it convert to the plain function pointer Run, so the
// reader v has to be created inside it.
#define PAGE(...) [](const QByteArray &b) { Values v(b); __VA_ARGS__; }

// An entry's position is part of the input format, since the first byte selects by index. Adding a
// page at the end or in the middle shifts which page some saved inputs reach. The index comes from
// seven bits, so entries beyond the 128th could not be reached.
const Run kPages[] = {
    [](const QByteArray &b) { throughPage(b, &CPropertyLine::m_propertyLine); },
    [](const QByteArray &b) { throughPage(b, &CPropertyArrow::m_propertyArrow); },
    [](const QByteArray &b) { throughPage(b, &CPropertyLineArrow::m_propertyLineArrow); },
    [](const QByteArray &b) { throughPage(b, &CPropertyFill::m_propertyFill); },
    [](const QByteArray &b) { throughPage(b, &CPropertyFont::m_fontDescr); },
    PAGE(members<CPropertyGridFixCount>(v, &CPropertyGridFixCount::m_nCountX, &CPropertyGridFixCount::m_nCountY,
                 &CPropertyGridFixCount::m_dTotalWidth, &CPropertyGridFixCount::m_dTotalHeight)),
    PAGE(members<CPropertyGridFixUnit>(v, &CPropertyGridFixUnit::m_dUnitWidth, &CPropertyGridFixUnit::m_dUnitHeight,
                 &CPropertyGridFixUnit::m_dTotalWidth, &CPropertyGridFixUnit::m_dTotalHeight)),
    PAGE(members<CPropertyHeaderFooter>(v, &CPropertyHeaderFooter::m_nTitleLevel, &CPropertyHeaderFooter::m_nTitleAppear,
                 &CPropertyHeaderFooter::m_bFirstPage, &CPropertyHeaderFooter::m_bOddPage,
                 &CPropertyHeaderFooter::m_bEvenPage, &CPropertyHeaderFooter::m_bTitleRelated)),
    PAGE(members<CPropertyChartType>(v, &CPropertyChartType::m_nChartType)),
    // The chart hands over one to six groups, names and values alike many.
    PAGE({
        CPropertyChartData page(nullptr);
        const int groups = 1 + v.take<quint8>() % 6;
        for (int i = 0; i < groups; ++i) {
            // Each group appends one name and then one value, which keeps the two lists equally
            // long. The page is a fresh local here, because appending to a lasting one would pile
            // up the groups of earlier inputs. The count is 1 to 6: a byte of 6 gives 1 group and
            // a byte of 5 gives 6.
            page.m_listGroupName << v.take<QString>();
            page.m_listGroupValue << v.take<QString>();
        }
        page.m_strXAxisMark = v.take<QString>();
        page.m_nLegendPos = v.take<int>();
        page.m_bShowData = v.take<bool>();
        page.m_bShowLegend = v.take<bool>();
        const QStringList names = page.m_listGroupName, values = page.m_listGroupValue;
        const QString marks = page.m_strXAxisMark;
        const int legend = page.m_nLegendPos;
        const bool data = page.m_bShowData, legendShown = page.m_bShowLegend;
        exchange(page);
        if (page.m_listGroupName != names || page.m_listGroupValue != values || page.m_strXAxisMark != marks
            || page.m_nLegendPos != legend || page.m_bShowData != data || page.m_bShowLegend != legendShown)
            abort();
    }),
    PAGE(members<CPropertyChartAxis>(v, &CPropertyChartAxis::m_strTitle, &CPropertyChartAxis::m_strXAxisTitle,
                 &CPropertyChartAxis::m_strYAxisTitle);
         array(v, &CPropertyChartAxis::m_bAxisFlags)),
    // The object keeps whole or arc as 0 or anything else.
    PAGE({
        static CPropertyCircleArc *page = new CPropertyCircleArc(nullptr);
        const int arc = page->m_nArcType = v.take<int>();
        exchange(*page);
        if ((arc != 0) != (page->m_nArcType != 0))
            abort();
    }),
    PAGE(members<CPropertySolidSpreadScale>(v, &CPropertySolidSpreadScale::m_nScale)),
    PAGE(members<CPropertyUserDefineAngle>(v, &CPropertyUserDefineAngle::m_dAngle)),
    PAGE(members<CPropertyUserDefineCircle>(v, &CPropertyUserDefineCircle::m_dRadius, &CPropertyUserDefineCircle::m_bEnable)),
    PAGE(members<CPropertyUserDefineSquare>(v, &CPropertyUserDefineSquare::m_dSide)),
    PAGE(members<CPropertyUserDefineLine>(v, &CPropertyUserDefineLine::m_dLength, &CPropertyUserDefineLine::m_dAngle)),
    PAGE(members<CPropertyUserDefineRectangle>(v, &CPropertyUserDefineRectangle::m_dLength, &CPropertyUserDefineRectangle::m_dHeight)),
    PAGE(members<CPropertyUserDefineTriangle>(v, &CPropertyUserDefineTriangle::m_dSideA, &CPropertyUserDefineTriangle::m_dSideB,
                 &CPropertyUserDefineTriangle::m_dSideC, &CPropertyUserDefineTriangle::m_dAngleA,
                 &CPropertyUserDefineTriangle::m_dAngleB, &CPropertyUserDefineTriangle::m_dAngleC)),
    PAGE(members<CPropertyUserDefinePoint>(v, &CPropertyUserDefinePoint::m_nPointType, &CPropertyUserDefinePoint::m_dSize,
                 &CPropertyUserDefinePoint::m_dHeight, &CPropertyUserDefinePoint::m_dAngle)),
    PAGE({
        static dxphicsobjectporpertydlg *page = new dxphicsobjectporpertydlg(nullptr);
        PhicsObjectPorpertyStuct &p = page->m_physicsProperty;
        p.dDensity = v.take<double>();
        p.dRestitution = v.take<double>();
        p.dFriction = v.take<double>();
        p.dMass = v.take<double>();
        p.bMovable = v.take<quint8>();
        p.bUseDensity = v.take<quint8>();
        const PhicsObjectPorpertyStuct before = p;
        exchange(*page);
        if (std::memcmp(&before.dDensity, &p.dDensity, 4 * sizeof(double)) != 0 || before.bMovable != p.bMovable
            || before.bUseDensity != p.bUseDensity)
            abort();
    }),
    PAGE(members<CPropertyChemistryBond>(v, &CPropertyChemistryBond::m_nBondType, &CPropertyChemistryBond::m_bReverse,
                 &CPropertyChemistryBond::m_bRoundCorner, &CPropertyChemistryBond::m_dLineWidth,
                 &CPropertyChemistryBond::m_dBondSize1, &CPropertyChemistryBond::m_dBondSize2,
                 &CPropertyChemistryBond::m_dBondSize3, &CPropertyChemistryBond::m_argbColor)),
    PAGE(members<CPropertyChemistryElectronFormula>(v, &CPropertyChemistryElectronFormula::m_nTopElectron,
                 &CPropertyChemistryElectronFormula::m_nLeftElectron,
                 &CPropertyChemistryElectronFormula::m_nBottomElectron,
                 &CPropertyChemistryElectronFormula::m_nRightElectron,
                 &CPropertyChemistryElectronFormula::m_bLinkAbove, &CPropertyChemistryElectronFormula::m_bLinkBelow)),
    PAGE(members<CPropertyChemistryElectronTransferArrow>(v, &CPropertyChemistryElectronTransferArrow::m_nArrowDirection,
                 &CPropertyChemistryElectronTransferArrow::m_nPosition,
                 &CPropertyChemistryElectronTransferArrow::m_nTextPlace,
                 &CPropertyChemistryElectronTransferArrow::m_nHeightPercent)),
    PAGE(members<CPropertyChemistryMoleculaFormulaDirection>(v, &CPropertyChemistryMoleculaFormulaDirection::m_nDirection)),
    PAGE(members<CPropertyMeterArc>(v, &CPropertyMeterArc::m_bOuterScale, &CPropertyMeterArc::m_bInnerScale,
                 &CPropertyMeterArc::m_fOuterStart, &CPropertyMeterArc::m_fInnerStart,
                 &CPropertyMeterArc::m_nOuterMajorCount, &CPropertyMeterArc::m_nInnerMajorCount,
                 &CPropertyMeterArc::m_fOuterMajorHeight, &CPropertyMeterArc::m_fInnerMajorHeight,
                 &CPropertyMeterArc::m_fOuterIncrement, &CPropertyMeterArc::m_fInnerIncrement,
                 &CPropertyMeterArc::m_nOuterMediumCount, &CPropertyMeterArc::m_nInnerMediumCount,
                 &CPropertyMeterArc::m_nOuterMinorCount, &CPropertyMeterArc::m_nInnerMinorCount,
                 &CPropertyMeterArc::m_nOuterDecimals, &CPropertyMeterArc::m_nInnerDecimals,
                 &CPropertyMeterArc::m_strOuterFontSize, &CPropertyMeterArc::m_strInnerFontSize,
                 &CPropertyMeterArc::m_fScaleGap, &CPropertyMeterArc::m_nLinkLineType,
                 &CPropertyMeterArc::m_bHasPointer)),
    // The symbols' own bytes, through the page and back.
    PAGE({
        static CPropertyElectricsSource *page = new CPropertyElectricsSource(nullptr);
        const qint8 element = v.take<qint8>();
        page->FromElementByte(element);
        exchange(*page);
        if (page->ToElementByte() != element)
            abort();
    }),
    PAGE({
        static CPropertyElectricsMeter *page = new CPropertyElectricsMeter(nullptr);
        QByteArray bytes(2, '\0');
        bytes[0] = char(v.take<quint8>());
        bytes[1] = char(v.take<quint8>());
        page->m_strMeterSymbol = QStringLiteral("w");
        page->FromSymbolBytes(bytes);
        const int kind = page->m_nMeterType;
        const QString symbol = page->m_strMeterSymbol;
        exchange(*page);
        if (page->m_nMeterType != kind || page->m_strMeterSymbol != symbol)
            abort();
    }),
    PAGE(members<CPropertyElectricsSource>(v, &CPropertyElectricsSource::m_nBatteryCells, &CPropertyElectricsSource::m_nElementType)),
    PAGE(members<CPropertyElectricsMeter>(v, &CPropertyElectricsMeter::m_strMeterSymbol, &CPropertyElectricsMeter::m_nMeterType)),
    PAGE(members<CPropertyElectricsCoil>(v, &CPropertyElectricsCoil::m_nCoilTurns, &CPropertyElectricsCoil::m_nCoilType)),
    PAGE(members<CPropertyElectricsElectron>(v, &CPropertyElectricsElectron::m_nElectronType)),
    PAGE(members<CPropertyMegneticField>(v, &CPropertyMegneticField::m_nFieldType, &CPropertyMegneticField::m_dFieldSize,
                 &CPropertyMegneticField::m_dFieldSpacing)),
    PAGE(members<CPropertyMegneticCircleField>(v, &CPropertyMegneticCircleField::m_nFieldType, &CPropertyMegneticCircleField::m_dFieldSize,
                 &CPropertyMegneticCircleField::m_dFieldSpacing)),
    PAGE(members<CPropertyCalorificsTube>(v, &CPropertyCalorificsTube::m_nSurfaceType, &CPropertyCalorificsTube::m_nLiquidSegment)),
    PAGE(members<CPropertyCalorificsUTube>(v, &CPropertyCalorificsUTube::m_nSurfaceType, &CPropertyCalorificsUTube::m_nLiquidSegment,
                 &CPropertyCalorificsUTube::m_nLeftEndType, &CPropertyCalorificsUTube::m_nRightEndType)),
    PAGE(members<CPropertyMeterDial>(v, &CPropertyMeterDial::m_bFrameLine, &CPropertyMeterDial::m_bDigitMarks,
                 &CPropertyMeterDial::m_dEndAngle, &CPropertyMeterDial::m_dStartAngle,
                 &CPropertyMeterDial::m_dUnitAngle)),
    PAGE(members<CPropertyShadowline>(v, &CPropertyShadowline::m_dHatchLength, &CPropertyShadowline::m_bFlipSide)),
    PAGE(members<CPropertyWaveGap>(v, &CPropertyWaveGap::m_dWaveGap)),
    PAGE(members<CPropertyRefractionpropertydlg>(v, &CPropertyRefractionpropertydlg::m_dIncidentAngle,
                 &CPropertyRefractionpropertydlg::m_dRefractiveIndex)),
    PAGE(members<CPropertyElementDefine>(v, &CPropertyElementDefine::m_strSymbol, &CPropertyElementDefine::m_strLowerLeft,
                 &CPropertyElementDefine::m_strUpperLeft, &CPropertyElementDefine::m_strUpperRight,
                 &CPropertyElementDefine::m_nShellCount);
         array(v, &CPropertyElementDefine::m_nElectrons)),
    PAGE(members<CPropertyTestTubeSideJaws>(v, &CPropertyTestTubeSideJaws::m_bPlug, &CPropertyTestTubeSideJaws::m_dArmLength,
                 &CPropertyTestTubeSideJaws::m_dArmRadius)),
    PAGE(members<CPropertyPlug>(v, &CPropertyPlug::m_bPlug)),
    PAGE(members<CPropertyRatio>(v, &CPropertyRatio::m_dRatio)),
    PAGE(members<CPropertyDryTubeDefine>(v, &CPropertyDryTubeDefine::m_bPlug, &CPropertyDryTubeDefine::m_bDesiccant)),
    PAGE(members<CPropertyAsbestineNet>(v, &CPropertyAsbestineNet::m_dSpacing)),
    PAGE(members<CPropertyStraightPipeDefine>(v, &CPropertyStraightPipeDefine::m_dPipeRadius, &CPropertyStraightPipeDefine::m_dRubberRadius,
                 &CPropertyStraightPipeDefine::m_dRubberLength)),
    PAGE(members<CPropertyRubberDefine>(v, &CPropertyRubberDefine::m_bStartRubber, &CPropertyRubberDefine::m_bEndRubber)),
    PAGE(members<CPropertyRubber2Define>(v, &CPropertyRubber2Define::m_bStartRubber, &CPropertyRubber2Define::m_bMiddleRubber,
                 &CPropertyRubber2Define::m_bEndRubber)),
    PAGE(members<CPropertyElicitationCom>(v, &CPropertyElicitationCom::m_bSolid, &CPropertyElicitationCom::m_bTubeAndCock,
                 &CPropertyElicitationCom::m_bBottomPlug)),
};

#undef PAGE

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    ensureFuzzApp();
    // The initializer of a static local runs once per process, on the first call and before any
    // page is built. It stands ahead of the size check, so even an empty first input triggers it.
    static const bool s_bConfig = CDXConfig::initConfig(); // the font page's sizes and styles
    Q_UNUSED(s_bConfig);
    // The first byte is read below, so an empty input has to leave here. An input of one byte is
    // enough: it picks a page, and the members then read as zeros, false and empty texts.
    if (size < 1)
        return 0;
    const FuzzFlavour flavour(data[0]);
    // Bit 0 is shifted out because it belongs to the flavour. The byte 13 becomes 6 and picks the
    // CPropertyGridFixUnit entry, and 12 picks the same page with the other flavour. The remainder
    // keeps the larger values inside the table.
    const Run run = kPages[(data[0] >> 1) % (sizeof(kPages) / sizeof(kPages[0]))];
    // The constructor copies the bytes, so the page code works on its own buffer and not on the
    // fuzzer's.
    run(QByteArray(reinterpret_cast<const char *>(data + 1), int(size - 1)));
    return 0;
}
