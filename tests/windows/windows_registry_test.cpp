// The system information search against the registry of the Windows this runs
// on (Wine's, under scripts/test-windows.sh), through the real registry calls.
//
//   windows_registry_test CASE          runs one case and reports what failed
//   windows_registry_test --keys CASE   lists the registry changes the case
//                                       needs; write_registry_keys.sh makes
//                                       them with the reg tool beforehand
//   windows_registry_test --cases NAME...  checks that NAME... are all cases
#include "sysinfo/find_system_info_program.h"
#include "sysinfo/read_key_value.h"
#include "sysinfo/registry.h"
#include "sysinfo/windows_registry.h"

#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace kelvor;

namespace {

// Spelled out here rather than taken from the code under test.
const std::string MsinfoKey = R"(SOFTWARE\Microsoft\Shared Tools\MSINFO)";
const std::string LocationKey = R"(SOFTWARE\Microsoft\Shared Tools Location)";
// checkKeys compares each requested mask with this for equality, so asking for fewer rights fails
// just as asking for more does.
constexpr std::uint32_t ReadOnlyAccess = 0x20019;

// Files the cases make live here, on the C: drive.
const std::string ScratchFolder = R"(C:\KelvorTools)";
const std::string ToolsFolder = ScratchFolder + R"(\MSInfo)";
// Built from the constants above, which works because objects in one source file are initialized
// in the order they are defined.
const std::string ToolsProgram = ToolsFolder + R"(\MSINFO32.EXE)";
const std::string NamedProgram =
    R"(C:\Program Files\Common Files\Microsoft Shared\MSInfo\msinfo32.exe)";

// One value as the reg tool takes it: `type` is its type name (REG_SZ ...) and
// `data` its /d argument.
struct RegistryValue {
    std::string key;
    std::string name;
    std::string type;
    std::string data;
};

// A press of "System Info..." with these values in the registry and these
// files on disk.
struct SearchCase {
    // Must be unique and differ from NumbersCase, since findSearchCase returns the first match and
    // runCase tries NumbersCase first. The table names these members in designated initializers,
    // which have to follow the order of declaration.
    std::string name;
    std::vector<RegistryValue> values = {};
    std::vector<std::string> files = {};
    std::string started = {};     // what would be started; empty: the message
    bool unreadableValue = false; // the search ended at a value it could not read
    // Successful opens only; an attempt on a missing key does not count.
    std::size_t keysOpened = 0;
};

// 32-bit numbers read back as text.
struct NumberValue {
    // `data` goes to the reg tool, and `text` is what readKeyValue must return: upper-case hex
    // digits with no prefix and no leading zeros.
    std::string name;
    std::string data;
    std::string text;
};

const std::string NumbersCase = "number_values";

// Each number catches a different slip in the conversion. 0x102 is stored as the bytes 02 01 00
// 00, so printing byte by byte without padding would give "12"; 0x10000 has two zero bytes before
// its only set one, where a reader stopping at a zero byte would lose it; 0xFFFFFFFF shows whether
// the bytes are treated as signed.
const std::vector<NumberValue> Numbers = {
    {"SmallNumber", "0x12C", "12C"},         {"ZeroByteInside", "0x102", "102"},
    {"LowBytesZero", "0x10000", "10000"},    {"AllFourBytes", "0x12345678", "12345678"},
    {"TopBitSet", "0xFFFFFFFF", "FFFFFFFF"}, {"Zero", "0", "0"},
};

// The three long values sit around the edge of the read buffer. With 1024 bytes, `longest` has 3 +
// 1020 = 1023 characters and just fits with its terminating zero, while `tooLong` has 1024 and
// needs 1025 bytes.
std::vector<SearchCase> searchCases() {
    const std::string longest = R"(C:\)" + std::string(KeyValueBufferSize - 4, 'y');
    const std::string tooLong(KeyValueBufferSize, 'x'); // its end no longer fits
    std::string fillingHex;                             // 1024 bytes of 'x', no end
    for (std::size_t i = 0; i < KeyValueBufferSize; ++i) {
        // One byte 'x' as the reg tool takes REG_BINARY data, two hex digits per byte. A binary
        // value is stored without a terminating zero, so it fills the buffer exactly.
        fillingHex += "78";
    }
    // The expected key counts tell how far the search went. A value too long for the buffer counts
    // as absent, so the second key is opened too (2), while one filling the buffer without an end
    // stops the search at the first key (1) although the second would have led to a program. In
    // tools_folder_without_program, the right file name in the parent folder and a wrong one in
    // the right folder must both be passed over.
    return {
        {.name = "first_key_string",
         .values = {{MsinfoKey, "PATH", "REG_SZ", NamedProgram},
                    {LocationKey, "MSINFO", "REG_SZ", ToolsFolder}},
         .files = {ToolsProgram},
         .started = NamedProgram,
         .keysOpened = 1},
        {.name = "tools_folder",
         .values = {{LocationKey, "MSINFO", "REG_SZ", ToolsFolder}},
         .files = {ToolsProgram},
         .started = ToolsProgram,
         .keysOpened = 1},
        {.name = "tools_folder_without_program",
         .values = {{LocationKey, "MSINFO", "REG_SZ", ToolsFolder}},
         .files = {ScratchFolder + R"(\MSINFO32.EXE)", ToolsFolder + R"(\readme.txt)"},
         .keysOpened = 1},
        {.name = "first_key_without_path",
         .values = {{MsinfoKey, "Version", "REG_SZ", "1"}},
         .files = {ToolsProgram},
         .keysOpened = 1},
        {.name = "no_keys", .files = {ToolsProgram}, .keysOpened = 0},
        {.name = "value_filling_the_buffer",
         .values = {{MsinfoKey, "PATH", "REG_BINARY", fillingHex},
                    {LocationKey, "MSINFO", "REG_SZ", ToolsFolder}},
         .files = {ToolsProgram},
         .unreadableValue = true,
         .keysOpened = 1},
        {.name = "value_longer_than_the_buffer",
         .values = {{MsinfoKey, "PATH", "REG_SZ", tooLong},
                    {LocationKey, "MSINFO", "REG_SZ", ToolsFolder}},
         .files = {ToolsProgram},
         .started = ToolsProgram,
         .keysOpened = 2},
        {.name = "longest_value",
         .values = {{MsinfoKey, "PATH", "REG_SZ", longest}},
         .started = longest,
         .keysOpened = 1},
    };
}

// The values go under MsinfoKey because runNumbersCase reads them back from there.
std::vector<RegistryValue> numberValues() {
    std::vector<RegistryValue> values;
    for (const NumberValue& number : Numbers) {
        values.push_back({MsinfoKey, number.name, "REG_DWORD", number.data});
    }
    return values;
}

// The real registry, keeping track of the keys opened through it. Each key it
// opens is also tried for a write, which read-only rights must refuse.
class CountingRegistry : public Registry {
  public:
    // Only a reference is kept, so the wrapped registry has to outlive this object.
    explicit CountingRegistry(Registry& real) : real_(real) {}

