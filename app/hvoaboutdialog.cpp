#include "hvoaboutdialog.h"

#include "hvoshellstyle.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QPixmap>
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

const CompanyRow kCompanyRows[] = {
    {"About/Company", "", "（公司名称）"},
    {"About/Phone", "公司电话：", "000-00000000"},
    {"About/Web", "公司官网：", "www.example.com"},
    {"About/Mail", "公司邮箱：", "contact@example.com"},
};
constexpr int kCompanyRowCount = int(sizeof(kCompanyRows) / sizeof(kCompanyRows[0]));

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

    void setupUi(QDialog* dialog)
    {
        if (dialog->objectName().isEmpty())
            dialog->setObjectName(QStringLiteral("HvoSimpleAboutDialog"));
        dialog->resize(298, 255);
        const auto make = [dialog](const char* name, const QRect& geometry) {
            auto* l = new QLabel(dialog);
            l->setObjectName(QLatin1String(name));
            l->setGeometry(geometry);
            l->setTextFormat(Qt::PlainText);
            return l;
        };
        label = make("label", QRect(10, 0, 81, 91));
        label_2 = make("label_2", QRect(90, 10, 181, 41));
        label_7 = make("label_7", QRect(90, 50, 181, 41));
        label_5 = make("label_5", QRect(20, 90, 201, 41));
        label_6 = make("label_6", QRect(20, 130, 201, 41));
        label_3 = make("label_3", QRect(20, 170, 251, 41));
        label_4 = make("label_4", QRect(20, 210, 251, 41));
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
    delete m_pForm;
}

void HvoSimpleAboutDialog::AdapterWindowSize()
{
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
    QTimer::singleShot(100, this, &HvoSimpleAboutDialog::AdapterWindowSize);
}
