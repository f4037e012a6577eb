#ifndef NUMBERFORMAT_H
#define NUMBERFORMAT_H

// What the numbering dialogs share: the lists of number styles, bullet
// symbols and number alignments, the number format texts they write, and
// millimetre boxes that hold every value of the 0.01 mm field behind them.

#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QVector>

class QComboBox;
class QDoubleSpinBox;
class QRect;
class QWidget;

namespace DXNumberFormat {

constexpr int kStyleCount = 17;
constexpr int kSymbolCount = 13;
constexpr int kAlignCount = 8;

// Each fills the combo with its entries, the index as item data.
void FillStyles(QComboBox* combo);
void FillSymbols(QComboBox* combo);
void FillAlignments(QComboBox* combo);

// Selects the entry of that text among the first listed ones. A text they
// lack is shown as an entry of its own after them, so that it goes back as
// it came; such an entry of an earlier text is dropped first. An empty text
// selects nothing, or with emptyKeeps leaves the current listed entry.
void ShowListed(QComboBox* combo, int listed, const QString& text, bool emptyKeeps = false);
inline void ShowSymbol(QComboBox* combo, const QString& symbol) { ShowListed(combo, kSymbolCount, symbol); }

// Every literal "%" written "%%".
QString Escape(const QString& text);
// The own part of a number format: prefix "%" style "%" suffix.
QString OwnPart(const QString& prefix, int style, const QString& suffix);
// The part that shows earlier level j, without its leading "#":
// prefix "%" style "." j "%" suffix.
QString LevelPart(const QString& prefix, int style, int level, const QString& suffix);

// A heading level's format text taken apart at its "#" marks: the own part
// and, in text order, the parts after it. A part that does not read as a
// part of an earlier level is kept as it stands, so that storing a level
// gives back what it was not asked to change.
class CLevelFormat
{
public:
    explicit CLevelFormat(const QString& text = QString());

    QString Text() const;
    QString m_strOwn;

    // The part for earlier level j (without its "#"), or none.
    bool HasPart(int level) const;
    // Reads the part for level j; false when there is none.
    bool ReadPart(int level, int& style, QString& prefix, QString& suffix) const;
    // Replaces the part for level j by part (none when empty), keeping the
    // parts in increasing level order.
    void SetPart(int level, const QString& part);

    // Reads one part: prefix, style and level between its single "%" signs
    // ("S.j"), suffix; false when it is not such a part.
    static bool ParsePart(const QString& part, int& style, int& level, QString& prefix, QString& suffix);

private:
    struct Part
    {
        int nLevel; // -1: not a part of an earlier level
        QString strText;
    };
    QVector<Part> m_parts;
};

// Millimetre boxes over a field of 0.01 mm, two decimals.
enum class Field { U16, I16 };
QDoubleSpinBox* LengthBox(QWidget* parent, const QRect& rect, Field field);
// The field value of a box value, to the nearest 0.01 mm.
int Hundredths(double mm);

} // namespace DXNumberFormat

#endif // NUMBERFORMAT_H
