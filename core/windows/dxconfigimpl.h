#ifndef DXCONFIGIMPL_H
#define DXCONFIGIMPL_H

#include "dxconfigformat.h"

#include <QtCore/QDebug>
#include <QtCore/QFile>
#include <QtCore/QThread>
#include <QtGui/QPixmap>

#include <limits>
#include <memory>

// The behaviour shared by the configuration objects of both libraries.
// Traits names the owning class, whose static members hold the state, and
// the owner's resource root. Each library instantiates it in its own code
// with its own owner, so the two objects never share state, even though
// both are written once here.
//
// Traits provides:
//   using Owner = ...;                 // class with the s_ statics
//   static QString resourceRoot();    // ":/DravixCore/" or ":/CoreUIRes/"
//   static void initResources();      // registers the owner's resources
template <class Traits>
class CDXConfigImpl
{
    using O = typename Traits::Owner;

public:
    enum { MaxRecentFiles = 5 };

    // --- text resources ---------------------------------------------------

    static bool iniTexttResource(const QString& fileName)
    {
        TextsRead read;
        if (!takeTextsReadAhead(fileName, read)) {
            Traits::initResources();
            read = readTexts(configPath(fileName));
        }
        if (!reportFault(read.fault))
            return false;
        if (O::s_textResource.isEmpty()) {
            O::s_textResource = read.texts;
        } else {
            // Later entries win, as in the file itself.
            auto next = O::s_textResource.constEnd();
            for (auto it = read.texts.cbegin(); it != read.texts.cend(); ++it) {
                next = O::s_textResource.insert(next, it.key(), it.value());
                ++next;
            }
        }
        if (!O::s_textResource.isEmpty())
            O::s_hasTextResource = true;
        return true;
    }

    // Starts reading a text file on a thread of its own, so that a program
    // reads it while it starts. The next iniTexttResource of the same file
    // waits for it and takes what was read, reporting a fault as a reading
    // then would; one of another file drops it and reads its own. A second
    // call while one is pending is ignored. Called by the main thread.
    static void readTextResourceAhead(const QString& fileName)
    {
        std::unique_ptr<TextsReader>& ahead = textsAhead();
        if (ahead)
            return;
        // Qt takes the first thread that asks for its own for the main one.
        QThread::currentThread();
        Traits::initResources();
        ahead.reset(new TextsReader(fileName));
        ahead->start();
    }

    static QString getTextResource(const QString& key)
    {
        if (!O::s_hasTextResource)
            return key;
        return O::s_textResource.value(key, key);
    }

    // --- configuration lists ----------------------------------------------

    // A reading replaces the lists whole, so reading again repeats nothing;
    // a file that cannot be read leaves them as they were.
    static bool initConfig()
    {
        DXConfigFormat::ConfigLists lists;
        if (!readConfigFile(QStringLiteral("config.xml"), DXConfigFormat::readConfig, lists))
            return false;
        O::s_FontSize = lists.fontSize;
        O::s_Zoom = lists.zoom;
        O::s_textStyle = lists.textStyle;
        O::s_FontStyle = lists.fontStyle;
        O::s_uiFillBitmap = lists.fillBitmap;
        return true;
    }

    static QString loadStyleSheet(const QString& name)
    {
        QFile file(QStringLiteral(":/DravixCore/qss/") + name.toLower() + QStringLiteral(".qss"));
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        QByteArray bytes = file.readAll();
        const int zero = bytes.indexOf('\0');
        if (zero >= 0)
            bytes.truncate(zero);
        return QString::fromLatin1(bytes);
    }

    static QString GetFillBitmapPath(int id)
    {
        return O::s_uiFillBitmap.value(id);
    }

    static QPixmap CreateFillBitmap(int id)
    {
        const QString path = GetFillBitmapPath(id);
        return path.isEmpty() ? QPixmap() : CreateFillBitmap(path);
    }

    static QPixmap CreateFillBitmap(const QString& path)
    {
        return QPixmap(path);
    }

