// Writes the seed inputs of the analytic fuzz target into a folder: records
// of coordinate systems and curve parameters of every kind (typed code
// included) in both file flavours (first byte), whole and cut short.
#include "analytic/analyticargu.h"
#include "analytic/analyticcoordinate.h"
#include "analytic/analyticcurve.h"
#include "analytic/analyticexprargu.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/filetag.h"
#include "tables/transexpr.h"

#include <QtCore/QBuffer>
#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtWidgets/QApplication>

#include <functional>
#include <memory>

namespace {

// The file name is the SHA-1 of the content, so two equal inputs end up in one file and a rerun
// writes the same names again.
void save(const QDir& folder, const QByteArray& input)
{
    QFile file(folder.filePath(QString::fromLatin1(QCryptographicHash::hash(input, QCryptographicHash::Sha1).toHex())));
    if (file.open(QIODevice::WriteOnly))
        file.write(input);
}

// Runs under whatever g_bNlfFileFlag holds at the time, so main sets the flag before it asks for a
// record.
QByteArray record(CDrawObject* object)
{
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    object->Write(&out);
    return out.data();
}

// Hands ValidateStoredCode an empty code and returns what the call leaves there. The expression
// knows a single number variable, so the name passed must be the one the text uses: x, w or t
// below.
QByteArray compiled(const QString& text, const QString& variable)
{
    CVariableList vars;
    vars.append(CVariable(variable, CVariable::TypeNumber));
    QByteArray code;
    CTransExpr::ValidateStoredCode(code, text, &vars);
    return code;
}

// Parameters of every kind, changed from their defaults where that reaches
// other paths, in the fuzz target's order.
QVector<QByteArray> parameterRecords()
{
    QVector<QByteArray> records;
    // Takes an rvalue, so the changed parameters are moved in and the default ones passed as
    // temporaries. The position in the list matters: main derives the kind in the first byte from
    // it and pairs it with the class ids.
    auto add = [&](CAnalyticGeometryArgu&& argu) {
        QBuffer out;
        out.open(QIODevice::WriteOnly);
        argu.Save(&out);
        records << out.data();
    };
    add(CAnalyticGeometryArgu_Point());
    CAnalyticGeometryArgu_Line line;
    line.m_byForm = 3;
    line.m_bLimitY = 1;
    add(std::move(line));
    CAnalyticGeometryArgu_Parabola parabola;
    parabola.m_byForm = 3;
    add(std::move(parabola));
    add(CAnalyticGeometryArgu_Ellipse());
    CAnalyticGeometryArgu_Hyperbola hyperbola;
    hyperbola.m_byForm = 1;
    add(std::move(hyperbola));
    CAnalyticGeometryArgu_ExpLog log;
    log.m_byType = 1;
    add(std::move(log));
    add(CAnalyticGeometryArgu_SinCos());
    add(CAnalyticGeometryArgu_ArcsinArccos());
    CAnalyticGeometryArgu_TgCtgArctgArcctg cot;
    cot.m_byType = 1;
    add(std::move(cot));
    CAnalyticGeometryArgu_DigitalCurve digital;
    digital.m_strExpr = QStringLiteral("ln(x)*sin(x)+x^2");
    // The text is assigned first because the code is compiled from the member itself. One
    // expression uses slot 0; the equation curve below puts X in slot 0 and Y in slot 1.
    digital.SetCode(0, compiled(digital.m_strExpr, QStringLiteral("x")));
    add(std::move(digital));
    CAnalyticGeometryArgu_PolarCurve polar;
    polar.m_strExpr = QStringLiteral("1+cos(w)");
    polar.SetCode(0, compiled(polar.m_strExpr, QStringLiteral("w")));
    add(std::move(polar));
    CAnalyticGeometryArgu_EquationCurve equation;
    equation.m_strExprX = QStringLiteral("t*cos(t)");
    equation.m_strExprY = QStringLiteral("abs(t)/(1+t*t)");
    equation.SetCode(0, compiled(equation.m_strExprX, QStringLiteral("t")));
    equation.SetCode(1, compiled(equation.m_strExprY, QStringLiteral("t")));
    add(std::move(equation));
    return records;
}

} // namespace

