#ifndef TOOLBOXROWS_H
#define TOOLBOXROWS_H

// The toolbox's shared item rows as plain records, for the tests of both
// libraries to hold their tables against.

#include <QtCore/QString>
#include <QtCore/QVector>

struct ToolBoxRow
{
    enum Scope { Both, CoreOnly, UiOnly, Empty };
    int group = 0;
    int id = 0;
    QString coreImage;
    QString uiImage;
    QString handler; // Draw, Symbol, Array, AddPinyin, ConvPinyin, Transfer; empty for an empty record
    int shortcut = 0;
    Scope scope = Both;
};

inline const QVector<ToolBoxRow>& toolBoxRows()
{
    static const QVector<ToolBoxRow> rows = [] {
        QVector<ToolBoxRow> r;
#define DX_TOOLBOX_ITEMS(group)
#define DX_TOOLBOX_END(group)
#define DX_TOOLBOX_ROW(group, id, img, handler, key) \
    r.append({group, id, QStringLiteral(img), QStringLiteral(img), QStringLiteral(#handler), key, ToolBoxRow::Both});
#define DX_TOOLBOX_ROW2(group, id, coreImg, uiImg, handler, key) \
    r.append({group, id, QStringLiteral(coreImg), QStringLiteral(uiImg), QStringLiteral(#handler), key, ToolBoxRow::Both});
#define DX_TOOLBOX_CORE_ROW(group, id, img, handler, key) \
    r.append({group, id, QStringLiteral(img), QString(), QStringLiteral(#handler), key, ToolBoxRow::CoreOnly});
#define DX_TOOLBOX_UI_ROW(group, id, img, handler, key) \
    r.append({group, id, QString(), QStringLiteral(img), QStringLiteral(#handler), key, ToolBoxRow::UiOnly});
#define DX_TOOLBOX_EMPTY(group) r.append({group, 0, QString(), QString(), QString(), 0, ToolBoxRow::Empty});
#include "../../core/toolbox/toolboxrows.inc"
#undef DX_TOOLBOX_ITEMS
#undef DX_TOOLBOX_END
#undef DX_TOOLBOX_ROW
#undef DX_TOOLBOX_ROW2
#undef DX_TOOLBOX_CORE_ROW
#undef DX_TOOLBOX_UI_ROW
#undef DX_TOOLBOX_EMPTY
        return r;
    }();
    return rows;
}

// The records of one group as a library has them, in order.
inline QVector<ToolBoxRow> toolBoxRowsOf(int group, bool core)
{
    QVector<ToolBoxRow> out;
    for (const ToolBoxRow& row : toolBoxRows()) {
        if (row.group != group || row.scope == (core ? ToolBoxRow::UiOnly : ToolBoxRow::CoreOnly))
            continue;
        out.append(row);
    }
    return out;
}

#endif // TOOLBOXROWS_H