    // --- recent files -----------------------------------------------------

    static QString recentFilesStore() { return QStringLiteral("recentfiles.dat"); }

    static bool addRecentFiles(const QString& path)
    {
        if (O::s_uiRecentFiles.size() > MaxRecentFiles)
            return false;
        O::s_uiRecentFiles.insert(path, ++O::s_recentFileSerial);
        return true;
    }

    // A full list makes room by dropping the path added longest ago.
    static void updateRecentFiles(const QString& path)
    {
        if (O::s_uiRecentFiles.size() > MaxRecentFiles || O::s_uiRecentFiles.contains(path))
            return;
        if (O::s_uiRecentFiles.size() == MaxRecentFiles)
            O::s_uiRecentFiles.remove(getRecentFileLeavingNext());
        addRecentFiles(path);
    }

    // The path that a full list drops on the next new path: the one with
    // the smallest id, that is the one added longest ago. Empty when the
    // list is empty.
    static QString getRecentFileLeavingNext()
    {
        QString oldest;
        int oldestId = std::numeric_limits<int>::max();
        for (auto it = O::s_uiRecentFiles.cbegin(); it != O::s_uiRecentFiles.cend(); ++it) {
            if (it.value() < oldestId) {
                oldestId = it.value();
                oldest = it.key();
            }
        }
        return oldest;
    }

    static bool updateRecentFileData(const QString&)
    {
        QFile file(recentFilesStore());
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return false;
        return DXConfigFormat::writeRecentFiles(file, O::s_uiRecentFiles.keys());
    }

    static void initRelatedData()
    {
        QFile file(recentFilesStore());
        if (!file.open(QIODevice::ReadOnly))
            return;
        const QStringList paths = DXConfigFormat::readRecentFiles(file, MaxRecentFiles + 1);
        for (const QString& path : paths)
            addRecentFiles(path);
    }

    static int getRecentFileID(const QString& path) { return O::s_uiRecentFiles.value(path, 0); }

    static int getRecentFilePos(const QString& path)
    {
        const auto it = O::s_uiRecentFiles.constFind(path);
        if (it == O::s_uiRecentFiles.cend())
            return -1;
        return int(std::distance(O::s_uiRecentFiles.cbegin(), it));
    }

    static QString getRecentFilePath(int id) { return O::s_uiRecentFiles.key(id); }

    static QString getRecentFilePathByPos(int position)
    {
        if (position < 0 || position >= O::s_uiRecentFiles.size())
            return QString();
        return std::next(O::s_uiRecentFiles.cbegin(), position).key();
    }

    static bool isExistsRecentFile(const QString& path) { return getRecentFilePos(path) >= 0; }

    static bool removeRecentFiles(const QString& path) { return O::s_uiRecentFiles.remove(path) > 0; }

    static bool removeRecentFiles(int position)
    {
        removeRecentFiles(getRecentFilePathByPos(position));
        return true;
    }

    static bool removeRecentFilesByID(int id)
    {
        removeRecentFiles(getRecentFilePath(id));
        return true;
    }

    static bool clearRecentFiles()
    {
        O::s_uiRecentFiles.clear();
        return true;
    }

    // --- hanzi ordinals and stroke records --------------------------------

    static QString DXShuziTohanzi(int ordinal) { return DXConfigFormat::hanziOfOrdinal(ordinal); }

    static int DXHanziToShuzi(const QString& text) { return DXConfigFormat::hanziOrdinal(text); }

    static bool initLsChinCh()
    {
        if (!O::s_LsChinCh.isEmpty())
            return true;
        O::s_LsChinCh.reserve(DXConfigFormat::HanziCells - DXConfigFormat::EmptyCells);
        for (int n = 0; n < DXConfigFormat::HanziCells; ++n) {
            const QString hanzi = DXShuziTohanzi(n);
            if (!hanzi.isEmpty())
                O::s_LsChinCh.append(hanzi);
        }
        return true;
    }

    static bool insertChinCh(const QString& text)
    {
        O::s_LsChinCh.append(text);
        return true;
    }

