#pragma once

#include "model/position.h"

#include <QWidget>

class QPlainTextEdit;

namespace kelvor {

class Game;

// Inspection aids for whoever builds or tests the game: a dump of the model
// ("Command6"), the journal's record ("Command7"), both into "Text1", and a
// square's cells in a message. The widget lies over the whole board window,
// hidden with all its controls, and a press on a square always starts a
// drag, so players never reach them (see README, "Kept on purpose").
class InspectionAids : public QWidget {
    Q_OBJECT

  public:
    // Covers `canvas`, whose size it takes; messages belong to `window`.
    // Loading the journal's record writes it into the game's model.
    InspectionAids(Game& game, QWidget* canvas, QWidget* window);

    void showSquareInformation(Position square);

  private:
    void showModelDump();
    void showJournalRecord();

    Game& game_;
    QWidget* window_;
    QPlainTextEdit* text_ = nullptr;
};

} // namespace kelvor
