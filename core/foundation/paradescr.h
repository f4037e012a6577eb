#ifndef PARADESCR_H
#define PARADESCR_H

// Paragraph format of the document's format table: alignments, indents
// and spacings (0.01 mm).

#include <QtCore/QObject>
#include <QtCore/QString>

class QIODevice;

class CParaDescr : public QObject
{
public:
    CParaDescr() = default;
    CParaDescr(const CParaDescr &other);
    // Copies the format, not the text.
    CParaDescr &operator=(const CParaDescr &other);
    // Compares the format, not the text.
    bool operator==(const CParaDescr &other) const;
    bool operator!=(const CParaDescr &other) const { return !(*this == other); }

    void Write(QIODevice *pDevice) const;
    // False, leaving the descriptor as it was, when the fields are cut short.
    bool Read(QIODevice *pDevice, qint64 nEnd = -1);

    quint8 m_nAlign = 3;      // 0 left, 1 centred, 2 right, 3 justified, 4 distributed
    quint8 m_nCharAlign = 0;  // 0 automatic, 1 top, 2 centre, 3 base line, 4 bottom
    qint16 m_nLeftIndent = 0;
    qint16 m_nRightIndent = 0;
    qint16 m_nFirstIndent = 0;
    qint16 m_nHangIndent = 0; // lines after the first
    quint16 m_nLineSpace = 300;
    qint16 m_nSpaceAfter = 0;
    qint16 m_nSpaceBefore = 0;
    QString m_strText;        // carried with the record
};

#endif // PARADESCR_H