    static QString strokeFileName()
    {
        return getTextResource(QStringLiteral("CFontOrderDialogOnBnClickedStrokeFileName"));
    }

    // A character outside the hanzi area has no place in the file: its
    // record is appended with zero codes and the file is not touched.
    static bool loadLsChinChOrder(const QString& character)
    {
        StrokeOrderRecord record;
        record.character = character;
        const int ordinal = DXHanziToShuzi(character);
        QFile file(strokeFileName());
        if (DXConfigFormat::isHanziOrdinal(ordinal) && file.open(QIODevice::ReadWrite)) {
            QByteArray bytes;
            if (file.seek(qint64(ordinal) * DXConfigFormat::StrokeRecordBytes))
                bytes = file.read(DXConfigFormat::StrokeRecordBytes);
            DXConfigFormat::unpackStrokeRecord(bytes, record.codes);
            file.close();
        }
        O::s_ChinChOrder.append(record);
        return true;
    }

    static StrokeOrderRecord getLsChinChOrder(const QString& character)
    {
        for (const StrokeOrderRecord& record : qAsConst(O::s_ChinChOrder)) {
            if (record.character == character)
                return record;
        }
        return StrokeOrderRecord();
    }

    static qint32* getLsChOrder(const QString& character)
    {
        for (StrokeOrderRecord& record : O::s_ChinChOrder) {
            if (record.character == character)
                return record.codes;
        }
        return nullptr;
    }

    static bool delChinChOrder(const QString& character)
    {
        for (int i = 0; i < O::s_ChinChOrder.size(); ++i) {
            if (O::s_ChinChOrder.at(i).character == character) {
                O::s_ChinChOrder.removeAt(i);
                break;
            }
        }
        return true;
    }

    // Refuses, writing nothing, a character without a loaded record or
    // without a place in the file, and codes outside 0..29, which would
    // carry into the neighbouring code.
    static bool modiLsChinChOrder(const QString& character)
    {
        const qint32* codes = getLsChOrder(character);
        const int ordinal = DXHanziToShuzi(character);
        if (!codes || !DXConfigFormat::isHanziOrdinal(ordinal) || !DXConfigFormat::strokeCodesStorable(codes))
            return false;
        const QByteArray bytes = DXConfigFormat::packStrokeRecord(codes);
        QFile file(strokeFileName());
        if (!file.open(QIODevice::ReadWrite))
            return false;
        const qint64 offset = qint64(ordinal) * DXConfigFormat::StrokeRecordBytes;
        // Fill a gap before the record with zeros, not with whatever the
        // file system leaves there.
        bool written = (file.size() >= offset || file.resize(offset)) && file.seek(offset)
                       && file.write(bytes) == bytes.size();
        file.close();
        if (!written)
            return false;
        delChinChOrder(character);
        loadLsChinChOrder(character);
        return true;
    }

private:
    // Why a configuration file was not read: None when it was.
    struct ReadFault
    {
        enum Kind { None, CannotOpen, CannotRead } kind = None;
        QString path;
        QString error;
    };

    // A file that cannot be opened or parsed is noted in the debug log only.
    static bool reportFault(const ReadFault& fault)
    {
        if (fault.kind == ReadFault::CannotOpen)
            qDebug() << "configuration: cannot open" << fault.path;
        else if (fault.kind == ReadFault::CannotRead)
            qDebug() << "configuration: cannot read" << fault.path << fault.error;
        return fault.kind == ReadFault::None;
    }

    struct TextsRead
    {
        QMap<QString, QString> texts;
        ReadFault fault;
    };
    // Reads one text file on its own thread.
    class TextsReader : public QThread
    {
    public:
        explicit TextsReader(const QString& fileName) : fileName(fileName), m_path(configPath(fileName)) {}
        ~TextsReader() override { wait(); }

        const QString fileName;
        TextsRead read; // once the thread has ended

    protected:
        void run() override { read = readTexts(m_path); }

