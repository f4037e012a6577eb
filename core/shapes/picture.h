#ifndef PICTURE_H
#define PICTURE_H

// A raster picture in a document. The object keeps the picture file's bytes
// exactly as read, with the file's suffix, so that the document stores the
// file itself; the decoded image is only for drawing.

#include "shapes/basicrect.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>
#include <QtCore/QVector>
#include <QtGui/QImage>

#include <memory>

struct DXClassIdRow;

enum : quint16 {
    DX_TAG_PICTURE_DATA = 2151,   // suffix, byte count, bytes
    DX_TAG_PICTURE_MIRROR = 2152, // mirror flags
};

class CDrawObject_Geometry_Picture : public CDrawObject_Basic_RectShapeObject
{
public:
    CDrawObject_Geometry_Picture(unsigned short nPoints, long width, long height);
    ~CDrawObject_Geometry_Picture() override;

    int GetClass() override { return 994; }
    // The text-wrap, above-text and below-text commands apply to pictures.
    bool IsAroundByDefault() override { return true; }
    void Assign(CDrawObject *pSrc) override;
    // Asks the user for a picture file; false (the caller drops the object)
    // when none was chosen or it could not be read.
    bool Init(int nSize) override;
    bool OnLoadDeriveProperty(QIODevice *pDevice, quint16 nTag, quint32 nLength) override;
    void OnSaveDeriveProperty(QIODevice *pDevice) override;
    void DrawNormal(QPainter &painter, QPoint *pPoints) override;

    // Hands out the stored bytes (the picture keeps them), the suffix and
    // the frame size.
    virtual bool ConvToImage(char *&pData, unsigned int &nLen, bool &bFlag, QString &strSuffix, long &nWidth,
                             long &nHeight);
    // The bytes a package picture takes from its package whenever it is
    // read; empty for a picture that belongs to no package.
    virtual QByteArray ReadPackageEntry() { return QByteArray(); }

    // Takes the bytes of a picture file and decodes them; the frame gets
    // the picture's natural size at 96 dpi. False when they cannot be
    // decoded (the size is then 0 by 0). A ".wmf" picture is kept, not
    // decoded.
    bool LoadFromBuffer(const char *pData, unsigned int nLen);
    // Reads a picture file; false when it cannot be opened or decoded.
    bool LoadFromFile(QString strPath);
    // 0 mirror left to right, 1 top to bottom, 2 turn 90 degrees clockwise,
    // 3 turn 270 degrees, 4 half turn. Re-encodes the stored bytes in the
    // picture's own format; false (nothing changed) when the format cannot
    // be written, nothing is decoded, the turned frame would leave the int
    // range, or the picture is a package's.
    bool RotateFlip(int nType);
    // Writes the stored bytes unchanged; false when nothing is stored or
    // the file cannot be written whole.
    bool SaveImageToFile(QString strPath);

    const char *GetData() const { return m_pData.get(); }
    quint32 GetDataLen() const { return m_nDataLen; }
    const QImage *GetImage() const { return m_pImage.get(); }
    // The suffix of a file name as the picture keeps it: "." and what
    // follows the last "." (the whole name when it has none).
    static QString SuffixOf(const QString &strPath);

    std::unique_ptr<QImage> m_pImage;
    quint32 m_nDataLen = 0;
    std::unique_ptr<char[]> m_pData;
    QString m_strSuffix;
    quint8 m_bMirrorH = 0;
    quint8 m_bMirrorV = 0;

private:
    void SetData(const char *pData, quint32 nLen);
    bool IsWmf() const;
    // The defining points and the frame (x, y, width, height) after a
    // quarter turn; false when they do not fit the int range.
    bool TurnedFrame(QVector<QPoint> &points, qint32 *frame) const;
};

CDrawObject *DXMakePicture(const DXClassIdRow &row);

// The image with the bits of each row past its pixels cleared, where it has
// a bit a pixel (else as it is). Qt leaves those bits as the image's memory
// held them (a mirror, a decoder), and its encoders write rows in whole
// bytes: cleared, an encoded picture holds no stray memory, and the same
// pixels encode to the same bytes.
QImage DXWithClearRowEnds(QImage image);

// Whether a path names a picture file by its ending, in any case.
bool DXIsPictureFileName(const QString &path);

#endif // PICTURE_H
