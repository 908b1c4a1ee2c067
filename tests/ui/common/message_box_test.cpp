#include "ui/common/message_box.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QMessageBox>
#include <QPointer>
#include <QTest>

using namespace kelvor;

class MessageBoxTest : public QObject {
    Q_OBJECT

  private slots:
    void theTitleHasRoomBesideTheWindowButtons_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("short") << QStringLiteral("WHITE moves first.");
        QTest::newRow("shortest") << QStringLiteral("!");
        QTest::newRow("long") << QStringLiteral("System Information Is Unavailable At This Time");
    }
    void theTitleHasRoomBesideTheWindowButtons() {
        QFETCH(QString, text);
        QWidget parent;
        QPointer<QMessageBox> box = showMessage(&parent, text);
        QVERIFY(QTest::qWaitForWindowExposed(box));
        // The title as the window manager draws it, with a close, a minimise
        // and a maximise button beside it, each about as wide as the bar is high.
        const QFontMetrics title(QFontDatabase::systemFont(QFontDatabase::TitleFont));
        const int needed = title.horizontalAdvance(QStringLiteral("Kelvor")) + 6 * title.height();
        QCOMPARE(box->windowTitle(), QStringLiteral("Kelvor"));
        QVERIFY2(box->width() >= needed,
                 qPrintable(QStringLiteral("%1 px for %2 px").arg(box->width()).arg(needed)));
        box->close();
    }
};

QTEST_MAIN(MessageBoxTest)
#include "message_box_test.moc"
