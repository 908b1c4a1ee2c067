// The program's files sit below the journal: its headers are out of their sight.
#include "journal/last_move_journal.h"

int main() {
    return 0;
}
