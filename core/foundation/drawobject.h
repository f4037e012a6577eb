#ifndef DRAWOBJECT_H
#define DRAWOBJECT_H

#include <QByteArray>
#include <QCursor>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QVector>

class QIODevice;
class QPainter;
class QRectF;
class QTransform;
class CDXTypesetArea;
class CDXDraTypesetArea;
class CDXDocumentRoot;
class CFontDescr;
class CGeometryObject;
class CObjectPropertySheet;
class Engine_Active_Item;

// Base of everything that can stand in a document: drawing objects of every
// family and every typeset area. Lengths and positions are in 0.01 mm.
// Objects never have a Qt parent; their owner is the object list of a
// typeset area or a group, and they know their container by m_pParent.
class CDrawObject : public QObject
{
public:
    CDrawObject(long width, long height);
    ~CDrawObject() override;

    // --- virtual operations of every object -------------------------------
    virtual int GetClass() = 0;
    virtual unsigned char GetTextRelation();
    virtual void SetTextRelation(unsigned char relation);
    virtual bool IsEmbedObject();
    virtual bool IsFloatObject();
    virtual bool IsBackObject();
    virtual bool IsFloatOrBackObject();
    virtual bool IsAroundObject();
    virtual bool IsAroundByDefault();
    virtual bool IsDrawnFirst();
    virtual bool HasPropertyDialog();
    virtual int GetJoinContain(QPoint* points, int count, short* ids, QPoint* hit);
    virtual int GetJoinActor(QPoint* points, int count, short* ids, QPoint* hit);
    virtual void Offset(int dx, int dy);
    virtual void Assign(CDrawObject* source);
    // A new, empty object of this object's own class, owned by the caller,
    // that a copy assigns this object to (undo copies, backups, arrays).
    // The factory's object for GetClass(); a class that answers an id the
    // factory makes another class for makes itself.
    virtual CDrawObject* NewOfSameKind();
    virtual void ResetContent();
    virtual bool FindCompare(CDrawObject* other);
    virtual long FindTypeset(CDXTypesetArea* area, long start);
    virtual bool Init(int fontSize);
    virtual void OnAfterPlaced();
    virtual void Init2();
    virtual void Init3();
    virtual void ReInit();
    virtual void Destory();
    virtual bool IsContainTypesetArea();
    virtual void ResetSubAreaPos();
    virtual void ResetSubAreaPos(long dx, long dy);
    virtual QRect GetRect();
    virtual QRect GetViewValidRect();
    virtual QRect GetRegionRect();
    virtual bool PtInRegion(QPoint devicePoint);
    virtual CDXTypesetArea* GetInitActiveArea();
    virtual long GetBaseLine(int& kind);
    virtual void CreatePropertyChildDialog(QVector<CObjectPropertySheet*>& pages, QStringList& titles);
    virtual long GetDefaultFontSize();
    virtual bool RecalcSize();
    // Reads the record; answers true when it was read whole. Callers that
    // only need the object may ignore the answer.
    virtual bool Read(QIODevice* device);
    virtual bool Write(QIODevice* device);
    virtual bool OnReloadDeriveProperty();
    virtual bool OnLoadDeriveProperty(QIODevice* device, quint16 tag, quint32 length);
    virtual void OnSaveDeriveProperty(QIODevice* device);
    virtual bool OnLoadPhysicsWorld(QIODevice* device, quint16 tag, quint32 length);
    virtual void OnSavePhysicsWorld(QIODevice* device);
    virtual bool OnLoadPhysicsItem(QIODevice* device, quint16 tag, quint32 length);
    virtual void OnSavePhysicsItem(QIODevice* device);
    virtual void Draw(QPainter& painter);
    virtual void DrawSaveAsPicture(QPainter& painter);
    virtual void DrawNormal(QPainter& painter, QPoint* points);
    virtual CDXTypesetArea* GetDblClickTypesetArea();
    virtual CDrawObject* GetMouseOverDrawObject(QPoint point, CDrawObject* current);
    virtual CDXTypesetArea* GetActiveTypesetArea(quint32 flags, CDXTypesetArea* current);
    virtual bool OnDeleteObject();
    virtual void CheckCurTypesetAreaWhenDelete();
    virtual void ChangeFont(CFontDescr* font);
    virtual void ChangeAllContentFont(CFontDescr* font);
    virtual void ChangeFont(int kind, QString& family, double pointSize, quint32 colour,
                            bool bold, bool italic, bool underline, bool strikeOut);
    virtual void AlterFontDsr(QVector<quint16>& fontMap);
    virtual void AlterParaDsr(QVector<quint16>& paraMap, QVector<quint16>& itemMap);
    virtual void OnInitPropertyDialogData(int page, CObjectPropertySheet* sheet);
    virtual bool OnSavePropertyDialogData(int page, CObjectPropertySheet* sheet);
    // What the object's pages change that its record does not keep (a
    // meter's value, a circle's complementary line and fill where the file
    // form has no place for them), as bytes to compare: the property
    // command tells by them and the record whether OK changed anything.
    // Empty by default.
    virtual QByteArray UnkeptPageState();
    virtual void GetCursor(QCursor& cursor, QPoint point);
    virtual int GetDragTagPoint(QPoint* points);
    virtual int IsPtInDragTag(QPoint point);
    virtual bool IsFrameDragTags();
    virtual bool IsCanBeMoved();
    virtual bool IsCanBeRotated();
    virtual bool IsInRotateCursorArea(QPoint point);
    virtual QRect GetChangeRect();
    virtual bool HasDeriveChild();
    virtual bool IsDeriveChild();
    virtual CGeometryObject* GetComboParent();
    virtual bool IsFocusCombo();
    virtual bool IsFocusParent();
    virtual bool IsFormulaObject();
    virtual int GetAnimationInterval();
    virtual bool OnAnimationStep();
    virtual void GetExtendStatusInfo(QString& info);
    virtual CDXTypesetArea* GetParentTypesetArea();
    virtual CDXDraTypesetArea* GetDraTypesetArea();
    // The document root as the layers below the document see it (see
    // layout/documentroot.h); null outside a document.
    virtual CDXDocumentRoot* GetDocumentRoot();
    virtual void AddRedoObject();
    // Objects held inside this one rather than in an area's lists (the
    // arrows of a transfer equation), which records find through it: the
    // index of a part (-1: none of this object's), the part at an index,
    // and a part moved back to the index it had.
    virtual long GetPartIndex(CDrawObject* pPart);
    virtual CDrawObject* GetPartAt(long nIndex);
    virtual void MovePart(long nFrom, long nTo);
    virtual void CreatePhysicsWorld();
    virtual void CreatePhysicsWorldItem();
    virtual void CreateB2Body();
    virtual void CDrawObjectAdjustActive();
    virtual void adjustshape();
    virtual void ActiveAdjustCDrawObject();
    virtual double GetPtCenterForParentArea(QPoint& centre);
    virtual bool IsUponLine(QPoint point, double tolerance);

