/*
 * Shows a small floating bar: a head with caption, mode buttons and close button above a
 * scrollable flow of tool buttons. InitPopToolBar fills it from a key but does not size it, so
 * AdjustWindowSize or SetRoom has to follow for the height to fit the new buttons. A click sends
 * the command stored on the button through toolFunc, and the head's fixed mode decides whether the
 * bar then hides. State reports from the editor enable or grey the buttons by the id in that same
 * command.
 */
#include "hvopopuptoolbar.h"

#include "hvodataconfig.h"
#include "hvoshellstyle.h"
#include "hvotoolboxlookup.h"
#include "windows/dxflowlayout.h"

#include <QGraphicsDropShadowEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QVariant>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Dynamic property that carries a button's command; OnToolFunc sends it and buttonId parses it.
const char kMyData[] = "MyData";

// "tab+group+caption", exactly three parts: a key of more names no group.
bool splitKey(const QString& key, QString& tab, QString& group, QString& caption)
{
    const QStringList parts = key.split(QLatin1Char('+'));
    if (parts.size() != 3)
        return false;
    tab = parts.at(0);
    group = parts.at(1);
    caption = parts.at(2);
    return true;
}

// The id of a button's "handler+id", when it is one.
bool buttonId(const QToolButton* button, ushort& id)
{
    const QStringList parts = button->property(kMyData).toString().split(QLatin1Char('+'));
    if (parts.size() != 2)
        return false;
    bool ok = false;
    // Only a number that fits 16 bits counts: "x+123" gives 123, while "x+70000" and "x+abc" fail.
    id = parts[1].toUShort(&ok);
    return ok;
}

} // namespace

HvoSimplePopToolBarHeadForm::HvoSimplePopToolBarHeadForm(QWidget* parent)
    : HvoMoveFrameForm(parent),
      m_labName(new QLabel),
      m_btnUseOnce(new QToolButton),
      m_btnUseFixed(new QToolButton),
      m_btnClose(new QToolButton),
      m_widSpace(new QWidget),
      m_layout(new QHBoxLayout)
{
    // Keeps a caption that contains markup characters from being rendered as rich text.
    m_labName->setTextFormat(Qt::PlainText);
    m_labName->setMargin(4);

    const struct {
        QToolButton* button;
        const char* icon;
        const char* toolTip;
        bool checkable;
        // These slots are connected by name at run time, so renaming one compiles but leaves its
        // button dead.
        const char* slot;
    } buttons[] = {
        {m_btnUseOnce, ":/images/closeonce.png", "用完关闭", true, SLOT(OnBtnUseOnce())},
        {m_btnUseFixed, ":/images/fixed.png", "固定", true, SLOT(OnBtnUseFixed())},
        {m_btnClose, ":/images/close2.png", "关 闭", false, SLOT(OnBtnClose())},
    };
    for (const auto& b : buttons) {
        b.button->setIconSize(QSize(24, 16));
        b.button->setMinimumHeight(30);
        b.button->setIcon(HvoShellStyle::IconFrom(QString::fromLatin1(b.icon)));
        b.button->setToolTip(QString::fromUtf8(b.toolTip));
        b.button->setCheckable(b.checkable);
        connect(b.button, SIGNAL(clicked(bool)), this, b.slot);
    }
    // setChecked does not emit clicked, so neither this call nor those in the mode slots below
    // start another slot.
    m_btnUseOnce->setChecked(true);

    m_layout->setSpacing(0);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->addWidget(m_labName);
    m_layout->addStretch();
    m_layout->addWidget(m_widSpace);
    m_layout->addWidget(m_btnUseOnce);
    m_layout->addWidget(m_btnUseFixed);
    m_layout->addWidget(m_btnClose);
    // The widgets and the layout were created without a parent; this call makes the form their
    // owner.
    setLayout(m_layout);

    const QString checked = QStringLiteral("QToolButton:checked {color:%1;background:%2;}")
                                .arg(QStringLiteral("#16A086"), QStringLiteral("#EEEEEE"));
    setStyleSheet(HvoShellStyle::ButtonRules(
                      QStringLiteral("QWidget {background: %1;}").arg(QStringLiteral("transparent")), 1, 2,
                      QStringLiteral("#1ABC9C"), QStringLiteral("#FFFFFF"), QStringLiteral("#2EE1C1"),
                      QStringLiteral("#EEEEEE"), QStringLiteral("#16A086"), QStringLiteral("#EEEEEE"))
                  + checked);
}