int main(int argc, char** argv)
{
    // Must precede the QApplication, which picks its platform plugin while it is constructed; with
    // offscreen no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Tested after the QApplication is built, since that takes argc by reference and removes the
    // options it knows itself.
    if (argc < 2)
        return 2;
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    using Change = std::function<void(CDrawObject_Geometry_Analytic_Coordinate&)>;
    // One untouched system, one with ordinary settings changed, and one with values at the edges,
    // such as a name position of ~0, which is -1.
    const QVector<Change> systems = {
        [](CDrawObject_Geometry_Analytic_Coordinate&) {},
        [](CDrawObject_Geometry_Analytic_Coordinate& c) {
            c.m_bShowYAxis = 0;
            c.m_lineXGrid.m_nStyle = c.m_lineYSmallGrid.m_nStyle = 1;
            c.m_byXDecimals = 3;
            c.m_dXIncrement = 0.25;
            c.m_strXName = QStringLiteral("时间");
        },
        [](CDrawObject_Geometry_Analytic_Coordinate& c) {
            c.m_nXTickSpace = 1;
            c.m_nXMinorCount = 32767;
            c.m_byYLabelMode = 2;
            c.m_nYNamePos = ~0;
            c.m_ptPoints[4] = QPoint(200, 4800);
        },
    };
    for (int flavour = 0; flavour < 2; ++flavour) {
        // Set before anything is built or written in this round. Flavour 0 turns the flag on and
        // goes with bit 0 set in the first byte; flavour 1 is the reverse.
        g_bNlfFileFlag = flavour == 0;
        for (const Change& change : systems) {
            std::unique_ptr<CDrawObject> object(DXCreateDrawObject(700));
            change(*static_cast<CDrawObject_Geometry_Analytic_Coordinate*>(object.get()));
            const QByteArray bytes = record(object.get());
            const char first = char(flavour == 0 ? 1 : 0);
            save(folder, first + bytes);
            // Bit 2 marks the cut copy, so the first byte is 5 or 4 here against 1 or 0 for the
            // whole record. A record of 300 bytes keeps its first 200.
            save(folder, char(first | 4) + bytes.left(bytes.size() * 2 / 3));
        }
        // Built again in each round, so that the records are saved under that round's flag.
        const QVector<QByteArray> parameters = parameterRecords();
        for (int kind = 0; kind < parameters.size(); ++kind) {
            const QByteArray& bytes = parameters[kind];
            // The high four bits hold the kind counted from 1, since 0 there is the coordinate
            // system. The point in flavour 0 gives 0x11, the equation curve in flavour 1 gives
            // 0xC0.
            const char first = char(((kind + 1) << 4) | (flavour == 0 ? 1 : 0));
            save(folder, first + bytes);
            save(folder, first + bytes.left(bytes.size() - 5));
            // Damaged code: its bytes turned over, the text left.
            QByteArray damaged = bytes;
            // For 100 bytes this inverts bytes 50 to 79. A record of 40 bytes or fewer has no such
            // range, so its copy stays equal to the whole record and falls on the same file.
            for (int i = damaged.size() / 2; i < damaged.size() - 20; ++i)
                damaged[i] = char(~damaged[i]);
            save(folder, first + damaged);
        }
        // Curves of every class, their parameters as above.
        const int ids[12] = {701, 702, 711, 712, 713, 720, 721, 722, 723, 761, 762, 763};
        // ids and parameters run in step: ids[9], 761, gets the record of the digital curve, the
        // tenth one added.
        for (int k = 0; k < 12; ++k) {
            std::unique_ptr<CDrawObject> object(DXCreateDrawObject(ids[k]));
            auto* curve = static_cast<CDrawObject_Geometry_Analytic_Define*>(object.get());
            QBuffer in;
            // The data goes in before the open, because an open QBuffer refuses setData.
            in.setData(parameters[k]);
            in.open(QIODevice::ReadOnly);
            curve->GetArgu()->Load(&in, parameters[k].size());
            const QByteArray bytes = record(curve);
            // Two bytes lead here: 0xD1 or 0xD0 for the group and flavour, then the index into ids
            // rather than the class id.
            const QByteArray head = QByteArray(1, char((13 << 4) | (flavour == 0 ? 1 : 0))) + char(k);
            save(folder, head + bytes);
            save(folder, head + bytes.left(bytes.size() - 9));
        }
        // Lines whose fill regions take the other ways: horizontal,
        // vertical, rising from the bottom edge.
        const double lines[3][4] = {{0, 0, 1, -1}, {0, 1, 0, -1}, {1, 1, 0.5, 0}};
        // Each row is the form followed by A, B and C. The second byte written is 1, the index of
        // 702 in ids.
        for (const auto& l : lines) {
            std::unique_ptr<CDrawObject> object(DXCreateDrawObject(702));
            auto* argu = static_cast<CAnalyticGeometryArgu_Line*>(static_cast<CDrawObject_Geometry_Analytic_Define*>(object.get())->GetArgu());
            argu->m_byForm = quint8(l[0]);
            argu->m_dA = l[1];
            argu->m_dB = l[2];
            argu->m_dC = l[3];
            save(folder, QByteArray(1, char((13 << 4) | (flavour == 0 ? 1 : 0))) + char(1) + record(object.get()));
        }
        // Curves drawn with the mouse, as made and with a handle pulled
        // out of order, each with a drag of its own or of its system.
        const int drawn[7] = {771, 772, 773, 774, 775, 776, 777};
        for (int k = 0; k < 7; ++k) {
            std::unique_ptr<CDrawObject> object(DXCreateDrawObject(drawn[k]));
            auto* shape = static_cast<CGeometryObject*>(object.get());
            // Taken before the last point is moved, so one object yields both the record as made
            // and the odd one.
            const QByteArray made = record(shape);
            shape->m_ptPoints[shape->GetPointCount() - 1] = QPoint(-700, 2300);
            const QByteArray odd = record(shape);
            for (int variant = 0; variant < 2; ++variant) {
                // Six bytes lead the record. The variant sits in bit 1 of the first, so the odd
                // record in flavour 0 starts with 0xF3, and it is repeated in the sixth.
                QByteArray head(1, char((15 << 4) | (flavour == 0 ? 1 : 0) | (variant << 1)));
                head += char(k);
                head += char(variant == 0 ? 1 : k % 3);
                head += char(variant == 0 ? 7 : -40);
                head += char(variant == 0 ? -5 : 33);
                head += char(variant);
                const QByteArray& bytes = variant == 0 ? made : odd;
                save(folder, head + bytes);
                save(folder, head + bytes.left(bytes.size() - 7));
            }
        }
    }
    return 0;
}
