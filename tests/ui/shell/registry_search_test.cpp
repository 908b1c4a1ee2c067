#include "ui/shell/get_key_value.h"
#include "ui/shell/program_runner.h"
#include "ui/shell/registry.h"
#include "ui/shell/sys_info.h"

#include <QString>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <utility>

using namespace kelvor;

namespace {

constexpr long FileNotFound = 2;
constexpr long MoreData = 234;

const std::string MsinfoKey = R"(SOFTWARE\Microsoft\Shared Tools\MSINFO)";
const std::string LocationKey = R"(SOFTWARE\Microsoft\Shared Tools Location)";

struct Value {
    std::uint32_t type;
    std::string bytes;
};

// A registry held in memory that keeps track of the keys it hands out.
class FakeRegistry : public Registry {
  public:
    void set(const std::string& key, const std::string& name, Value value) {
        keys_[key][name] = std::move(value);
    }

    long openKey(RegistryKey root, const std::string& path, std::uint32_t access,
                 RegistryKey& key) override {
        accessMasks.push_back(access);
        const auto found = keys_.find(path);
        if (root != RegistryLocalMachine || found == keys_.end()) {
            return FileNotFound;
        }
        key = nextHandle_++;
        paths_[key] = path;
        openHandles.insert(key);
        return 0;
    }

    long queryValue(RegistryKey key, const std::string& name, std::uint32_t& type, char* buffer,
                    std::uint32_t& size) override {
        if (!openHandles.count(key)) {
            return 6; // invalid handle
        }
        const auto& values = keys_.at(paths_.at(key));
        const auto found = values.find(name);
        if (found == values.end()) {
            return FileNotFound;
        }
        const Value& value = found->second;
        type = value.type;
        if (value.bytes.size() > size) {
            size = static_cast<std::uint32_t>(value.bytes.size());
            return MoreData;
        }
        std::memcpy(buffer, value.bytes.data(), value.bytes.size());
        size = static_cast<std::uint32_t>(value.bytes.size());
        return 0;
    }

    long closeKey(RegistryKey key) override {
        ++closeCalls;
        return openHandles.erase(key) == 1 ? 0 : 6;
    }

    std::vector<std::uint32_t> accessMasks;
    std::set<RegistryKey> openHandles;
    int closeCalls = 0;

  private:
    std::map<std::string, std::map<std::string, Value>> keys_;
    std::map<RegistryKey, std::string> paths_;
    RegistryKey nextHandle_ = 100;
};

class FakeRunner : public ProgramRunner {
  public:
    bool fileExists(const QString& path) const override { return existing.contains(path); }
    bool start(const QString& path) override {
        started.append(path);
        return startSucceeds;
    }

    QStringList existing;
    QStringList started;
    bool startSucceeds = true;
};

std::string withEnd(const std::string& text) {
    return text + '\0';
}

} // namespace

class RegistrySearchTest : public QObject {
    Q_OBJECT

  private slots:
    void readsStringValueUpToItsEnd() {
        FakeRegistry registry;
        registry.set(MsinfoKey, "PATH", {RegistryString, withEnd(R"(C:\Tools\msinfo32.exe)")});
        std::string value = "stale";

        QVERIFY(GetKeyValue(registry, RegistryLocalMachine, MsinfoKey, "PATH", value));

        QCOMPARE(QString::fromStdString(value), QStringLiteral(R"(C:\Tools\msinfo32.exe)"));
        QVERIFY(registry.openHandles.empty());
        QCOMPARE(registry.closeCalls, 1);
    }