void HvoSimplePopToolBarHeadForm::SetHeadName(const QString& name)
{
    m_labName->setText(name);
}

void HvoSimplePopToolBarHeadForm::AdjustWindowSize()
{
    // Only the maximum is set; the bar caps the head's size hint with it when it works out its own
    // height.
    setMaximumHeight(HvoShellStyle::Scaled(30));
}

// A click on the mode already set keeps its button checked.
void HvoSimplePopToolBarHeadForm::OnBtnUseOnce()
{
    if (m_bUseFixed)
        m_bUseFixed = false;
    // Qt has already toggled the clicked button by now, so both are set again from the flag, which
    // makes them act as an exclusive pair.
    m_btnUseFixed->setChecked(m_bUseFixed);
    m_btnUseOnce->setChecked(!m_bUseFixed);
}

void HvoSimplePopToolBarHeadForm::OnBtnUseFixed()
{
    if (!m_bUseFixed)
        m_bUseFixed = true;
    m_btnUseFixed->setChecked(m_bUseFixed);
    m_btnUseOnce->setChecked(!m_bUseFixed);
}

void HvoSimplePopToolBarHeadForm::OnBtnClose()
{
    // The head only reports the click; the bar's OnCloseHead does the hiding.
    emit closeHead();
}

void HvoSimplePopToolBarHeadForm::MWlogicalDotsPerInchChanged(double)
{
    AdjustWindowSize();
}

void HvoSimplePopToolBarHeadForm::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
}

HvoSimplePopToolBarForm::HvoSimplePopToolBarForm(QWidget* parent)
    : HvoGenenralForm(parent),
      m_pFlowLayout(new CDXFlowLayout(-1)),
      m_head(new HvoSimplePopToolBarHeadForm),
      m_layout(new QVBoxLayout),
      m_pScroll(new QScrollArea)
{
    setWindowFlags(Qt::FramelessWindowHint);
    setObjectName(QStringLiteral("POPTOOLBAR"));
    auto* shadow = new QGraphicsDropShadowEffect(this);
    shadow->setOffset(1.0, 1.0);
    shadow->setColor(QColor(0, 0, 0, 50));
    shadow->setBlurRadius(8.0);
    setGraphicsEffect(shadow);

    m_pFlowLayout->setSpacing(0);
    m_pFlowLayout->setContentsMargins(0, 0, 0, 0);

    auto* line = new QWidget;
    line->setMinimumHeight(0);
    line->setStyleSheet(QStringLiteral("background:transparent;border-top:1px solid #EEEEEE;"));

    auto* buttons = new QWidget;
    buttons->setObjectName(QStringLiteral("POPTOOLBARITEMS"));
    buttons->setLayout(m_pFlowLayout);
    // The layout is already on the widget, as QScrollArea requires before setWidget. The area
    // takes ownership of the widget.
    m_pScroll->setWidget(buttons);
    // The area stretches the button widget to its viewport; only the minimum height set in
    // AdjustWindowSize makes it taller, and so scrollable.
    m_pScroll->setWidgetResizable(true);
    m_pScroll->setFrameShape(QFrame::NoFrame);
    m_pScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_pScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    m_layout->setSpacing(0);
    // The one-pixel margin leaves the border drawn in paintEvent uncovered, and accounts for the 2
    // subtracted from the width in AdjustWindowSize.
    m_layout->setContentsMargins(1, 1, 1, 1);
    m_layout->addWidget(m_head);
    m_layout->addWidget(line);
    m_layout->addWidget(m_pScroll);
    setLayout(m_layout);

    connect(m_head, SIGNAL(moveFrame(QPoint)), this, SLOT(OnMoveFrameByHead(QPoint)));
    connect(m_head, SIGNAL(closeHead()), this, SLOT(OnCloseHead()));
}