    // --- what a typeset area answers to the objects it holds --------------
    // The text layer's areas override these (declare them `override`, so a
    // signature that drifts fails to compile); an object holds no text.
    virtual CDXTypesetArea* AsTypesetArea();
    virtual bool IsTypesetAreaObject();
    virtual QRect GetLineRect(long line);
    // The top of GetLineRect(line), which the areas that may have to work
    // out its sides for it give alone.
    virtual int GetLineTop(long line);
    virtual long GetLineAscent(long line);
    virtual long GetLineValidWidth(long line);
    virtual bool HasFixedWidth();
    virtual CDrawObject* GetAreaOwner();
    virtual long GetEmbedObjectPos(CDrawObject* object);
    virtual long GetTextLength();
    virtual quint16 GetCharFontID(long pos);
    virtual bool DeleteDrawObject(CDrawObject* object);
    // Places object so that its rectangle starts at topLeft (document
    // units); false when the area leaves it to the object.
    virtual bool SetDrawObjectPos(CDrawObject* object, QPoint topLeft);
    // The list of this area that files objects of the given text relation
    // (null when the area has no such list).
    virtual QVector<CDrawObject*>* GetObjectList(unsigned char relation);
    // The object's anchor line moved from old with the lines about it (it
    // keeps its place on the line): what stands on its line goes with it.
    // Here that is ResetSubAreaPos.
    virtual void AnchorLineMoved(qint32 old);

    // --- plain operations --------------------------------------------------
    // The nearest ancestor that is a typeset area, as a drawing object.
    CDrawObject* GetParentAreaObject();
    QVector<CDrawObject*>* GetDrawObjectArray();
    long GetBaseHeight(int fontId);
    int GetChangeFontDsr(int fontId, int kind, QString& family, double pointSize,
                         quint32 colour, bool bold, bool italic, bool underline);
    bool CheckPageLimit();

