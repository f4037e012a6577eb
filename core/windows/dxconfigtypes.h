#ifndef DXCONFIGTYPES_H
#define DXCONFIGTYPES_H

#include <QtCore/QString>
#include <QtCore/QList>
#include <QtCore/QMap>
#include <QtCore/QVector>
#include <QtCore/QtGlobal>
#include <QtGui/QPixmap>

// Records of the configuration lists. Both libraries carry a configuration
// object with these lists; the records are plain values and own nothing.

// One entry of the font-size box: the size's name as shown and its points.
struct FontSizeItem
{
    QString dis;
    double size = 0.0;
};

// One zoom step: a percentage or the code of a fitted zoom, and its label.
struct ZoomItem
{
    QString id;
    QString zoomPerc;
};

// One paragraph style of the style box: its number and its label.
struct TextStyleItem
{
    QString id;
    QString style;
};

// One font style of the font pages: its number and its label.
struct FontStyleItem
{
    qint32 id = 0;
    QString text;
};

// The stroke codes of one character. Only the first StoredCodes entries are
// kept in the stroke file; the rest carry no data.
struct StrokeOrderRecord
{
    enum { CodeCount = 512, StoredCodes = 30, MaxCode = 29 };

    QString character;
    qint32 codes[CodeCount] = {};
};

// The members of a configuration object, the same in both libraries.
#define DXCONFIG_DECLARE_MEMBERS \
    static bool s_hasTextResource; \
    static QMap<QString, QString> s_textResource; \
    static QVector<FontSizeItem> s_FontSize; \
    static QVector<ZoomItem> s_Zoom; \
    static QVector<TextStyleItem> s_textStyle; \
    static QVector<FontStyleItem> s_FontStyle; \
    static QList<QString> s_LsChinCh; \
    static QList<StrokeOrderRecord> s_ChinChOrder; \
    static QMap<int, QString> s_uiFillBitmap; \
    static QMap<QString, int> s_uiRecentFiles; \
    static int s_recentFileSerial; \
 \
    /* Texts and configuration. A key without a text yields the key itself. */ \
    static bool iniTexttResource(const QString& fileName); \
    static QString getTextResource(const QString& key); \
    static bool initConfig(); \
    static void initRelatedData(); \
    static QString loadStyleSheet(const QString& name); \
    static QString GetFillBitmapPath(int id); \
    static QPixmap CreateFillBitmap(int id); \
    static QPixmap CreateFillBitmap(const QString& path); \
 \
    /* Recent files, ordered by path; ids count up from 100001 per process. */ \
    static bool addRecentFiles(const QString& path); \
    static void updateRecentFiles(const QString& path); \
    static QString getRecentFileLeavingNext(); \
    static bool updateRecentFileData(const QString& unused = QString()); \
    static int getRecentFileID(const QString& path); \
    static int getRecentFilePos(const QString& path); \
    static QString getRecentFilePath(int id); \
    static QString getRecentFilePathByPos(int position); \
    static bool isExistsRecentFile(const QString& path); \
    static bool removeRecentFiles(const QString& path); \
    static bool removeRecentFiles(int position); \
    static bool removeRecentFilesByID(int id); \
    static bool clearRecentFiles(); \
 \
    /* Hanzi ordinals of the GB2312 hanzi area and stroke records. */ \
    static QString DXShuziTohanzi(int ordinal); \
    static int DXHanziToShuzi(const QString& text); \
    static bool initLsChinCh(); \
    static bool insertChinCh(const QString& text); \
    static bool loadLsChinChOrder(const QString& character); \
    static StrokeOrderRecord getLsChinChOrder(const QString& character); \
    static qint32* getLsChOrder(const QString& character); \
    static bool delChinChOrder(const QString& character); \
    static bool modiLsChinChOrder(const QString& character);

#endif // DXCONFIGTYPES_H
