/*
 * Builds the about box at fixed coordinates, then fits it to the screen once it shows. The
 * constructor has Form place the widgets and records their geometry. A show event, or a dpi or
 * available-area report from the first screen, leads to AdapterWindowSize, which rescales from
 * that record and centres the box on a top-level window. Contact lines come from the application
 * settings through a table of keys, heads and placeholders.
 */
#include "hvoaboutdialog.h"

#include "hvodataconfig.h"
#include "hvoshellstyle.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QScreen>
#include <QSettings>
#include <QTimer>

namespace {

struct CompanyRow
{
    const char* key;
    const char* head;         // shown before the value
    const char* placeholder;  // neutral value when the setting is absent
};

// Rows are addressed by position: setupUi asks for 0 to 3, so reordering the table changes which
// label shows which line.
const CompanyRow kCompanyRows[] = {
    {"About/Company", "", "（公司名称）"},
    {"About/Phone", "公司电话：", "000-00000000"},
    {"About/Web", "公司官网：", "www.example.com"},
    {"About/Mail", "公司邮箱：", "contact@example.com"},
};
constexpr int kCompanyRowCount = int(sizeof(kCompanyRows) / sizeof(kCompanyRows[0]));

// Form is no QObject and has no tr(), so the dialog's translation context is named here.
QString aboutText(const char* text)
{
    return QCoreApplication::translate("HvoSimpleAboutDialog", text);
}

} // namespace

struct HvoSimpleAboutDialog::Form
{
    QLabel* label = nullptr;
    QLabel* label_2 = nullptr;
    QLabel* label_7 = nullptr;
    QLabel* label_5 = nullptr;
    QLabel* label_6 = nullptr;
    QLabel* label_3 = nullptr;
    QLabel* label_4 = nullptr;
    QPushButton* close = nullptr;

    // Has to run before the constructor records geometry. The labels sit at absolute positions
    // with no layout, so resizing the dialog alone leaves them where they are.
    void setupUi(QDialog* dialog)
    {
        if (dialog->objectName().isEmpty())
            dialog->setObjectName(QStringLiteral("HvoSimpleAboutDialog"));
        dialog->resize(298, 255);
        const auto make = [dialog](const char* name, const QRect& geometry) {
            auto* l = new QLabel(dialog);
            l->setObjectName(QLatin1String(name));
            l->setGeometry(geometry);
            // Settings values appear literally; markup in them is not interpreted as rich text.
            l->setTextFormat(Qt::PlainText);
            return l;
        };
        // The icon and the contact lines share one left edge, the name and
        // the version stand beside the icon, and the lines are evenly spaced
        // (as laid out first, the lines began left of the icon and off its
        // grid); the box draws its own close button, as a window without a
        // title bar has none.
        label = make("label", QRect(20, 12, 64, 64));
        label_2 = make("label_2", QRect(100, 16, 180, 30));
        label_7 = make("label_7", QRect(100, 46, 180, 26));
        label_5 = make("label_5", QRect(20, 90, 258, 26));
        label_6 = make("label_6", QRect(20, 116, 258, 26));
        label_3 = make("label_3", QRect(20, 142, 258, 26));
        label_4 = make("label_4", QRect(20, 168, 258, 26));
        close = new QPushButton(dialog);
        close->setObjectName(QStringLiteral("closeButton"));
        close->setGeometry(QRect(198, 212, 80, 28));
        close->setText(HvoDataConfig::getTextResource(QStringLiteral("HvoMessageBoxClose")));
        close->setDefault(true);
        QObject::connect(close, &QPushButton::clicked, dialog, &QDialog::accept);
        label->setPixmap(QPixmap(QStringLiteral(":/images/app.png")));
        dialog->setWindowTitle(aboutText("Dialog"));
        label_2->setText(aboutText("学科内容编辑工具"));
        label_7->setText(aboutText("(1.1.4)"));
        label_5->setText(CompanyLine(0));
        label_6->setText(CompanyLine(1));
        label_3->setText(CompanyLine(2));
        label_4->setText(CompanyLine(3));
    }
};

QString HvoSimpleAboutDialog::CompanyLine(int row)
{
    if (row < 0 || row >= kCompanyRowCount)
        return QString();
    const CompanyRow& r = kCompanyRows[row];
    // The placeholder applies only when the key is absent; a key stored with an empty value yields
    // the head alone.
    const QString value = QSettings().value(QLatin1String(r.key), QString::fromUtf8(r.placeholder)).toString();
    return aboutText(r.head) + value;
}

HvoSimpleAboutDialog::HvoSimpleAboutDialog(QWidget* parent) : QDialog(parent), m_pForm(new Form)
{
    m_pForm->setupUi(this);
    setWindowFlags(Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("关于"));

    m_sizeBase = size();
    for (QObject* child : children()) {
        if (auto* widget = qobject_cast<QWidget*>(child))
            m_childBase.append(qMakePair(QPointer<QWidget>(widget), widget->geometry()));
    }

    const QList<QScreen*> screens = QGuiApplication::screens();
    if (!screens.isEmpty()) {
        connect(screens.first(), &QScreen::logicalDotsPerInchChanged, this,
                &HvoSimpleAboutDialog::OnLogicalDotsPerInchChanged);
        connect(screens.first(), &QScreen::availableGeometryChanged, this,
                &HvoSimpleAboutDialog::OnAvailableGeometryChanged);
    }
}

HvoSimpleAboutDialog::~HvoSimpleAboutDialog()
{
    // Frees only the struct of pointers; the widgets are children of the dialog and go with it.
    delete m_pForm;
}

void HvoSimpleAboutDialog::AdapterWindowSize()
{
    // The recorded geometry counts as 72 dpi: at 96 dpi, k is 4/3 and the 298 x 255 box becomes
    // 397 x 340. Adding 0.5 before the cut rounds to the nearest pixel.
    const double k = HvoShellStyle::LogicalDpi() / 72.0;
    const auto scaled = [k](int v) { return int(v * k + 0.5); };
    resize(scaled(m_sizeBase.width()), scaled(m_sizeBase.height()));
    for (const auto& child : qAsConst(m_childBase)) {
        if (!child.first)
            continue;
        const QRect& base = child.second;
        child.first->resize(scaled(base.width()), scaled(base.height()));
        child.first->move(scaled(base.x()), scaled(base.y()));
    }

    QWidget* target = nullptr;
    const QWidgetList tops = QApplication::topLevelWidgets();
    for (QWidget* top : tops) {
        if (top->property("topwin").toBool()) {
            target = top;
            break;
        }
    }
    if (!target && !tops.isEmpty())
        target = tops.last();
    if (!target)
        return;
    // Uses the size just set, so the resize has to come first. A 1000 x 800 target at (100, 50)
    // and a 397 x 340 box give an offset of (301, 230) and a position of (401, 280).
    const QPoint origin = target->mapToGlobal(QPoint(0, 0));
    move(origin + QPoint((target->width() - width()) / 2, (target->height() - height()) / 2));
}

void HvoSimpleAboutDialog::OnLogicalDotsPerInchChanged(double)
{
    AdapterWindowSize();
}

void HvoSimpleAboutDialog::OnAvailableGeometryChanged(QRect)
{
    AdapterWindowSize();
}

void HvoSimpleAboutDialog::showEvent(QShowEvent*)
{
    // Runs 100 ms after each show event; with this as context, the call is dropped if the dialog
    // is destroyed first.
    QTimer::singleShot(100, this, &HvoSimpleAboutDialog::AdapterWindowSize);
}
