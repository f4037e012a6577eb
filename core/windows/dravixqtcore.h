#ifndef DRAVIXQTCORE_H
#define DRAVIXQTCORE_H

// What a host sees of the editor core: the embeddable editor form, the
// editor's fonts, the host's document exchange, the command strings of its
// tool bars and toolbox, and the editor's command states as signals.

#include "foundation/dravixglobal.h"

#include <QtCore/QMap>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QVector>

class QAction;
class QWidget;

class DRAVIXCORE_EXPORT DravixQtCore : public QObject
{
    Q_OBJECT
public:
    DravixQtCore();

    // Starts reading the core's texts on a thread of their own; a program
    // calls it first thing in main, and the first form takes what was read.
    static void ReadTextsAhead();
    // The one editor form of the process, made on the first call.
    QWidget* GetDravixFrom();
    // Registers the editor's fonts, and gives each family the documents and
    // the symbol table name a free face where the family is not installed.
    void LoadNeedFonts();
    // Loads a document string into the form; an empty string keeps the
    // current document. False when the data could not be read (the form
    // then shows a new, empty document).
    bool OpenDravixForm(const QString& data);
    // Base64 document and PNG preview, "+" written "%2B"; false when either
    // could not be written (both strings are then empty).
    bool SaveDravixForm(QString& data, QString& pic, int& picFirstLineY, int& picFirstLineBaseYPos,
                        int& picFirstLineHeight);
    void DrawContent(const QString& command);
    void FuncByTBManager(const QString& command);
    void SetContextMenuAction(QMap<QString, QAction*>& actions);

    // The full main window opened over a host widget (the web-start shell's
    // and the editor program's): one at a time, made by the first
    // OpenDravix and reused by later ones, each loading data when it is not
    // empty, and gone after CloseDravix. SaveDravix is false without one,
    // leaving its arguments as they were, without a document and when the
    // document could not be written.
    void OpenDravix(const QString& data, QWidget* parent);
    bool SaveDravix(QString& data, QString& pic, int& picFirstLineY, int& picFirstLineBaseYPos,
                    int& picFirstLineHeight);
    void CloseDravix();

    int TestSum(int a, int b);

signals:
    void testSIG(QString data);
    void updateMenuStateByTypeset(bool data, ushort ID, int type);
    void updateDeriveBarByTypeset(ushort* arrIDs, int arrIDCount, QVector<ushort> driveArrIDs);
    void updateCommonByTypeset();
    void updateMenuStrStateByTypeset(QString data, ushort ID, int type);

public slots:
    void OpenedDocFinish(QWidget* pDoc);
    void testSLOT(const QString& data);
    void MenuStateUpdateByTypeset(bool data, ushort ID, int type);
    void DeriveBarUpdateByTypeset(ushort* arrIDs, int arrIDCount, QVector<ushort> driveArrIDs);
    void MenuStateStrUpdateByTypeset(const QString& data, ushort ID, int type);
    void CommonUpdateByTypeset();
    void DeriveBarForceUpdateSlot();
};

#endif // DRAVIXQTCORE_H
