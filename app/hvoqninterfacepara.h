#ifndef HVOQNINTERFACEPARA_H
#define HVOQNINTERFACEPARA_H

#include <QString>

#include <functional>

// The start string a launching program leaves for the web-start shell in two
// named shared-memory segments: "qndravix://" followed by the id, the
// launcher's message window, a type and the content, separated by "@".
class HvoQNInterfacePara
{
public:
    HvoQNInterfacePara() = default;

    // Reads the segments named by para (a suffix the launcher chooses); with
    // no segment, para itself is parsed. True once a non-blank id is known.
    bool TryParseQNStartPara(QString para);

    // Where the information boxes go; by default an information box.
    using MessageHandler = std::function<void(const QString &title, const QString &text)>;
    static void SetMessageHandler(MessageHandler handler);

    QString m_strWDID;
    QString m_strContent;
    QString m_strMessageHWND;
    QString m_strWDType;
    bool m_bHasWDID = false;
    bool m_bHasContent = false;
};

#endif // HVOQNINTERFACEPARA_H
