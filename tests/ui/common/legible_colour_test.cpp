/*
 * Checks that text stays readable under light, dark and high-contrast desktop colours. The first
 * tests feed fixed colours to contrastRatio and legibleTextColour; the later ones build real
 * windows under the palettes made here. In those, the application palette is set first, the
 * windows are constructed, and a label's WindowText colour is read and, in the legibility test,
 * measured against the background found by walking up its parents. The application palette is
 * shared by the whole process, so the window tests end by putting a default one back.
 */
#include "shell_fixture.h"

#include "files/program_folder.h"
#include "ui/common/legible_colour.h"
#include "ui/shell/about_box.h"
#include "ui/shell/directions_page.h"
#include "ui/shell/general_information_page.h"
#include "ui/shell/welcome_screen.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QTest>

#include <memory>

using namespace kelvor;

namespace {

const QColor WelcomeCyan(192, 255, 255);
const QColor PureBlue(0, 0, 255);

// The palettes of the desktops the program is seen on.
QPalette lightPalette() {
    // Qt derives the other roles from this one colour: Window takes it as it is, and because it is
    // light, WindowText comes out black.
    return QPalette(QColor(239, 239, 239));
}

QPalette darkPalette() {
    // Adwaita's dark variant as the GTK 3 platform theme gives it.
    QPalette dark(QColor(53, 53, 53));
    // From a dark base Qt would derive pure white text, and Link does not follow the base at all,
    // so these roles are set by hand. Without a group argument, setColor changes the active,
    // inactive and disabled groups together.
    dark.setColor(QPalette::WindowText, QColor(238, 238, 236));
    dark.setColor(QPalette::Text, QColor(238, 238, 236));
    dark.setColor(QPalette::Link, QColor(53, 132, 228));
    return dark;
}

QPalette highContrastPalette() {
    QPalette contrast(QColor(0, 0, 0));
    contrast.setColor(QPalette::WindowText, QColor(255, 255, 0));
    contrast.setColor(QPalette::Text, QColor(255, 255, 0));
    contrast.setColor(QPalette::Link, QColor(0, 255, 255));
    return contrast;
}

// The colour a label's text is drawn on: that of the nearest widget that
// fills its own background.
QColor backgroundBehind(const QWidget* widget) {
    // The widget itself is tried first. One that does not fill its background lets its parent show
    // through, so its own Window colour is passed over even if set. A top-level widget ends the
    // walk whatever its autoFillBackground says.
    for (; widget != nullptr; widget = widget->parentWidget()) {
        if (widget->autoFillBackground() || widget->isWindow()) {
            return widget->palette().color(QPalette::Window);
        }
    }
    // Reached for a null widget; a chain of parents otherwise ends at a window.
    return QApplication::palette().color(QPalette::Window);
}

} // namespace

class LegibleColourTest : public QObject {
    Q_OBJECT

  private slots:
    void contrastRatioMeasuresLightness_data() {
        QTest::addColumn<QColor>("first");
        QTest::addColumn<QColor>("second");
        QTest::addColumn<double>("ratio");
        // The scale runs from 1 for equal colours to 21 for black against white. The swapped pair
        // below shows that the order of the arguments does not matter.
        QTest::newRow("black on white") << QColor(Qt::black) << QColor(Qt::white) << 21.0;
        QTest::newRow("white on black") << QColor(Qt::white) << QColor(Qt::black) << 21.0;
        QTest::newRow("the same colour") << WelcomeCyan << WelcomeCyan << 1.0;
        // Pure blue has a relative luminance of 0.0722, so against white the ratio is (1 + 0.05) /
        // (0.0722 + 0.05) = 8.59.
        QTest::newRow("pure blue on white") << PureBlue << QColor(Qt::white) << 8.59;
        QTest::newRow("near-white on cyan") << QColor(238, 238, 236) << WelcomeCyan << 1.05;
        QTest::newRow("mid grey on white") << QColor(118, 118, 118) << QColor(Qt::white) << 4.54;
    }
    void contrastRatioMeasuresLightness() {
        QFETCH(QColor, first);
        QFETCH(QColor, second);
        QFETCH(double, ratio);
        // The expected ratios are rounded to two decimals, so an exact comparison would fail.
        QVERIFY2(qAbs(contrastRatio(first, second) - ratio) < 0.01,
                 qPrintable(QString::number(contrastRatio(first, second))));
    }

