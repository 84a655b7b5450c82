/*
 * Loads Qt's French texts and installs them on the application.
 */
#include "traduction.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QString>
#include <QTranslator>

bool chargetraduction(QCoreApplication& application) {
    // Owned by the application, so it outlives every window.
    auto* catalogue = new QTranslator(&application);
    if (!catalogue->load(QStringLiteral("qtbase_fr"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // Without this, the unused catalogue would stay until its parent, the application, is
        // destroyed.
        delete catalogue;
        return false;
    }
    return QCoreApplication::installTranslator(catalogue);
}
