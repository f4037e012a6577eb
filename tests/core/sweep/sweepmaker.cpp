/*
 * Makes one object per table row in a live editor, by the tools, clicks and commands a user has,
 * then tries what a user can do to it: property pages, drags, grouping, clipboard, deletion and
 * saving. makeObject comes first; the Made it returns carries the object, its parents and how it
 * is held, and the later steps select the object again from that. A step returns an empty string
 * when it passed and otherwise a sentence telling what differed. Results are judged by lists of
 * objects, snapshots of the saved bytes and undo counts taken before and after an action. The one
 * dialog handler is shared state: whoever sets it must clear it before its captures go out of
 * scope.
 */
#include "sweepmaker.h"

#include "sweepuser.h"

#include "chemistry/electrontransfer.h"
#include "document/dratypesetarea.h"
#include "document/dxdocument.h"
#include "foundation/deriveclassinfo.h"
#include "foundation/drawobjectfactory.h"
#include "foundation/filetag.h"
#include "foundation/geometrycombo.h"
#include "foundation/geometryobject.h"
#include "formula/formula.h"
#include "layout/typesetarea.h"
#include "properties/dlgproperty.h"
#include "properties/fillcolor.h"
#include "properties/objectpropertysheet.h"
#include "windows/dxconfig.h"

#include <QtCore/QFile>
#include <QtGui/QPainter>
#include <QtWidgets/QAbstractSpinBox>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDoubleSpinBox>
#include <QtWidgets/QFileDialog>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSlider>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>

#include <cmath>