    void textColourIsTheFirstLegibleOne_data() {
        QTest::addColumn<QColor>("background");
        QTest::addColumn<QColor>("preferred");
        QTest::addColumn<QColor>("fallback");
        QTest::addColumn<QColor>("expected");
        const QColor nearWhite(238, 238, 236);
        const QColor darkGrey(53, 53, 53);
        QTest::newRow("light theme's text on cyan kept")
            << WelcomeCyan << QColor(Qt::black) << QColor(Qt::black) << QColor(Qt::black);
        // Grey 80 reaches about 8 on white and is kept although black would contrast more: the
        // first legible colour wins, not the strongest.
        QTest::newRow("grey text on white kept")
            << QColor(Qt::white) << QColor(80, 80, 80) << QColor(Qt::black) << QColor(80, 80, 80);
        QTest::newRow("dark theme's text on cyan")
            << WelcomeCyan << nearWhite << QColor(Qt::black) << QColor(Qt::black);
        QTest::newRow("yellow on white")
            << QColor(Qt::white) << QColor(255, 255, 0) << QColor(Qt::black) << QColor(Qt::black);
        QTest::newRow("black on dark grey")
            << darkGrey << QColor(Qt::black) << nearWhite << nearWhite;
        QTest::newRow("blue on black")
            << QColor(Qt::black) << PureBlue << QColor(0, 255, 255) << QColor(0, 255, 255);
        // Neither candidate will do: on grey 53, blue reaches about 1.4 and grey 60 about 1.1. The
        // answer then comes from outside the list, white on this dark background and black on the
        // light one in the next row.
        QTest::newRow("none legible on dark")
            << darkGrey << PureBlue << QColor(60, 60, 60) << QColor(Qt::white);
        QTest::newRow("none legible on light") << QColor(Qt::white) << QColor(250, 250, 0)
                                               << QColor(240, 240, 240) << QColor(Qt::black);
    }
    void textColourIsTheFirstLegibleOne() {
        QFETCH(QColor, background);
        QFETCH(QColor, preferred);
        QFETCH(QColor, fallback);
        QFETCH(QColor, expected);
        QCOMPARE(legibleTextColour(background, {preferred, fallback}), expected);
    }

    // Every label of the windows with colours of their own, under each palette.
    void everyLabelIsLegible_data() {
        QTest::addColumn<QPalette>("desktop");
        QTest::newRow("light") << lightPalette();
        QTest::newRow("dark") << darkPalette();
        QTest::newRow("high contrast") << highContrastPalette();
    }
    void everyLabelIsLegible() {
        QFETCH(QPalette, desktop);
        // Set before the windows are constructed, so that any colour a constructor picks is picked
        // against this desktop.
        QApplication::setPalette(desktop);
        const test::ProgramDirectory directory;
        const ProgramFolder folder(directory.stdPath());
        const auto noLink = [](const QUrl&) { return true; };
        std::unique_ptr<QWidget> windows[] = {
            std::make_unique<WelcomeScreen>(),
            std::make_unique<DirectionsPage>(),
            std::make_unique<GeneralInformationPage>(folder, noLink),
            std::make_unique<AboutBox>(folder, noLink, [] { return false; }),
        };
        int labels = 0;
        for (const auto& window : windows) {
            for (const QLabel* label : window->findChildren<QLabel*>()) {
                // A label without text has no text colour to judge, so it is neither measured nor
                // counted.
                if (label->text().isEmpty()) {
                    continue;
                }
                ++labels;
                const QColor text = label->palette().color(QPalette::WindowText);
                const double ratio = contrastRatio(text, backgroundBehind(label));
                QVERIFY2(ratio >= LegibleContrast,
                         qPrintable(window->objectName() + '.' + label->objectName() + ": " +
                                    QString::number(ratio)));
            }
        }
        // Guards against a loop that passes because it found too few labels. There is one term for
        // each window, but only the sum, 20, is compared.
        QCOMPARE(labels, 4 + 2 + 9 + 5);
        QApplication::setPalette(QPalette());
    }

    // A light desktop sees the colours it always did.
    void lightThemeKeepsItsColours() {
        QApplication::setPalette(lightPalette());
        const test::ProgramDirectory directory;
        const ProgramFolder folder(directory.stdPath());
        const auto noLink = [](const QUrl&) { return true; };
        WelcomeScreen welcome;
        DirectionsPage directions;
        GeneralInformationPage information(folder, noLink);
        AboutBox about(folder, noLink, [] { return false; });
        const QColor desktopText = lightPalette().color(QPalette::WindowText);
        for (const QWidget* page :
             {static_cast<QWidget*>(&welcome), static_cast<QWidget*>(&directions),
              static_cast<QWidget*>(&information)}) {
            // These pages must carry the desktop's own text colour, not merely a legible one. The
            // about box is left out here and its labels are checked by name below.
            QCOMPARE(page->palette().color(QPalette::WindowText), desktopText);
        }
        QCOMPARE(information.findChild<QLabel*>("lblLink")->palette().color(QPalette::WindowText),
                 PureBlue);
        QCOMPARE(about.findChild<QLabel*>("lblLink")->palette().color(QPalette::WindowText),
                 PureBlue);
        // Compared with plain black, which is also what lightPalette derives for its text.
        for (const char* name : {"lblTitle", "lblDescription", "lblDisclaimer"}) {
            QCOMPARE(about.findChild<QLabel*>(name)->palette().color(QPalette::WindowText),
                     QColor(Qt::black));
        }
        QApplication::setPalette(QPalette());
    }
};

QTEST_MAIN(LegibleColourTest)
#include "legible_colour_test.moc"
