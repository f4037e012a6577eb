#ifndef DXCONFIGTYPES_H
#define DXCONFIGTYPES_H

#include <QtCore/QString>
#include <QtCore/QList>
#include <QtCore/QPointer>
#include <QtCore/QMap>
#include <QtCore/QVector>
#include <QtCore/QtGlobal>
#include <QtGui/QPixmap>

#include "../foundation/fontlistitems.h"

class QComboBox;
class QMainWindow;
class QMenu;
class QObject;
class QToolButton;
// Each library declares its own classes of these names.
class CDXAction;
class CDXMainWindow;
class CToolBar;

// Records of the configuration lists. Both libraries carry a configuration
// object with these lists; the records are plain values and own nothing.
// The font lists' records stand in foundation/fontlistitems.h, as the pages
// below the windows read them too.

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
    static void readTextResourceAhead(const QString& fileName); \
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

// The registries of a configuration object, the same in both libraries:
// through them the parts of a library find each other's actions, tool bars,
// boxes, buttons and menus. They hold plain pointers, own nothing and drop
// what is destroyed.
#define DXREGISTRY_DECLARE_MEMBERS \
    static QMap<int, CDXAction*> s_actionMap; \
    static QMap<int, QObject*> s_uiObjectMap; \
    static QMap<int, QComboBox*> s_comboMap; \
    static QMap<int, QToolButton*> s_toolButtonMap; \
    static QMap<int, CToolBar*> s_uiToolBarMap; \
    static QMap<QString, QMenu*> s_menuMap; \
    static QPointer<QObject> s_mainWindow; \
 \
    static bool insertAction(CDXAction* action); \
    static bool removeAction(int id); \
    static bool removeAction(CDXAction* action); \
    static bool clearActionMap(); \
    static CDXAction* getAction(int id); \
    static QMap<int, CDXAction*> getActionMap(); \
    static CDXAction* getAction(const QString& text); \
    static bool setActionEnAbled(int id, bool enabled); \
    static bool setActionChecked(int id, bool checked); \
    /* Removes every entry that holds the action; run by its destructor. */ \
    static void forgetAction(CDXAction* action); \
 \
    static bool insertUIObject(int id, QObject* object); \
    static bool removeUIObject(int id); \
    static bool clearUIObjectMap(); \
    static QObject* getUIObject(int id); \
    static int getIDByUIObject(QObject* object); \
 \
    static bool insertToolBar(CToolBar* bar); \
    static bool removeToolbar(int id); \
    static CToolBar* getToolBar(int id); \
    /* Removes every entry that holds the bar; run by its destructor. */ \
    static void forgetToolBar(CToolBar* bar); \
 \
    static bool insertCombo(int id, QComboBox* combo); \
    static bool removeCombo(int id); \
    static bool clearComboMap(); \
    static QComboBox* getCombo(int id); \
 \
    static bool insertToolButton(int id, QToolButton* button); \
    static bool removeToolButton(int id); \
    static bool clearToolButtonMap(); \
    static QToolButton* getToolButton(int id); \
 \
    static bool insertMenu(const QString& key, QMenu* menu); \
    static bool RemoveMenu(const QString& key); \
    static bool clearMenuMap(); \
    static QMenu* getMenu(const QString& key); \
 \
    /* The one main window. A null window leaves the stored one; a destroyed */ \
    /* one reads as null. Only stored and handed back, never used here. */ \
    static void setMainWindow(QMainWindow* window); \
    static QMainWindow* getMainWindowWidget(); \
    template <class Window = CDXMainWindow> \
    static Window* getMainWindow() { return qobject_cast<Window*>(getMainWindowWidget()); }

#endif // DXCONFIGTYPES_H
