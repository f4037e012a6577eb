/*
 * Edits the diagonal header of a table cell: whether there is one, its style, up to four titles,
 * and their font and line. The constructor copies a given record into the members, setupUi builds
 * the controls and OnInitDialog puts the members into them. From then on radioButtonSlots shows
 * the title fields that the checked style uses. Font and line go straight into the members when
 * their own dialogs are accepted, while the check box, style and titles wait for DoDataExchange.
 * The dialog does not write to the record it was given, so the caller takes the result from the
 * members.
 */
#include "textdialogs/tablebiasheaddialog.h"

#include "dialogs/dialogcontrols.h"
#include "properties/propertyfont.h"
#include "tables/tabletypesetarea.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>

using namespace DXDialogControls;

namespace {

// This table and the ones for pictures, positions and titles are indexed by the style number,
// which is also the value of m_nStyle. A further style needs an entry in each of them.
const char* const kRadioKeys[CTableBiasHeadDialog::kStyles] = {
    "DlgTableBiasHeadDialogRadioButton", "DlgTableBiasHeadDialogRadioButton_2", "DlgTableBiasHeadDialogRadioButton_3",
    "DlgTableBiasHeadDialogRadioButton_4", "DlgTableBiasHeadDialogRadioButton_5"};
const char* const kPictureKeys[CTableBiasHeadDialog::kStyles] = {
    "DlgTableBiasHeadDialogLabel_5", "DlgTableBiasHeadDialogLabel_6", "DlgTableBiasHeadDialogLabel_7",
    "DlgTableBiasHeadDialogLabel_8", "DlgTableBiasHeadDialogLabel_9"};
const int kPictureX[CTableBiasHeadDialog::kStyles] = {20, 160, 290, 430, 570};
const int kRadioX[CTableBiasHeadDialog::kStyles] = {40, 180, 310, 450, 580};

// Where the four titles stand (label, field), and the label each style
// gives the titles it uses; null: the style has no such title.
const QRect kTitleLabel[4] = {{20, 230, 54, 13}, {200, 230, 54, 13}, {380, 230, 54, 13}, {560, 230, 54, 13}};
const QRect kTitleField[4] = {{75, 226, 81, 20}, {256, 226, 81, 20}, {440, 226, 81, 21}, {620, 226, 81, 20}};
// One row for each style, one column for each title field. radioButtonSlots reads a null as an
// order to hide both the label and the field.
const char* const kTitleKeys[CTableBiasHeadDialog::kStyles][4] = {
    {"DlgTableBiasHeadDialogLabelRow", "DlgTableBiasHeadDialogLabelCol", nullptr, nullptr},
    {"DlgTableBiasHeadDialogLabelRow", "DlgTableBiasHeadDialogLabelCol", "DlgTableBiasHeadDialogLabelData", nullptr},
    {"DlgTableBiasHeadDialogLabel", "DlgTableBiasHeadDialogLabel_2", "DlgTableBiasHeadDialogLabelCol", nullptr},
    {"DlgTableBiasHeadDialogLabelRow", "DlgTableBiasHeadDialogLabel_3", "DlgTableBiasHeadDialogLabel_4", nullptr},
    {"DlgTableBiasHeadDialogLabel", "DlgTableBiasHeadDialogLabel_2", "DlgTableBiasHeadDialogLabel_3",
     "DlgTableBiasHeadDialogLabel_4"},
};
// Labels the fields are created with; radioButtonSlots replaces them as soon as a style shows its
// titles.
const char* const kInitialTitleKeys[4] = {"DlgTableBiasHeadDialogLabel", "DlgTableBiasHeadDialogLabel_2",
                                          "DlgTableBiasHeadDialogLabel_3", "DlgTableBiasHeadDialogLabel_4"};

} // namespace

