#ifndef HVOFACADEWEBEDITOR_H
#define HVOFACADEWEBEDITOR_H

#include "hvowebeditor.h"

// The web-start shell's editor window in the program: the core library's
// facade, a facade object for each call, as its state lives in the library.
class HvoFacadeWebEditor : public HvoWebEditor
{
public:
    void OpenDravix(const QString &data, QWidget *parent) override;
    bool SaveDravix(QString &data, QString &picture, int &y, int &baseY, int &height) override;
    void CloseDravix() override;
};

#endif // HVOFACADEWEBEDITOR_H
