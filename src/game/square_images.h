#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace kelvor {

inline constexpr std::string_view EmptyRedImage = "board2.bmp";
inline constexpr std::string_view EmptyBlackImage = "board3.bmp";
inline constexpr std::string_view YellowOnBlackImage = "YellowB.bmp";
inline constexpr std::string_view YellowOnRedImage = "YellowR.bmp";
inline constexpr std::string_view WhiteOnBlackImage = "WhiteB.bmp";
inline constexpr std::string_view WhiteOnRedImage = "WhiteR.bmp";

// The palette step spells the empty squares with a capital B; lookups ignore
// letter case, so these name the same files as the two above.
inline constexpr std::string_view PaletteEmptyRedImage = "Board2.bmp";
inline constexpr std::string_view PaletteEmptyBlackImage = "Board3.bmp";

inline constexpr std::array<std::string_view, 6> SquareImageNames = {
    EmptyRedImage,    EmptyBlackImage,   YellowOnBlackImage,
    YellowOnRedImage, WhiteOnBlackImage, WhiteOnRedImage,
};

// The picture for an occupant on a colour; empty for codes outside the table.
std::string_view imageFor(int occupant, int color);

// The known picture whose name matches `name` regardless of letter case.
std::optional<std::string_view> knownImageName(std::string_view name);

bool equalsIgnoringCase(std::string_view a, std::string_view b);

} // namespace kelvor
