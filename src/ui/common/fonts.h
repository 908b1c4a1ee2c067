#pragma once

namespace kelvor {

// The two faces the window layouts were drawn for; the program maps them to
// metric-compatible faces that are installed (see main.cpp).
inline constexpr char SansSerifFamily[] = "MS Sans Serif";
inline constexpr char SerifFamily[] = "Times New Roman";

} // namespace kelvor
