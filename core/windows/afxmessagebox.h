#ifndef AFXMESSAGEBOX_H
#define AFXMESSAGEBOX_H

#include <QtCore/QString>

// Shows a modal information box without parent whose text is the text
// resource of key, and returns when the user closes it.
void AfxMessageBox(const QString& key);

#endif // AFXMESSAGEBOX_H