    long openKey(RegistryKey root, const std::string& path, std::uint32_t access,
                 RegistryKey& key) override {
        // Noted before the call, so the rights asked for are checked even when the open fails.
        accessMasks.push_back(access);
        const long result = real_.openKey(root, path, access, key);
        if (result == ERROR_SUCCESS) {
            opened.push_back(key);
            const char probe[] = "x";
            // The outcome is only stored here; checkKeys later demands ERROR_ACCESS_DENIED. Should
            // the write succeed, the case fails and the value stays behind in the key. The size
            // counts the terminating zero, as REG_SZ expects.
            writeResults.push_back(RegSetValueExA(reinterpret_cast<HKEY>(key), "KelvorWriteProbe",
                                                  0, REG_SZ, reinterpret_cast<const BYTE*>(probe),
                                                  sizeof probe));
        }
        return result;
    }

    long queryValue(RegistryKey key, const std::string& name, std::uint32_t& type, char* buffer,
                    std::uint32_t& size) override {
        return real_.queryValue(key, name, type, buffer, size);
    }

    long closeKey(RegistryKey key) override {
        // Recorded whatever the result, so a second close of the same handle also shows up in the
        // comparison with `opened`.
        closed.push_back(key);
        const long result = real_.closeKey(key);
        closeResults.push_back(result);
        return result;
    }

    std::vector<std::uint32_t> accessMasks;
    std::vector<RegistryKey> opened;
    std::vector<RegistryKey> closed;
    std::vector<long> closeResults;
    std::vector<long> writeResults;

