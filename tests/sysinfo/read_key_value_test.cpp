/*
 * Stores a value in a FakeRegistry, reads it through readKeyValue and checks the result, the text
 * and often the handles left behind. A missing key, a missing value and one too long for the
 * buffer return false and empty the caller's string. A value of another type returns true and
 * leaves the string alone, and one that fills the buffer without an end byte throws. Strings that
 * start as "stale" or "kept" tell an emptied or untouched result from one that was never written.
 */
#include "sysinfo/read_key_value.h"

#include "fake_registry.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

using namespace kelvor;
using namespace kelvor::test;

namespace {

TEST(ReadKeyValue, ReadsAStringValueUpToItsEnd) {
    FakeRegistry registry;
    registry.set(MsinfoKey, "PATH", {RegistryString, withEnd(R"(C:\Tools\msinfo32.exe)")});
    // Old content that must be replaced, not appended to.
    std::string value = "stale";

    EXPECT_TRUE(readKeyValue(registry, RegistryLocalMachine, MsinfoKey, "PATH", value));

    EXPECT_EQ(value, R"(C:\Tools\msinfo32.exe)");
    EXPECT_TRUE(registry.openHandles.empty());
    EXPECT_EQ(registry.closeCalls, 1);
}

// One stored number and the text it must be read as.
struct NumberCase {
    const char* name;
    std::string bytes; // least significant first, as the registry stores them
    const char* text;
};

void PrintTo(const NumberCase& number, std::ostream* out) {
    *out << number.name;
}

class ReadKeyValueNumber : public testing::TestWithParam<NumberCase> {};

TEST_P(ReadKeyValueNumber, ReadsAsHexadecimal) {
    FakeRegistry registry;
    registry.set(MsinfoKey, "Level", {RegistryNumber, GetParam().bytes});
    std::string value;

    EXPECT_TRUE(readKeyValue(registry, RegistryLocalMachine, MsinfoKey, "Level", value));

    EXPECT_EQ(value, GetParam().text);
    EXPECT_TRUE(registry.openHandles.empty());
}

// The bytes 2c 01 00 00 make 0x0000012C, read as "12C": capital digits and no leading zeros, but a
// plain "0" for zero. The explicit length 4 is needed because a string built from the literal
// alone would stop at its first zero byte. ZeroByteInside and LowBytesZero catch a reader that
// drops zeros inside or at the low end, and TopBitSet one that treats the number as negative.
INSTANTIATE_TEST_SUITE_P(
    Numbers, ReadKeyValueNumber,
    testing::Values(NumberCase{"SmallNumber", std::string("\x2c\x01\x00\x00", 4), "12C"},
                    NumberCase{"ZeroByteInside", std::string("\x02\x01\x00\x00", 4), "102"},
                    NumberCase{"LowBytesZero", std::string("\x00\x00\x01\x00", 4), "10000"},
                    NumberCase{"AllFourBytes", std::string("\x78\x56\x34\x12", 4), "12345678"},
                    NumberCase{"TopBitSet", std::string("\xff\xff\xff\xff", 4), "FFFFFFFF"},
                    NumberCase{"Zero", std::string("\x00\x00\x00\x00", 4), "0"}),
    [](const testing::TestParamInfo<NumberCase>& info) { return info.param.name; });

TEST(ReadKeyValue, OtherTypesLeaveTheValueAlone) {
    FakeRegistry registry;
    // Type 3 stands for any type other than RegistryString and RegistryNumber here.
    registry.set(MsinfoKey, "Data", {3, withEnd("binary")});
    std::string value = "kept";

    // True means that the value was found, not that the string was filled.
    EXPECT_TRUE(readKeyValue(registry, RegistryLocalMachine, MsinfoKey, "Data", value));

    EXPECT_EQ(value, "kept");
    EXPECT_TRUE(registry.openHandles.empty());
}

TEST(ReadKeyValue, AMissingKeyEmptiesTheValue) {
    FakeRegistry registry;
    std::string value = "stale";

    EXPECT_FALSE(readKeyValue(registry, RegistryLocalMachine, MsinfoKey, "PATH", value));

    EXPECT_TRUE(value.empty());
    EXPECT_TRUE(registry.openHandles.empty());
}

// A read that fails after the key was opened: valueName is what is asked for, length the size of
// what is stored under PATH.
struct UnreadableCase {
    const char* name;
    const char* valueName;
    std::size_t length;
};

void PrintTo(const UnreadableCase& unreadable, std::ostream* out) {
    *out << unreadable.name;
}

class ReadKeyValueUnreadable : public testing::TestWithParam<UnreadableCase> {};

TEST_P(ReadKeyValueUnreadable, EmptiesTheValueAndClosesTheKey) {
    FakeRegistry registry;
    registry.set(MsinfoKey, "PATH", {RegistryString, std::string(GetParam().length, 'x')});
    std::string value = "stale";

    EXPECT_FALSE(
        readKeyValue(registry, RegistryLocalMachine, MsinfoKey, GetParam().valueName, value));

    EXPECT_TRUE(value.empty());
    EXPECT_TRUE(registry.openHandles.empty());
    // The key itself opens in both cases, so it has to be closed on the failing path too.
    EXPECT_EQ(registry.closeCalls, 1);
}

// NoSuchValue stores PATH but asks for Other, so its length plays no part. The second case relies
// on 1025 bytes being more than the buffer holds.
INSTANTIATE_TEST_SUITE_P(Values, ReadKeyValueUnreadable,
                         testing::Values(UnreadableCase{"NoSuchValue", "Other", 8},
                                         UnreadableCase{"LongerThanTheBuffer", "PATH", 1025}),
                         [](const testing::TestParamInfo<UnreadableCase>& info) {
                             return info.param.name;
                         });

// A value that fits but has no end is reported by an exception, unlike one that is too long, which
// only returns false.
TEST(ReadKeyValue, AValueFillingTheBufferWithoutEndFailsAndClosesTheKey) {
    FakeRegistry registry;
    registry.set(MsinfoKey, "PATH", {RegistryString, std::string(KeyValueBufferSize, 'x')});
    std::string value;

    EXPECT_THROW(readKeyValue(registry, RegistryLocalMachine, MsinfoKey, "PATH", value),
                 RegistryValueError);

    // Holds only if the key is closed while the exception leaves readKeyValue.
    EXPECT_TRUE(registry.openHandles.empty());
    EXPECT_EQ(registry.closeCalls, 1);
}

TEST(ReadKeyValue, TheLongestValueWithEndIsRead) {
    FakeRegistry registry;
    // With its end byte this fills the buffer exactly, the upper limit of what can be read.
    const std::string longest(KeyValueBufferSize - 1, 'y');
    registry.set(MsinfoKey, "PATH", {RegistryString, withEnd(longest)});
    std::string value;

    EXPECT_TRUE(readKeyValue(registry, RegistryLocalMachine, MsinfoKey, "PATH", value));

    EXPECT_EQ(value, longest);
}

TEST(ReadKeyValue, KeysAreOpenedForReadingOnly) {
    FakeRegistry registry;
    registry.set(MsinfoKey, "PATH", {RegistryString, withEnd("x")});
    std::string value;

    readKeyValue(registry, RegistryLocalMachine, MsinfoKey, "PATH", value);

    // An assertion that stops the test, because front() on an empty vector is undefined.
    ASSERT_EQ(registry.accessMasks.size(), std::size_t{1});
    EXPECT_EQ(registry.accessMasks.front(), std::uint32_t{0x20019});
}

} // namespace
