#pragma once

// Codes stored in the board model and in the journal. The values are part of
// the journal's file format, so they never change.
namespace kelvor {

inline constexpr int EntryCount = 71;   // entries 0..70
inline constexpr int BoardSquares = 64; // entries 0..63 are the board
inline constexpr int BoardSide = 8;
inline constexpr int FirstPaletteSlot = 64; // entries 64..69 are the hidden palette
inline constexpr int LastPaletteSlot = 69;
inline constexpr int SpareEntry = 70; // has a model cell but no square view
inline constexpr int ViewCount = 70;  // square views exist for entries 0..69

inline constexpr int ColorBlack = 5;
inline constexpr int ColorRed = 10;

inline constexpr int NoPiece = 0;
inline constexpr int YellowPiece = 1;
inline constexpr int WhitePiece = 2;

// Every line the program writes, to the journal or into a text, ends so.
inline constexpr char LineEnd[] = "\r\n";

// Line 1 of the journal's game-start record: lies outside 0..70 on purpose.
inline constexpr int NoMoveMarker = 99;

constexpr bool isEntry(int i) {
    return i >= 0 && i < EntryCount;
}
constexpr bool hasView(int i) {
    return i >= 0 && i < ViewCount;
}
constexpr bool isBoardSquare(int i) {
    return i >= 0 && i < BoardSquares;
}
constexpr bool isPaletteSlot(int i) {
    return i >= FirstPaletteSlot && i <= LastPaletteSlot;
}
constexpr bool isColor(int c) {
    return c == ColorBlack || c == ColorRed;
}
constexpr bool isOccupant(int o) {
    return o == NoPiece || o == YellowPiece || o == WhitePiece;
}

constexpr int rowOf(int square) {
    return square / BoardSide;
}
constexpr int columnOf(int square) {
    return square % BoardSide;
}

// Black where row + column is even: square 0 (bottom left) is black.
constexpr int checkerboardColor(int square) {
    return (rowOf(square) + columnOf(square)) % 2 == 0 ? ColorBlack : ColorRed;
}

} // namespace kelvor
