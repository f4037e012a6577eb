#ifndef LINEDIALOG_H
#define LINEDIALOG_H

#include "foundation/propertyrecords.h"
#include "properties/propertyline.h"
#include "textdialogs/dxdialog.h"

class QCheckBox;

// Colour, pen style and width of a line record, and whether its ends are
// round (the toolkit's round cap). A value the user left alone goes back as
// it came; the join and the further words pass through.
class CLineDialog : public CDXDialog
{
    Q_OBJECT

public:
    // Shows the record at once; the caller only runs exec().
    explicit CLineDialog(tagPropertyLine line, QWidget* parent = nullptr);

    virtual void OnInitDialog();
    void DoDataExchange() override;

    tagPropertyLine m_propertyLine;

private:
    CDXLineControls m_line;
    QCheckBox* m_pRoundEnds;
    bool m_bShownRound = false;
};

#endif // LINEDIALOG_H
