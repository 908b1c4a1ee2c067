// The game in the desktop's language, loaded as the program loads it: run
// with LANG set to a language the game has a catalogue for.
#include "announced_text.h"
#include "board_window_fixture.h"
#include "ui/common/desktop_language.h"
#include "ui/shell/main_frame.h"

#include <QAccessible>
#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLibraryInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include <QtGui/private/qguiapplication_p.h>
#include <QtGui/qpa/qplatformaccessibility.h>
#include <QtGui/qpa/qplatformintegration.h>

using namespace kelvor;
using namespace kelvor::test;

namespace {

// The catalogue's translations, by context and English text; a text with
// plural forms by its last form.
using Catalogue = QHash<QPair<QString, QString>, QString>;

// Walks the file once and remembers the latest context and source, so each translation is stored
// under the ones read just before it. A file that cannot be opened gives an empty catalogue, which
// initTestCase() takes as a sign to try the next name.
Catalogue readCatalogue(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    Catalogue catalogue;
    QXmlStreamReader xml(&file);
    QString context;
    QString source;
    QString translation;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement()) {
            continue;
        }
        if (xml.name() == QLatin1String("name")) {
            context = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            // Child elements are included because readElementText() otherwise raises an error at
            // the first one and the reading would stop there.
            source = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.name() == QLatin1String("translation") ||
                   xml.name() == QLatin1String("numerusform")) {
            translation = xml.readElementText(QXmlStreamReader::IncludeChildElements);
            // Blank translations are left out, so an untranslated text looks the same as an
            // unknown one: the lookup gives an empty string.
            if (!translation.trimmed().isEmpty()) {
                catalogue.insert({context, source}, translation);
            }
        }
    }
    return catalogue;
}

// What screen readers were told to say at once, in order.
QStringList told;
// Qt takes a plain function here, not a member, which is why the texts go to a variable outside
// the test class. Events without announced text are passed over.
void recordAnnouncement(QAccessibleEvent* event) {
    if (std::optional<QString> text = kelvor::test::announcedText(event)) {
        told.append(*text);
    }
}

} // namespace

// Compares what the windows show and announce with the catalogue file, read separately from the
// translators that the program installs. The language and catalogue are set up once for all tests;
// each test gets a new program and window.
class BoardLanguageTest : public QObject, BoardWindowCase {
    Q_OBJECT

    Catalogue catalogue;

    // The catalogue's words for an English text.
    QString expected(const char* context, const char* english) const {
        // An unknown pair gives an empty string. Check for that before comparing, or a control
        // without text would pass.
        return catalogue.value({QString::fromLatin1(context), QString::fromLatin1(english)});
    }

  private slots:
    void initTestCase() {
        // Keeps the part before the underscore: "de_DE" becomes "de".
        const QString language = QLocale::system().name().section('_', 0, 0);
        QVERIFY2(language != "en" && language != "C", "run with LANG of a translated language");
        useDesktopLanguage();
        QVERIFY(speaksTranslation());
        // The full name goes first so that a regional catalogue wins: for "pt_BR" the file for
        // pt_BR is tried, then the one for pt.
        for (const QString& name : {QLocale::system().name(), language}) {
            catalogue =
                readCatalogue(QStringLiteral(KELVOR_TRANSLATIONS_DIR "/kelvor_%1.ts").arg(name));
            if (!catalogue.isEmpty()) {
                break;
            }
        }
        QVERIFY(!catalogue.isEmpty());

        QPlatformAccessibility* accessibility =
            QGuiApplicationPrivate::platformIntegration()->accessibility();
        QVERIFY(accessibility != nullptr);
        // Switched on by hand, so the tests do not depend on a running screen reader.
        accessibility->setActive(true);
        QAccessible::installUpdateHandler(recordAnnouncement);
    }
    void init() {
        openWindowOnANewProgram();
        // Cleared after the window is open, so anything announced while opening does not count in
        // the test.
        told.clear();
    }
    void cleanup() { closeAll(); }

