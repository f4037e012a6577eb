/*
 * Provides two dialogs for pinyin: one for the display mode with a prefix and a suffix, and one
 * for choosing among several readings of a character. Both copy their members into the widgets in
 * OnInitDialog and back when the choice is taken. The option dialog loads itself in its
 * constructor, while the selection dialog must be given its data first. Install connects the
 * latter to the pinyin code by registering a function that runs it and returns the chosen index.
 */
#include "textdialogs/pinyindialogs.h"

#include "dialogs/dialogcontrols.h"
#include "document/pinyin.h"
#include "layout/fontmetricscache.h"

#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QListWidget>
#include <QtWidgets/QRadioButton>

using namespace DXDialogControls;

CPinyinOptionDialog::CPinyinOptionDialog(QWidget* parent)
    : CDXDialog(parent)
{
    resize(284, 177);
    setWindowTitle(Text("CPinyinOptionDialogWindowTitle"));
    static const char* const keys[3] = {"CPinyinOptionDialogradioButton", "CPinyinOptionDialogradioButton_2",
                                        "CPinyinOptionDialogradioButton_3"};
    static const int heights[3] = {21, 21, 26};
    for (int i = 0; i < 3; ++i) {
        m_pMode[i] = RadioButton(this, keys[i], QRect(30, 10 + 30 * i, 159, heights[i]));
        m_pMode[i]->setObjectName(QStringLiteral("mode%1").arg(i));
    }
    // A checked default means that one mode is selected even if OnInitDialog finds m_nDisplayMode
    // out of range.
    m_pMode[0]->setChecked(true);
    m_pPrefix = new QLineEdit(this);
    m_pPrefix->setObjectName(QStringLiteral("prefix"));
    m_pPrefix->setGeometry(90, 99, 81, 21);
    Label(this, "CPinyinOptionDialoglabel", QRect(30, 100, 42, 21), m_pPrefix);
    m_pSuffix = new QLineEdit(this);
    m_pSuffix->setObjectName(QStringLiteral("suffix"));
    m_pSuffix->setGeometry(90, 130, 81, 21);
    Label(this, "CPinyinOptionDialoglabel_2", QRect(30, 130, 41, 21), m_pSuffix);
    QPushButton* ok = Button(this, "CPinyinOptionDialogpushButton", QRect(190, 20, 75, 23));
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    QPushButton* cancel = Button(this, "CPinyinOptionDialogpushButton_2", QRect(190, 50, 75, 23));
    cancel->setObjectName(QStringLiteral("cancel"));
    connect(ok, &QPushButton::clicked, this, &CDXDialog::okSlots);
    connect(cancel, &QPushButton::clicked, this, &CDXDialog::cancelSlots);
    // Shows the members' initial values; values assigned to them later need another call of
    // OnInitDialog.
    OnInitDialog();
}

void CPinyinOptionDialog::OnInitDialog()
{
    m_pPrefix->setText(m_strPrefix);
    m_pSuffix->setText(m_strSuffix);
    // The test protects the array access. A mode outside 0 to 2 leaves the radio that is already
    // checked.
    if (m_nDisplayMode >= 0 && m_nDisplayMode < 3)
        m_pMode[m_nDisplayMode]->setChecked(true);
}

void CPinyinOptionDialog::DoDataExchange()
{
    m_strPrefix = m_pPrefix->text();
    m_strSuffix = m_pSuffix->text();
    // The radios share the dialog as parent and so exclude each other; the first checked one is
    // the only one.
    for (int i = 0; i < 3; ++i) {
        if (m_pMode[i]->isChecked()) {
            m_nDisplayMode = i;
            break;
        }
    }
}

CSelectPinyinDialog::CSelectPinyinDialog(QWidget* parent)
    : CDXDialog(parent)
{
    resize(248, 173);
    setWindowTitle(Text("CSelectPinyinDialogWindowTitle"));
    m_pList = new QListWidget(this);
    m_pList->setObjectName(QStringLiteral("readings"));
    m_pList->setGeometry(10, 10, 141, 141);
    // The readings' letters first from the Latin family the document's text
    // falls back to for tone letters its Song font shows blank
    // (CDXScreenFont::DrawsBlank), the character from the interface font.
    // The stand-in's installed face is named, not the stand-in: Qt tries
    // the substitutes of a missing first family only after the families
    // that follow it.
    QFont font = m_pList->font();
    const QString standIn = DXInstalledSubstitute(CDXScreenFont::StandInFamily());
    font.setFamilies({standIn.isEmpty() ? CDXScreenFont::StandInFamily() : standIn, font.family()});
    m_pList->setFont(font);
    QPushButton* ok = Button(this, "CSelectPinyinDialogpushButton", QRect(160, 10, 75, 23));
    ok->setObjectName(QStringLiteral("ok"));
    ok->setDefault(true);
    QPushButton* cancel = Button(this, "CSelectPinyinDialogpushButton_2", QRect(160, 40, 75, 23));
    cancel->setObjectName(QStringLiteral("cancel"));
    connect(ok, &QPushButton::clicked, this, &CDXDialog::okSlots);
    connect(cancel, &QPushButton::clicked, this, &CDXDialog::cancelSlots);
}

// Expects m_nCount, m_strPinyin and m_strHanzi to be set; the constructor does not call it.
// Clearing the list first allows repeated calls.
void CSelectPinyinDialog::OnInitDialog()
{
    m_nSelect = 0;
    m_pList->clear();
    // The smaller of the two numbers keeps at(i) within the list: a count of 5 with three readings
    // gives three rows.
    const int count = qMin(m_nCount, m_strPinyin.size());
    // Rows are added in the order of the readings and not sorted, so a row number is directly the
    // index of its reading.
    for (int i = 0; i < count; ++i)
        m_pList->addItem(QLatin1Char('(') + m_strHanzi + QLatin1Char(')') + m_strPinyin.at(i));
    m_pList->setCurrentRow(0);
}

bool CSelectPinyinDialog::independentProcess()
{
    // An empty list has current row -1, which becomes 0 here.
    m_nSelect = qMax(0, m_pList->currentRow());
    return true;
}

void CSelectPinyinDialog::Install()
{
    // The lambda captures nothing, so it remains usable after Install has returned. Each call
    // builds a fresh dialog, and exec() blocks until it is closed.
    SetPinyinChooser([](const QString& character, const QStringList& readings) {
        CSelectPinyinDialog dialog(nullptr);
        dialog.m_nCount = readings.size();
        dialog.m_strPinyin = readings;
        dialog.m_strHanzi = character;
        // Has to follow the three assignments, since it builds the rows from them.
        dialog.OnInitDialog();
        // -1 reports that the user did not accept, which keeps it distinct from index 0, the first
        // reading.
        return dialog.exec() == QDialog::Accepted ? dialog.m_nSelect : -1;
    });
}
