/*
 * Checks which drops a window takes for a drag of its own. A SquareDrag packs a square's number
 * into mime data as a token, a space and the number, and reads it back only from data carrying its
 * own token; data of another SquareDrag, damaged data or another format gives no square. The tests
 * mostly build data with mimeData() and hand it, whole or altered, to source().
 */
#include "ui/board/square_drag.h"

#include <QMimeData>
#include <QTest>

#include <memory>
#include <optional>

using kelvor::SquareDrag;

class SquareDragTest : public QObject {
    Q_OBJECT

  private slots:
    void dragOfAWindowNamesItsSourceSquare_data() {
        QTest::addColumn<int>("square");
        QTest::newRow("first square") << 0;
        QTest::newRow("board") << 9;
        QTest::newRow("last square") << 63;
        // 69 is accepted, while 70, in the table of refusals below, is not.
        QTest::newRow("palette slot") << 69;
    }
    void dragOfAWindowNamesItsSourceSquare() {
        QFETCH(int, square);
        const SquareDrag window;
        // The caller owns what mimeData() returns, hence the unique_ptr.
        std::unique_ptr<QMimeData> data(window.mimeData(square));
        QCOMPARE(window.source(data.get()), std::optional<int>(square));
    }

    void dragCarriesOnlyItsOwnFormat() {
        const SquareDrag window;
        std::unique_ptr<QMimeData> data(window.mimeData(9));
        QCOMPARE(data->formats(), QStringList{SquareDrag::mimeType()});
        QVERIFY(!data->hasText());
        QVERIFY(!data->hasUrls());
    }

    void dragOfAnotherWindowIsNotOurs() {
        const SquareDrag window;
        const SquareDrag otherWindow;
        std::unique_ptr<QMimeData> data(otherWindow.mimeData(9));
        QCOMPARE(window.source(data.get()), std::nullopt);
        QCOMPARE(otherWindow.source(data.get()), std::optional<int>(9));
    }

    void foreignOrDamagedDataIsRefused_data() {
        QTest::addColumn<QByteArray>("payload"); // "TOKEN" stands for the window's own token
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("token only") << QByteArray("TOKEN");
        QTest::newRow("square only") << QByteArray("9");
        QTest::newRow("no entry for the spare") << QByteArray("TOKEN 70");
        QTest::newRow("the journal's marker") << QByteArray("TOKEN 99");
        QTest::newRow("negative") << QByteArray("TOKEN -1");
        QTest::newRow("not a number") << QByteArray("TOKEN nine");
        QTest::newRow("fraction") << QByteArray("TOKEN 9.5");
        QTest::newRow("two squares") << QByteArray("TOKEN 9 17");
        // Too large even for 64 bits: a number that overflows must not come out as some square.
        QTest::newRow("huge number") << QByteArray("TOKEN 99999999999999999999");
        QTest::newRow("damaged token") << QByteArray("{00000000-0000-0000-0000-000000000000} 9");
        QTest::newRow("overlong") << QByteArray("TOKEN 9") + QByteArray(200, ' ');
    }
    void foreignOrDamagedDataIsRefused() {
        QFETCH(QByteArray, payload);
        const SquareDrag window;
        std::unique_ptr<QMimeData> own(window.mimeData(9));
        const QByteArray ownPayload = own->data(SquareDrag::mimeType());
        // The token differs between windows, so it is cut from a genuine payload, up to the first
        // space, and put in place of TOKEN below. Rows without that word go in unchanged.
        const QByteArray token = ownPayload.left(ownPayload.indexOf(' '));

        QMimeData data;
        data.setData(SquareDrag::mimeType(), payload.replace("TOKEN", token));
        QCOMPARE(window.source(&data), std::nullopt);
    }

    void textOrFilesAreRefused() {
        const SquareDrag window;
        std::unique_ptr<QMimeData> own(window.mimeData(9));
        QMimeData text;
        // The payload itself is genuine here; offered as plain text, it is refused for its format
        // alone.
        text.setText(QString::fromLatin1(own->data(SquareDrag::mimeType())));
        QCOMPARE(window.source(&text), std::nullopt);
        QMimeData files;
        files.setUrls({QUrl::fromLocalFile("/tmp/YellowB.bmp")});
        QCOMPARE(window.source(&files), std::nullopt);
        QCOMPARE(window.source(nullptr), std::nullopt);
    }
};

QTEST_GUILESS_MAIN(SquareDragTest)
#include "square_drag_test.moc"