    void mainFrameMenuReadsAsInTheCatalogue() {
        MainFrame frame(
            program->session->game, program->session->folder, [](const QUrl&) { return true; },
            [] { return false; });
        const struct {
            const char* item;
            const char* english;
        } menu[] = {{"mnuHelp", "&Help"},
                    {"mnuStart", "&Start"},
                    {"mnuabout", "&About"},
                    {"mnuExit", "E&xit"}};
        // A word may rightly be the same in both languages, so equality with the English is no
        // failure for one entry. At least one must differ, or a menu left in English could pass.
        int translated = 0;
        for (const auto& entry : menu) {
            const QString words = expected("kelvor::MainFrame", entry.english);
            QVERIFY2(!words.isEmpty(), entry.english);
            QCOMPARE(frame.findChild<QAction*>(entry.item)->text(), words);
            translated += words != QLatin1String(entry.english);
        }
        QVERIFY(translated > 0);
    }

    void boardReadsAsInTheCatalogue_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("english");
        QTest::newRow("Start Game") << "Command1"
                                    << "kelvor::BoardWindow"
                                    << "Start Game";
        QTest::newRow("Cancel Last Move") << "Command5"
                                          << "kelvor::BoardWindow"
                                          << "Cancel Last Move";
        QTest::newRow("Reset Counter") << "Command4"
                                       << "kelvor::BoardWindow"
                                       << "Reset Counter";
        // Both Win buttons share one catalogue entry, so they must show the same words.
        QTest::newRow("White's Win") << "Command2"
                                     << "kelvor::ScoreBoard"
                                     << "Win";
        QTest::newRow("Yellow's Win") << "Command3"
                                      << "kelvor::ScoreBoard"
                                      << "Win";
        QTest::newRow("Directions") << "mnuDir"
                                    << "kelvor::BoardWindow"
                                    << "&Directions";
        // The same English text can be translated differently in each context: this Exit is looked
        // up under ChildWindow, the main frame's under kelvor::MainFrame.
        QTest::newRow("Exit") << "mnuExit"
                              << "ChildWindow"
                              << "E&xit";
    }
    void boardReadsAsInTheCatalogue() {
        QFETCH(QString, control);
        QFETCH(QString, context);
        QFETCH(QString, english);
        const QString words = catalogue.value({context, english});
        QVERIFY(!words.isEmpty());
        QString shown;
        // The name may belong to a button or a menu item. If neither is found, shown stays empty
        // and the comparison fails, since words is known not to be empty.
        if (auto* button = form->findChild<QPushButton*>(control)) {
            shown = button->text();
        } else if (auto* item = form->findChild<QAction*>(control)) {
            shown = item->text();
        }
        QCOMPARE(shown, words);
    }

    void startGameMessageAndQtsOwnButtonsAreInTheLanguage() {
        form->findChild<QAbstractButton*>(QStringLiteral("Command1"))->click();
        QMessageBox* box = shownMessage();
        QVERIFY(box != nullptr);
        // Either colour may move first, so both messages are accepted.
        QVERIFY2(box->text() == expected("Game", "YELLOW moves first.") ||
                     box->text() == expected("Game", "WHITE moves first."),
                 qPrintable(box->text()));
        // Qt's own words, as Qt's catalogue for the language has them.
        QTranslator qt;
        // This translator is loaded but not installed, so it answers from Qt's catalogue alone and
        // serves as the reference for what the program shows.
        QVERIFY(qt.load(QLocale::system(), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
        const QString ok = qt.translate("QPlatformTheme", "OK");
        QVERIFY(!ok.isEmpty());
        QCOMPARE(box->button(QMessageBox::Ok)->text(), ok);
        const QString cancel = qt.translate("QPlatformTheme", "Cancel");
        // "OK" is often the same in other languages and proves little. Cancel must differ from the
        // English, and the application-wide lookup must give the same word, which shows that Qt's
        // catalogue is really installed.
        QVERIFY(cancel != "Cancel");
        QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), cancel);
        dismissMessage();
    }

    void winnerLineAndAMoveAreToldInTheLanguage() {
        pressStartGame(*form);
        // Drops what starting the game announced, so the move is the first entry.
        told.clear();
        // Squares count from 0 in rows of eight, the spoken places from 1. Square 9 is 1 * 8 + 1,
        // so row 2, column 2; square 17 is 2 * 8 + 1, so row 3, column 2.
        dragSquare(*form, 9, 17);
        const auto place = [this](int row, int column) {
            return expected("MoveNarration", "row %1, column %2").arg(row).arg(column);
        };
        // Waits while events are processed, because the announcement may come after the drag has
        // returned.
        QTRY_COMPARE(told.size(), 1);
        // Passing both places in one arg() call fills %1 and %2 in a single pass, so text inside
        // the first place is not taken for a marker.
        QCOMPARE(told.last(), expected("MoveNarration", "Yellow piece moves from %1 to %2.")
                                  .arg(place(2, 2), place(3, 2)));

        declareYellowTheWinner(*form, program->session->model);
        const QString winner = expected("Game", "The Winner is YELLOW.");
        QVERIFY(!winner.isEmpty());
        QCOMPARE(form->findChild<QLabel*>("Label5")->text(), winner);
        // The list was not cleared after the move, so the winner's line is the second entry.
        QTRY_COMPARE(told.size(), 2);
        QCOMPARE(told.last(), winner);
    }

    void theBoardStaysAsDrawnInEitherWritingDirection() {
        // Arabic and Hebrew lay the windows out right to left, as Qt does for them.
        QCOMPARE(QGuiApplication::layoutDirection(), QLocale::system().textDirection());
        // Positions are taken relative to the window, so where it stands on the screen does not
        // matter.
        const auto places = [](const BoardWindow& window) {
            QList<QRect> found;
            for (int square = 0; square < 64; ++square) {
                const SquareView* view = squareView(window, square);
                found.append(QRect(view->mapTo(&window, QPoint(0, 0)), view->size()));
            }
            return found;
        };
        const QList<QRect> inTheLanguage = places(*form);
        // The window is closed before each change of language and opened after it, so each layout
        // is built wholly in one language. The positions are copied out first because the views go
        // away with the window.
        closeAll();
        useEnglish();
        QCOMPARE(QGuiApplication::layoutDirection(), Qt::LeftToRight);
        openWindowOnANewProgram();
        const QList<QRect> inEnglish = places(*form);
        closeAll();
        // Goes back to the desktop's language, both for the arrow keys below and for the tests
        // that follow.
        useDesktopLanguage();
        openWindowOnANewProgram();
        QCOMPARE(inTheLanguage, inEnglish);

        // The arrow keys go where the board is drawn: Right to the square on
        // the right, Up to the one above; each step taken back after.
        pressStartGame(*form);
        form->findChild<QPushButton*>("Command1")->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Walks the focus inwards first, since each arrow tried below needs a neighbouring square
        // on its side.
        for (const Qt::Key key :
             {Qt::Key_Up, Qt::Key_Up, Qt::Key_Up, Qt::Key_Right, Qt::Key_Right, Qt::Key_Right}) {
            QTest::keyClick(QApplication::focusWidget(), key);
        }
        QVERIFY(qobject_cast<SquareView*>(QApplication::focusWidget()) != nullptr);
        // Steps are in window coordinates, where y grows downwards, so Up is -1.
        const struct {
            Qt::Key key;
            Qt::Key back;
            QPoint step;
        } arrows[] = {{Qt::Key_Right, Qt::Key_Left, {1, 0}},
                      {Qt::Key_Left, Qt::Key_Right, {-1, 0}},
                      {Qt::Key_Up, Qt::Key_Down, {0, -1}},
                      {Qt::Key_Down, Qt::Key_Up, {0, 1}}};
        for (const auto& arrow : arrows) {
            QWidget* from = QApplication::focusWidget();
            QTest::keyClick(from, arrow.key);
            QWidget* to = QApplication::focusWidget();
            const QPoint moved =
                to->mapTo(form.get(), QPoint(0, 0)) - from->mapTo(form.get(), QPoint(0, 0));
            // Reduces the distance in pixels to a direction: 40 to the right and 0 down becomes
            // (1, 0), whatever the size of a square. A key that moves nothing gives (0, 0) and
            // fails.
            QCOMPARE(QPoint(qBound(-1, moved.x(), 1), qBound(-1, moved.y(), 1)), arrow.step);
            QTest::keyClick(to, arrow.back);
            // Each arrow thus starts from the same square, and the way back is checked as well.
            QCOMPARE(QApplication::focusWidget(), from);
        }
    }
};

QTEST_MAIN(BoardLanguageTest)
#include "board_language_test.moc"
