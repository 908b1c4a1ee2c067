// The journal sits below the game: the game's headers are out of its sight.
#include "game/game.h"

int main() {
    return 0;
}
