/*
 * Lays out a separator and two right-aligned buttons, sizes them for the dpi and passes each click
 * on as a signal. Button clicks reach the slots, which emit save or dropAndQuit; a dpi report runs
 * AdjustWindowSize again, as the constructor does at its end.
 */
#include "hvobottombar.h"

#include "hvoshellstyle.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QPainter>
#include <QSpacerItem>
#include <QStyleOption>
#include <QToolButton>

HvoSimpleTailForm::HvoSimpleTailForm(QWidget* parent)
    : QWidget(parent),
      m_btnSave(new QToolButton),
      m_btnDropAndQuit(new QToolButton),
      m_pBtnLayout(new QHBoxLayout),
      m_layout(new QGridLayout)
{
    // The style sheet's QWidget#TailForm rule matches by this name; renaming one without the other
    // loses the background rule.
    setObjectName(QStringLiteral("TailForm"));
    const QString white = QStringLiteral("white");
    const QString blue = QStringLiteral("#0088FB");
    setStyleSheet(HvoShellStyle::ButtonRules(
        QStringLiteral("QWidget#TailForm {background: %1;}").arg(QStringLiteral("transparent")), 2, 4,
        QStringLiteral("black"), QStringLiteral("#EDF0F5"), white, blue, white, blue));

    connect(m_btnDropAndQuit, SIGNAL(clicked(bool)), this, SLOT(OnBtnDropAndQuit()));
    connect(m_btnSave, SIGNAL(clicked(bool)), this, SLOT(OnBtnSave()));

    m_btnDropAndQuit->setMinimumSize(120, 34);
    m_btnSave->setMinimumSize(120, 34);
    m_btnDropAndQuit->setText(QStringLiteral("放弃并关闭"));
    m_btnSave->setText(QStringLiteral("保存修改"));

    auto* row = new QWidget;
    m_pBtnLayout->setContentsMargins(0, 0, 0, 0);
    m_pBtnLayout->setSpacing(0);
    // Takes the spare width on the left, keeping the buttons at the right.
    m_pBtnLayout->addStretch(0);
    m_pBtnLayout->addWidget(m_btnDropAndQuit);
    m_pBtnLayout->addItem(new QSpacerItem(24, 1, QSizePolicy::Ignored, QSizePolicy::Minimum));
    m_pBtnLayout->addWidget(m_btnSave);
    m_pBtnLayout->addItem(new QSpacerItem(24, 1, QSizePolicy::Ignored, QSizePolicy::Minimum));
    // Installing the layouts gives the parentless widgets their owners: the buttons go to row, and
    // row goes to the bar.
    row->setLayout(m_pBtnLayout);

    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    m_layout->addWidget(HvoShellStyle::NewSeparator(), 0, 0);
    m_layout->addWidget(row, 2, 0);
    setLayout(m_layout);

    AdjustWindowSize();
}

void HvoSimpleTailForm::AdjustWindowSize()
{
    setMaximumHeight(HvoShellStyle::Scaled(81) + 1);
    const QSize button(HvoShellStyle::Scaled(120), HvoShellStyle::Scaled(34));
    m_btnDropAndQuit->setMinimumSize(button);
    m_btnSave->setMinimumSize(button);
}

void HvoSimpleTailForm::MWlogicalDotsPerInchChanged(double)
{
    AdjustWindowSize();
}

void HvoSimpleTailForm::OnBtnSave()
{
    emit save();
}

void HvoSimpleTailForm::OnBtnDropAndQuit()
{
    emit dropAndQuit();
}

void HvoSimpleTailForm::paintEvent(QPaintEvent* event)
{
    QStyleOption option;
    option.initFrom(this);
    {
        // A QWidget subclass gets its style sheet background only when it draws PE_Widget itself.
        // The inner block ends the painter before the base handler runs.
        QPainter painter(this);
        style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    }
    QWidget::paintEvent(event);
}

void HvoSimpleTailForm::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
}
