/*
 * Runs findSystemInfoProgram on a FakeRegistry filled by each test, with a lambda answering for
 * the disk. The parameterized test checks which of two registry values supplies the result and
 * which paths are looked up on the way. The fallback tests use values at the limit of the read
 * buffer: one byte too many sends the search on to the tools folder, while a full buffer without
 * an end byte aborts it with RegistryValueError. Every test ends with no key handle left open.
 */
#include "sysinfo/find_system_info_program.h"
#include "sysinfo/read_key_value.h"

#include "fake_registry.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

using namespace kelvor;
using namespace kelvor::test;

namespace {

struct SearchCase {
    const char* name;
    std::optional<std::string> path;   // MSINFO's PATH value, if any
    std::optional<std::string> folder; // Shared Tools Location's MSINFO value, if any
    std::set<std::string> files;       // the files that exist
    std::optional<std::string> found;
};

// GoogleTest finds this overload by the argument's type and prints the case name in failures
// instead of the raw bytes of the struct.
void PrintTo(const SearchCase& search, std::ostream* out) {
    *out << search.name;
}

class FindSystemInfoProgram : public testing::TestWithParam<SearchCase> {};

TEST_P(FindSystemInfoProgram, FollowsTheFirstValueThenTheToolsFolder) {
    const SearchCase& search = GetParam();
    FakeRegistry registry;
    // Makes the MSINFO key exist in every case, so that without a path the value is missing and
    // not the key. The tools key, in contrast, exists only when the case has a folder.
    registry.set(MsinfoKey, "Version", {RegistryString, withEnd("1")});
    if (search.path) {
        registry.set(MsinfoKey, "PATH", {RegistryString, withEnd(*search.path)});
    }
    if (search.folder) {
        registry.set(LocationKey, "MSINFO", {RegistryString, withEnd(*search.folder)});
    }
    std::vector<std::string> asked;
    const auto fileExists = [&](const std::string& path) {
        asked.push_back(path);
        return search.files.count(path) == 1;
    };

    EXPECT_EQ(findSystemInfoProgram(registry, fileExists), search.found);

    EXPECT_TRUE(registry.openHandles.empty());
    // The disk is asked only about the path built from the tools folder, and once. FirstValueWins
    // shows the other side: its PATH is returned although files does not list it.
    if (search.folder && !search.path) {
        EXPECT_EQ(asked, std::vector<std::string>{*search.folder + R"(\MSINFO32.EXE)"});
    } else {
        EXPECT_TRUE(asked.empty());
    }
}

// ToolsFolderWithoutTheProgram offers two near misses, the program one folder too high and a name
// with a further extension, so only an exact path counts.
INSTANTIATE_TEST_SUITE_P(
    Registry, FindSystemInfoProgram,
    testing::Values(SearchCase{"FirstValueWins",
                               R"(C:\Info\msinfo32.exe)",
                               R"(C:\Other)",
                               {R"(C:\Other\MSINFO32.EXE)"},
                               R"(C:\Info\msinfo32.exe)"},
                    SearchCase{"ToolsFolder",
                               std::nullopt,
                               R"(C:\Shared\MSInfo)",
                               {R"(C:\Shared\MSInfo\MSINFO32.EXE)"},
                               R"(C:\Shared\MSInfo\MSINFO32.EXE)"},
                    SearchCase{
                        "ToolsFolderWithoutTheProgram",
                        std::nullopt,
                        R"(C:\Shared\MSInfo)",
                        {R"(C:\Shared\MSINFO32.EXE)", R"(C:\Shared\MSInfo\msinfo32.exe.lnk)"},
                        std::nullopt},
                    SearchCase{"NeitherValue", std::nullopt, std::nullopt, {}, std::nullopt}),
    [](const testing::TestParamInfo<SearchCase>& info) { return info.param.name; });

TEST(FindSystemInfoProgramFallback, AFirstValueLongerThanTheBufferFallsBackToTheToolsFolder) {
    FakeRegistry registry;
    // The end byte makes this KeyValueBufferSize + 1 bytes, one more than fits.
    registry.set(MsinfoKey, "PATH",
                 {RegistryString, withEnd(std::string(KeyValueBufferSize, 'x'))});
    registry.set(LocationKey, "MSINFO", {RegistryString, withEnd(R"(C:\Shared\MSInfo)")});
    const auto fileExists = [](const std::string& path) {
        return path == R"(C:\Shared\MSInfo\MSINFO32.EXE)";
    };

    EXPECT_EQ(findSystemInfoProgram(registry, fileExists),
              std::optional<std::string>(R"(C:\Shared\MSInfo\MSINFO32.EXE)"));
    EXPECT_TRUE(registry.openHandles.empty());
    // One close for each of the two keys, including the one whose value could not be read.
    EXPECT_EQ(registry.closeCalls, 2);
}

TEST(FindSystemInfoProgramFallback, AValueFillingTheBufferWithoutEndStopsTheSearch) {
    FakeRegistry registry;
    // One byte shorter than in the test above: the value fits, but no room is left for an end.
    registry.set(MsinfoKey, "PATH", {RegistryString, std::string(KeyValueBufferSize, 'x')});
    registry.set(LocationKey, "MSINFO", {RegistryString, withEnd(R"(C:\Shared\MSInfo)")});
    const auto fileExists = [](const std::string&) { return true; };

    EXPECT_THROW(findSystemInfoProgram(registry, fileExists), RegistryValueError);
    EXPECT_TRUE(registry.openHandles.empty());
    // A single open shows that the tools folder was not tried, though the lambda would have
    // accepted it.
    EXPECT_EQ(registry.accessMasks.size(), std::size_t{1});
}

} // namespace
