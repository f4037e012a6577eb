/*
 * Declares one test object whose private slots Qt Test finds through the meta-object and runs in
 * the order they stand here. Each slot needs its definition in exactly one source file of the
 * executable, because the generated meta-object code refers to all of them and the link fails when
 * one is left out.
 */
#ifndef TST_RECORDS_H
#define TST_RECORDS_H

#include <QtCore/QObject>

// Block framing, strings, property records and descriptors: one executable,
// its slots spread over one source file per record family.
class tst_Records : public QObject
{
    Q_OBJECT

private slots:
    // A slot ending in _data is not a test itself: Qt Test calls it first to fill the rows for the
    // slot of the same name without the suffix, so the two must be renamed together.
    void strings_data();
    void strings();
    void stringReadEdges_data();
    void stringReadEdges();
    void blockWriting_data();
    void blockWriting();
    void blockReading_data();
    void blockReading();
    void blockReadingLeavesDevice();
    void gbkConversions_data();
    void gbkConversions();
    // Without a _data partner a slot runs once.
    void rawValues();

    // property records
    void lineRecord_data();
    void lineRecord();
    void fillRecord_data();
    void fillRecord();
    void arrowRecords();
    void recordsSkipNewerBlocks_data();
    void recordsSkipNewerBlocks();
    void linePen_data();
    void linePen();
    void fillBrush_data();
    void fillBrush();
    void directionAngle_data();
    void directionAngle();
    void arrowShortening_data();
    void arrowShortening();
    void arrowLineDrawing();
    void singleArrowDrawing();

    // font and paragraph descriptors
    void fontRecord_data();
    void fontRecord();
    void fontRecordReading();
    void logFontNames_data();
    void logFontNames();
    void logFontStyleBytes_data();
    void logFontStyleBytes();
    void weightFromInteger_data();
    void weightFromInteger();
    void dnOffTwips_data();
    void dnOffTwips();
    void paraRecord_data();
    void paraRecord();
    void paraEquality();

    // items, contents, number texts, hyperlinks
    void numberStrings_data();
    void numberStrings();
    void itemText_data();
    void itemText();
    void itemAnalysis();
    void itemRecord_data();
    void itemRecord();
    void contentRecord_data();
    void contentRecord();
    void itemEquality();
    void hyperLinkCopies();
    void numberWordsFromResources();
    void readTraceIsOffByDefault();
};

#endif // TST_RECORDS_H
