#ifndef HVOICONFIRSTUSE_H
#define HVOICONFIRSTUSE_H

#include <QIcon>
#include <QIconEngine>
#include <QPainter>

#include <functional>

// An icon that is built when it is first drawn, measured or asked about, not
// when it is made: most bar and menu icons wait hidden for a long time, some
// for ever. Once built it answers as the icon it holds. Before, it says it
// is not null, as an icon of a file or of a style says whatever its images
// hold. Without high-DPI pixmaps QIcon asks its engine for pixmaps at the
// size it is given, as it asks the one it holds, so the answers pass through
// unchanged; callers make the icon at once when that attribute is set.
// Defined here, so that each library and program has its own and the
// libraries export nothing more.
class HvoIconOnFirstUse : public QIconEngine
{
public:
    using Builder = std::function<QIcon()>;
    explicit HvoIconOnFirstUse(Builder build);

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) const override;
    QString iconName() const override;
    void addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state) override;
    void addFile(const QString& fileName, const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QIconEngine* clone() const override;
    void virtual_hook(int id, void* data) override;

private:
    const QIcon& icon() const;

    Builder m_build;
    mutable QIcon m_icon;
    mutable bool m_built = false;
};

inline HvoIconOnFirstUse::HvoIconOnFirstUse(Builder build) : m_build(std::move(build)) {}

inline QPixmap HvoIconOnFirstUse::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return icon().pixmap(size, mode, state);
}

// As the icon engine of images paints at a device pixel ratio of 1.
inline void HvoIconOnFirstUse::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state)
{
    painter->drawPixmap(rect, pixmap(rect.size(), mode, state));
}

inline QSize HvoIconOnFirstUse::actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    return icon().actualSize(size, mode, state);
}

inline QList<QSize> HvoIconOnFirstUse::availableSizes(QIcon::Mode mode, QIcon::State state) const
{
    return icon().availableSizes(mode, state);
}

inline QString HvoIconOnFirstUse::iconName() const
{
    return icon().name();
}

// A changed copy changes the icon it holds, as it changes the icon it stands
// for.
inline void HvoIconOnFirstUse::addPixmap(const QPixmap& pixmap, QIcon::Mode mode, QIcon::State state)
{
    icon();
    m_icon.addPixmap(pixmap, mode, state);
}

inline void HvoIconOnFirstUse::addFile(const QString& fileName, const QSize& size, QIcon::Mode mode, QIcon::State state)
{
    icon();
    m_icon.addFile(fileName, size, mode, state);
}

inline QIconEngine* HvoIconOnFirstUse::clone() const
{
    auto* copy = new HvoIconOnFirstUse(m_build);
    copy->m_icon = m_icon;
    copy->m_built = m_built;
    return copy;
}

inline void HvoIconOnFirstUse::virtual_hook(int id, void* data)
{
    switch (id) {
    case IsNullHook:
        // Not null until built, so that the buttons' styles can ask before.
        *static_cast<bool*>(data) = m_built && m_icon.isNull();
        break;
    case AvailableSizesHook: {
        auto& arg = *static_cast<AvailableSizesArgument*>(data);
        arg.sizes = availableSizes(arg.mode, arg.state);
        break;
    }
    case IconNameHook:
        *static_cast<QString*>(data) = iconName();
        break;
    default:
        QIconEngine::virtual_hook(id, data);
    }
}

inline const QIcon& HvoIconOnFirstUse::icon() const
{
    if (!m_built) {
        m_built = true;
        m_icon = m_build();
    }
    return m_icon;
}

#endif // HVOICONFIRSTUSE_H
