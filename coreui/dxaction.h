#ifndef DXACTION_H
#define DXACTION_H

#include <QAction>

// The library's command action: a QAction with a command id, registered in
// the configuration object's action map under that id while it lives. Unlike
// the editor's action it has no owning window and connects nothing itself.
class CDXAction : public QAction
{
public:
    using Handler = void (QObject::*)();

    CDXAction();
    explicit CDXAction(int id);
    explicit CDXAction(const QString& text);
    CDXAction(int id, const QString& text);
    CDXAction(const QIcon& icon, const QString& text);
    CDXAction(int id, const QIcon& icon, const QString& text);
    ~CDXAction() override;

    void setId(int id);
    void setActionMap();
    void clearFunction();
    int getId() const { return m_nId; }

    int m_nHandlerKind = 0;
    Handler m_pHandler = nullptr;

private:
    Q_DISABLE_COPY(CDXAction)
    void init(int id);
    void unregister();

    int m_nId = -1;
};

#endif // DXACTION_H