// The members must be filled before OnInitDialog, which reads them. m_bDefine is not part of the
// copy, so the check box starts ticked with a record as well as without one.
CTableBiasHeadDialog::CTableBiasHeadDialog(tagTableBiasHead* head, QWidget* parent)
    : CDXDialog(parent)
{
    if (head) {
        m_nStyle = head->m_nStyle;
        m_strTitle1 = head->m_strTitle[0];
        m_strTitle2 = head->m_strTitle[1];
        m_strTitle3 = head->m_strTitle[2];
        m_strTitle4 = head->m_strTitle[3];
        m_fontDescr = head->m_font;
        m_propertyLine = head->m_line;
    }
    setupUi();
    OnInitDialog();
    // Needed because setChecked does not emit clicked. For style 0, already checked by setupUi,
    // OnInitDialog toggles no style button either, and the titles would stay as setupUi left them.
    radioButtonSlots();
}

// Builds the controls only; the caller fills the members and calls OnInitDialog to show them.
CTableBiasHeadDialog::CTableBiasHeadDialog(QWidget* parent)
    : CDXDialog(parent)
{
    setupUi();
}

void CTableBiasHeadDialog::setupUi()
{
    resize(738, 342);
    setWindowTitle(Text("DlgTableBiasHeadDialogWindowTitle"));
    m_pDefine = CheckBox(this, "DlgTableBiasHeadDialogCheckBox", QRect(20, 16, 130, 17));
    m_pDefine->setObjectName(QStringLiteral("checkBox"));
    auto* group = new QGroupBox(Text("DlgTableBiasHeadDialogGroupBox"), this);
    group->setGeometry(20, 50, 701, 161);
    for (int i = 0; i < kStyles; ++i) {
        QLabel* picture = Label(group, kPictureKeys[i], QRect(kPictureX[i], 10, 120, 120));
        const QPixmap pixmap(QStringLiteral(":/DravixCore/images/table_bias_head_%1.png").arg(i + 1));
        if (!pixmap.isNull())
            picture->setPixmap(pixmap);
        m_pStyle[i] = RadioButton(group, kRadioKeys[i], QRect(kRadioX[i], 130, 91, 17));
        m_pStyle[i]->setObjectName(QStringLiteral("style%1").arg(i + 1));
    }
    for (int i = 0; i < 4; ++i) {
        m_pTitle[i] = new QLineEdit(this);
        m_pTitle[i]->setGeometry(kTitleField[i]);
        m_pTitle[i]->setObjectName(QStringLiteral("title%1").arg(i + 1));
        m_pTitleLabel[i] = Label(this, kInitialTitleKeys[i], kTitleLabel[i], m_pTitle[i]);
    }
    QPushButton* font = Button(this, "DlgTableBiasHeadDialogPushButton", QRect(30, 270, 101, 23));
    font->setObjectName(QStringLiteral("font"));
    QPushButton* line = Button(this, "DlgTableBiasHeadDialogPushButton_2", QRect(140, 270, 101, 23));
    line->setObjectName(QStringLiteral("line"));
    auto* rule = new QFrame(this);
    rule->setGeometry(20, 292, 701, 16);
    rule->setFrameShape(QFrame::HLine);
    rule->setFrameShadow(QFrame::Sunken);
    OkCancel(this, "DlgTableBiasHeadDialogPushButton_3", "DlgTableBiasHeadDialogPushButton_4", 550, 310, 5);

    connect(font, &QPushButton::clicked, this, &CTableBiasHeadDialog::setFontSlots);
    connect(line, &QPushButton::clicked, this, &CTableBiasHeadDialog::setLineSlots);
    // Style 0 uses toggled, so checking it from code also updates the titles; the others use
    // clicked and answer only to the user. Going from style 0 to another one runs the slot twice
    // with the same outcome.
    connect(m_pStyle[0], &QRadioButton::toggled, this, &CTableBiasHeadDialog::radioButtonSlots);
    for (int i = 1; i < kStyles; ++i)
        connect(m_pStyle[i], &QRadioButton::clicked, this, &CTableBiasHeadDialog::radioButtonSlots);
    connect(m_pDefine, &QCheckBox::clicked, this, &CTableBiasHeadDialog::radioButtonSlots);
    m_pStyle[0]->setChecked(true);
    radioButtonSlots();
}