    private:
        const QString m_path;
    };
    static std::unique_ptr<TextsReader>& textsAhead()
    {
        static std::unique_ptr<TextsReader> ahead;
        return ahead;
    }

    // True when a reading of fileName was started ahead, which has then
    // ended and is in read. A reading ahead is taken once, or dropped by
    // the reading of another file.
    static bool takeTextsReadAhead(const QString& fileName, TextsRead& read)
    {
        const std::unique_ptr<TextsReader> ahead = std::move(textsAhead());
        if (!ahead)
            return false;
        ahead->wait();
        if (ahead->fileName != fileName)
            return false;
        read = ahead->read;
        return true;
    }

    // The texts of the file at path, as a table; touches nothing else, so
    // it runs on any thread once the owner's resources are registered.
    static TextsRead readTexts(const QString& path)
    {
        TextsRead read;
        DXConfigFormat::TextEntries entries;
        read.fault = readConfigPath(path, DXConfigFormat::readTextResource, entries);
        if (read.fault.kind != ReadFault::None)
            return read;
        // The files list their keys mostly in order: each is offered the
        // place after the one before, which QMap takes only where it is right.
        auto next = read.texts.constEnd();
        for (const auto& entry : qAsConst(entries)) {
            next = read.texts.insert(next, entry.first, entry.second);
            ++next;
        }
        return read;
    }

    static QString configPath(const QString& fileName)
    {
        return Traits::resourceRoot() + QStringLiteral("config/") + fileName;
    }

    // Reads a file of the owner's "config/" folder with reader.
    template <class Result>
    static bool readConfigFile(const QString& fileName, bool (*reader)(QIODevice&, Result&, QString*), Result& result)
    {
        Traits::initResources();
        return reportFault(readConfigPath(configPath(fileName), reader, result));
    }

    template <class Result>
    static ReadFault readConfigPath(const QString& path, bool (*reader)(QIODevice&, Result&, QString*), Result& result)
    {
        ReadFault fault;
        fault.path = path;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) {
            fault.kind = ReadFault::CannotOpen;
            return fault;
        }
        // Read as text, which changes only carriage returns: a file without
        // them is read whole at once, without going through it byte by byte,
        // and a built-in file where it stands, without a copy.
        const qint64 size = file.size();
        const bool builtIn = path.startsWith(QLatin1Char(':'));
        const uchar* mapped =
            builtIn && size > 0 && size < std::numeric_limits<int>::max() ? file.map(0, size) : nullptr;
        QByteArray bytes = mapped ? QByteArray::fromRawData(reinterpret_cast<const char*>(mapped), int(size))
                                  : file.readAll();
        QBuffer buffer(&bytes);
        QIODevice* device = &buffer;
        if (std::memchr(bytes.constData(), '\r', size_t(bytes.size()))) {
            bytes.clear();
            file.close();
            if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
                fault.kind = ReadFault::CannotOpen;
                return fault;
            }
            device = &file;
        } else {
            buffer.open(QIODevice::ReadOnly);
        }
        if (!reader(*device, result, &fault.error))
            fault.kind = ReadFault::CannotRead;
        return fault;
    }
};

