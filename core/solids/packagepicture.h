#ifndef PACKAGEPICTURE_H
#define PACKAGEPICTURE_H

// Pictures whose image comes from an entry of an object package: fetched
// when the object is made (sized to the picture's natural size times the
// class's default scale) and again whenever a document holding one is read,
// whatever bytes the document carries.

#include "shapes/picture.h"

class CDrawObject_Geometry_Package_Picture : public CDrawObject_Geometry_Picture
{
public:
    using CDrawObject_Geometry_Picture::CDrawObject_Geometry_Picture;

    // Takes the entry's picture; false (no object) when the package or the
    // entry is missing or the bytes cannot be decoded.
    bool Init(int nSize) override;
    virtual const char* GetPackageName() = 0;
    virtual QString GetEntryName() = 0;
    virtual double GetDefaultScale() { return 1.0; }

    // The entry's bytes, empty when the package lacks it.
    QByteArray ReadPackageEntry() override;
};

class CDrawObject_Geometry_Physics_Package_Picture : public CDrawObject_Geometry_Package_Picture
{
public:
    using CDrawObject_Geometry_Package_Picture::CDrawObject_Geometry_Package_Picture;
    bool IsCanBeRotated() override { return false; }
    const char* GetPackageName() override { return "Physics.dat"; }
};

// The physics apparatus pictures (3700-3789): one class for every row of
// the class-id table that builds one. The row gives the class id the object
// answers (3741 answers 3740, whose class it builds) and, in its first
// value, the default scale in percent; the entry is the text of the id
// followed by ".tif".
class CDrawObject_Geometry_Physics_Apparatus_Picture : public CDrawObject_Geometry_Physics_Package_Picture
{
public:
    explicit CDrawObject_Geometry_Physics_Apparatus_Picture(const DXClassIdRow& row);

    int GetClass() override { return m_nClassId; }
    QString GetEntryName() override;
    double GetDefaultScale() override { return m_dScale; }

private:
    int m_nClassId;
    double m_dScale;
};

CDrawObject* DXMakePhysicsPackagePicture(const DXClassIdRow& row);

#endif // PACKAGEPICTURE_H
