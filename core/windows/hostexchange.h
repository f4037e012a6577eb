#ifndef HOSTEXCHANGE_H
#define HOSTEXCHANGE_H

// The text a host exchanges a document in: standard base64 with every "+"
// written "%2B", the document in the Windows-compatible flavour. The editor
// form and the main window both read and write it.

#include <QtCore/QByteArray>
#include <QtCore/QString>

class CDXDraTypesetArea;

QString DXEncodeExchange(const QByteArray& bytes);
QByteArray DXDecodeExchange(QString text);

// Reads the exchanged text into root; false when it holds no document.
bool DXLoadExchange(CDXDraTypesetArea* root, const QString& text);
// The document and the picture of its content as exchanged texts; false,
// with both empty, when either could not be written.
bool DXSaveExchange(CDXDraTypesetArea* root, QString& document, QString& picture);

#endif // HOSTEXCHANGE_H
