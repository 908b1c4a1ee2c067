/*
 * Clicks links with the desktop's real opener in a process that can find no program to open them,
 * and checks that one message names the address. initTestCase takes the programs away before any
 * test runs; each test then shows a widget, clicks its link and reads what the watcher collected.
 */
#include "shell_fixture.h"

#include "files/program_folder.h"
#include "ui/shell/about_box.h"
#include "ui/shell/general_information_page.h"
#include "ui/shell/link_label.h"
#include "ui/shell/link_opener.h"

#include <QGuiApplication>
#include <QStandardPaths>
#include <QTest>

#include <memory>

using namespace kelvor;

// The desktop's own opener on a real X display, on a system where nothing can
// open a link: no xdg-open, no browser on the search path.
class LinkWithoutOpenerTest : public QObject {
    Q_OBJECT

  private slots:
    // Qt Test runs this first and skips the tests if a check in it fails. The changes to the
    // environment last for the whole process.
    void initTestCase() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        qputenv("PATH", "");
        qunsetenv("BROWSER");
        qunsetenv("DEFAULT_BROWSER");
        QVERIFY(QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty());
    }

    void pagesNameTheAddressNothingCouldOpen_data() {
        QTest::addColumn<bool>("aboutBox");
        QTest::newRow("About box") << true;
        QTest::newRow("General Information page") << false;
    }

    void pagesNameTheAddressNothingCouldOpen() {
        QFETCH(bool, aboutBox);
        test::ProgramDirectory directory;
        const ProgramFolder folder(directory.stdPath());
        test::MessageWatcher messages;
        // Declared after the directory, the folder and the watcher, so the page is destroyed
        // before them.
        std::unique_ptr<QWidget> page;
        if (aboutBox) {
            page = std::make_unique<AboutBox>(folder, desktopLinkOpener(), [] { return true; });
        } else {
            page = std::make_unique<GeneralInformationPage>(folder, desktopLinkOpener());
        }
        page->show();
        auto* link = page->findChild<LinkLabel*>(QStringLiteral("lblLink"));
        QVERIFY(link);

        QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(2, 2));

        // Read straight after the click with no waiting, so the message must have been given by
        // then. The count also guards front(), which needs an entry.
        QCOMPARE(messages.texts.size(), 1);
        QVERIFY2(messages.texts.front().contains(directory.notesAddress()),
                 qPrintable(messages.texts.front()));
    }

    // The same promise for a label on its own, with a web address in place of the directory's
    // notes.
    void webAddressNothingCouldOpen() {
        const QString address = QStringLiteral("https://example.org/kelvor");
        test::MessageWatcher messages;
        LinkLabel label(desktopLinkOpener());
        label.setAddress(address);
        label.show();

        QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(2, 2));

        QCOMPARE(messages.texts.size(), 1);
        QVERIFY2(messages.texts.front().contains(address), qPrintable(messages.texts.front()));
    }
};

QTEST_MAIN(LinkWithoutOpenerTest)
#include "link_without_opener_test.moc"
