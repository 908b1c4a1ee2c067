/*
 * Decides whether a locale's texts can be drawn by turning its script into a font-database writing
 * system and asking for installed families that support it. A program without a GUI application
 * and a script without a table entry both count as drawable, so a language is refused only when
 * its script is in the table and no family covers it. Scripts already warned about are remembered
 * until the process ends, which affects the log but not the answer.
 */
#include "language_fonts.h"

#include "language_log.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QSet>

#include <optional>
#include <utility>

namespace kelvor {

namespace {

// The font database's writing system for a script, where it has one.
std::optional<QFontDatabase::WritingSystem> writingSystem(QLocale::Script script) {
    using System = QFontDatabase;
    // Simplified and Traditional Han are separate entries, so fonts for one do not vouch for the
    // other. KoreanScript and HangulScript both lead to Korean.
    static constexpr std::pair<QLocale::Script, QFontDatabase::WritingSystem> Systems[] = {
        {QLocale::LatinScript, System::Latin},
        {QLocale::GreekScript, System::Greek},
        {QLocale::CyrillicScript, System::Cyrillic},
        {QLocale::ArmenianScript, System::Armenian},
        {QLocale::HebrewScript, System::Hebrew},
        {QLocale::ArabicScript, System::Arabic},
        {QLocale::SyriacScript, System::Syriac},
        {QLocale::ThaanaScript, System::Thaana},
        {QLocale::DevanagariScript, System::Devanagari},
        {QLocale::BanglaScript, System::Bengali},
        {QLocale::GurmukhiScript, System::Gurmukhi},
        {QLocale::GujaratiScript, System::Gujarati},
        {QLocale::OdiaScript, System::Oriya},
        {QLocale::TamilScript, System::Tamil},
        {QLocale::TeluguScript, System::Telugu},
        {QLocale::KannadaScript, System::Kannada},
        {QLocale::MalayalamScript, System::Malayalam},
        {QLocale::SinhalaScript, System::Sinhala},
        {QLocale::ThaiScript, System::Thai},
        {QLocale::LaoScript, System::Lao},
        {QLocale::TibetanScript, System::Tibetan},
        {QLocale::MyanmarScript, System::Myanmar},
        {QLocale::GeorgianScript, System::Georgian},
        {QLocale::KhmerScript, System::Khmer},
        {QLocale::SimplifiedHanScript, System::SimplifiedChinese},
        {QLocale::TraditionalHanScript, System::TraditionalChinese},
        {QLocale::JapaneseScript, System::Japanese},
        {QLocale::KoreanScript, System::Korean},
        {QLocale::HangulScript, System::Korean},
        {QLocale::NkoScript, System::Nko},
    };
    for (const auto& [known, system] : Systems) {
        if (known == script) {
            return system;
        }
    }
    // The caller takes an empty result as drawable, not as lacking a font.
    return std::nullopt;
}

} // namespace

bool fontsDrawLanguage(const QLocale& language) {
    // QFontDatabase needs a QGuiApplication, so this test has to come before the query below. The
    // cast also gives null when no application object exists yet.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr) {
        return true;
    }
    const auto system = writingSystem(language.script());
    if (!system || !QFontDatabase::families(*system).isEmpty()) {
        return true;
    }
    // Once a run: the desktop names a language in several forms (ja, ja-JP).
    static QSet<QLocale::Script> warned;
    // Keyed by script, not by language: without a Cyrillic font, asking for Russian and then
    // Ukrainian logs one warning, which names Russian.
    if (!warned.contains(language.script())) {
        warned.insert(language.script());
        qCWarning(lcLanguage).noquote()
            << "no installed font writes" << QLocale::scriptToString(language.script())
            << "script, so the game does not speak"
            << QLocale::languageToString(language.language())
            << "(Debian's fonts-noto-cjk and fonts-noto have fonts for most scripts)";
    }
    // Repeated questions end here too, without a new warning.
    return false;
}

} // namespace kelvor