// Defines the state and the operations of a configuration object Class
// over CDXConfigImpl<Traits>. Each library expands it once in its own code.
#define DXCONFIG_DEFINE(Class, Traits) \
    bool Class::s_hasTextResource = false; \
    QMap<QString, QString> Class::s_textResource; \
    QVector<FontSizeItem> Class::s_FontSize; \
    QVector<ZoomItem> Class::s_Zoom; \
    QVector<TextStyleItem> Class::s_textStyle; \
    QVector<FontStyleItem> Class::s_FontStyle; \
    QList<QString> Class::s_LsChinCh; \
    QList<StrokeOrderRecord> Class::s_ChinChOrder; \
    QMap<int, QString> Class::s_uiFillBitmap; \
    QMap<QString, int> Class::s_uiRecentFiles; \
    int Class::s_recentFileSerial = 100000; \
    bool Class::iniTexttResource(const QString& fileName) { return CDXConfigImpl<Traits>::iniTexttResource(fileName); } \
    void Class::readTextResourceAhead(const QString& fileName) { CDXConfigImpl<Traits>::readTextResourceAhead(fileName); } \
    QString Class::getTextResource(const QString& key) { return CDXConfigImpl<Traits>::getTextResource(key); } \
    bool Class::initConfig() { return CDXConfigImpl<Traits>::initConfig(); } \
    void Class::initRelatedData() { CDXConfigImpl<Traits>::initRelatedData(); } \
    QString Class::loadStyleSheet(const QString& name) { return CDXConfigImpl<Traits>::loadStyleSheet(name); } \
    QString Class::GetFillBitmapPath(int id) { return CDXConfigImpl<Traits>::GetFillBitmapPath(id); } \
    QPixmap Class::CreateFillBitmap(int id) { return CDXConfigImpl<Traits>::CreateFillBitmap(id); } \
    QPixmap Class::CreateFillBitmap(const QString& path) { return CDXConfigImpl<Traits>::CreateFillBitmap(path); } \
    bool Class::addRecentFiles(const QString& path) { return CDXConfigImpl<Traits>::addRecentFiles(path); } \
    void Class::updateRecentFiles(const QString& path) { CDXConfigImpl<Traits>::updateRecentFiles(path); } \
    QString Class::getRecentFileLeavingNext() { return CDXConfigImpl<Traits>::getRecentFileLeavingNext(); } \
    bool Class::updateRecentFileData(const QString& unused) { return CDXConfigImpl<Traits>::updateRecentFileData(unused); } \
    int Class::getRecentFileID(const QString& path) { return CDXConfigImpl<Traits>::getRecentFileID(path); } \
    int Class::getRecentFilePos(const QString& path) { return CDXConfigImpl<Traits>::getRecentFilePos(path); } \
    QString Class::getRecentFilePath(int id) { return CDXConfigImpl<Traits>::getRecentFilePath(id); } \
    QString Class::getRecentFilePathByPos(int position) { return CDXConfigImpl<Traits>::getRecentFilePathByPos(position); } \
    bool Class::isExistsRecentFile(const QString& path) { return CDXConfigImpl<Traits>::isExistsRecentFile(path); } \
    bool Class::removeRecentFiles(const QString& path) { return CDXConfigImpl<Traits>::removeRecentFiles(path); } \
    bool Class::removeRecentFiles(int position) { return CDXConfigImpl<Traits>::removeRecentFiles(position); } \
    bool Class::removeRecentFilesByID(int id) { return CDXConfigImpl<Traits>::removeRecentFilesByID(id); } \
    bool Class::clearRecentFiles() { return CDXConfigImpl<Traits>::clearRecentFiles(); } \
    QString Class::DXShuziTohanzi(int ordinal) { return CDXConfigImpl<Traits>::DXShuziTohanzi(ordinal); } \
    int Class::DXHanziToShuzi(const QString& text) { return CDXConfigImpl<Traits>::DXHanziToShuzi(text); } \
    bool Class::initLsChinCh() { return CDXConfigImpl<Traits>::initLsChinCh(); } \
    bool Class::insertChinCh(const QString& text) { return CDXConfigImpl<Traits>::insertChinCh(text); } \
    bool Class::loadLsChinChOrder(const QString& character) { return CDXConfigImpl<Traits>::loadLsChinChOrder(character); } \
    StrokeOrderRecord Class::getLsChinChOrder(const QString& character) { return CDXConfigImpl<Traits>::getLsChinChOrder(character); } \
    qint32* Class::getLsChOrder(const QString& character) { return CDXConfigImpl<Traits>::getLsChOrder(character); } \
    bool Class::delChinChOrder(const QString& character) { return CDXConfigImpl<Traits>::delChinChOrder(character); } \
    bool Class::modiLsChinChOrder(const QString& character) { return CDXConfigImpl<Traits>::modiLsChinChOrder(character); }

#endif // DXCONFIGIMPL_H
