/*
 * Checks which system information program the About box's cmdSysInfo button starts, and what the
 * user is told when there is none to start. Each data row fills a temporary folder with fake
 * programs, makes that folder the whole PATH and clicks the button. A fake that runs leaves a mark
 * file beside itself, which ran() looks for afterwards. PATH belongs to the whole process, so it
 * is saved once at the start and put back after each row.
 */
#include "shell_fixture.h"

#include "files/program_folder.h"
#include "ui/shell/about_box.h"
#include "ui/shell/sys_info.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTest>

using namespace kelvor;
using kelvor::test::MessageWatcher;
using kelvor::test::ProgramDirectory;
using kelvor::test::UnavailableMessage;

namespace {

// Puts a program named `name` into `folder` that leaves a mark when it runs.
void addFakeProgram(const QString& folder, const QString& name, bool executable = true) {
    // The script takes its folder from $0, so bin/hardinfo writes bin/hardinfo.ran.
    QFile script(QDir(folder).filePath(name));
    QVERIFY(script.open(QIODevice::WriteOnly));
    // Only shell built-ins: the search path holds nothing but the fakes.
    script.write("#!/bin/sh\necho \"$0\" > \"${0%/*}/" + name.toUtf8() + ".ran\"\n");
    script.close();
    QFile::Permissions permissions = QFile::ReadOwner | QFile::WriteOwner;
    if (executable) {
        permissions |= QFile::ExeOwner;
    }
    QVERIFY(script.setPermissions(permissions));
}

bool ran(const QString& folder, const QString& name) {
    return QFile::exists(QDir(folder).filePath(name + QStringLiteral(".ran")));
}

} // namespace

class SysInfoPathTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { savedPath_ = qgetenv("PATH"); }
    // Qt Test calls this after every data row, failed ones included, so no row inherits another's
    // PATH.
    void cleanup() { qputenv("PATH", savedPath_); }

    void startsTheFirstListedProgramFound_data() {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("only the last")
            << QStringList{"gnome-system-monitor"} << "gnome-system-monitor";
        // The expected program is installed second here, so the order of installation cannot
        // explain the result.
        QTest::newRow("first and last")
            << QStringList{"gnome-system-monitor", "hardinfo"} << "hardinfo";
        QTest::newRow("middle") << QStringList{"kinfocenter"} << "kinfocenter";
    }

    void startsTheFirstListedProgramFound() {
        QFETCH(QStringList, installed);
        QFETCH(QString, expected);
        QTemporaryDir bin;
        for (const QString& name : installed) {
            addFakeProgram(bin.path(), name);
        }
        // Set before the starter is made, so the fakes are in place whenever it searches.
        qputenv("PATH", QFile::encodeName(bin.path()));
        ProgramDirectory program;
        AboutBox about(ProgramFolder(program.stdPath()), {}, platformSysInfoStarter());
        MessageWatcher messages;

        about.findChild<QPushButton*>(QStringLiteral("cmdSysInfo"))->click();

        // The program runs as a process of its own, so its mark may appear some time after the
        // click returns.
        QTRY_VERIFY(ran(bin.path(), expected));
        QVERIFY(messages.texts.isEmpty());
        for (const QString& name : installed) {
            if (name != expected) {
                QVERIFY2(!ran(bin.path(), name), qPrintable(name));
            }
        }
    }

    void reportsWhenNoneIsInstalled_data() {
        QTest::addColumn<QStringList>("installed");
        QTest::addColumn<bool>("executable");
        QTest::newRow("empty folder") << QStringList{} << true;
        // hardinfo2 begins with a listed name, so a match on the prefix alone would fail this row.
        QTest::newRow("other programs") << QStringList{"systeminfo", "hardinfo2"} << true;
        QTest::newRow("not executable") << QStringList{"hardinfo"} << false;
    }

    void reportsWhenNoneIsInstalled() {
        QFETCH(QStringList, installed);
        QFETCH(bool, executable);
        QTemporaryDir bin;
        for (const QString& name : installed) {
            addFakeProgram(bin.path(), name, executable);
        }
        qputenv("PATH", QFile::encodeName(bin.path()));
        ProgramDirectory program;
        AboutBox about(ProgramFolder(program.stdPath()), {}, platformSysInfoStarter());
        MessageWatcher messages;

        about.findChild<QPushButton*>(QStringLiteral("cmdSysInfo"))->click();

        // Compared without waiting: the message must have been shown by the time click() returns.
        QCOMPARE(messages.texts, QStringList{UnavailableMessage});
        QCOMPARE(messages.titles, QStringList{QStringLiteral("Kelvor")});
        // A missing mark cannot be polled for, so a program started by mistake gets this long to
        // leave one.
        QTest::qWait(100);
        for (const QString& name : installed) {
            QVERIFY(!ran(bin.path(), name));
        }
    }

  private:
    QByteArray savedPath_;
};

QTEST_MAIN(SysInfoPathTest)
#include "sys_info_path_test.moc"
