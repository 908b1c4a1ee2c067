#include "desktop_language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

#include <memory>
#include <vector>

namespace kelvor {

namespace {

// Where the build puts the game's compiled catalogues, inside the program.
constexpr char CatalogueFolder[] = ":/translations";

// The catalogues in use; none while the game speaks English.
std::vector<QPointer<QTranslator>>& installed() {
    static std::vector<QPointer<QTranslator>> translators;
    return translators;
}

bool isEnglish(const QLocale& locale) {
    return locale.language() == QLocale::English || locale.language() == QLocale::C;
}

bool install(const QLocale& locale, const QString& name, const QString& folder) {
    auto translator = std::make_unique<QTranslator>(QCoreApplication::instance());
    if (!translator->load(locale, name, QStringLiteral("_"), folder) ||
        !QCoreApplication::installTranslator(translator.get())) {
        return false;
    }
    installed().push_back(translator.release());
    return true;
}

} // namespace

QLocale::Language useLanguage(const QStringList& uiLanguages) {
    useEnglish();
    for (const QString& name : uiLanguages) {
        const QLocale locale(name);
        // A desktop that prefers English before any other language gets it.
        if (isEnglish(locale)) {
            return QLocale::English;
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
    for (const QPointer<QTranslator>& translator : installed()) {
        if (translator) {
            QCoreApplication::removeTranslator(translator);
            delete translator;
        }
    }
    installed().clear();
}

bool speaksTranslation() {
    return !installed().empty();
}

} // namespace kelvor