  private:
    Registry& real_;
};

// Records what would be started instead of starting it; asks the real file
// system whether a file exists.
class RecordingProgramRunner {
  public:
    bool fileExists(const std::string& path) const {
        const DWORD attributes = GetFileAttributesA(path.c_str());
        // A folder with the program's name does not count as a file.
        return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
    }

    bool start(const std::string& path) {
        started.push_back(path);
        return true;
    }

    std::vector<std::string> started;
};

class Checks {
  public:
    // A failed check is printed and counted but does not stop the case, so one run shows
    // everything that went wrong.
    void expect(bool holds, const std::string& what) {
        if (!holds) {
            std::cout << "FAILED: " << what << '\n';
            ++failures_;
        }
    }

    int failures() const { return failures_; }

  private:
    int failures_ = 0;
};

// For messages: two items give "[a, b]", none gives "[]". The size is above 1 once something
// follows the bracket, which is when a comma is due.
std::string text(const std::vector<std::string>& items) {
    std::string joined = "[";
    for (const std::string& item : items) {
        joined += (joined.size() > 1 ? ", " : "") + item;
    }
    return joined + "]";
}

std::string hex(std::uint32_t number) {
    // A stream of its own keeps std::hex from sticking to std::cout and changing later numbers.
    std::ostringstream out;
    out << "0x" << std::hex << number;
    return out.str();
}

// Starts from an empty scratch folder, so files left by an interrupted run cannot decide a case.
// ToolsFolder exists even when no files are listed. Files may only lie in these two folders, since
// no others are made and a failed write is not reported.
void makeFiles(const std::vector<std::string>& files) {
    std::filesystem::remove_all(ScratchFolder);
    std::filesystem::create_directories(ToolsFolder);
    for (const std::string& file : files) {
        std::ofstream(file) << "never run\n";
    }
}

// What the registry calls did, whatever the case.
void checkKeys(Checks& checks, const CountingRegistry& registry, std::size_t keysOpened) {
    for (const std::uint32_t access : registry.accessMasks) {
        checks.expect(access == ReadOnlyAccess, "a key opened with access " + hex(access));
    }
    checks.expect(registry.opened.size() == keysOpened, std::to_string(registry.opened.size()) +
                                                            " keys opened, expected " +
                                                            std::to_string(keysOpened));
    std::vector<RegistryKey> opened = registry.opened;
    std::vector<RegistryKey> closed = registry.closed;
    // Keys may be closed in another order than they were opened, so both lists are sorted first.
    // Duplicates stay in: a handle value that the system hands out again for a later key must
    // appear equally often on both sides.
    std::sort(opened.begin(), opened.end());
    std::sort(closed.begin(), closed.end());
    checks.expect(opened == closed, "every key opened is closed once, and nothing else");
    for (const long result : registry.closeResults) {
        checks.expect(result == ERROR_SUCCESS, "closing a key gave " + std::to_string(result));
    }
    for (const long result : registry.writeResults) {
        checks.expect(result == ERROR_ACCESS_DENIED,
                      "writing through an opened key gave " + std::to_string(result));
    }
    // A closed key's handle no longer reads.
    for (const RegistryKey key : registry.opened) {
        // Has to come after the search is over and before anything else opens a key, because a
        // reused handle value would answer again. On an open key the result would depend on
        // whether PATH exists; ERROR_INVALID_HANDLE can only come from the handle itself.
        DWORD size = 0;
        const LONG result =
            RegQueryValueExA(reinterpret_cast<HKEY>(key), "PATH", nullptr, nullptr, nullptr, &size);
        checks.expect(result == ERROR_INVALID_HANDLE,
                      "a closed key still answers: " + std::to_string(result));
    }
}

// Prepares the files only. The registry must already hold the case's values, made from what
// listKeys printed, or the expectations do not apply.
void runSearchCase(Checks& checks, const SearchCase& search) {
    makeFiles(search.files);
    WindowsRegistry real;
    CountingRegistry registry(real);
    RecordingProgramRunner runner;
    const auto fileExists = [&runner](const std::string& path) { return runner.fileExists(path); };

    // As the About box does it: start what was found, or show the message.
    bool unreadableValue = false;
    // Only the unreadable value is an expected way to fail. The checks below run after it as well,
    // so keys opened before the exception must also have been closed.
    try {
        if (const auto program = findSystemInfoProgram(registry, fileExists)) {
            runner.start(*program);
        }
    } catch (const RegistryValueError&) {
        unreadableValue = true;
    }

    // An empty `started` becomes an empty list rather than a list with one empty path, so
    // comparing whole lists also catches a second start.
    const std::vector<std::string> expected =
        search.started.empty() ? std::vector<std::string>{} : std::vector{search.started};
    checks.expect(runner.started == expected,
                  "started " + text(runner.started) + ", expected " + text(expected));
    // The text is printed only on a mismatch, so it describes what happened, not what was
    // expected.
    checks.expect(unreadableValue == search.unreadableValue,
                  unreadableValue ? "the search ended at an unreadable value"
                                  : "the search did not end at an unreadable value");
    checkKeys(checks, registry, search.keysOpened);
    std::filesystem::remove_all(ScratchFolder);
}

void runNumbersCase(Checks& checks) {
    WindowsRegistry real;
    CountingRegistry registry(real);
    for (const NumberValue& number : Numbers) {
        // A value that readKeyValue leaves untouched shows up as "stale" in the message.
        std::string value = "stale";
        const bool read =
            readKeyValue(registry, RegistryLocalMachine, MsinfoKey, number.name, value);
        checks.expect(read && value == number.text,
                      number.name + " read as \"" + value + "\", expected " + number.text);
    }
    // Each readKeyValue call is expected to open and close the key itself, hence one open per
    // number: six for the present table.
    checkKeys(checks, registry, Numbers.size());
}

// Taken from the table itself, so a new search case appears here without further work, and --cases
// then fails until ctest registers it too.
std::vector<std::string> caseNames() {
    std::vector<std::string> names;
    for (const SearchCase& search : searchCases()) {
        names.push_back(search.name);
    }
    names.push_back(NumbersCase);
    return names;
}

// Returns a copy, because the table is built anew by searchCases and is gone once the loop ends.
std::optional<SearchCase> findSearchCase(const std::string& name) {
    for (const SearchCase& search : searchCases()) {
        if (search.name == name) {
            return search;
        }
    }
    return std::nullopt;
}

// Lines of the form delete|KEY and add|KEY|NAME|TYPE|DATA.
bool listKeys(const std::string& name) {
    std::vector<RegistryValue> values;
    if (name == NumbersCase) {
        values = numberValues();
    } else if (const auto search = findSearchCase(name)) {
        values = search->values;
    } else {
        // Nothing has been printed yet, so an unknown name yields no half-finished list of
        // changes.
        return false;
    }
    // Both keys are deleted for every case, even one that adds nothing such as no_keys, so values
    // from an earlier case cannot leak into this one.
    std::cout << "delete|" << MsinfoKey << "\ndelete|" << LocationKey << '\n';
    for (const RegistryValue& value : values) {
        // The fields are not escaped, so none of them may contain '|' or a line break.
        std::cout << "add|" << value.key << '|' << value.name << '|' << value.type << '|'
                  << value.data << '\n';
    }
    return true;
}

// The result becomes the exit code: 0 when passed, 1 when a check failed, 2 when there is no such
// case.
int runCase(const std::string& name) {
    Checks checks;
    if (name == NumbersCase) {
        runNumbersCase(checks);
    } else if (const auto search = findSearchCase(name)) {
        runSearchCase(checks, *search);
    } else {
        std::cout << "no case " << name << '\n';
        return 2;
    }
    std::cout << name << (checks.failures() == 0 ? ": passed" : ": FAILED") << '\n';
    return checks.failures() == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "--keys") {
        return listKeys(args[1]) ? 0 : 2;
    }
    if (!args.empty() && args[0] == "--cases") {
        // Compared as sets, so order and repeats do not matter, but a missing name and an extra
        // one both fail. With no names at all the set is empty and the check fails.
        const std::set<std::string> registered(args.begin() + 1, args.end());
        const std::vector<std::string> names = caseNames();
        const bool same = registered == std::set<std::string>(names.begin(), names.end());
        if (!same) {
            std::cout << "ctest registers other cases than " << text(names) << '\n';
        }
        return same ? 0 : 1;
    }
    // A lone option lands here too: "--keys" without a case is looked up as a case name and ends
    // with 2.
    if (args.size() == 1) {
        return runCase(args[0]);
    }
    std::cout << "usage: windows_registry_test CASE | --keys CASE | --cases NAME...\n";
    return 2;
}