void CTableBiasHeadDialog::OnInitDialog()
{
    m_pDefine->setChecked(m_bDefine);
    // A style outside 0 to 4 would index past m_pStyle, so it is passed over and the style checked
    // before remains.
    if (m_nStyle >= 0 && m_nStyle < kStyles)
        m_pStyle[m_nStyle]->setChecked(true);
    const QString titles[4] = {m_strTitle1, m_strTitle2, m_strTitle3, m_strTitle4};
    for (int i = 0; i < 4; ++i)
        m_pTitle[i]->setText(titles[i]);
}

// Shows the titles of the checked style, or none while the check box is off; the style buttons and
// pictures stay as they are. Only the visibility changes: a hidden field keeps its text, which is
// back when the user returns to a style that uses it.
void CTableBiasHeadDialog::radioButtonSlots()
{
    if (!m_pDefine->isChecked()) {
        for (int i = 0; i < 4; ++i) {
            m_pTitleLabel[i]->hide();
            m_pTitle[i]->hide();
        }
        return;
    }
    int style = -1;
    for (int i = 0; i < kStyles; ++i)
        if (m_pStyle[i]->isChecked())
            style = i;
    if (style < 0)
        return;
    // Style 2, for example, has three keys, so the first three fields appear, the third with the
    // column label, and the fourth is hidden.
    for (int i = 0; i < 4; ++i) {
        const char* key = kTitleKeys[style][i];
        if (key)
            m_pTitleLabel[i]->setText(Text(key));
        m_pTitleLabel[i]->setVisible(key != nullptr);
        m_pTitle[i]->setVisible(key != nullptr);
    }
}

void CTableBiasHeadDialog::setFontSlots()
{
    // The dialog works from m_fontDescr, and the member is replaced only on acceptance. The result
    // is copied while the dialog still exists, since it is reached through a pointer from it.
    CPropertyFont dialog(m_fontDescr, nullptr);
    if (dialog.exec() == QDialog::Accepted)
        m_fontDescr = *dialog.GetFontDescr();
}

void CTableBiasHeadDialog::setLineSlots()
{
    // Assigning the new dialog destroys the one from the previous click. It has no parent widget,
    // so m_pLineDialog is its only owner, and it lives on after the slot returns.
    m_pLineDialog = std::make_unique<CLineDialog>(m_propertyLine, nullptr);
    m_pLineDialog->setWindowModality(Qt::WindowModal);
    if (m_pLineDialog->exec() == QDialog::Accepted)
        m_propertyLine = m_pLineDialog->m_propertyLine;
}

// Copies the controls into the members and drops the titles that the style does not use, because
// hidden fields may still hold text from another style.
void CTableBiasHeadDialog::DoDataExchange()
{
    m_bDefine = m_pDefine->isChecked();
    for (int i = 0; i < kStyles; ++i)
        if (m_pStyle[i]->isChecked())
            m_nStyle = i;
    QString* titles[4] = {&m_strTitle1, &m_strTitle2, &m_strTitle3, &m_strTitle4};
    for (int i = 0; i < 4; ++i)
        *titles[i] = m_pTitle[i]->text();
    // Only style 4 has a fourth title, and only style 0 lacks the third.
    if (m_nStyle != 4)
        m_strTitle4.clear();
    if (m_nStyle == 0)
        m_strTitle3.clear();
    // Has to follow the clearing above, so that dropped titles are filled too. No title leaves
    // here empty: style 0 with a, b, c, d in the fields gives a, b and two single spaces.
    for (QString* title : titles)
        if (title->isEmpty())
            *title = QStringLiteral(" ");
}
