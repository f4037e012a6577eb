#ifndef DXCOREDIALOGS_H
#define DXCOREDIALOGS_H

#include "document/commanddialogs.h"

// The dialogs of the editor core as the root's commands ask for them. The
// facade installs one when it creates the editor form; tests keep the empty
// built-in provider unless they install their own.
class CDXCoreDialogs : public CDXCommandDialogs
{
public:
    bool Provides(Kind kind) const override;
    // A CDlgProperty of the object's pages.
    CDXPropertyDialogHandle* CreatePropertyDialog(CDrawObject* object) override;
    // The font dialog on the copy; the copy changes only on OK.
    bool RunFont(CFontDescr& font) override;
};

#endif // DXCOREDIALOGS_H
