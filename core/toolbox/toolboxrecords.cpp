#include "toolbox/toolboxrecords.h"

namespace DXUI {

namespace {

// The built-in tables. The toolbox's tabs, groups and items are not written
// yet; until they are, the toolbox and the find dialog's menus are empty.
const ToolBoxTables kBuiltIn;

const ToolBoxTables* s_pTables = nullptr;

} // namespace

const ToolBoxTables& toolBoxTables()
{
    return s_pTables ? *s_pTables : kBuiltIn;
}

void setToolBoxTables(const ToolBoxTables* tables)
{
    s_pTables = tables;
}

} // namespace DXUI