    // Simulation item record (block 9861) kept as its bytes while no
    // simulation world holds the object, so a document's simulated objects
    // survive a load and save unchanged; a world reads it when it binds the
    // object.
    bool HasPhysicsItemRecord() const { return m_bHasPhysicsItemRecord; }
    const QByteArray& PhysicsItemRecord() const { return m_baPhysicsItemRecord; }
    void SetPhysicsItemRecord(const QByteArray& record)
    {
        m_baPhysicsItemRecord = record;
        m_bHasPhysicsItemRecord = true;
    }
    void ClearPhysicsItemRecord()
    {
        m_baPhysicsItemRecord.clear();
        m_bHasPhysicsItemRecord = false;
    }

    // End of the container block that holds the record being read (-1 when
    // unknown): counts read from data are checked against it and nothing
    // past it is read. Set by DXReadDrawObjectRecord around Read.
    void SetRecordEnd(qint64 end) { m_nRecordEnd = end; }
    qint64 GetRecordEnd() const { return m_nRecordEnd; }

    // --- fields, in declaration order --------------------------------------
    CDrawObject* m_pParent = nullptr;
    qint32 m_nAnchorLine = 0;
    qint32 m_nX = 0;
    qint32 m_nY = 0;
    qint32 m_nWidth = 0;
    qint32 m_nHeight = 0;
    quint16 m_wExtra1 = 0;
    quint16 m_wExtra2 = 0;
    quint16 m_wExtra3 = 0;
    quint16 m_wExtra4 = 0;
    qint16 m_nBaseLineOffset = 0;
    quint8 m_byExtra1 = 0;
    quint8 m_byExtra2 = 0;
    Engine_Active_Item* m_pPhysicsItem = nullptr;
    // Where the text area that embeds the object last met it (its character
    // index there, -1: not yet): a guess CDXTypesetArea::GetEmbedObjectPos
    // tries first and confirms, never stored or copied.
    qint32 m_nEmbedPosHint = -1;
    // A floating object's place in the text of its area, so that the object
    // goes with its text when the lines are laid again. Never stored or
    // copied: a reader takes the first character of the anchor line.
    struct AnchorText
    {
        // A character of its line, moved with the text as it is edited
        // (-1: not yet).
        qint32 nChar = -1;
        // The line nChar was taken for. The layout's line moves keep it in
        // step with m_nAnchorLine; a move of the object by hand leaves them
        // apart, and nChar is then taken again.
        qint32 nLine = -1;
        // How far into text taken out nChar stood (0: it was not): text of
        // at least that length put back where it went out (its undo)
        // brings nChar back to its place in it.
        qint32 nCut = 0;
        // The first character of its line as a layout that follows no edit
        // began (-1: the layout follows an edit).
        qint32 nLineStart = -1;
        // An edit moved nChar, and no run has laid its line since.
        bool bEdited = false;
    };
    AnchorText m_anchorText;

protected:
    QByteArray m_baPhysicsItemRecord;
    bool m_bHasPhysicsItemRecord = false;
    qint64 m_nRecordEnd = -1;

private:
    Q_DISABLE_COPY(CDrawObject)
};

// Keeps geometry read from data inside a range where arithmetic is safe.
void DXClampGeometry(CDrawObject* pObject);

// Whether the painter only keeps the bounds of the ink drawn on it (the
// measure of GetViewValidRect); clip: the box on the device that it cuts the
// box of each shape drawn to (all the plane where it has no clip).
bool DXKeepsInkBounds(const QPainter& painter, QRectF& clip);
// A path stroked in that measure that holds more elements than this counts
// by its box widened by the farthest its pen reaches, not by its stroke.
constexpr int kDXInkBoundsLongPath = 256;
// While the painter only keeps the bounds of the ink: whether a shape whose
// ink on the device lies within box surely leaves the whole pixels the
// bounds touch as they are, whatever is drawn after it (its box taken as
// the measure takes it: cut by the clip's box, in the frame, within the
// bounds so far or beyond them only in the pixels they touch). The bounds
// are the least and greatest sides of the boxes taken, in any order.
// local, if not null: a box in the painter's coordinates that holds the ink
// too once mapped and widened by margin pixels. A measure kept in the
// unturned frame of a turned object takes it mapped into that frame where
// the clip leaves box whole: for a shape turned as the painter turns it,
// far nearer about the ink than box turned back.
bool DXInkBoundsAddsNothing(const QPainter& painter, const QRectF& box, const QRectF& local = QRectF(), double margin = 0);

#endif // DRAWOBJECT_H
