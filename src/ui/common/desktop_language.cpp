#include "desktop_language.h"
#include "language_fonts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

namespace kelvor {

namespace {

// Where the build puts the game's compiled catalogues, inside the program.
constexpr char CatalogueFolder[] = ":/translations";
// The name each catalogue installed here carries, so the application object
// that owns them tells which are in use.
constexpr char InstalledName[] = "kelvor-catalogue";

// The catalogues in use; none while the game speaks English.
QList<QTranslator*> installed() {
    return QCoreApplication::instance()->findChildren<QTranslator*>(
        QString::fromLatin1(InstalledName), Qt::FindDirectChildrenOnly);
}

bool install(const QLocale& locale, const QString& name, const QString& folder) {
    auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
    translator->setObjectName(QString::fromLatin1(InstalledName));
    if (!translator->load(locale, name, QStringLiteral("_"), folder) ||
        !QCoreApplication::installTranslator(translator.get())) {
        return false;
    }
    translator.release(); // the application object owns it
    return true;
}

} // namespace

QLocale::Language useLanguage(const QStringList& uiLanguages) {
    useEnglish();
    for (const QString& name : uiLanguages) {
        const QLocale locale(name);
        // A desktop that prefers English before any other language gets it.
        if (locale.language() == QLocale::English) {
            return QLocale::English;
        }
        // A language Qt does not know comes out as the C locale (Qt lists
        // one after it, too): it is passed over, not taken for English.
        if (locale.language() == QLocale::C) {
            continue;
        }
        // Rows of boxes say less than English.
        if (!fontsDrawLanguage(locale)) {
            continue;
        }
        if (install(locale, QStringLiteral("kelvor"), QString::fromLatin1(CatalogueFolder))) {
            // Qt's own texts where Qt has them in this language.
            install(locale, QStringLiteral("qtbase"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath));
            return locale.language();
        }
    }
    return QLocale::English;
}

void useDesktopLanguage() {
    useLanguage(QLocale::system().uiLanguages());
}

void useEnglish() {
    for (QTranslator* translator : installed()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

bool speaksTranslation() {
    return !installed().empty();
}

} // namespace kelvor
