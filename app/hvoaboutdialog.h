#ifndef HVOABOUTDIALOG_H
#define HVOABOUTDIALOG_H

#include <QDialog>
#include <QPointer>
#include <QRect>
#include <QVector>

class QLabel;

// The shell's about box: icon, name, version and the maker's contact lines.
// It scales itself to the screen's logical dpi and centres itself on the
// hosted window (the top-level widget with "topwin" = true).
class HvoSimpleAboutDialog : public QDialog
{
    Q_OBJECT
public:
    explicit HvoSimpleAboutDialog(QWidget* parent = nullptr);
    ~HvoSimpleAboutDialog() override;

    // The maker's lines come from the settings "About/Company", "About/Phone",
    // "About/Web" and "About/Mail"; these stand in when a setting is absent.
    static QString CompanyLine(int row);

public slots:
    void AdapterWindowSize();
    void OnLogicalDotsPerInchChanged(double dpi);
    void OnAvailableGeometryChanged(QRect geometry);

protected:
    void showEvent(QShowEvent* event) override;

private:
    Q_DISABLE_COPY(HvoSimpleAboutDialog)

    struct Form;
    Form* m_pForm;

    // Geometry as built; every adaptation scales from it, so repeated
    // shows and dpi reports never compound.
    QSize m_sizeBase;
    QVector<QPair<QPointer<QWidget>, QRect>> m_childBase;
};

#endif // HVOABOUTDIALOG_H
