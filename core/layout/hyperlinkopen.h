#ifndef HYPERLINKOPEN_H
#define HYPERLINKOPEN_H

// Following a hyperlink of the document. Web and mail addresses open
// directly; any other target (a local file, a program, another scheme) only
// after the user confirms; the content of an embedded link is never run.

#include <QtCore/QString>
#include <QtCore/QUrl>

struct tagHyperLink;

enum class DXLinkTarget { None, Web, Mail, Other, Embedded };

// What kind of target a link names.
DXLinkTarget DXClassifyHyperLink(const tagHyperLink &link);
// The address a link opens, or an empty URL for none.
QUrl DXHyperLinkUrl(const tagHyperLink &link);

// Replaceable for the tests and for hosts without widgets: the question
// asked before a target other than a web or mail address is opened, and
// the call that opens an address. Null restores the defaults.
using DXLinkConfirm = bool (*)(const QString &target);
using DXLinkOpener = bool (*)(const QUrl &url);
void DXSetHyperLinkConfirm(DXLinkConfirm fn);
void DXSetHyperLinkOpener(DXLinkOpener fn);
// Tells the user that a target could not be opened (not when the user
// declined it). Null restores the message box.
using DXLinkFailure = void (*)(const QString &target);
void DXSetHyperLinkFailure(DXLinkFailure fn);

// Answers whether the target was handed to the opener; a target that
// could not be opened is reported to the user.
bool DXOpenHyperLink(const tagHyperLink &link);

#endif // HYPERLINKOPEN_H
