#ifndef ITEMDESCR_H
#define ITEMDESCR_H

// Bullet and numbering items, contents levels, and the number texts of the
// seventeen numbering styles.

#include <QtCore/QObject>
#include <QtCore/QString>

class QIODevice;

class CItemDescr : public QObject
{
public:
    enum { Bullet = 0, Number = 1, FreeEntry = 255 };

    CItemDescr();
    CItemDescr(const CItemDescr &other);
    CItemDescr &operator=(const CItemDescr &other);
    bool operator==(const CItemDescr &other) const;
    bool operator!=(const CItemDescr &other) const { return !(*this == other); }

    void Write(QIODevice *pDevice) const;
    // False, leaving the item as it was, when the fields are cut short.
    bool Read(QIODevice *pDevice, qint64 nEnd = -1);

    // Style number of a numbering pattern "prefix%style%suffix" ("%%" is a
    // literal "%"); 0 for a bullet, whose prefix and suffix stay untouched.
    int _AnalyseSymbol(const QString &symbol, QString &prefix, QString &suffix) const;
    int AnalyseSymbol(QString &prefix, QString &suffix) const;
    // -1 when a and b differ; otherwise the first "#"-separated level.
    int AnalyseMultiSymbol(int a, int b, QString &prefix, QString &suffix, QString &rest) const;

    // The item's text for number n.
    QString GetNumberString(int n) const;
    // The bare number of a numbering item in a style (empty for a bullet).
    QString GetNumberString(int nStyle, int n) const;
    QString GetNumberString(int n, int nLevel, int *pOut) const;
    QString GetStyleSample() const;

    quint8 m_nKind = Bullet;
    QString m_strSymbol;
    quint16 m_nStartNumber = 1;
    quint8 m_nAlign = 0;        // 0 to 7, see the bullets-and-numbering dialog
    quint16 m_nLength = 0;      // fixed length of alignments 3 to 7, 0.01 mm
    quint16 m_nTextIndent = 0;  // 0.01 mm
    quint16 m_nFontID = 0;      // font of the bullet or number
    quint16 m_nParaFormat = 0;  // paragraph-format id the item's paragraphs use
    quint8 m_nHangIndent = 1;   // lines after the first indented like the text
    quint16 m_nListSerial = 0;  // tells apart separate lists of one format

protected:
    bool ReadItemFields(QIODevice *pDevice, qint64 nEnd);
};

class CContentDescr : public CItemDescr
{
public:
    CContentDescr() = default;
    CContentDescr(const CContentDescr &other);
    CContentDescr &operator=(const CContentDescr &other);
    // Compared as items.

    void Write(QIODevice *pDevice) const;
    bool Read(QIODevice *pDevice, qint64 nEnd = -1);

    QString m_strLeader;        // repeated between entry and page number
    QString m_strPagePrefix;
    QString m_strPageSuffix;
    quint8 m_nShowPageNumber = 1;
    quint8 m_nPageNumberRight = 0;
    qint16 m_nPageNumberWidth = 0; // 0.01 mm
    quint16 m_nReserved1 = 0;      // carried
    quint32 m_nReserved2 = 0;      // carried
};

// Number text of n in a numbering style (0 decimal ... 16 three digits).
QString GetNumberString(int nStyle, int n);
// English cardinal and ordinal words for n mod 1000, and Chinese numerals
// for n mod 10000; each replaces out.
void PrintHundredStr(QString &out, int n, bool bCapital);
void PrintHundredStrTh(QString &out, int n, bool bCapital);
void PrintHZWanStr(QString &out, int n, bool bFinancial);

#endif // ITEMDESCR_H
