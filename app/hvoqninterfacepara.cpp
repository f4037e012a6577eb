/*
 * Fetches a launcher's start string from shared memory and splits it into the id, window, type and
 * content fields. A four-byte head segment gives the content's length in bytes; a second segment,
 * named with the same suffix, holds the content as little-endian UTF-16. A segment that cannot be
 * attached is reported through one process-wide message handler, and parsing goes on with the
 * suffix itself as the string.
 */
#include "hvoqninterfacepara.h"

#include <QApplication>
#include <QMessageBox>
#include <QSharedMemory>
#include <QStringList>

#include <QtEndian>

namespace {

const QString kHeadName = QStringLiteral("DravixSDKAPPHeadShareMemory");
const QString kContentName = QStringLiteral("DravixSDKAPPContentShareMemory");
const QString kPrefix = QStringLiteral("qndravix://");
const QString kTitle = QStringLiteral("HvoQNInterfacePara::TryParseQNStartPara");

void showInformation(const QString &title, const QString &text)
{
    // A message box needs a QApplication; with a plain QCoreApplication, or none, the text goes to
    // the log.
    if (qobject_cast<QApplication *>(QCoreApplication::instance())) {
        // The text carries the caller's string: never read as markup.
        QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    } else
        qWarning("%s: %s", qPrintable(title), qPrintable(text));
}

HvoQNInterfacePara::MessageHandler &messageHandler()
{
    // Built on first use, so it is ready whenever it is first set or called.
    static HvoQNInterfacePara::MessageHandler handler = showInformation;
    return handler;
}

// Copies up to max bytes of a segment; false when it cannot be attached.
bool readSegment(QSharedMemory &segment, const QString &key, int max, QByteArray *bytes)
{
    segment.setNativeKey(key);
    if (!segment.attach(QSharedMemory::ReadWrite))
        return false;
    segment.lock();
    // A segment may be smaller than asked: max 4 on a 2-byte segment copies 2. The bytes are
    // copied because the mapping ends with detach().
    const int n = qBound(0, max, segment.size());
    *bytes = QByteArray(static_cast<const char *>(segment.constData()), n);
    segment.unlock();
    segment.detach();
    return true;
}

} // namespace

void HvoQNInterfacePara::SetMessageHandler(MessageHandler handler)
{
    messageHandler() = handler ? std::move(handler) : MessageHandler(showInformation);
}

bool HvoQNInterfacePara::TryParseQNStartPara(QString para)
{
    const QString headKey = kHeadName + para;
    const QString contentKey = kContentName + para;

    // Declared outside the call so that errorString() is still at hand when attaching fails.
    QSharedMemory head;
    QByteArray lengthBytes;
    if (readSegment(head, headKey, 4, &lengthBytes)) {
        // Missing bytes of a short head stay 0xFF, which makes the length
        // negative: no content.
        uchar le[4] = {0xff, 0xff, 0xff, 0xff};
        memcpy(le, lengthBytes.constData(), size_t(lengthBytes.size()));
        const qint32 length = qMax<qint32>(0, qFromLittleEndian<qint32>(le));

        QSharedMemory content;
        QByteArray text;
        // The length comes from outside: never more than the segment holds.
        if (readSegment(content, contentKey, length, &text)) {
            // The length counts bytes, two to a UTF-16 unit: 7 bytes give 3 units. A length of 0
            // empties para, which ends the parse below.
            const int units = text.size() / 2;
            para.resize(units);
            for (int i = 0; i < units; ++i)
                para[i] = QChar(qFromLittleEndian<quint16>(text.constData() + 2 * i));
        } else {
            messageHandler()(kTitle, QStringLiteral("m_pHalvoSDKContentSM attched false,strHalvoSDKContentSMName=")
                                         + contentKey);
        }
    } else {
        messageHandler()(kTitle, QStringLiteral("m_pHalvoSDKHeadSM attched false\nerror=") + head.errorString()
                                     + QStringLiteral("\nstrHalvoSDKHeadSMName=") + headKey);
    }

    if (para.isEmpty())
        return false;
    if (para.endsWith(QLatin1Char('/')))
        para.chop(1);
    if (para.startsWith(kPrefix)) {
        const QStringList parts = QString(para).remove(kPrefix).split(QLatin1Char('@'), Qt::KeepEmptyParts);
        if (parts.size() >= 4) {
            m_strWDID = parts.at(0);
            m_strMessageHWND = parts.at(1);
            m_strWDType = parts.at(2);
            m_strContent = parts.at(3);
        }
    }
    m_bHasWDID = !m_strWDID.trimmed().isEmpty();
    m_bHasContent = !m_strContent.trimmed().isEmpty();
    return m_bHasWDID;
}