namespace Sweep {

namespace {

// --- where things are drawn (view pixels of a 560 x 420 view) ---------------

const QRect kObjectRect(QPoint(70, 50), QPoint(160, 110));
// The one id that makeObject draws with a bent stroke of its own instead of drawTool's rectangle.
constexpr int kFreeCurve = 161;
// Must enclose kObjectRect: it spans x 20 to 250 and y 20 to 185, the object x 70 to 160 and y 50
// to 110, so a drawing at kObjectRect starts and ends inside the frame.
const QRect kFrameRect(QPoint(20, 20), QPoint(250, 185));
// Lies clear to the right of kObjectRect, which ends at x 160, so the partner of a grouping is
// drawn and clicked without touching the object. The group's later move by (-20, -14) brings its
// corner to (195, 6), still in the view.
const QRect kPartnerRect(QPoint(215, 20), QPoint(265, 55));
// Where a construction that waits for a press is placed. Everything stays
// in the top left quarter, which the view still shows at 200 %.
const QPoint kPlacePress(200, 150);
// Right of and below the press by 30 and 25 pixels, so the placing drag has an extent. Doubled it
// is (460, 350), inside the 560 x 420 view.
const QPoint kPlaceRelease(230, 175);

// The solid each net is made from.
int solidOfNet(int net)
{
    // Zero means that the id is no net: byCommand tests the result as a condition, and an id
    // without a case here goes on to its other branches, at the end to plain drawing.
    switch (net) {
    case 860: return 830;
    case 861: return 831;
    case 862: return 832;
    case 863: return 812;
    case 864: return 821;
    case 865: return 824;
    }
    return 0;
}

// These three tests choose the place in drawParent, and makeObject also asks them about the first
// parent to decide whether a line in slot 1 has to cross it.
bool isPointTool(int id) { return id == 120; }
bool isLineTool(int id) { return id == 130 || id == 3104; } // lines and grounds
bool isCircleTool(int id) { return id == 121; }
constexpr int kCoordinate = 700; // the coordinate system the typed curves stand in

// Constructions on two circles that need them to cross.
bool needsCrossing(int construction) { return construction == 509 || construction == 900 || construction == 901; }
// Tools that extend a line up to another figure, on lines that do not yet
// reach it.
bool needsShortLines(int construction) { return construction == 331 || construction == 332; }

// Draws parent slot i of the given toolbox id: points, lines and circles
// apart from each other (crossing circles where the construction needs
// them), other figures in the middle.
void drawParent(SweepUser& u, int id, int slot, int construction, bool lineCrossesFirst)
{
    // The boxes give circles of radius 35 about (75, 75) and (125, 85). Their centres are about 51
    // pixels apart, less than the two radii together (70), so they cross; with the usual second
    // box the distance is about 90 and they do not.
    if (isCircleTool(id) && slot == 1 && needsCrossing(construction)) {
        u.drawTool(id, QRect(QPoint(90, 50), QPoint(160, 120)));
        return;
    }
    // Both lines stop at x 80. Extended they meet at (130, 100), 50 pixels further right, which
    // leaves the construction a real stretch to add.
    if (isLineTool(id) && needsShortLines(construction)) {
        if (slot == 0)
            u.drawTool(id, QRect(QPoint(30, 160), QPoint(80, 130)));
        else
            u.drawTool(id, QRect(QPoint(30, 40), QPoint(80, 70)));
        return;
    }
    if (id == kCoordinate) {
        // Large enough that the default point (1, 2) and ellipse show.
        u.drawTool(id, QRect(QPoint(20, 20), QPoint(200, 190)));
        return;
    }
    // A fourth point would fall on the first one again (3 % 3 is 0). A rectangle with both corners
    // at p gives the tool one spot and no extent.
    static const QPoint points[] = {{50, 60}, {150, 70}, {100, 150}};
    if (isPointTool(id)) {
        const QPoint p = points[slot % 3];
        u.drawTool(id, QRect(p, p));
    } else if (isLineTool(id)) {
        // After a point, line or circle the second line runs (40,140) to (180,40) and crosses the
        // first line at (110, 90). After another figure, whose box ends at x 170, it stands to the
        // right from x 190 on and keeps clear of it.
        if (slot == 1 && !lineCrossesFirst)
            u.drawTool(id, QRect(QPoint(190, 30), QPoint(230, 170)));
        else if (slot == 0)
            u.drawTool(id, QRect(QPoint(40, 40), QPoint(180, 140)));
        else
            u.drawTool(id, QRect(QPoint(40, 140), QPoint(180, 40)));
    } else if (isCircleTool(id)) {
        // The boxes end at x 110 and begin at x 130, so the two circles stay 20 pixels apart.
        if (slot == 0)
            u.drawTool(id, QRect(QPoint(40, 40), QPoint(110, 110)));
        else
            u.drawTool(id, QRect(QPoint(130, 50), QPoint(200, 120)));
    } else if (slot == 0) {
        // This box and the one for later slots share the strip from x 130 to 170, so two such
        // figures overlap there, unlike the circles above.
        u.drawTool(id, QRect(QPoint(50, 40), QPoint(170, 130)));
    } else {
        u.drawTool(id, QRect(QPoint(130, 50), QPoint(200, 120)));
    }
}

QString rectText(const QRect& r)
{
    // QRect counts both border pixels, so the rectangle from (70,50) to (160,110) reads (70,50
    // 91x61).
    return QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

bool inOwnerChain(CDrawObject* area, CDrawObject* object)
{
    // The walk begins with area itself, so an object that is its own area counts as inside, and a
    // null area gives false.
    for (CDrawObject* p = area; p; p = p->m_pParent)
        if (p == object)
            return true;
    return false;
}

bool isSelected(SweepUser& u, CDrawObject* object)
{
    // An object counts as selected in two ways: it has the focus, or the caret stands in an area
    // that belongs to it. The first is how drawn figures are held, the second how embedded objects
    // and text frames can be.
    CDXDraTypesetArea* root = u.root();
    if (root->m_pFocusDrawObject == object)
        return true;
    // The caret counts just while nothing has the focus, and the body text is left out, since a
    // caret there says nothing about one object.
    return !root->m_pFocusDrawObject && root->m_pCurTypesetArea
           && root->m_pCurTypesetArea != u.text() && inOwnerChain(root->m_pCurTypesetArea, object);
}

// The first object of the class id among those not in before.
CDrawObject* newObjectOf(const QVector<CDrawObject*>& now, const QVector<CDrawObject*>& before, int classId)
{
    // Entries of before are compared by address and not followed, so the list may hold objects
    // deleted since. The first match in the order of now wins, so before must be taken directly
    // ahead of the action that makes the object.
    for (CDrawObject* o : now)
        if (!before.contains(o) && o->GetClass() == classId)
            return o;
    return nullptr;
}

QString classesOf(const QVector<CDrawObject*>& now, const QVector<CDrawObject*>& before)
{
    // Lists new objects of whatever class, so a message shows what came instead of the wanted one,
    // such as "100 101", or "nothing".
    QStringList ids;
    for (CDrawObject* o : now)
        if (!before.contains(o))
            ids << QString::number(o->GetClass());
    return ids.isEmpty() ? QStringLiteral("nothing") : ids.join(QLatin1Char(' '));
}

// Everything the text of an area embeds, nested areas of formulas included.
void embedded(CDXTypesetArea* area, QVector<CDrawObject*>& out)
{
    // An object is listed before what its slots hold. The search goes down through formulas alone;
    // a null area, such as an absent slot, adds nothing.
    if (!area)
        return;
    for (CDrawObject* o : qAsConst(area->m_arrEmbedObject)) {
        out << o;
        if (auto* f = dynamic_cast<CDrawObject_Formula*>(o))
            for (CDXTypesetArea* slot : qAsConst(f->m_arrSubArea))
                embedded(slot, out);
    }
}

// The dialogs and messages of the last action, for a message.
QString dialogsSeen(SweepUser& u)
{
    // Each part starts with its own blank and is left out when its list is empty, so the result
    // can follow a message directly and adds nothing when no dialog came up.
    QString out;
    if (!u.dialogs().opened.isEmpty())
        out += QStringLiteral(" (dialogs %1)").arg(u.dialogs().opened.join(QLatin1Char(',')));
    if (!u.dialogs().messages.isEmpty())
        out += QStringLiteral(" (messages %1)").arg(u.dialogs().messages.join(QLatin1Char('|')));
    if (!u.dialogs().refused.isEmpty())
        out += QStringLiteral(" (refused %1)").arg(u.dialogs().refused.join(QLatin1Char(',')));
    return out;
}

QVector<CDrawObject*> everything(SweepUser& u)
{
    // Three sources are joined, because no single one holds all that a row can make: the
    // document's objects, what the body text embeds, and the arrows that a transfer equation keeps
    // for itself. Without the last two, an inserted table or a new arrow could go unnoticed in the
    // comparison of before and after.
    QVector<CDrawObject*> all = u.objects();
    embedded(u.text(), all);
    for (CDrawObject* o : u.objects())
        if (auto* eq = dynamic_cast<CDrawObject_Chemistry_Electron_Transfer_Equation*>(o))
            for (CDrawObject* a : eq->Arrows())
                all << a;
    return all;
}

void typeText(SweepUser& u, const QString& text)
{
    // The characters go in one by one, as from the keyboard, and OnIdle runs once at the end,
    // before the caller looks at the result.
    for (QChar c : text)
        u.root()->OnChar(c);
    u.root()->OnIdle();
}

QString pictureFile(SweepUser& u)
{
    // The picture is drawn here, so the sweep needs no image file from outside, and it is written
    // once per working folder: later calls find it and give back the same path.
    const QString path = u.path(QStringLiteral("picture.png"));
    if (!QFile::exists(path)) {
        QImage image(48, 32, QImage::Format_ARGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setPen(QPen(Qt::darkBlue, 3));
        p.setBrush(QColor(200, 60, 40));
        p.drawEllipse(QRect(4, 4, 40, 24));
        // The painter has to be finished before the image is written, since it still holds the
        // image until then.
        p.end();
        image.save(path, "PNG");
    }
    return path;
}

// Makes the object of a command of its own; null when it made nothing.
CDrawObject* byCommand(SweepUser& u, const Row& row, Made& made, const std::function<void()>& beforeMaking)
{
    // Each branch first prepares what the command needs, then calls ready, then notes the existing
    // objects and gives the command. Parents are recorded even when a check fails afterwards, and
    // makeObject turns a null result into a problem.
    CDXDraTypesetArea* root = u.root();
    const int id = row.id;
    // Calling an empty std::function throws, and the callback is optional, hence the test. It runs
    // before the object exists, so the caller can take a picture of the document without it.
    auto ready = [&] {
        if (beforeMaking)
            beforeMaking();
    };
    if (id == 999) {
        // The group draws its members: its picture is taken against none.
        ready();
        // The two members are drawn apart. Each drawing leaves its figure focused, which is how a
        // and b are found; it must be read before the next drawing moves the focus.
        u.drawTool(100, QRect(QPoint(40, 40), QPoint(100, 80)));
        CDrawObject* a = root->m_pFocusDrawObject;
        u.drawTool(101, QRect(QPoint(130, 90), QPoint(180, 140)));
        CDrawObject* b = root->m_pFocusDrawObject;
        made.parents = {a, b};
        // Drawing b took the focus from a, so a is clicked again and b added; the group command
        // needs both in the selection.
        if (!a || !b || !u.focusByClick(a) || !u.addToSelection(b))
            return nullptr;
        root->OnDrawObjectGroup();
        root->OnIdle();
        // The group is taken from the focus, without a test of its class.
        return root->m_pFocusDrawObject;
    }
    // The net command works on the focused solid. Zero from solidOfNet skips this branch.
    if (const int solid = solidOfNet(id)) {
        u.drawTool(solid, kObjectRect);
        CDrawObject* s = root->m_pFocusDrawObject;
        made.parents = {s};
        ready();
        if (!s || !u.focusByClick(s))
            return nullptr;
        const QVector<CDrawObject*> before = everything(u);
        // The same command id serves all the nets listed in solidOfNet, and the focused solid
        // decides which one comes out. So the search is for the row's id and not for the id armed
        // here.
        u.arm(9247);
        return newObjectOf(everything(u), before, id);
    }
    // These objects go into the text at the caret and need no rectangle. The list is taken before
    // any text is typed, so whatever the command embeds is new against it.
    if (id == 9700 || id == 1351 || id == 1352 || id == 1353) {
        ready();
        const QVector<CDrawObject*> before = everything(u);
        if (id == 9700) {
            root->TableInsertTable();
        } else {
            // The pinyin commands are given two characters to work on, both selected. Ids 1352 and
            // 1353 run the same command and differ in the class looked for afterwards.
            typeText(u, QStringLiteral("中文"));
            root->OnSelectAll();
            if (id == 1351)
                root->AutoAddPinyin();
            else
                root->AutoConvPinyin();
        }
        root->OnIdle();
        // Set even when nothing is found; makeObject keeps a true value here and otherwise asks
        // the object itself.
        made.embedded = true;
        return newObjectOf(everything(u), before, id);
    }
    if (id == 4602) {
        // No click comes between drawing and typing: the text relies on the new equation having
        // the caret.
        u.drawTool(4601, kObjectRect);
        typeText(u, QStringLiteral("2H2+O2=2H2O"));
        // The loop keeps the last object of the class. With none in the document the pointer stays
        // null and the branch ends below, after ready has been called.
        CDrawObject* equation = nullptr;
        for (CDrawObject* o : u.objectsOf(4601))
            equation = o;
        made.parents = {equation};
        ready();
        if (!equation || !u.focusByClick(equation))
            return nullptr;
        // Taken after the equation and its text are in place, so they do not count as new.
        const QVector<CDrawObject*> before = everything(u);
        root->OnChemistryTransfer();
        root->OnIdle();
        return newObjectOf(everything(u), before, id);
    }
    if (id == 991 || id == 992) {
        u.drawTool(110, kObjectRect);
        auto* triangle = dynamic_cast<CGeometryObject*>(root->m_pFocusDrawObject);
        made.parents = {triangle};
        ready();
        if (!triangle)
            return nullptr;
        // The figure's points are relative to the corner of its rectangle, so that corner is added
        // before the change to view pixels.
        const QPoint origin = triangle->GetRect().topLeft();
        const QPoint a = u.viewPoint(origin + triangle->m_ptPoints[0]);
        const QPoint b = u.viewPoint(origin + triangle->m_ptPoints[1]);
        const QVector<CDrawObject*> before = everything(u);
        // A press on the selected figure's vertex would drag its handle.
        u.escape();
        root->OnMousePickPointOrLine();
        // 992 picks a vertex and 991 the middle of the side between the first two vertices, so one
        // prepared triangle serves both.
        const QPoint at = id == 992 ? a : (a + b) / 2;
        u.hover(at);
        u.click(at);
        return newObjectOf(everything(u), before, id);
    }
    if (id == 994) {
        ready();
        const QString file = pictureFile(u);
        // Other dialogs are left to the usual OK by returning false. The file path is captured by
        // value, since the handler runs later, from the answerer's timer.
        u.dialogs().handler = [file](QDialog* d) {
            auto* chooser = qobject_cast<QFileDialog*>(d);
            if (!chooser)
                return false;
            chooser->selectFile(file);
            // QFileDialog hides accept as protected while QDialog has it public. The call is
            // virtual, so through the base class the file dialog's own accept still runs and takes
            // over the chosen file.
            static_cast<QDialog*>(chooser)->accept();
            return true;
        };
        const QVector<CDrawObject*> before = everything(u);
        u.drawTool(994, kObjectRect);
        // Cleared at once, or the next file dialog would be answered with this picture too.
        u.dialogs().handler = nullptr;
        return newObjectOf(everything(u), before, id);
    }
    // The insert commands of the form and the main window arm the id.
    ready();
    const QVector<CDrawObject*> before = everything(u);
    u.drawTool(unsigned(id), kObjectRect);
    return newObjectOf(everything(u), before, id);
}

} // namespace

QVector<int> deriveBarIds(SweepUser& user)
{
    // The ids come out through a signal, so a listener is attached just for this call. It refers
    // to the local list and therefore must be disconnected before the function returns.
    QVector<int> ids;
    const auto connection = QObject::connect(user.view(), &CDXDocument::updateDeriveBarToUI, user.view(),
                                             [&](ushort* bar, int count, QVector<ushort>) {
                                                 // Cleared at every signal, so after several updates
                                                 // the last bar stands and not all of them in a row.
                                                 // The array is copied out here, while the signal is
                                                 // being delivered.
                                                 ids.clear();
                                                 for (int i = 0; i < count; ++i)
                                                     ids << bar[i];
                                             });
    user.root()->DeriveBarForceUpdate();
    QObject::disconnect(connection);
    return ids;
}

namespace {

// Types the row's texts into the text fields of the creation dialog's first
// page before its OK, as the user fills what the page cannot leave empty.
struct TypedAnswer
{
    // Installs the handler for as long as this object lives. Without texts none is set and the
    // creation dialog gets the plain OK of the answerer. The texts are captured by value.
    TypedAnswer(SweepUser& u, const QStringList& typed)
        : m_u(u)
    {
        if (typed.isEmpty())
            return;
        u.dialogs().handler = [typed](QDialog* d) {
            auto* dialog = qobject_cast<CDlgProperty*>(d);
            if (!dialog || !dialog->tabWidget())
                return false;
            QWidget* page = dialog->tabWidget()->widget(0);
            // Counts the texts used and not the fields passed: with two texts and three fields of
            // which the second is disabled, the second text goes into the third field. Fields
            // beyond the texts keep what they show.
            int next = 0;
            for (QLineEdit* e : page ? page->findChildren<QLineEdit*>() : QList<QLineEdit*>()) {
                if (next >= typed.size())
                    break;
                // The editor inside a spin box is a QLineEdit as well; it is passed over, or it
                // would use up a text meant for a plain field.
                if (e->isVisibleTo(page) && e->isEnabledTo(page) && !qobject_cast<QAbstractSpinBox*>(e->parentWidget()))
                    e->setText(typed.at(next++));
            }
            // True tells the answerer that the dialog is taken care of, so it does not press OK a
            // second time.
            DialogAnswerer::pressOkLater(dialog);
            return true;
        };
    }
    // Clearing in the destructor covers the early returns of makeObject too; a handler left behind
    // would type this row's texts into the property dialogs of later steps.
    ~TypedAnswer() { m_u.dialogs().handler = nullptr; }
    SweepUser& m_u;
};

} // namespace

Made makeObject(SweepUser& u, const Row& row, const std::function<void()>& beforeMaking)
{
    // The result has an object, or a problem, or neither where the row says that the object leaves
    // after its work. An object drawn into the wrong area comes with both.
    Made made;
    // Needs a name: an unnamed temporary would be destroyed at the end of this statement and take
    // the handler with it.
    const TypedAnswer typing(u, row.typed);
    CDXDraTypesetArea* root = u.root();
    // The class to look for comes from the row's result, which can differ from the id that is
    // armed.
    const int answered = row.result;
    switch (row.making) {
    case Making::None:
        made.problem = QStringLiteral("nothing makes it");
        return made;
    case Making::Drawn: {
        if (beforeMaking)
            beforeMaking();
        // Taken after beforeMaking, so that whatever the callback does to the document is not
        // mistaken for the new object.
        const QVector<CDrawObject*> before = everything(u);
        if (row.id == kFreeCurve) {
            // A free-hand stroke with a bend: a straight one holds no
            // region a press can find.
            u.arm(unsigned(row.id));
            // The stroke runs (70,50), (80,80), (70,110), (115,110), (160,110): down the left side
            // with a small bulge, then along the bottom, so it encloses an area against its
            // closing line.
            const QRect r = kObjectRect;
            u.hover(r.topLeft());
            u.press(r.topLeft());
            u.moveTo(QPoint(r.left() + 10, r.center().y()));
            u.moveTo(r.bottomLeft());
            u.moveTo(QPoint(r.center().x(), r.bottom()));
            u.release(r.bottomRight());
        } else {
            u.drawTool(unsigned(row.id), kObjectRect);
        }
        made.object = newObjectOf(everything(u), before, answered);
        if (!made.object)
            made.problem = QStringLiteral("drawing the tool made %1%2").arg(classesOf(everything(u), before), dialogsSeen(u));
        break;
    }
    case Making::Embedded: {
        if (beforeMaking)
            beforeMaking();
        const QVector<CDrawObject*> before = everything(u);
        // Arming is the whole action here; the object is inserted without a drag.
        u.arm(unsigned(row.id));
        made.embedded = true;
        made.object = newObjectOf(everything(u), before, answered);
        if (!made.object)
            made.problem = QStringLiteral("inserting it made %1%2").arg(classesOf(everything(u), before), dialogsSeen(u));
        break;
    }
    case Making::InFrame: {
        // The frame is the first parent of the row; with no parent stated value(0) gives 0, and
        // the search below is for class 0. As the document may hold several, the last of its class
        // is taken.
        u.drawTool(unsigned(row.parents.value(0)), kFrameRect);
        CDrawObject* frame = nullptr;
        for (CDrawObject* o : u.objectsOf(row.parents.value(0)))
            frame = o;
        made.parents = {frame};
        if (!frame) {
            made.problem = QStringLiteral("the frame %1 was not made").arg(row.parents.value(0));
            return made;
        }
        if (beforeMaking)
            beforeMaking();
        const QVector<CDrawObject*> before = everything(u);
        u.drawTool(unsigned(row.id), kObjectRect);
        // Finding the class is not enough: the object's parent chain must also lead to the frame,
        // so that an object laid over the frame but owned by the body is reported.
        made.object = newObjectOf(everything(u), before, answered);
        if (!made.object)
            made.problem = QStringLiteral("drawing it in its frame made %1").arg(classesOf(everything(u), before));
        else if (!inOwnerChain(made.object->m_pParent, frame))
            made.problem = QStringLiteral("drawn in its frame, it went to another area");
        break;
    }
    case Making::Derived: {
        for (int i = 0; i < row.parents.size(); ++i) {
            // Taken anew for each parent, so that two parents of the same class are told apart:
            // the first is already in the list when the second is drawn.
            const QVector<CDrawObject*> before = u.objects();
            drawParent(u, row.parents.at(i), i, row.id, isLineTool(row.parents.value(0)) || isCircleTool(row.parents.value(0)) || isPointTool(row.parents.value(0)));
            // A tool can make an object of another class than its own id. The class table tells
            // which; an id without a row there is expected to answer with itself.
            CDrawObject* parent = newObjectOf(u.objects(), before, DXFindClassIdRow(row.parents.at(i))
                                                                        ? DXFindClassIdRow(row.parents.at(i))->answeredId
                                                                        : row.parents.at(i));
            if (!parent) {
                made.problem = QStringLiteral("its parent %1 was not made").arg(row.parents.at(i));
                return made;
            }
            made.parents << parent;
        }
        if (beforeMaking)
            beforeMaking();
        // The first parent gets the focus and the others join in the row's order, stopping at the
        // first that fails. A row without parents counts as not selected.
        bool selected = !made.parents.isEmpty() && u.focusByClick(made.parents.first());
        for (int i = 1; i < made.parents.size() && selected; ++i)
            selected = u.addToSelection(made.parents.at(i));
        if (!selected) {
            made.problem = QStringLiteral("its parents could not be selected");
            return made;
        }
        const QVector<CDrawObject*> before = everything(u);
        u.arm(unsigned(row.id));
        // Some constructions are complete as soon as they are armed. Others leave an object
        // waiting to be placed, and those get the drag.
        if (root->m_pInsertDrawObject) {
            u.hover(kPlacePress);
            u.drag(kPlacePress, kPlaceRelease);
        }
        made.object = newObjectOf(everything(u), before, answered);
        // For such a row a missing object is the success, so the function returns before the test
        // below would report it.
        if (row.leaves) {
            // Its work is in its parents; it has gone.
            if (made.object)
                made.problem = QStringLiteral("it stayed after doing its work");
            return made;
        }
        if (!made.object)
            made.problem = QStringLiteral("making it on its parents made %1%2").arg(classesOf(everything(u), before), dialogsSeen(u));
        break;
    }
    case Making::Command:
        made.object = byCommand(u, row, made, beforeMaking);
        if (!made.object)
            made.problem = QStringLiteral("its command made no object of class %1%2").arg(answered).arg(dialogsSeen(u));
        break;
    }
    if (made.object) {
        made.embedded = made.embedded || made.object->IsEmbedObject();
        // Read now, because the clicks of any later step change the selection.
        made.selected = isSelected(u, made.object);
    }
    return made;
}

// --- property pages -------------------------------------------------------------

namespace {

// The widgets of a page a user can change, in the page's order.
QVector<QWidget*> editableFields(QWidget* page)
{
    // isVisibleTo(page) asks whether the widget would show if the page did, so fields on a tab
    // that is not in front are found as well.
    QVector<QWidget*> out;
    for (QWidget* w : page->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(page) || !w->isEnabledTo(page))
            continue;
        // Editors inside spin boxes and combo boxes are left out, as their owner is already in the
        // list and one field would be tried twice. A radio button that is checked is left out
        // because clicking it changes nothing.
        if (qobject_cast<QComboBox*>(w) || qobject_cast<QCheckBox*>(w) || qobject_cast<QAbstractSpinBox*>(w)
            || qobject_cast<QSlider*>(w))
            out << w;
        else if (auto* r = qobject_cast<QRadioButton*>(w); r && !r->isChecked())
            out << w;
        else if (auto* e = qobject_cast<QLineEdit*>(w); e && !e->isReadOnly() && !qobject_cast<QAbstractSpinBox*>(w->parentWidget())
                 && !qobject_cast<QComboBox*>(w->parentWidget()))
            out << w;
    }
    return out;
}

QString fieldName(QWidget* w)
{
    // Class name first, then the object name where one is set, so that a message can point at the
    // field even when it is unnamed.
    QString name = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty())
        name += QLatin1Char(' ') + w->objectName();
    return name;
}

// Changes the field as a user would: the next entry, the other state, one
// step up (down at the top), the number one larger (on a later attempt,
// after the page refused that, a tenth larger, then a tenth smaller).
void changeField(QWidget* w, int attempt = 0)
{
    // The colour box is asked for ahead of the plain combo box, so that it is changed by colour
    // and not by entry. Attempt matters for line edits alone; the other fields make the same
    // change again.
    if (auto* colour = qobject_cast<CMyComboBox*>(w)) {
        // Switches between two colours, so the new one differs from whatever was set: red becomes
        // blue, anything else becomes red.
        colour->SetColor(colour->GetColor() == 0xFFFF0000u ? 0xFF0000FFu : 0xFFFF0000u);
        emit colour->currentIndexChanged(colour->currentIndex());
    } else if (auto* combo = qobject_cast<QComboBox*>(w)) {
        // The last entry wraps to the first: at 2 of 3 entries, (2 + 1) % 3 is 0. The max keeps an
        // empty box from dividing by zero, and a box with one entry stays where it is.
        const int next = (combo->currentIndex() + 1) % std::max(1, combo->count());
        combo->setCurrentIndex(next);
        // Qt sends activated for a user's choice and not for setCurrentIndex, so it is sent by
        // hand for pages that listen to it.
        emit combo->activated(next);
    } else if (auto* button = qobject_cast<QAbstractButton*>(w)) {
        button->click();
    } else if (auto* spin = qobject_cast<QSpinBox*>(w)) {
        // At the maximum the step goes down, since setValue would clip a step up and leave the
        // value unchanged. editingFinished does not come from setValue and is sent after it.
        spin->setValue(spin->value() < spin->maximum() ? spin->value() + spin->singleStep() : spin->value() - spin->singleStep());
        emit spin->editingFinished();
    } else if (auto* dspin = qobject_cast<QDoubleSpinBox*>(w)) {
        dspin->setValue(dspin->value() < dspin->maximum() ? dspin->value() + dspin->singleStep()
                                                          : dspin->value() - dspin->singleStep());
        emit dspin->editingFinished();
    } else if (auto* slider = qobject_cast<QSlider*>(w)) {
        slider->setValue(slider->value() < slider->maximum() ? slider->value() + 1 : slider->value() - 1);
    } else if (auto* edit = qobject_cast<QLineEdit*>(w)) {
        // "12" becomes "13" and "1.5" becomes "2.50"; on the second attempt "12" becomes "12.10",
        // on the third "11.90". Text that is no number gets a 1 at its end, so "abc" becomes
        // "abc1", and an empty field becomes "1".
        bool number = false;
        const double v = edit->text().trimmed().toDouble(&number);
        QString text;
        const double step = attempt == 0 ? 1.0 : attempt == 1 ? 0.1 : -0.1;
        if (number)
            text = edit->text().contains(QLatin1Char('.')) || attempt > 0 ? QString::number(v + step, 'f', 2)
                                                                          : QString::number(qint64(v) + 1);
        else
            text = edit->text() + QStringLiteral("1");
        edit->setText(text);
        // setText sends textChanged but neither of these two, so a page that takes its value on
        // them would miss the change.
        emit edit->textEdited(text);
        emit edit->editingFinished();
    }
}

// Runs the object-property command with an action inside the dialog;
// false when no property dialog opened.
bool runProperty(SweepUser& u, CDrawObject* object, const std::function<void(CDlgProperty*)>& action)
{
    // Clearing the lists first makes them speak for this one command, and callers read them after
    // it. The action must itself press OK or reject, because the handler reports the dialog as
    // answered.
    bool opened = false;
    u.dialogs().refused.clear();
    u.dialogs().messages.clear();
    u.dialogs().handler = [&](QDialog* d) {
        auto* dialog = qobject_cast<CDlgProperty*>(d);
        if (!dialog)
            return false;
        // The dialog of the formula around an object without one of its
        // own (a word of a pinyin frame) is not the object's.
        if (dialog->m_pDrawObject != object) {
            // Cancelled without setting opened, so the caller learns that the object itself got no
            // dialog.
            dialog->reject();
            return true;
        }
        opened = true;
        action(dialog);
        return true;
    };
    u.root()->OnObjectProperty();
    u.root()->OnIdle();
    // The handler refers to locals of this call and must not outlive it.
    u.dialogs().handler = nullptr;
    return opened;
}

void pressOk(CDlgProperty* dialog) { DialogAnswerer::pressOkLater(dialog); }

// Focuses the object again after a command took the focus away, or puts
// the caret into an embedded object's text for its property command.
void reselect(SweepUser& u, const Made& made)
{
    // Success is not reported: when the object cannot be reached, the property command that
    // follows opens no dialog for it, and the caller sees that.
    if (isSelected(u, made.object))
        return;
    if (!made.embedded) {
        u.focusByClick(made.object);
        return;
    }
    // A click into the object's first slot puts the caret there; where the
    // slot is filled by inner formulas (the words of a pinyin frame) the
    // caret goes in at the slot's right end, after the last of them.
    CDXTypesetArea* slot = made.object->GetInitActiveArea();
    // An embedded object without an area of its own for text offers no place for the caret, so
    // nothing is clicked.
    if (!slot || static_cast<CDrawObject*>(slot) == made.object)
        return;
    // The centre is tried first, then one pixel inside the right edge. The loop ends once the
    // caret stands in an area owned by the object itself and not by something inside it.
    const QRect r = u.viewRect(slot->GetRect());
    for (const QPoint& p : {r.center(), QPoint(r.right() - 1, r.center().y())}) {
        u.hover(p);
        u.click(p);
        CDXTypesetArea* cur = u.root()->m_pCurTypesetArea;
        if (cur && cur->GetAreaOwner() == made.object)
            return;
    }
}

// Turns the arguments round, so that callers name the present state first while the description
// starts from the wanted one. Empty when both are equal.
QString hasBecome(const Snapshot& now, const Snapshot& wanted) { return describeDifference(wanted, now); }

} // namespace

// Opens the dialog once, changes nothing and presses OK. The tests below run from coarse to fine:
// whether a dialog came, which pages it has, whether they show anything, whether OK was taken, and
// last whether bytes and history stayed the same.
QString checkPages(SweepUser& u, const Row& row, const Made& made)
{
    reselect(u, made);
    // Taken after reselect and before the dialog, so that the comparison covers the command and
    // nothing else.
    const Snapshot before = u.snapshot();
    const int steps = u.undoCount();
    QStringList titles;
    QStringList empty;
    const bool opened = runProperty(u, made.object, [&](CDlgProperty* dialog) {
        QTabWidget* tabs = dialog->tabWidget();
        for (int i = 0; tabs && i < tabs->count(); ++i) {
            titles << tabs->tabText(i);
            // A page shows something: a field, even one it does not let
            // the user change, a label, a picture.
            QWidget* page = tabs->widget(i);
            // One visible widget is enough. As in editableFields, the question is put relative to
            // the page, since the tabs behind the front one are hidden.
            bool shows = false;
            for (QWidget* w : page ? page->findChildren<QWidget*>() : QList<QWidget*>())
                shows = shows || w->isVisibleTo(page);
            if (!shows)
                empty << tabs->tabText(i);
        }
        pressOk(dialog);
    });
    // No dialog is right when the object says that it has none, unless the row states pages for
    // it.
    if (!opened && !made.object->HasPropertyDialog()) {
        if (row.pagesKnown && !row.pages.isEmpty())
            return QStringLiteral("it offers no property dialog; its pages are %1").arg(row.pages.join(QLatin1Char(',')));
        return QString();
    }
    if (!opened)
        return QStringLiteral("the object-property command opened no dialog");
    QStringList wanted;
    for (const QString& key : row.pages)
        wanted << CDXConfig::getTextResource(key);
    // A row without a stated list gives a message even when all is well, so the pages it found can
    // be read off.
    if (!row.pagesKnown)
        return QStringLiteral("pages %1 (no list stated for this id)").arg(titles.join(QLatin1Char(',')));
    // Titles are compared as whole lists, so a page too many or two pages in another order count
    // as a difference.
    if (titles != wanted)
        return QStringLiteral("pages %1, the object should offer %2").arg(titles.join(QLatin1Char(',')), wanted.join(QLatin1Char(',')));
    if (!empty.isEmpty())
        return QStringLiteral("empty pages: %1").arg(empty.join(QLatin1Char(',')));
    if (!u.dialogs().refused.isEmpty())
        return QStringLiteral("OK without a change was refused (%1)").arg(u.dialogs().messages.join(QLatin1Char('|')));
    if (const QString d = hasBecome(u.snapshot(), before); !d.isEmpty())
        return QStringLiteral("OK without a change changed the saved bytes: %1").arg(d);
    // Equal bytes are not enough: an OK that leaves an empty undo step would make the user's next
    // undo do nothing visible.
    if (u.undoCount() != steps)
        return QStringLiteral("OK without a change added %1 undo steps").arg(u.undoCount() - steps);
    return QString();
}

// For each page, looks for the first field whose change alters the saved bytes, and checks that
// change as one undo step. The dialog is opened anew for every try, so that a try starts from the
// object's stored values.
QString editPages(SweepUser& u, const Row& row, const Made& made)
{
    reselect(u, made);
    if (!made.object->HasPropertyDialog())
        return QString();
    // A first opening only reads the number of pages and their titles and is then cancelled.
    int pageCount = 0;
    QStringList titles;
    if (!runProperty(u, made.object, [&](CDlgProperty* dialog) {
            pageCount = dialog->tabWidget() ? dialog->tabWidget()->count() : 0;
            for (int i = 0; i < pageCount; ++i)
                titles << dialog->tabWidget()->tabText(i);
            dialog->reject();
        }))
        return QStringLiteral("the object-property command opened no dialog");
    // Keys are turned into the shown texts, since pages are matched by their titles.
    QStringList unkept;
    for (const QString& key : row.unkeptPages)
        unkept << CDXConfig::getTextResource(key);
    QStringList problems;
    for (int page = 0; page < pageCount; ++page) {
        bool changed = false;
        if (unkept.contains(titles.value(page)))
            continue;
        QStringList tried;
        int attempt = 0;
        // At most twelve fields are tried on a page. changed ends the loop, so the fields after
        // the first effective one are not touched.
        for (int field = 0; !changed && field < 12; ++field) {
            // OK, undo and redo can take the focus or the caret away, and the property command
            // works on what is selected.
            reselect(u, made);
            const Snapshot before = u.snapshot();
            const int steps = u.undoCount();
            QString title;
            bool exists = false;
            u.dialogs().refused.clear();
            runProperty(u, made.object, [&](CDlgProperty* dialog) {
                QTabWidget* tabs = dialog->tabWidget();
                tabs->setCurrentIndex(page);
                title = tabs->tabText(page);
                // Listed before the change, so that fields which the change opens can be told from
                // those that were there.
                const QVector<QWidget*> fields = editableFields(tabs->widget(page));
                if (field < fields.size()) {
                    exists = true;
                    tried << fieldName(fields.at(field));
                    changeField(fields.at(field), attempt);
                    // A switch that opens further fields is followed by a
                    // change of the first field it opened, as a user does.
                    for (QWidget* opened : editableFields(tabs->widget(page))) {
                        // (not the buttons a choice just let go)
                        if (!fields.contains(opened) && !qobject_cast<QAbstractButton*>(opened)) {
                            changeField(opened);
                            break;
                        }
                    }
                    pressOk(dialog);
                } else {
                    dialog->reject();
                }
            });
            // The field number has run past the end of the page: each of its fields was tried
            // without effect, or it had none at all.
            if (!exists) {
                // A page that shows only what the object fixes (the radius
                // of a derived circle) has nothing to change.
                if (!tried.isEmpty())
                    problems << QStringLiteral("page %1 (%2): no field changes the object (tried %3)")
                                    .arg(page)
                                    .arg(title, tried.join(QLatin1Char(',')));
                // Set so that the message after the loop does not report the page a second time;
                // no change was made.
                changed = true;
                break;
            }
            // With field 3 refused, --field and the loop's ++ come back to 3 for attempts 1 and 2.
            // The third refusal sets attempt to 0 and the loop goes on to field 4.
            if (!u.dialogs().refused.isEmpty()) {
                // The page refused the value: a smaller change of the same
                // field, then the next field.
                if (++attempt < 3)
                    --field;
                else
                    attempt = 0;
                continue;
            }
            // The value was accepted, so the next field starts with the full step again.
            attempt = 0;
            const Snapshot after = u.snapshot();
            // The page took the value but the object saves the same bytes, so the next field is
            // tried.
            if (after == before)
                continue;
            changed = true;
            if (u.undoCount() != steps + 1) {
                problems << QStringLiteral("page %1 (%2): the change by %3 made %4 undo steps")
                                .arg(page)
                                .arg(title, tried.last())
                                .arg(u.undoCount() - steps);
                break;
            }
            // Undo must bring back the bytes from before and redo those from after. Comparing both
            // ways also finds a step that restores only a part.
            u.undo();
            if (const QString d = hasBecome(u.snapshot(), before); !d.isEmpty()) {
                problems << QStringLiteral("page %1 (%2): undo of %3 gives other bytes: %4").arg(page).arg(title, tried.last(), d);
                break;
            }
            u.redo();
            if (const QString d = hasBecome(u.snapshot(), after); !d.isEmpty()) {
                problems << QStringLiteral("page %1 (%2): redo of %3 gives other bytes: %4").arg(page).arg(title, tried.last(), d);
                break;
            }
            // Leaves the object as it was, so that the next page starts from the same state.
            u.undo();
        }
        // Reached with changed still false when twelve fields had no effect. It is left out once
        // some page has already given a problem.
        if (!changed && problems.isEmpty())
            problems << QStringLiteral("page %1: no field changed the saved bytes (tried %2)").arg(page).arg(tried.join(QLatin1Char(',')));
    }
    return problems.join(QStringLiteral("; "));
}

// --- mouse drags ----------------------------------------------------------------

namespace {

// The handle of the object farthest down and right, in view pixels.
QPoint cornerHandle(SweepUser& u, CGeometryObject* g)
{
    // The call without a buffer gives the number of handles. A null point means that there is no
    // usable handle.
    const int count = g->GetDragTagPoint(nullptr);
    if (count <= 0 || count > CGeometryObject::kMaxPoints)
        return QPoint();
    // Sized for the larger of the handle count and the point count, so the buffer holds either.
    QVector<QPoint> tags(std::max(count, int(g->GetPointCount())));
    g->GetDragTagPoint(tags.data());
    const QPoint origin = g->GetRect().topLeft();
    // A turned object shows its handles turned about its centre.
    QPoint centre;
    const double angle = g->GetRotateInfo(centre);
    QPoint best;
    int bestScore = INT_MIN;
    for (int i = 0; i < count; ++i) {
        QPoint at = origin + tags.at(i);
        if (angle != 0.0)
            at = CGeometryObject::GetRotatePoint(centre, at, angle);
        const QPoint p = u.viewPoint(at);
        // The score is x + y: (100, 50) with 150 beats (60, 80) with 140. Handles within two
        // pixels of the view's border or outside are skipped, as the mouse cannot take hold of
        // them well; this also keeps a found handle from being the null point.
        if (p.x() + p.y() > bestScore && QRect(QPoint(2, 2), u.view()->size() - QSize(4, 4)).contains(p)) {
            bestScore = p.x() + p.y();
            best = p;
        }
    }
    return best;
}

// A point of the rotation handle: on a circle about the rotation centre.
QPoint rotateHandle(SweepUser& u, QPoint& centre)
{
    // Handed back even when no handle is found, because the message names it.
    centre = u.viewPoint(CGeometryObject::m_ptRotateCenter);
    // Tries 72 points, 5 degrees apart, on a circle of 45 view pixels. The sine is negated because
    // y grows downwards, so 90 degrees lies above the centre.
    for (int deg = 0; deg < 360; deg += 5) {
        const double a = deg * M_PI / 180.0;
        const QPoint p = centre + QPoint(int(std::lround(45 * std::cos(a))), int(std::lround(-45 * std::sin(a))));
        // Hover answers with the kind of drag a press would start: -3 turns, -2 moves, and zero or
        // more is the number of a handle.
        if (u.hover(p) == -3)
            return p;
    }
    return QPoint();
}

QPoint turned(QPoint p, QPoint c, double degrees)
{
    // Turns against the clock as seen on the screen: a point 45 pixels right of the centre, turned
    // by 90 degrees, ends 45 pixels above it.
    const double a = degrees * M_PI / 180.0;
    const QPointF d = p - c;
    return c + QPoint(int(std::lround(d.x() * std::cos(a) + d.y() * std::sin(a))),
                      int(std::lround(-d.x() * std::sin(a) + d.y() * std::cos(a))));
}

// The hot joins of the document's groups in front of the text, by the
// objects they tie and their points.
QVector<QVector<int>> hotJoins(SweepUser& u)
{
    // Objects are noted by their index in the document's list, so two results can be compared with
    // !=; an object that is not in the list gives -1.
    QVector<QVector<int>> joins;
    const QVector<CDrawObject*> objects = u.objects();
    const QVector<CDrawObject*>* front = u.root()->GetRootTextArea()->GetObjectList(0x40);
    for (CDrawObject* entry : front ? *front : QVector<CDrawObject*>()) {
        auto* group = dynamic_cast<CGeometryCombo*>(entry);
        // The temporary group stands for the current selection and not for a group of the
        // document, so its joins are left out.
        if (!group || group == u.root()->m_pTempCombo)
            continue;
        for (const CHotJoin* join : group->m_listHotJoin)
            joins << QVector<int>{int(objects.indexOf(join->m_pContainer)), int(objects.indexOf(join->m_pActor)),
                                  join->m_nContainerPoint, join->m_nActorPoint};
    }
    return joins;
}

// One drag that must be one undo step with undo and redo giving the bytes;
// a drag whose end snaps onto another object and joins them is no step and
// clears the history, as grouping does.
QString checkedDrag(SweepUser& u, QPoint from, QPoint to, const QString& what)
{
    // All that is compared later is taken before the first mouse event, the joins included, since
    // a snap can change them during the drag.
    const Snapshot before = u.snapshot();
    const QVector<QVector<int>> joinsBefore = hotJoins(u);
    if (qEnvironmentVariableIsSet("SWEEP_DEBUG"))
        if (auto* f = dynamic_cast<CGeometryObject*>(u.root()->m_pFocusDrawObject)) {
            QString t;
            for (int i = 0; i < f->GetPointCount(); ++i)
                t += QStringLiteral(" (%1,%2)").arg(f->m_ptPoints[i].x()).arg(f->m_ptPoints[i].y());
            qWarning("before: %d rect %s points%s", f->GetClass(), qPrintable(rectText(f->GetRect())), qPrintable(t));
        }
    const int steps = u.undoCount();
    // The way goes through the middle, so the drag sees more than one move: from (100, 100) to
    // (124, 116) it passes (112, 108).
    u.hover(from);
    u.press(from);
    u.moveTo((from + to) / 2);
    u.moveTo(to);
    u.release(to);
    u.root()->OnIdle();
    if (qEnvironmentVariableIsSet("SWEEP_DEBUG") && u.root()->m_pFocusDrawObject) {
        CDrawObject* f = u.root()->m_pFocusDrawObject;
        CDXTypesetArea* a = f->GetParentTypesetArea();
        qWarning("after drag: focus %d area owner %d", f->GetClass(), a && a->GetAreaOwner() ? a->GetAreaOwner()->GetClass() : -1);
    }
    const Snapshot after = u.snapshot();
    auto* focus = dynamic_cast<CGeometryObject*>(u.root()->m_pFocusDrawObject);
    auto show = [&](const char* when) {
        if (!qEnvironmentVariableIsSet("SWEEP_DEBUG") || !focus)
            return;
        QString t;
        for (int i = 0; i < focus->GetPointCount(); ++i)
            t += QStringLiteral(" (%1,%2)").arg(focus->m_ptPoints[i].x()).arg(focus->m_ptPoints[i].y());
        qWarning("%s: %d rect %s points%s", when, focus->GetClass(), qPrintable(rectText(focus->GetRect())), qPrintable(t));
    };
    show("after");
    if (after == before)
        return QStringLiteral("%1 changed nothing").arg(what);
    // Tested before the count of steps, because a drag that joined objects has emptied the history
    // and would otherwise be reported for its missing step.
    if (hotJoins(u) != joinsBefore)
        return u.undoCount() == 0 ? QString() : QStringLiteral("%1 joined objects and left the history").arg(what);
    if (u.undoCount() != steps + 1)
        return QStringLiteral("%1 made %2 undo steps").arg(what).arg(u.undoCount() - steps);
    u.undo();
    show("undone");
    if (const QString d = hasBecome(u.snapshot(), before); !d.isEmpty())
        return QStringLiteral("undo of %1 gives other bytes: %2").arg(what, d);
    u.redo();
    if (const QString d = hasBecome(u.snapshot(), after); !d.isEmpty())
        return QStringLiteral("redo of %1 gives other bytes: %2").arg(what, d);
    // The last action was the redo, so the drag stays in effect and what follows finds the object
    // at its new place.
    return QString();
}

} // namespace

QString dragStep(SweepUser& u, const Made& made, DragKind kind)
{
    auto* g = dynamic_cast<CGeometryObject*>(made.object);
    if (!g)
        return QStringLiteral("not a figure the mouse drags");
    // Turning is left out of this: it is tried on the construction itself. For a move or resize g
    // becomes the parent, and everything below works on that.
    if (g->IsDeriveChild() && kind != DragKind::Turn && !made.parents.isEmpty()) {
        // A construction follows its parents: the first parent is dragged.
        g = dynamic_cast<CGeometryObject*>(made.parents.first());
        if (!g || !u.focusByClick(g))
            return QStringLiteral("its parent cannot be selected");
    }
    switch (kind) {
    case DragKind::Move: {
        // Looks for a point where a press would move the figure, which need not be its middle: an
        // unfilled figure may answer on its outline alone.
        const QPoint p = u.findHover(g, -2);
        if (p.isNull())
            return QStringLiteral("no point of the object moves it");
        return checkedDrag(u, p, p + QPoint(24, 16), QStringLiteral("the move"));
    }
    case DragKind::Resize: {
        const QPoint p = cornerHandle(u, g);
        if (p.isNull())
            return QStringLiteral("the object shows no handle");
        // A negative answer means that a press here would not take hold of a handle. The 25 points
        // around it, up to 6 pixels off, are then probed for the message alone.
        const int tag = u.hover(p);
        if (tag < 0) {
            QStringList near;
            for (int dy = -6; dy <= 6; dy += 3)
                for (int dx = -6; dx <= 6; dx += 3)
                    if (const int k = u.hover(p + QPoint(dx, dy)); k >= 0)
                        near << QStringLiteral("%1 at %2,%3").arg(k).arg(dx).arg(dy);
            return QStringLiteral("its corner handle at %1,%2 gives drag kind %3 (focus %4, near: %5)")
                .arg(p.x())
                .arg(p.y())
                .arg(tag)
                .arg(u.root()->m_pFocusDrawObject == made.object)
                .arg(near.join(QLatin1Char(',')));
        }
        return checkedDrag(u, p, p + QPoint(14, 10), QStringLiteral("the resize by handle %1").arg(tag));
    }
    case DragKind::Turn: {
        // The command is a switch: the same call starts and ends turning, so the mode is tested
        // before and after.
        u.root()->OnDrawObjectRotate();
        u.root()->OnIdle();
        if (!u.root()->m_bRotateMode)
            return QStringLiteral("the rotate command did not start turning");
        QPoint centre;
        const QPoint p = rotateHandle(u, centre);
        if (p.isNull()) {
            // Turning is switched off again before the failure is reported, or the next step's
            // presses would meet it.
            u.root()->OnDrawObjectRotate();
            return QStringLiteral("no rotation handle about %1,%2").arg(centre.x()).arg(centre.y());
        }
        const QString problem = checkedDrag(u, p, turned(p, centre, 30.0), QStringLiteral("the turn"));
        // The mode may already have ended with the drag; calling the switch then would start it
        // again.
        if (u.root()->m_bRotateMode)
            u.root()->OnDrawObjectRotate();
        return problem;
    }
    }
    return QString();
}

// --- grouping -------------------------------------------------------------------

QString groupStep(SweepUser& u, const Made& made)
{
    // Groups the object with a new rectangle, moves the group, and takes it apart again. Each
    // stage relies on the focus that the one before it left.
    auto* g = dynamic_cast<CGeometryObject*>(made.object);
    if (!g)
        return QStringLiteral("not a figure that groups");
    CDXDraTypesetArea* root = u.root();
    const QVector<CDrawObject*> before = u.objects();
    u.drawTool(100, kPartnerRect);
    CDrawObject* partner = newObjectOf(u.objects(), before, 100);
    if (!partner)
        return QStringLiteral("the partner rectangle was not drawn");
    // A group is chosen by a click on one of its members.
    auto* old = dynamic_cast<CGeometryCombo*>(made.object);
    // When the object is itself a group, its first member stands for it here and in the checks
    // below; an empty group or any other figure stands for itself.
    CDrawObject* chosen = old && !old->Members().isEmpty() ? old->Members().first() : made.object;
    if (!u.focusByClick(chosen))
        return QStringLiteral("no click focuses the object again");
    if (!u.addToSelection(partner))
        return QStringLiteral("the partner does not join the selection (focus %1, selection %2, partner %3)")
            .arg(root->m_pFocusDrawObject ? root->m_pFocusDrawObject->GetClass() : 0)
            .arg(root->m_pTempCombo ? root->m_pTempCombo->Members().size() : -1)
            .arg(rectText(u.viewRect(partner)));
    root->OnDrawObjectGroup();
    root->OnIdle();
    auto* group = dynamic_cast<CGeometryCombo*>(root->m_pFocusDrawObject);
    // The member must be found directly in the new group, so an old group has to give up its
    // members and not be nested as one.
    if (!group || group->FindMember(dynamic_cast<CGeometryObject*>(chosen)) < 0)
        return QStringLiteral("grouping made no group of the object");
    if (old && u.objects().contains(old))
        return QStringLiteral("grouping kept the old group beside the new one");
    const QPoint p = u.findHover(group, -2);
    if (p.isNull())
        return QStringLiteral("no point of the group moves it");
    if (const QString problem = checkedDrag(u, p, p + QPoint(-20, -14), QStringLiteral("the group's move")); !problem.isEmpty())
        return problem;
    // The undo and redo in the drag can take the focus from the group, and ungrouping works on the
    // focused one.
    if (root->m_pFocusDrawObject != group && !u.focusByClick(group))
        return QStringLiteral("the group cannot be focused again");
    // Members that constructions hang on stay in the group; the others go.
    bool stays = false;
    // Found out before ungrouping, while the group still surely has its members. A figure with
    // constructions hanging on it, or with more than one parent, holds the group together.
    for (CGeometryObject* m : group->Members())
        stays = stays || !m->m_arrDeriveChild.isEmpty() || m->m_arrDeriveParent.size() > 1;
    root->OnDrawObjectGroupCancel();
    root->OnIdle();
    auto* loose = dynamic_cast<CGeometryObject*>(partner);
    // The partner was drawn just for this and nothing hangs on it, so it must come free even where
    // other members stay.
    if (loose->GetComboParent())
        return QStringLiteral("ungrouping kept the partner in the group");
    if (!stays && u.objects().contains(group))
        return QStringLiteral("ungrouping left the group");
    if (!stays && dynamic_cast<CGeometryObject*>(chosen)->GetComboParent())
        return QStringLiteral("ungrouping left the object in a group");
    return QString();
}

// --- clipboard ------------------------------------------------------------------

namespace {

// The area is kept for comparison, so that putAt can tell whether the object still stands in the
// area the place was read in.
struct Place
{
    qint32 line, x, y;
    QPoint topLeft; // of its rectangle, in the document
    CDXTypesetArea* area;
};

Place placeOf(CDrawObject* object)
{
    return {object->m_nAnchorLine, object->m_nX, object->m_nY, object->GetRect().topLeft(), object->GetParentTypesetArea()};
}

// Sets the object where it was; the area's placing moves the frames' own
// text areas and the arrows of a transfer equation along (once: the
// equation moves its arrows by the step it is given). In another area (a
// paste goes to the body) only its place values are taken.
void putAt(CDrawObject* object, const Place& place)
{
    CDXTypesetArea* area = object->GetParentTypesetArea();
    // The tests go from left to right, so SetDrawObjectPos runs just for an object that is not
    // embedded and stands in the same area. If it refuses, the place values are set directly as
    // well.
    if (object->IsEmbedObject() || !area || area != place.area || !area->SetDrawObjectPos(object, place.topLeft)) {
        object->m_nAnchorLine = place.line;
        object->m_nX = place.x;
        object->m_nY = place.y;
    }
}

// The object's record as if it stood at place.
QByteArray recordPlacedAt(CDrawObject* object, const Place& place)
{
    // A pasted object stands elsewhere than its source, which would show in its bytes. It is moved
    // to the source's place, written, and moved back, so what still differs is more than the
    // place.
    const Place own = placeOf(object);
    putAt(object, place);
    const QByteArray bytes = recordOf(object);
    putAt(object, own);
    return bytes;
}

// Selects the text of an embedded object (or its whole text area) and
// leaves the caret behind it.
bool selectEmbedded(SweepUser& u, CDrawObject* object)
{
    CDXDraTypesetArea* root = u.root();
    CDXTypesetArea* area = object->GetParentTypesetArea();
    if (!area)
        return false;
    // A negative position means that the area's text does not hold the object.
    const long pos = area->GetEmbedObjectPos(object);
    if (pos < 0)
        return false;
    // The focus is given up first, so that the following command goes to the text and not to a
    // focused figure.
    root->LoseFocus();
    root->m_pCurTypesetArea = area;
    // As shift and the arrow key select the character.
    area->m_nCaretPos = pos + 1;
    // An embedded object takes one character: at position 4 the block starts at 4 and the caret
    // stands at 5.
    root->m_nBlockStart = pos;
    root->OnIdle();
    return true;
}

} // namespace

QString clipboardStep(SweepUser& u, const Made& made, bool cut)
{
    CDXDraTypesetArea* root = u.root();
    const int id = made.object->GetClass();
    // An embedded object is chosen as a character of its text, any other by a click, since they
    // take different ways through the clipboard commands.
    if (made.embedded ? !selectEmbedded(u, made.object) : !u.focusByClick(made.object))
        return QStringLiteral("the object cannot be selected");
    // Record and place are read ahead of the cut, after which the object may no longer exist.
    const QByteArray record = recordOf(made.object);
    const Place place = placeOf(made.object);
    if (cut) {
        root->OnCut();
        root->OnIdle();
        // Just the address is looked up in the list; the object itself is not touched after the
        // cut.
        if (everything(u).contains(made.object))
            return QStringLiteral("cut left the object");
    } else if (!root->OnCopy()) {
        return QStringLiteral("copy refused the object");
    }
    // Taken after the cut: a cut that deletes the object frees it, and the
    // paste's new object may be given the very same address, which a list
    // taken before the cut would still hold.
    const QVector<CDrawObject*> before = everything(u);
    root->OnPaste();
    root->OnIdle();
    CDrawObject* pasted = newObjectOf(everything(u), before, id);
    if (!pasted)
        return QStringLiteral("paste made %1").arg(classesOf(everything(u), before));
    const QByteArray copy = recordPlacedAt(pasted, place);
    if (copy != record)
        return QStringLiteral("the pasted object writes other bytes: %1").arg(firstDifference(record, copy));
    return QString();
}

QString deleteStep(SweepUser& u, const Made& made)
{
    CDXDraTypesetArea* root = u.root();
    if (made.embedded ? !selectEmbedded(u, made.object) : !u.focusByClick(made.object))
        return QStringLiteral("the object cannot be selected");
    // Taken with the selection already made, so that undo is compared with the state directly
    // before the key.
    const Snapshot before = u.snapshot();
    root->OnKey(Qt::Key_Delete);
    root->OnIdle();
    if (everything(u).contains(made.object))
        return QStringLiteral("delete left the object");
    const Snapshot after = u.snapshot();
    // Undo and redo are both compared, and the step ends with the object deleted, so made.object
    // must not be used after it.
    u.undo();
    if (const QString d = hasBecome(u.snapshot(), before); !d.isEmpty())
        return QStringLiteral("undo of the deletion gives other bytes: %1").arg(d);
    u.redo();
    if (const QString d = hasBecome(u.snapshot(), after); !d.isEmpty())
        return QStringLiteral("redo of the deletion gives other bytes: %1").arg(d);
    return QString();
}

// --- files ------------------------------------------------------------------------

namespace {

QByteArray fileBytes(const QString& path)
{
    // A file that cannot be opened reads as empty, which shows up as a difference from the saved
    // bytes.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

QString filesStep(SweepUser& u)
{
    QStringList problems;
    for (const QString& suffix : {QStringLiteral("nlf"), QStringLiteral("dvx")}) {
        QString first = u.path(QStringLiteral("first.") + suffix);
        // A format that fails is noted and the other one is still tried.
        if (!u.root()->Save(first)) {
            problems << QStringLiteral("%1: saving failed").arg(suffix);
            continue;
        }
        QString path = first;
        const QByteArray bytes = fileBytes(first);
        // The second round reads what the first one wrote, so an error that builds up with each
        // saving is found. Both are compared with the very first file.
        for (int round = 1; round <= 2; ++round) {
            // A fresh view reads the file, as the open command does.
            CDXDocument view;
            // A new document is set up before loading, as Load fills the typeset area that belongs
            // to the view. The view lives for one round, so nothing carries over to the next.
            view.MakeScrollBars();
            view.OnNewDocument(false);
            if (!view.GetTypesetArea()->Load(path)) {
                problems << QStringLiteral("%1: round %2 does not read the file back").arg(suffix).arg(round);
                break;
            }
            // Each round writes a file of its own, so the one it has just read is not overwritten.
            QString again = u.path(QStringLiteral("round%1.").arg(round) + suffix);
            if (!view.GetTypesetArea()->Save(again)) {
                problems << QStringLiteral("%1: round %2 does not save").arg(suffix).arg(round);
                break;
            }
            const QByteArray read = fileBytes(again);
            if (read != bytes) {
                problems << QStringLiteral("%1: round %2 saves other bytes: %3").arg(suffix).arg(round).arg(firstDifference(bytes, read));
                break;
            }
            path = again;
        }
    }
    // The flag is global and outlives this function, so it is put back to false for whatever runs
    // next.
    g_bNlfFileFlag = false;
    return problems.join(QStringLiteral("; "));
}

} // namespace Sweep
