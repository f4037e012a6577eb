/*
 * Lets the user choose how an object relates to the text, with four distances, a baseline value
 * and a flag for moving with the text. Tables drive the layout: one index links a code in s_codes,
 * a row in kChoiceRows and a button in m_pChoice. init builds the controls and must run first;
 * OnInitDialog then shows the members in them, and DoDataExchange reads them back and turns the
 * checked button into m_nRelation.
 */
#include "textdialogs/typesetformatdialog.h"

#include "dialogs/dialogcontrols.h"
#include "properties/dxvalidator.h"

#include <QtGui/QPixmap>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>

using namespace DXDialogControls;

// Follows the order of kChoiceRows: index 4 is the row named "around" and has code 48. Moving an
// entry in one table needs the same move in the other.
const unsigned char CDXTypesetFormatDialog::s_codes[kChoices] = {1, 64, 128, 3, 48, 16, 32};

namespace {

// One radio button and the picture above it. radio and label are keys of texts, name becomes the
// button's object name, and x and y place the picture inside the group box.
struct Choice
{
    const char* radio;
    const char* label;
    const char* picture;
    const char* name;
    int x, y;
};

const Choice kChoiceRows[CDXTypesetFormatDialog::kChoices] = {
    {"DlgTypesetFormatDialogRadioButton", "DlgTypesetFormatDialogLabel", "object_text_relation_embed.png", "embed", 20, 20},
    {"DlgTypesetFormatDialogRadioButton_2", "DlgTypesetFormatDialogLabel_2", "object_text_relation_float.png", "float", 120, 20},
    {"DlgTypesetFormatDialogRadioButton_3", "DlgTypesetFormatDialogLabel_3", "object_text_relation_back.png", "back", 220, 20},
    {"DlgTypesetFormatDialogRadioButton_4", "DlgTypesetFormatDialogLabel_4", "object_text_relation_line.png", "line", 20, 110},
    {"DlgTypesetFormatDialogRadioButton_5", "DlgTypesetFormatDialogLabel_5", "object_text_relation_around.png", "around", 120, 110},
    {"DlgTypesetFormatDialogRadioButton_6", "DlgTypesetFormatDialogLabel_6", "object_text_relation_left.png", "left", 220, 110},
    {"DlgTypesetFormatDialogRadioButton_7", "DlgTypesetFormatDialogLabel_7", "object_text_relation_right.png", "right", 320, 110},
};

// Label, line edit and unit of one distance.
struct Distance
{
    const char* label;
    const char* unit;
    int labelX, labelY, editX, editY;
    const char* name;
};

// Left, right, top, bottom: OnInitDialog and DoDataExchange rely on these indexes 0 to 3.
const Distance kDistances[4] = {
    {"DlgTypesetFormatDialogLabel_8", "DlgTypesetFormatDialogLabel_12", 20, 29, 76, 26, "leftDistance"},
    {"DlgTypesetFormatDialogLabel_9", "DlgTypesetFormatDialogLabel_13", 210, 26, 266, 25, "rightDistance"},
    {"DlgTypesetFormatDialogLabel_10", "DlgTypesetFormatDialogLabel_14", 20, 53, 76, 50, "topDistance"},
    {"DlgTypesetFormatDialogLabel_11", "DlgTypesetFormatDialogLabel_15", 210, 53, 266, 50, "bottomDistance"},
};

QLineEdit* numberEdit(QWidget* parent, const QRect& rect, const char* name)
{
    auto* edit = new QLineEdit(QStringLiteral("0"), parent);
    edit->setGeometry(rect);
    edit->setObjectName(QLatin1String(name));
    initDefValidate(edit, DXValidator::Real);
    return edit;
}

double number(const QLineEdit* edit)
{
    bool ok = false;
    const double value = edit->text().toDouble(&ok);
    return ok ? value : 0.0;
}

} // namespace

CDXTypesetFormatDialog::CDXTypesetFormatDialog(int code, QWidget* parent)
    : CDXDialog(parent)
{
    init();
    // Code 48 sets m_nChoice to 4. A code that the table lacks leaves m_nChoice at its default,
    // and m_nRelation then takes the code of that choice.
    for (int i = 0; i < kChoices; ++i)
        if (s_codes[i] == code)
            m_nChoice = i;
    m_nRelation = s_codes[m_nChoice];
    OnInitDialog();
}

