#include "coreresources.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QLibraryInfo>
#include <QtCore/QTranslator>
#include <QtCore/qglobal.h>

void DravixInitCoreResources()
{
    static const bool s_bDone = [] {
        Q_INIT_RESOURCE(core);
        Q_INIT_RESOURCE(coreimages);
        return true;
    }();
    Q_UNUSED(s_bDone);
}

QTranslator* DravixLoadQtTranslation()
{
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return nullptr;
    if (auto* loaded = app->findChild<QTranslator*>(QStringLiteral("DravixQtTranslation")))
        return loaded;
    auto* translator = new QTranslator(app);
    translator->setObjectName(QStringLiteral("DravixQtTranslation"));
    if (!translator->load(QStringLiteral("qt_zh_CN"), QLibraryInfo::location(QLibraryInfo::TranslationsPath))
        || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return nullptr;
    }
    return translator;
}
