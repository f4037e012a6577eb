/*
 * Moves a document between a root and its exchanged text through in-memory buffers, with the root
 * doing the reading and writing.
 */
#include "windows/hostexchange.h"

#include "document/dratypesetarea.h"
#include "foundation/filetag.h"

#include <QtCore/QBuffer>

QString DXEncodeExchange(const QByteArray& bytes)
{
    QString text = QString::fromLatin1(bytes.toBase64());
    text.replace(QLatin1Char('+'), QStringLiteral("%2B"));
    return text;
}

QByteArray DXDecodeExchange(QString text)
{
    // This must come before decoding: fromBase64 skips the percent sign as foreign but would take
    // "2" and "B" as data, shifting all that follows.
    text.replace(QStringLiteral("%2B"), QStringLiteral("+"));
    return QByteArray::fromBase64(text.toLatin1());
}

bool DXLoadExchange(CDXDraTypesetArea* root, const QString& text)
{
    if (!root)
        return false;
    const CDXFlavourScope flavour(true);
    QByteArray bytes = DXDecodeExchange(text);
    QBuffer buffer(&bytes);
    return root->LoadFile(&buffer);
}

bool DXSaveExchange(CDXDraTypesetArea* root, QString& document, QString& picture)
{
    document.clear();
    picture.clear();
    if (!root)
        return false;
    const CDXFlavourScope flavour(true);
    QByteArray documentBytes;
    QBuffer documentBuffer(&documentBytes);
    QByteArray pictureBytes;
    QBuffer pictureBuffer(&pictureBytes);
    // The picture is not attempted when the document fails, and neither text is set until both
    // writes succeed.
    if (!root->SaveFile(&documentBuffer) || !root->SaveAsImageFile(&pictureBuffer))
        return false;
    document = DXEncodeExchange(documentBytes);
    picture = DXEncodeExchange(pictureBytes);
    return true;
}
