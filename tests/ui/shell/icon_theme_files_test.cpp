/*
 * Checks iconThemesHaveFile against small icon themes written to disk, and holds QIcon::fromTheme
 * to the same expected answer. Each row places at most one icon among four theme indexes, points
 * QIcon's search settings at them and asks both. Those settings belong to the whole process and
 * outlast a row, so every row sets them again for a fresh folder.
 */
#include "ui/shell/icon_theme_files.h"

#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace kelvor;

namespace {

void writeFile(const QString& path, const QByteArray& bytes) {
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The bytes reach the disk when `file` is destroyed on return, so an index is complete before
    // Qt reads it.
    file.write(bytes);
}

// The picture is always 16 x 16, whatever size its folder's name states: only its place and name
// matter to the rows. The path's suffix chooses the format.
void writeIcon(const QString& path) {
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::magenta);
    QVERIFY(image.save(path));
}

} // namespace

class IconThemeFilesTest : public QObject {
    Q_OBJECT
  private slots:
    void answersAsQtDoes_data();
    void answersAsQtDoes();
};

void IconThemeFilesTest::answersAsQtDoes_data() {
    QTest::addColumn<QString>("iconFile"); // below the folder of the test; empty: none
    QTest::addColumn<bool>("found");
    QTest::newRow("no icon anywhere") << QString() << false;
    QTest::newRow("fallback theme") << "icons/hicolor/48x48/apps/%1.png" << true;
    // The hicolor index has a group for 99x99/apps but leaves it out of Directories, and the icon
    // still counts. The next row's 77x77/apps has neither.
    QTest::newRow("folder only a group names") << "icons/hicolor/99x99/apps/%1.png" << true;
    QTest::newRow("folder the index does not name") << "icons/hicolor/77x77/apps/%1.png" << false;
    QTest::newRow("desktop theme") << "icons/desk/64x64/apps/%1.png" << true;
    // The folder below "more" has no index of its own; the one in icons/desk describes both.
    QTest::newRow("desktop theme, second search path") << "more/desk/64x64/apps/%1.png" << true;
    QTest::newRow("scaled folder") << "icons/desk/48x48@2/apps/%1.png" << true;
    QTest::newRow("theme the desktop theme inherits") << "icons/parent/32x32/apps/%1.png" << true;
    // This theme has a valid index and the icon, but it is neither the current theme, nor the
    // fallback, nor inherited by desk.
    QTest::newRow("theme nothing names") << "icons/other/48x48/apps/%1.png" << false;
    // The file name only begins with the name asked for, which is not enough.
    QTest::newRow("wrong file name") << "icons/hicolor/48x48/apps/%1-old.png" << false;
    QTest::newRow("unthemed icon") << "pixmaps/%1.png" << true;
}

void IconThemeFilesTest::answersAsQtDoes() {
    QFETCH(QString, iconFile);
    QFETCH(bool, found);
    QTemporaryDir folder(QDir::current().filePath(QStringLiteral("icon-themes-XXXXXX")));
    QVERIFY(folder.isValid());
    const QString root = folder.path() + QLatin1Char('/');
    writeFile(root + "icons/hicolor/index.theme",
              "[Icon Theme]\nName=Hicolor\nDirectories=48x48/apps,scalable/apps\n\n"
              "[48x48/apps]\nSize=48\n\n[99x99/apps]\nSize=99\n");
    writeFile(root + "icons/desk/index.theme",
              "[Icon Theme]\nName=Desk\nInherits=parent, hicolor\nDirectories=64x64/apps\n"
              "ScaledDirectories=48x48@2/apps\n\n[64x64/apps]\nSize=64\n\n[48x48@2/apps]\n"
              "Size=48\nScale=2\n");
    writeFile(root + "icons/parent/index.theme",
              "[Icon Theme]\nName=Parent\nDirectories=32x32/apps\n\n[32x32/apps]\nSize=32\n");
    writeFile(root + "icons/other/index.theme",
              "[Icon Theme]\nName=Other\nDirectories=48x48/apps\n\n[48x48/apps]\nSize=48\n");
    QVERIFY(QDir().mkpath(root + "more/desk"));
    QVERIFY(QDir().mkpath(root + "pixmaps"));
    // A name of its own for each row: Qt keeps what it found for a name.
    const QString name = QStringLiteral("kelvor-test-%1")
                             .arg(QTest::currentDataTag())
                             .replace(QLatin1Char(' '), QLatin1Char('-'));
    // In the row "desktop theme" the name is kelvor-test-desktop-theme, which replaces %1 in the
    // path. The row without an icon file writes nothing.
    if (!iconFile.isEmpty()) {
        writeIcon(root + iconFile.arg(name));
    }
    // Set after the files are written, because Qt reads a theme's index when it loads the theme
    // and then keeps it.
    QIcon::setThemeSearchPaths({root + "icons", root + "more"});
    QIcon::setFallbackSearchPaths({root + "pixmaps"});
    QIcon::setFallbackThemeName(QStringLiteral("hicolor"));
    QIcon::setThemeName(QStringLiteral("desk"));

    QCOMPARE(iconThemesHaveFile(name), found);
    // Qt's own look-up, which the answer stands in for, agrees.
    QCOMPARE(!QIcon::fromTheme(name).isNull(), found);
}

QTEST_MAIN(IconThemeFilesTest)
#include "icon_theme_files_test.moc"
