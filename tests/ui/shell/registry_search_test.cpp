/*
 * Runs the search for the system information program against a fake registry and a fake runner, so
 * no real process is started. A test fills in registry values and the list of existing files,
 * calls startSysInfoFromRegistry(), then looks at the result and at the paths handed to start().
 * Several tests also check that no registry handle is left open.
 */
#include "ui/shell/program_runner.h"
#include "ui/shell/sys_info.h"

#include "fake_registry.h"
#include "sysinfo/read_key_value.h"

#include <QString>
#include <QStringList>
#include <QTest>

#include <cstddef>
#include <string>

using namespace kelvor;
using namespace kelvor::test;

namespace {

class FakeRunner : public ProgramRunner {
  public:
    // The match is case-sensitive, unlike paths on Windows, so the search has to ask for
    // MSINFO32.EXE exactly as the tests list it.
    bool fileExists(const QString& path) const override { return existing.contains(path); }
    bool start(const QString& path) override {
        // Recorded before the answer is given, so a start that fails is listed too.
        started.append(path);
        return startSucceeds;
    }

    QStringList existing;
    QStringList started;
    bool startSucceeds = true;
};

} // namespace

class RegistrySearchTest : public QObject {
    Q_OBJECT

  private slots:
    void searchStartsTheProgramNamedFirst() {
        FakeRegistry registry;
        registry.set(MsinfoKey, "PATH", {RegistryString, withEnd(R"(C:\Info\msinfo32.exe)")});
        registry.set(LocationKey, "MSINFO", {RegistryString, withEnd(R"(C:\Other)")});
        FakeRunner runner;
        // Only the second program is listed as existing, yet the first must be started: its path
        // is not subject to fileExists().
        runner.existing = {QStringLiteral(R"(C:\Other\MSINFO32.EXE)")};

        QVERIFY(startSysInfoFromRegistry(registry, runner));

        QCOMPARE(runner.started, QStringList{QStringLiteral(R"(C:\Info\msinfo32.exe)")});
        QVERIFY(registry.openHandles.empty());
    }

    void searchFallsBackToTheToolsFolder() {
        FakeRegistry registry;
        registry.set(LocationKey, "MSINFO", {RegistryString, withEnd(R"(C:\Shared\MSInfo)")});
        FakeRunner runner;
        runner.existing = {QStringLiteral(R"(C:\Shared\MSInfo\MSINFO32.EXE)")};

        QVERIFY(startSysInfoFromRegistry(registry, runner));

        QCOMPARE(runner.started, QStringList{QStringLiteral(R"(C:\Shared\MSInfo\MSINFO32.EXE)")});
    }

    void searchFailsWhenTheToolsFolderLacksTheProgram() {
        FakeRegistry registry;
        registry.set(LocationKey, "MSINFO", {RegistryString, withEnd(R"(C:\Shared\MSInfo)")});
        FakeRunner runner;

        QVERIFY(!startSysInfoFromRegistry(registry, runner));

        QVERIFY(runner.started.isEmpty());
        QVERIFY(registry.openHandles.empty());
    }

    void searchFailsWithNeitherValue() {
        FakeRegistry registry;
        // The key is there but has no PATH value, which must count as nothing found.
        registry.set(MsinfoKey, "Version", {RegistryString, withEnd("1")});
        FakeRunner runner;

        QVERIFY(!startSysInfoFromRegistry(registry, runner));

        QVERIFY(runner.started.isEmpty());
        QCOMPARE(registry.accessMasks.size(), std::size_t{2});
    }

    void searchFailsWhenTheProgramWillNotStart() {
        FakeRegistry registry;
        registry.set(MsinfoKey, "PATH", {RegistryString, withEnd(R"(C:\Gone\msinfo32.exe)")});
        FakeRunner runner;
        runner.startSucceeds = false;

        QVERIFY(!startSysInfoFromRegistry(registry, runner));
    }

    void searchPassesOnAValueWithoutEnd() {
        FakeRegistry registry;
        // No terminating zero follows within the buffer's size, so the value has no end and
        // reading it throws.
        registry.set(MsinfoKey, "PATH", {RegistryString, std::string(KeyValueBufferSize, 'x')});
        FakeRunner runner;

        QVERIFY_THROWS_EXCEPTION(RegistryValueError, startSysInfoFromRegistry(registry, runner));

        QVERIFY(runner.started.isEmpty());
        // The exception leaves the search midway; the key must be closed on that way out too.
        QVERIFY(registry.openHandles.empty());
    }
};

// No widgets are used, so the tests run without a display.
QTEST_GUILESS_MAIN(RegistrySearchTest)
#include "registry_search_test.moc"
