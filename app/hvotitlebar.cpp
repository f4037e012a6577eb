#include "hvotitlebar.h"

#include "hvoshellstyle.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOption>
#include <QToolButton>

HvoGenenralForm::HvoGenenralForm(QWidget* parent) : QWidget(parent) {}

void HvoGenenralForm::paintEvent(QPaintEvent*)
{
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
}

HvoMoveFrameForm::HvoMoveFrameForm(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_MouseTracking);
}

void HvoMoveFrameForm::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_ptLast = HvoShellStyle::RoundHalfUp(event->screenPos());
    m_bPressed = true;
}

void HvoMoveFrameForm::mouseReleaseEvent(QMouseEvent*)
{
    m_bPressed = false;
}

void HvoMoveFrameForm::mouseMoveEvent(QMouseEvent* event)
{
    if (!m_bPressed)
        return;
    const QPoint position = HvoShellStyle::RoundHalfUp(event->screenPos());
    const QPoint delta = position - m_ptLast;
    m_ptLast = position;
    emit moveFrame(delta);
}

HvoSimpleHeadForm::HvoSimpleHeadForm(QWidget* parent)
    : HvoMoveFrameForm(parent),
      m_labelTitle(new QLabel),
      m_btnMax(new QToolButton),
      m_btnMin(new QToolButton),
      m_btnClose(new QToolButton),
      m_widgetSpace(new QWidget),
      m_layout(new QHBoxLayout)
{
    setStyleSheet(HvoShellStyle::ButtonRules(
        QStringLiteral("QWidget {background: %1;}").arg(QStringLiteral("transparent")), 1, 2,
        QStringLiteral("#1ABC9C"), QStringLiteral("#EDF0F5"), QStringLiteral("#2EE1C1"),
        QStringLiteral("#0088FB"), QStringLiteral("#16A086"), QStringLiteral("#0088FB")));

    connect(m_btnMax, SIGNAL(clicked(bool)), this, SLOT(BtnMax_Event()));
    connect(m_btnMin, SIGNAL(clicked(bool)), this, SLOT(BtnMin_Event()));
    connect(m_btnClose, SIGNAL(clicked(bool)), this, SLOT(BtnClose_Event()));

    m_labelTitle->setTextFormat(Qt::PlainText);
    m_labelTitle->setText(QStringLiteral("@学科编辑工具"));
    const struct {
        QToolButton* button;
        const char* toolTip;
        const char* icon;
    } buttons[] = {
        {m_btnMax, "最大化", ":/images/max1.png"},
        {m_btnMin, "最小化", ":/images/min1.png"},
        {m_btnClose, "关 闭", ":/images/close1.png"},
    };
    for (const auto& b : buttons) {
        b.button->setIconSize(QSize(30, 30));
        b.button->setToolTip(QString::fromUtf8(b.toolTip));
        b.button->setIcon(HvoShellStyle::IconFrom(QString::fromLatin1(b.icon)));
    }

    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addWidget(m_labelTitle);
    m_layout->addStretch(0);
    m_layout->addWidget(m_widgetSpace);
    m_layout->addWidget(m_btnMax);
    m_layout->addWidget(m_btnMin);
    m_layout->addWidget(m_btnClose);
    setLayout(m_layout);
}

void HvoSimpleHeadForm::AdjustWindowSize()
{
    setMaximumHeight(HvoShellStyle::Scaled(30));
}

void HvoSimpleHeadForm::BtnMax_Event()
{
    emit maxHead();
}

void HvoSimpleHeadForm::BtnMin_Event()
{
    emit minHead();
}

void HvoSimpleHeadForm::BtnClose_Event()
{
    emit closeHead();
}

void HvoSimpleHeadForm::MWlogicalDotsPerInchChanged(double)
{
    AdjustWindowSize();
}

void HvoSimpleHeadForm::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0xED, 0xF0, 0xF5));
}
