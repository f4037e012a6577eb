#ifndef HVOSIMPLETOOLBAR_H
#define HVOSIMPLETOOLBAR_H

#include "coreuiglobal.h"

#include <QToolBar>

// A tool bar that paints only what its style sheet gives it (background,
// border): no panel and no handle of its own.
class DRAVIXCOREUI_EXPORT HvoSimpleToolBar : public QToolBar
{
    Q_OBJECT
public:
    explicit HvoSimpleToolBar(QWidget* parent = nullptr);
    explicit HvoSimpleToolBar(const QString& title, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

#endif // HVOSIMPLETOOLBAR_H
