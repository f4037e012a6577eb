#ifndef OBJECTPACKAGE_H
#define OBJECTPACKAGE_H

// Object packages: many small read-only files bundled into one resource
// ("Physics.dat", "chemistry.dat"), found by entry name. Little-endian:
// "NLOPKG", u32 version 0x01000000, u32 entry count, u32 package length,
// then 50-byte entries (42-byte GB2312 name padded with NULs, u32 data
// offset, u32 size) and the data.

#include <QtCore/QByteArray>
#include <QtCore/QString>

class QFile;

// The resource path of a package.
QString DXPackagePath(const char* package);

// Opens the package at path and places the file at the data of the first
// entry whose name begins with wanted; answers its size (the file stays
// open). 0 when the package cannot be used (with the package message), when
// no entry matches, or when the entry's data do not lie whole inside the
// package (without a message); the caller never reads after a 0.
long LocatePictureInPackageFile(QFile& file, QString path, QString wanted);

// The bytes of an entry of a package (empty when LocatePictureInPackageFile
// finds none or they cannot be read whole).
QByteArray DXReadPackageEntry(const char* package, const QString& entry);

#endif // OBJECTPACKAGE_H
