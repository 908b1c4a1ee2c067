#pragma once

#include "game/cancel_outcome.h"
#include "game/drop_outcome.h"
#include "model/codes.h"
#include "model/square_pictures.h"

#include <QString>

#include <array>

namespace kelvor {

// What every square view shows: the picture, or nothing where none was loaded.
using ShownPictures = std::array<const SquarePicture*, ViewCount>;

// The words a screen reader speaks for the board. Squares are named by row
// and column, both counted from 1, row 1 being Yellow's home row at the
// bottom, as the board's table gives them.
QString squarePlace(Position square);
// "yellow piece on a black square", "empty red square".
QString squareContents(const SquarePicture* picture);

QString liftText(Position square, const SquarePicture* picture);
QString putBackText(Position square);
// What a drop did, as the game tells it.
QString dropText(const DropOutcome& outcome);
QString cancelText(const CancelOutcome& outcome);

} // namespace kelvor
