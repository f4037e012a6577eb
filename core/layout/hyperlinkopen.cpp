// Following hyperlinks: web and mail addresses directly, other targets on
// confirmation, embedded content never.

#include "layout/hyperlinkopen.h"

#include "foundation/hyperlink.h"
#include "foundation/textresourcehook.h"

#include <QtCore/QRegularExpression>
#include <QtGui/QDesktopServices>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>

namespace {

bool DefaultConfirm(const QString &target)
{
    // Without a widget application nobody can be asked: refused.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return false;
    // The resource text has to keep a %1, since arg() puts the target there and the user would
    // otherwise be asked without seeing what is to be opened.
    const QString text = DxTextResource("TypesetAreaShellLinkConfirm",
                                        QStringLiteral("Open this link?\n%1")).arg(target);
    // No is the default button, and any answer but Yes counts as a refusal.
    return QMessageBox::question(nullptr, QString(), text, QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::No) == QMessageBox::Yes;
}

bool DefaultOpen(const QUrl &url) { return QDesktopServices::openUrl(url); }

void DefaultFailure(const QString &)
{
    // Without a widget application the failure stays silent; the caller still learns of it from
    // the false that DXOpenHyperLink returns.
    if (!qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    QMessageBox::information(nullptr, DxTextResource("CDXDraTypesetAreaShellLinkErrorTitle", QStringLiteral("Error")),
                             DxTextResource("CDXDraTypesetAreaShellLinkErrorMessage",
                                            QStringLiteral("The linked file was not found.")),
                             QMessageBox::Ok);
}

// Shared by the whole process and never null, as the setters put the default back for a null
// argument; DXOpenHyperLink therefore calls them unchecked.
DXLinkConfirm s_pfnConfirm = DefaultConfirm;
DXLinkOpener s_pfnOpen = DefaultOpen;
DXLinkFailure s_pfnFailure = DefaultFailure;

bool LooksLikeMailAddress(const QString &s)
{
    static const QRegularExpression re(QStringLiteral("^[^@\\s/\\\\:]+@[^@\\s/\\\\:]+\\.[^@\\s/\\\\:]+$"));
    return re.match(s).hasMatch();
}

} // namespace

DXLinkTarget DXClassifyHyperLink(const tagHyperLink &link)
{
    // Tested before the target text, so an embedded link stays embedded even if its text reads
    // like a web address.
    if (link.m_nKind == tagHyperLink::EmbeddedLink)
        return DXLinkTarget::Embedded;
    const QString s = link.m_strTarget.trimmed();
    if (s.isEmpty())
        return DXLinkTarget::None;
    const QUrl url(s, QUrl::StrictMode);
    // A string that strict parsing rejects, such as a path with backslashes, counts as having no
    // scheme and can still match the tests for bare addresses below.
    const QString scheme = url.isValid() ? url.scheme().toLower() : QString();
    // An http target without a host falls through to Other, and so needs confirmation.
    if ((scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty())
        return DXLinkTarget::Web;
    if (scheme.isEmpty() && s.startsWith(QLatin1String("www."), Qt::CaseInsensitive) && !s.contains(QLatin1Char(' ')))
        return DXLinkTarget::Web;
    if (scheme == QLatin1String("mailto") || (scheme.isEmpty() && LooksLikeMailAddress(s)))
        return DXLinkTarget::Mail;
    return DXLinkTarget::Other;
}

QUrl DXHyperLinkUrl(const tagHyperLink &link)
{
    const QString s = link.m_strTarget.trimmed();
    switch (DXClassifyHyperLink(link)) {
    case DXLinkTarget::Web:
        return s.startsWith(QLatin1String("www."), Qt::CaseInsensitive) ? QUrl(QStringLiteral("http://") + s)
                                                                         : QUrl(s);
    case DXLinkTarget::Mail:
        return s.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive) ? QUrl(s)
                                                                            : QUrl(QStringLiteral("mailto:") + s);
    case DXLinkTarget::Other: {
        const QUrl url(s);
        // A one-letter scheme is taken for a drive: "C:/a.txt" parses with scheme "c" and becomes
        // a local file URL, as does a path with no scheme.
        return url.scheme().size() > 1 ? url : QUrl::fromLocalFile(s);
    }
    default:
        return QUrl();
    }
}

void DXSetHyperLinkConfirm(DXLinkConfirm fn) { s_pfnConfirm = fn ? fn : DefaultConfirm; }
void DXSetHyperLinkOpener(DXLinkOpener fn) { s_pfnOpen = fn ? fn : DefaultOpen; }
void DXSetHyperLinkFailure(DXLinkFailure fn) { s_pfnFailure = fn ? fn : DefaultFailure; }

bool DXOpenHyperLink(const tagHyperLink &link)
{
    const DXLinkTarget kind = DXClassifyHyperLink(link);
    const QUrl url = DXHyperLinkUrl(link);
    const QString target = link.m_strTarget.trimmed();
    bool opened = false;
    switch (kind) {
    case DXLinkTarget::Web:
    case DXLinkTarget::Mail:
        opened = url.isValid() && s_pfnOpen(url);
        break;
    case DXLinkTarget::Other:
        // An invalid URL skips the question and goes on to the failure report; a refusal returns
        // here, before that report.
        if (url.isValid() && !s_pfnConfirm(target))
            return false;
        opened = url.isValid() && s_pfnOpen(url);
        break;
    // An empty target leaves opened false, so it is reported as a failure.
    case DXLinkTarget::None:
        break;
    default:
        // Embedded content is not run, so there is nothing to report.
        return false;
    }
    if (!opened)
        s_pfnFailure(target);
    return opened;
}