CDXTypesetFormatDialog::CDXTypesetFormatDialog(QWidget* parent)
    : CDXDialog(parent)
{
    // Builds the controls only; the members' values appear in them once OnInitDialog runs.
    init();
}

void CDXTypesetFormatDialog::init()
{
    resize(441, 415);
    setWindowTitle(Text("DlgTypesetFormatDialogWindowTitle"));
    auto* wraps = new QGroupBox(Text("DlgTypesetFormatDialogGroupBox"), this);
    wraps->setGeometry(19, 20, 401, 211);
    for (int i = 0; i < kChoices; ++i) {
        const Choice& c = kChoiceRows[i];
        QLabel* picture = Label(wraps, c.label, QRect(c.x, c.y, 54, 54));
        const QPixmap pixmap(QStringLiteral(":/DravixCore/images/") + QLatin1String(c.picture));
        // A picture that does not load leaves the label as it was created.
        if (!pixmap.isNull())
            picture->setPixmap(pixmap);
        m_pChoice[i] = RadioButton(wraps, c.radio, QRect(c.x, c.y + 60, 91, 17));
        m_pChoice[i]->setObjectName(QLatin1String(c.name));
    }
    m_pDistances = new QGroupBox(Text("DlgTypesetFormatDialogGroupBox_2"), this);
    m_pDistances->setGeometry(20, 250, 401, 80);
    for (int i = 0; i < 4; ++i) {
        const Distance& d = kDistances[i];
        m_pDistance[i] = numberEdit(m_pDistances, QRect(d.editX, d.editY, 61, 20), d.name);
        Label(m_pDistances, d.label, QRect(d.labelX, d.labelY, 54, 16), m_pDistance[i]);
        Label(m_pDistances, d.unit, QRect(d.editX + 65, d.labelY, 30, 16));
    }
    m_pMoveWithText = CheckBox(this, "DlgTypesetFormatDialogCheckBox", QRect(40, 340, 150, 17));
    m_pMoveWithText->setObjectName(QStringLiteral("moveWithText"));
    Label(this, "DlgTypesetFormatDialogLabel_16", QRect(195, 343, 91, 16));
    m_pBaseline = numberEdit(this, QRect(287, 339, 61, 20), "baseline");
    Label(this, "DlgTypesetFormatDialogLabel_17", QRect(350, 343, 30, 16));
    OkCancel(this, "DlgTypesetFormatDialogPushButton", "DlgTypesetFormatDialogPushButton_2", 270, 380, 5);
    // Above and below the text there is nothing to keep a distance from.
    for (int i : {0, 3, 4, 5, 6}) {
        connect(m_pChoice[i], &QRadioButton::toggled, m_pDistances, &QWidget::setEnabled);
        connect(m_pChoice[i], &QRadioButton::toggled, m_pBaseline, &QWidget::setEnabled);
    }
    // One button is checked from the start; with none, DoDataExchange would leave m_nRelation as
    // it was.
    m_pChoice[0]->setChecked(true);
}

void CDXTypesetFormatDialog::OnInitDialog()
{
    const double values[4] = {m_dLeft, m_dRight, m_dTop, m_dBottom};
    // Six significant digits are shown: 12.3456789 becomes 12.3457, and that is the value
    // DoDataExchange reads back.
    for (int i = 0; i < 4; ++i)
        m_pDistance[i]->setText(QString::number(values[i], 'g', 6));
    m_pBaseline->setText(QString::number(m_dBaseline, 'g', 6));
    m_pMoveWithText->setChecked(m_bMoveWithText);
    m_pChoice[m_nChoice]->setChecked(true);
}

void CDXTypesetFormatDialog::DoDataExchange()
{
    m_dLeft = number(m_pDistance[0]);
    m_dRight = number(m_pDistance[1]);
    m_dTop = number(m_pDistance[2]);
    m_dBottom = number(m_pDistance[3]);
    m_dBaseline = number(m_pBaseline);
    m_bMoveWithText = m_pMoveWithText->isChecked();
    // The buttons share one parent and exclude each other, so at most one index matches.
    for (int i = 0; i < kChoices; ++i)
        if (m_pChoice[i]->isChecked())
            m_nRelation = s_codes[i];
}
