/*
 * Checks which addresses get as far as being opened, and what a click on a link label does with
 * its text. The recorder from opener() stores each URL in opened_ and reports success, so no
 * browser starts and a test reads the record afterwards. Qt Test runs all tests and data rows on
 * one object, so init() empties the record before each of them. The last test brings its own
 * opener with a chosen answer and watches for the message box that follows a refusal.
 */
#include "shell_fixture.h"

#include "files/program_folder.h"
#include "ui/shell/link_label.h"
#include "ui/shell/link_opener.h"
#include "ui/shell/notes_page.h"

#include <QList>
#include <QSignalSpy>
#include <QTest>
#include <QUrl>

using namespace kelvor;

class OpenLinkTest : public QObject {
    Q_OBJECT

  private slots:
    void init() { opened_.clear(); }

    void handsOnWebAndFileAddresses_data() {
        QTest::addColumn<QString>("address");
        QTest::newRow("web") << "http://example.org/kelvor";
        QTest::newRow("secure web") << "https://example.org/kelvor?page=1#rules";
        QTest::newRow("file") << "file:///opt/kelvor/kelvor.html";
        // QUrl lower-cases the scheme when it parses, so the URL expected for this row begins with
        // https.
        QTest::newRow("upper-case scheme") << "HTTPS://example.org/";
    }

    void handsOnWebAndFileAddresses() {
        QFETCH(QString, address);

        openLink(opener(), address);

        // The size comes first because front() must not be called on an empty list; a failed
        // QCOMPARE leaves the test at once.
        QCOMPARE(opened_.size(), 1);
        QCOMPARE(opened_.front(), QUrl(address));
    }

    void ignoresOtherAddresses_data() {
        QTest::addColumn<QString>("address");
        QTest::newRow("empty") << "";
        QTest::newRow("script") << "javascript:alert(1)";
        QTest::newRow("mail") << "mailto:someone@example.org";
        QTest::newRow("file transfer") << "ftp://example.org/kelvor";
        QTest::newRow("network share") << "smb://server/share/program";
        QTest::newRow("bare file name") << "kelvor.html";
        QTest::newRow("command") << "/bin/sh -c true";
        // QUrl takes the drive letter for a scheme, here c, which is neither web nor file.
        QTest::newRow("drive path") << "C:\\Windows\\system32\\calc.exe";
        // The space in the host name makes the URL invalid although its scheme is an accepted one.
        QTest::newRow("malformed") << "http://exa mple.org/";
    }

    void ignoresOtherAddresses() {
        QFETCH(QString, address);

        openLink(opener(), address);

        QVERIFY2(opened_.isEmpty(), qPrintable(opened_.value(0).toString()));
    }

    void notesPageLinkOpensThePageInAnyFolder_data() {
        QTest::addColumn<QString>("folder");
        QTest::newRow("plain") << "/opt/kelvor";
        QTest::newRow("spaces") << "/home/a player/Kelvor Game";
        // Parsed as an ordinary URL, the # would begin a fragment and the path would end at
        // /home/p/. The whole folder name has to survive the way from label text to local file.
        QTest::newRow("signs") << "/home/p/#1 50% done?";
        QTest::newRow("letters beyond ASCII")
            << QStringLiteral("/home/j\u00fcrgen/\u30b2\u30fc\u30e0");
    }

    // The link shows the folder's name as typed and opens the page in it.
    void notesPageLinkOpensThePageInAnyFolder() {
        QFETCH(QString, folder);
        LinkLabel label(opener());
        label.setAddress(notesPageAddress(ProgramFolder(folder.toStdU16String())));
        label.show();

        QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(2, 2));

        QCOMPARE(label.text(), QStringLiteral("file://") + folder + QStringLiteral("/kelvor.html"));
        QCOMPARE(opened_.size(), 1);
        QCOMPARE(opened_.front().toLocalFile(), folder + QStringLiteral("/kelvor.html"));
    }

    void clickOpensTheLabelsCurrentText() {
        LinkLabel label(opener());
        label.setAddress(QStringLiteral("file:///first/kelvor.html"));
        // The two addresses differ, so the record tells whether the click used the address set
        // first or the text set last.
        label.setText(QStringLiteral("https://example.org/second"));
        label.show();

        QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(2, 2));

        QCOMPARE(opened_, QList<QUrl>{QUrl(QStringLiteral("https://example.org/second"))});
    }

    void pressWithoutReleaseOverTheLabelOpensNothing() {
        LinkLabel label(opener());
        label.setAddress(QStringLiteral("https://example.org/"));
        label.show();
        QSignalSpy clicks(&label, &LinkLabel::clicked);

        // None of this may count as a click: a full right-button click, then a left press whose
        // release reaches the same label 20 pixels beyond its right edge.
        QTest::mouseClick(&label, Qt::RightButton, {}, QPoint(2, 2));
        QTest::mousePress(&label, Qt::LeftButton, {}, QPoint(2, 2));
        QTest::mouseRelease(&label, Qt::LeftButton, {}, QPoint(label.width() + 20, 2));

        QCOMPARE(clicks.count(), 0);
        QVERIFY(opened_.isEmpty());
    }

    void showsAddressAsLink() {
        LinkLabel label(opener());
        // Far too small for the address, so the size checks pass only if setAddress() fits the
        // label to its text.
        label.resize(5, 5);

        label.setAddress(QStringLiteral("file:///a/rather/long/folder/name/kelvor.html"));

        QCOMPARE(label.palette().color(QPalette::WindowText), QColor(0, 0, 255));
        QVERIFY(label.font().underline());
        QCOMPARE(label.cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(label.size(), label.sizeHint());
        QVERIFY(label.width() > 100);
    }

    void tellsThePlayerWhenNothingCouldOpenTheAddress_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("openerTakesIt");
        QTest::addColumn<bool>("messageShown");
        QTest::newRow("opened") << "https://example.org/" << true << false;
        QTest::newRow("web page, nothing opens it")
            << "https://example.org/kelvor" << false << true;
        QTest::newRow("notes page, nothing opens it")
            << "file:///opt/kelvor/kelvor.html" << false << true;
        // The opener would refuse here too, but it should not be asked at all, so no message is
        // due.
        QTest::newRow("address never handed on") << "javascript:alert(1)" << false << false;
    }

    void tellsThePlayerWhenNothingCouldOpenTheAddress() {
        QFETCH(QString, address);
        QFETCH(bool, openerTakesIt);
        QFETCH(bool, messageShown);
        test::MessageWatcher messages;
        // opener() reports success every time and could not lead to the message, so this label
        // gets an answer chosen by the row.
        LinkLabel label([openerTakesIt](const QUrl&) { return openerTakesIt; });
        label.setAddress(address);
        label.show();

        QTest::mouseClick(&label, Qt::LeftButton, {}, QPoint(2, 2));

        QCOMPARE(messages.texts.size(), messageShown ? 1 : 0);
        if (messageShown) {
            QVERIFY2(messages.texts.front().contains(address), qPrintable(messages.texts.front()));
            QCOMPARE(messages.titles.front(), QStringLiteral("Kelvor"));
        }
    }

  private:
    // Keeps what it is asked to open instead of opening it.
    LinkOpener opener() {
        // The lambda keeps a pointer to the test object, so a label using it must not outlive that
        // object.
        return [this](const QUrl& url) {
            opened_.append(url);
            return true;
        };
    }

    QList<QUrl> opened_;
};

QTEST_MAIN(OpenLinkTest)
#include "open_link_test.moc"
