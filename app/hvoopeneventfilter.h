#ifndef HVOOPENEVENTFILTER_H
#define HVOOPENEVENTFILTER_H

#include <QObject>

// Turns the system's file-open events, through which a registered URL scheme
// reaches the application, into a signal with the URL text.
class HvoOpenEventFilter : public QObject
{
    Q_OBJECT
public:
    explicit HvoOpenEventFilter(QObject *parent = nullptr);

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void fileopen(QString fileUrl);
};

#endif // HVOOPENEVENTFILTER_H