    void readsNumberAsHexadecimal_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("expected");
        QTest::newRow("small number") << QByteArray("\x2c\x01\x00\x00", 4) << "12C";
        QTest::newRow("zero byte inside") << QByteArray("\x02\x01\x00\x00", 4) << "102";
        QTest::newRow("low bytes zero") << QByteArray("\x00\x00\x01\x00", 4) << "10000";
        QTest::newRow("all four bytes") << QByteArray("\x78\x56\x34\x12", 4) << "12345678";
        QTest::newRow("top bit set") << QByteArray("\xff\xff\xff\xff", 4) << "FFFFFFFF";
        QTest::newRow("zero") << QByteArray("\x00\x00\x00\x00", 4) << "0";
    }

    void readsNumberAsHexadecimal() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, expected);
        FakeRegistry registry;
        registry.set(MsinfoKey, "Level", {RegistryNumber, bytes.toStdString()});
        std::string value;

        QVERIFY(GetKeyValue(registry, RegistryLocalMachine, MsinfoKey, "Level", value));

        QCOMPARE(QString::fromStdString(value), expected);
        QVERIFY(registry.openHandles.empty());
    }

    void otherTypesLeaveTheValueAlone() {
        FakeRegistry registry;
        registry.set(MsinfoKey, "Data", {3, withEnd("binary")});
        std::string value = "kept";

        QVERIFY(GetKeyValue(registry, RegistryLocalMachine, MsinfoKey, "Data", value));

        QCOMPARE(QString::fromStdString(value), QStringLiteral("kept"));
        QVERIFY(registry.openHandles.empty());
    }

    void missingKeyEmptiesTheValue() {
        FakeRegistry registry;
        std::string value = "stale";

        QVERIFY(!GetKeyValue(registry, RegistryLocalMachine, MsinfoKey, "PATH", value));

        QVERIFY(value.empty());
        QVERIFY(registry.openHandles.empty());
    }

    void unreadableValueEmptiesTheValueAndClosesTheKey_data() {
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<int>("length");
        QTest::newRow("no such value") << QByteArray("Other") << 8;
        QTest::newRow("longer than the buffer") << QByteArray("PATH") << 1025;
    }

    void unreadableValueEmptiesTheValueAndClosesTheKey() {
        QFETCH(QByteArray, name);
        QFETCH(int, length);
        FakeRegistry registry;
        registry.set(MsinfoKey, "PATH", {RegistryString, std::string(length, 'x')});
        std::string value = "stale";

        QVERIFY(!GetKeyValue(registry, RegistryLocalMachine, MsinfoKey, name.toStdString(), value));

        QVERIFY(value.empty());
        QVERIFY(registry.openHandles.empty());
        QCOMPARE(registry.closeCalls, 1);
    }

    void valueFillingTheBufferWithoutEndFailsAndClosesTheKey() {
        FakeRegistry registry;
        registry.set(MsinfoKey, "PATH", {RegistryString, std::string(KeyValueBufferSize, 'x')});
        std::string value;

        QVERIFY_THROWS_EXCEPTION(RegistryValueError, GetKeyValue(registry, RegistryLocalMachine,
                                                                 MsinfoKey, "PATH", value));

        QVERIFY(registry.openHandles.empty());
        QCOMPARE(registry.closeCalls, 1);
    }

    void longestValueWithEndIsRead() {
        FakeRegistry registry;
        const std::string longest(KeyValueBufferSize - 1, 'y');
        registry.set(MsinfoKey, "PATH", {RegistryString, withEnd(longest)});
        std::string value;

        QVERIFY(GetKeyValue(registry, RegistryLocalMachine, MsinfoKey, "PATH", value));

        QCOMPARE(value.size(), longest.size());
    }

    void keysAreOpenedForReadingOnly() {
        FakeRegistry registry;
        registry.set(MsinfoKey, "PATH", {RegistryString, withEnd("x")});
        std::string value;

        GetKeyValue(registry, RegistryLocalMachine, MsinfoKey, "PATH", value);

        QCOMPARE(registry.accessMasks.size(), std::size_t{1});
        QCOMPARE(registry.accessMasks.front(), std::uint32_t{0x20019});
    }

    void searchStartsTheProgramNamedFirst() {
        FakeRegistry registry;
        registry.set(MsinfoKey, "PATH", {RegistryString, withEnd(R"(C:\Info\msinfo32.exe)")});
        registry.set(LocationKey, "MSINFO", {RegistryString, withEnd(R"(C:\Other)")});
        FakeRunner runner;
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
        registry.set(MsinfoKey, "PATH", {RegistryString, std::string(KeyValueBufferSize, 'x')});
        FakeRunner runner;

        QVERIFY_THROWS_EXCEPTION(RegistryValueError, startSysInfoFromRegistry(registry, runner));

        QVERIFY(runner.started.isEmpty());
        QVERIFY(registry.openHandles.empty());
    }
};

QTEST_GUILESS_MAIN(RegistrySearchTest)
#include "registry_search_test.moc"
