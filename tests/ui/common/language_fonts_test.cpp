// The language taken where the fonts cannot write some of the desktop's
// languages: run with FONTCONFIG_FILE naming a set-up of Liberation's fonts
// alone (FONTS=latin) or the machine's own, with a CJK font (FONTS=all).
#include "ui/common/desktop_language.h"

#include <QTest>

using namespace kelvor;

class LanguageFontsTest : public QObject {
    Q_OBJECT

    bool latinOnly = qgetenv("FONTS") == "latin";

  private slots:
    void cleanup() { useEnglish(); }

    void languageTakenIsOneTheFontsWrite_data() {
        QTest::addColumn<QStringList>("desktop");
        QTest::addColumn<QLocale::Language>("withLatinFonts");
        QTest::addColumn<QLocale::Language>("withAllFonts");
        QTest::newRow("Japanese") << QStringList{QStringLiteral("ja"), QStringLiteral("ja-JP")}
                                  << QLocale::English << QLocale::Japanese;
        QTest::newRow("Japanese, then German")
            << QStringList{QStringLiteral("ja"), QStringLiteral("de")} << QLocale::German
            << QLocale::Japanese;
        QTest::newRow("Polish") << QStringList{QStringLiteral("pl")} << QLocale::Polish
                                << QLocale::Polish;
        QTest::newRow("German, then Japanese")
            << QStringList{QStringLiteral("de"), QStringLiteral("ja")} << QLocale::German
            << QLocale::German;
    }
    void languageTakenIsOneTheFontsWrite() {
        QFETCH(QStringList, desktop);
        QFETCH(QLocale::Language, withLatinFonts);
        QFETCH(QLocale::Language, withAllFonts);
        const QLocale::Language expected = latinOnly ? withLatinFonts : withAllFonts;
        QCOMPARE(useLanguage(desktop), expected);
        QCOMPARE(speaksTranslation(), expected != QLocale::English);
        // What the windows then show: the start button's caption.
        const QString caption = QCoreApplication::translate("kelvor::BoardWindow", "Start Game");
        QCOMPARE(caption == QStringLiteral("Start Game"), expected == QLocale::English);
    }
};

QTEST_MAIN(LanguageFontsTest)
#include "language_fonts_test.moc"
