#ifndef DRAWOBJECTFACTORY_H
#define DRAWOBJECTFACTORY_H

#include <QtGlobal>

class CDrawObject;
class QIODevice;

// Families of the class-id table; each id block is served by one factory.
enum class DXClassFamily : quint8 {
    Geometry,
    MathFormula,
    FlowChar,
    Arrowex,
    Physics,
    Chemistry,
    Art,
    Active,
    Legacy, // earlier ids of classes that now have other ids
    Table,
    Expression, // fields showing a page number or the page count
};

struct DXClassIdRow;
using DXClassMaker = CDrawObject* (*)(const DXClassIdRow& row);

// One row of the class-id table (classidtable.inc).
struct DXClassIdRow
{
    int id;
    int answeredId;
    DXClassFamily family;
    const char* className;
    const char* builtAs;
    const char* base; // the class it derives from
    int argCount; // 3 (points, w, h), 2 (points, size), 1 (points), 0 none
    int points;
    int width;
    int height;
    int value1;
    int value2;
    const char* text;
    DXClassMaker maker; // null while the class is not built

    // Size the constructor gives: a single length is both width and height.
    int DefaultWidth() const { return argCount >= 2 ? width : 0; }
    int DefaultHeight() const { return argCount == 3 ? height : (argCount == 2 ? width : 0); }
};

// Keys of the bases that no id creates and that kind queries name (see the
// DX_CLASS_BASE rows of classidtable.inc).
enum DXKindKey : int {
    DX_KIND_PURE_POINT = -120,   // points
    DX_KIND_PURE_CIRCLE = -121,  // circles and everything round
    DX_KIND_PURE_LINE = -130,    // lines and arcs
    DX_KIND_POLYGON_BASE = -140, // polygons, rectangles and the shapes built on them
    DX_KIND_TEXT_FRAME = -997,   // frames holding a floating text area
};

// Whether an object answering classId is of the class of kind or of a class
// built on it, by the bases of the class-id table; kind is a class id or a
// DXKindKey. An id the table does not know is only of its own kind.
bool DXIsKindOfClass(int classId, int kind);

// A base that no id creates (a DX_CLASS_BASE row): its class id or kind key
// (0 when nothing names it), its class and the class it derives from.
struct DXClassBaseRow
{
    int key;
    const char* className;
    const char* base;
};
// All base rows, in table order.
const DXClassBaseRow* DXClassBaseRows(int& count);

// The row of an id, or null when the table has none.
const DXClassIdRow* DXFindClassIdRow(int id);
// All rows, in table order.
const DXClassIdRow* DXClassIdRows(int& count);

// A new object of the class of id, owned by the caller; null for ids no
// class is made for. It only constructs: parent, placement and Init or Read
// are the caller's. An id of the table whose class is not built yet gives an
// object that keeps its record whole (CRawRecordObject).
CDrawObject* DXCreateDrawObject(int id);
CDrawObject* DXCreateGeometryObject(int id);
CDrawObject* DXCreateMathFormula(int id);
CDrawObject* DXCreateFlowCharObject(int id);
CDrawObject* DXCreateArrowexObject(int id);
CDrawObject* DXCreateChemistryObject(int id);
CDrawObject* DXCreatePhysicsObject(int id);
CDrawObject* DXCreateArtObject(int id);
CDrawObject* DXCreateActiveObject(int id);

// Reads one object that a container stored as its class id followed by the
// record, the record ending at recordEnd (the end of the container's block;
// -1 = the end of the device). The object gets parent before it reads. An id
// that no class answers gives an object that keeps the record bytes, so a
// document never loses an object nor shifts the indexes of those after it.
// Answers null only when nothing could be read.
CDrawObject* DXReadDrawObjectRecord(QIODevice* device, int id, qint64 recordEnd, CDrawObject* parent);

// A copy of source made by the factory and Assign; objects of unknown ids are
// copied with their kept record. Null for a null source.
CDrawObject* DXCloneDrawObject(CDrawObject* source);

#endif // DRAWOBJECTFACTORY_H
