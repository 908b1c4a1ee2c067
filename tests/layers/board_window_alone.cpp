// Only the board library is linked: what its window's interface names comes with it.
#include "ui/board/alert_sound.h"
#include "ui/board/board_window.h"
#include "ui/board/picture_loader.h"

#include "files/program_folder.h"
#include "game/game.h"

// Never called: that it compiles and links is the check.
void openBoard(kelvor::Game& game, const kelvor::ProgramFolder& folder) {
    kelvor::PictureLoader pictures(folder);
    kelvor::AlertSound alert;
    kelvor::BoardWindow window(game, pictures, alert);
    window.show();
}

int main() {
    return 0;
}