void HvoSimplePopToolBarForm::InitPopToolBar(QString key)
{
    // Asking for the key already shown keeps the buttons together with their enabled states.
    if (key == m_strKey)
        return;
    // takeAt only detaches the layout item, so both the button and the item have to be deleted
    // here.
    while (QLayoutItem* item = m_pFlowLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    m_strKey = key;

    QString tabIndex, groupId, caption;
    if (!splitKey(key, tabIndex, groupId, caption))
        return;
    m_head->SetHeadName(caption);
    const SubjectTabStruct* tab = HvoToolBox::FindTab(tabIndex);
    const ToolBoxGroupStruct* group = tab ? HvoToolBox::FindGroup(*tab, groupId) : nullptr;
    // An unknown tab or group leaves a bar with its caption and no buttons.
    if (!group || !group->items)
        return;
    for (int i = 0; i < group->itemCount; ++i) {
        const ToolBoxItemStruct& item = group->items[i];
        if (!HvoToolBox::IsItem(item))
            continue;
        auto* button = new QToolButton(m_pScroll->widget());
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setIconSize(QSize(36, 36));
        const QString text = HvoDataConfig::getTextResource(item.idText);
        button->setText(text);
        button->setToolTip(HvoShellStyle::PlainToolTip(text));
        // Without its image a button shows its text instead.
        const QIcon icon = HvoShellStyle::IconFrom(item.icon);
        if (!icon.isNull()) {
            button->setIconSize(QSize(16, 15));
            button->setFixedSize(28, 28);
            button->setIcon(icon);
        }
        button->setProperty(kMyData, HvoToolBox::ItemCommand(item));
        connect(button, SIGNAL(clicked(bool)), this, SLOT(OnToolFunc(bool)));
        m_pFlowLayout->addWidget(button);
    }
}

void HvoSimplePopToolBarForm::AdjustWindowSize()
{
    const double dpi = HvoShellStyle::LogicalDpi();
    m_head->AdjustWindowSize();
    // At 96 dpi this is 228 * 96 / 72 = 304, plus 2 for the margins, so 306; the 0.5 rounds to
    // nearest.
    int width = int(228 * dpi / 72 + 0.5 + 2);
    if (m_room.width() > 0)
        width = qMin(width, m_room.width());
    // Equal minimum and maximum fix the width, so the rows really wrap at the width the height is
    // computed for.
    setMinimumWidth(width);
    setMaximumWidth(width);

    const QString state = QStringLiteral("{color:%1;background:%2;}");
    const QString black = QStringLiteral("black");
    // A button that cannot act now is greyed on white: on the hover grey it
    // read as highlighted.
    setStyleSheet(
        QStringLiteral("QWidget#POPTOOLBAR {background: %1;}").arg(QStringLiteral("white"))
        + QStringLiteral("QWidget#POPTOOLBARITEMS, QScrollArea {background: white;}")
        + QStringLiteral("QToolButton{border-style:none;padding:%1px;border-radius:%2px;color:%3;background:%4; height:%5px;}")
              .arg(3).arg(0).arg(QStringLiteral(" black"), QStringLiteral("white")).arg(HvoShellStyle::ScaledBy(24, dpi))
        + QStringLiteral("QToolButton:hover") + state.arg(black, QStringLiteral("#EEEEEE"))
        + QStringLiteral("QToolButton:pressed") + state.arg(black, QStringLiteral("#DADADA"))
        + QStringLiteral("QToolButton:checked") + state.arg(black, QStringLiteral("#DADADA"))
        + QStringLiteral("QToolButton:!enabled") + state.arg(QStringLiteral("#A0A0A0"), QStringLiteral("white")));

    // The head is measured as its layout will place it, not by a size it
    // may not have had yet.
    const int head = qMin(m_head->sizeHint().height(), m_head->maximumHeight());
    // Flow rows wrap, so the height depends on the width inside the margins: 304 for a bar of 306.
    int height = m_pFlowLayout->heightForWidth(width - 2) + head + 6;
    if (m_room.height() > 0 && height > m_room.height()) {
        // The buttons scroll beside the scroll bar, in rows as wide as it leaves.
        const int bar = m_pScroll->verticalScrollBar()->sizeHint().width();
        height = m_room.height();
        // The scroll bar narrows the rows and may add some; measured at the full width, the last
        // row could be out of reach.
        m_pScroll->widget()->setMinimumHeight(m_pFlowLayout->heightForWidth(width - 2 - bar));
        m_pScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    } else {
        // Undoes an earlier scrolling layout, whose minimum height would otherwise stay after the
        // bar has room again.
        m_pScroll->widget()->setMinimumHeight(0);
        m_pScroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    setMinimumHeight(height);
    setMaximumHeight(height);
}

void HvoSimplePopToolBarForm::SetRoom(const QSize& room)
{
    // A width or height of zero or less sets no limit in that direction.
    m_room = room;
    AdjustWindowSize();
}

void HvoSimplePopToolBarForm::MWlogicalDotsPerInchChanged(double)
{
    // The reported value is not used; AdjustWindowSize asks for the current dpi itself.
    AdjustWindowSize();
}

void HvoSimplePopToolBarForm::OnMoveFrameByHead(QPoint pt)
{
    // The point is an offset from the current position, not a target on the screen.
    move(frameGeometry().topLeft() + pt);
}

void HvoSimplePopToolBarForm::OnCloseHead()
{
    hide();
    // The local copy keeps the key valid while the slots run, even if one of them deletes the bar;
    // nothing touches the bar after the signal.
    const QString key = m_strKey;
    emit closePopTB(key);  // the owner may discard the bar now
}

void HvoSimplePopToolBarForm::OnToolFunc(bool)
{
    auto* button = qobject_cast<QToolButton*>(sender());
    if (!button)
        return;
    // A slot of toolFunc may delete the bar, and this pointer then turns null, so m_head is not
    // read afterwards.
    QPointer<HvoSimplePopToolBarForm> self(this);
    emit toolFunc(button->property(kMyData).toString());
    if (self && !m_head->IsUseFixed())
        hide();
}

// arrIDs names the commands the report covers and driveArrIDs those that can act now. With {10,
// 11, 12} and {11}, button 11 is enabled, 10 and 12 are greyed, and a button with id 20 keeps its
// state.
void HvoSimplePopToolBarForm::DeriveBarByTypesetUpdate(ushort* arrIDs, int arrIDCount, QVector<ushort> driveArrIDs)
{
    if (!arrIDs || arrIDCount <= 0)
        return;
    for (int i = 0; i < m_pFlowLayout->count(); ++i) {
        auto* button = qobject_cast<QToolButton*>(m_pFlowLayout->itemAt(i)->widget());
        ushort id = 0;
        // Buttons whose command holds no numeric id are left as they are.
        if (!button || !buttonId(button, id))
            continue;
        if (std::find(arrIDs, arrIDs + arrIDCount, id) == arrIDs + arrIDCount)
            continue;
        button->setEnabled(driveArrIDs.contains(id));
    }
}

void HvoSimplePopToolBarForm::CommonByTypesetUpdate()
{
    // Takes the same path as a click on close, so the bar hides and closePopTB is sent, whereas a
    // tool click in use-once mode only hides it.
    if (!m_head->IsUseFixed())
        m_head->OnBtnClose();
}

void HvoSimplePopToolBarForm::paintEvent(QPaintEvent* event)
{
    HvoGenenralForm::paintEvent(event);
    QPainter painter(this);
    // Covers whatever the base class painted; the grey border has to be drawn after this fill.
    painter.fillRect(rect(), Qt::white);
    painter.setPen(QPen(QColor(0xC2, 0xC2, 0xC2), 1));
    painter.drawRect(0, 0, width() - 1, height() - 1);
}
