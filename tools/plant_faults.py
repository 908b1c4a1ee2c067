#!/usr/bin/env python3
"""Planted-fault pass: do the tests catch the slips they exist for?

Each fault below is a one- or two-line slip a reviewer could miss (a flag
dropped, a branch missed, a wrong order, a check removed), written as the
exact text it replaces in one source file. The pass plants one fault at a
time in the working tree, rebuilds the given build folder, runs the suite,
puts the file back (always: also on failure, Ctrl-C or when killed, see
below) and says per fault:

  killed          a test failed (or hung past the timeout)
  survived        every test passed: a missing test
  equivalent      every test passed, and the fault is known to change nothing
                  a player, a file or a caller could observe (the reason is
                  on the list)
  not-applicable  the original text is no longer in the file exactly once,
                  or the file is gone (the code changed since the fault was
                  written)
  build-failed    the planted slip does not compile: the fault needs mending

and at the end the kill rate, killed / (killed + survived + equivalent), and
the same without the equivalent faults, which must be 100%.

"The suite" is ctest in the build folder, by default every test except
  - the Debian package test (label "package": it installs a system package),
  - the end-to-end tests under Xvfb (e2e_*) and the install tests (install_*,
    library_path_test), which take minutes and test the program as a whole;
--with-e2e adds those two groups back, --tests REGEX / --label LABEL run only
the tests ctest selects with -R / -L. The suite stops at its first failure
unless --keep-going is given (the log then names every test that failed).
Of the suite, only the tests that run a program (or script) the fault's
rebuild changed are run: the others run exactly what passed before the fault
was planted. --every-test runs them all the same.

Faults in src/sysinfo are also caught by the registry search built for
Windows and run under Wine (scripts/test-windows.sh, build-windows/):
with --windows a sysinfo fault that survives the suite is tried there too.

The build folder must be configured with KELVOR_BUILD_TESTS=ON. A file left
planted by a pass that was killed outright is put back at the next start
(the original is kept in <build>/plant_faults.pending until then).

--targets builds only the named targets (and what they need) instead of the
whole build folder: with --tests, a pass over a few faults on a busy machine.

Usage: tools/plant_faults.py BUILD [--only ID,...] [--tests REGEX]
       [--targets T,...] [--label LABEL] [--with-e2e] [--windows] [--jobs N] [--list]
"""

import argparse
import json
import os
import re
import signal
import subprocess
import sys
import time
from dataclasses import dataclass

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


@dataclass(frozen=True)
class Fault:
    name: str
    path: str  # relative to the repository
    original: str
    replacement: str
    description: str
    equivalent: str = ""  # why nothing observable changes, where that is so


JF = "src/journal/journal_file.cpp"
JL = "src/journal/journal_location.cpp"
JR = "src/journal/journal_record.cpp"
JV = "src/journal/journal_value.cpp"
LM = "src/journal/last_move_journal.cpp"
PF = "src/files/program_folder.cpp"
PV = "src/journal/private_folder.cpp"
TP = "src/journal/trusted_path.cpp"
CL = "src/game/cancel_last_move.cpp"
KB = "src/ui/board/board_keyboard.cpp"
PL = "src/ui/board/picture_loader.cpp"
PI = "src/ui/common/picture_file.cpp"
RF = "src/files/regular_file.cpp"
FS = "src/sysinfo/find_system_info_program.cpp"
RK = "src/sysinfo/read_key_value.cpp"
CW = "src/ui/common/child_window.cpp"
MF = "src/ui/shell/main_frame.cpp"
MN = "src/ui/board/move_narration.cpp"
SB = "src/ui/board/score_board.cpp"
BW = "src/ui/board/board_window.cpp"
GA = "src/game/game.cpp"
SS = "src/ui/common/standard_shortcut.cpp"
RL = "src/ui/common/readable_labels.cpp"
FC = "src/ui/common/fit_captions.cpp"
SC = "src/ui/common/scrolling_canvas.cpp"
LL = "src/ui/shell/link_label.cpp"

FAULTS = [
    # The journal file: how it is written and read.
    Fault("no-flush-before-rename", JF,
          "const bool written = writeAllAt(fd, bytes, 0) && fdatasync(fd) == 0;",
          "const bool written = writeAllAt(fd, bytes, 0);",
          "the new journal is renamed over the old one before it is on the disk"),
    Fault("replaced-mode-not-kept", JF,
          "return fchmod(fd, oldStatus.st_mode & 07777) == 0;",
          "return true;",
          "a replaced journal stays private (0600) instead of getting its own mode"),
    Fault("in-place-not-truncated", JF,
          "opened.st_size > off_t(bytes.size()) && ftruncate",
          "opened.st_size < off_t(bytes.size()) && ftruncate",
          "a journal rewritten in place keeps the tail of a longer old record"),
    Fault("in-place-not-flushed", JF,
          "} else if (fdatasync(fd) != 0) {",
          "} else if (false) {",
          "a journal rewritten in place is not flushed to the disk"),
    Fault("hard-link-replaced", JF,
          "status->st_uid == geteuid() && status->st_nlink == 1 &&",
          "status->st_uid == geteuid() &&",
          "a journal with a second name is replaced, parting it from that name"),
    Fault("foreign-file-replaced", JF,
          "status->st_uid == geteuid() && status->st_nlink == 1 &&",
          "status->st_nlink == 1 &&",
          "someone else's journal is replaced by one of the player's own"),
    Fault("dangling-link-followed", TP,
          "if (!finalLink.empty()) {",
          "if (false) {",
          "a link that leads nowhere is followed and its target created"),
    Fault("folder-search-right-ignored", JF,
          "folderOf(file).c_str(), W_OK | X_OK, AT_EACCESS)",
          "folderOf(file).c_str(), W_OK, AT_EACCESS)",
          "a folder the player may write but not enter counts as writable",
          equivalent=("the folder is asked about only after stat() of a name in it has answered, "
                      "which takes the right to search it; without that right the journal is "
                      "already not writable")),
    Fault("real-instead-of-effective-ids", JF,
          "target.c_str(), W_OK, AT_EACCESS) != 0",
          "target.c_str(), W_OK, 0) != 0",
          "the right to write the file is asked for the real, not the effective user",
          equivalent=("the game is never installed set-user-ID or set-group-ID: its real and "
                      "effective ids agree")),
    Fault("read-not-cut-to-length", JF,
          "bytes->resize(got);",
          "",
          "a journal shorter than the read limit is read with zero bytes after it"),
    Fault("read-any-file-kind", JF,
          "if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) {",
          "if (fstat(fd, &status) == 0) {",
          "a device or pipe named like the journal is read"),
    Fault("created-mode-ignored", JF,
          "old != nullptr ? mode_t(0600) : newFileMode);",
          "old != nullptr ? mode_t(0600) : mode_t(0666));",
          "a new journal is created 0666 less the umask wherever it lives"),
    # Where the journal lives.
    Fault("state-folders-not-private", PV,
          "mkdir(resolved.path.c_str(), PrivateFolderMode)",
          "mkdir(resolved.path.c_str(), 0755)",
          "the folders made for the journal are open to everyone"),
    Fault("existing-folder-is-failure", PV,
          "PrivateFolderMode) != 0 && errno != EEXIST) {",
          "PrivateFolderMode) != 0) {",
          "a folder that already exists counts as one that could not be made"),
    Fault("state-folder-kind-unchecked", PV,
          "if (!S_ISDIR(status.st_mode)) {\n        return folder.string() + \" is not a folder\";",
          "if (false) {\n        return folder.string() + \" is not a folder\";",
          "the state folder counts as made even where a file stands in its place"),
    Fault("no-inode-no-rewrite-in-place", JF,
          "return outOfFiles ? ReplaceOutcome::CannotCreate : ReplaceOutcome::Failed;",
          "return ReplaceOutcome::Failed;",
          "a journal whose new file finds no free inode is not written at all"),
    Fault("folder-made-before-its-holder-is-checked", PV,
          "        if (auto refusal = unsafeHolders(holder)) {\n            return refusal;\n        }\n        const TrustedPath",
          "        const TrustedPath",
          "folders of the state path are made in another user's folder (root with a player's HOME)"),
    Fault("unwritable-state-journal-used", JL,
          "if (check.state != JournalFileState::NotWritable) {\n            return state;",
          "if (true) {\n            return state;",
          "the state folder's journal is used even when the player can't write it"),
    Fault("relative-state-home-used", JL,
          "stateHome != nullptr && fs::path(stateHome).is_absolute()",
          "stateHome != nullptr && *stateHome != '\\0'",
          "a relative XDG_STATE_HOME is used"),
    Fault("relative-home-used", JL,
          "home != nullptr && fs::path(home).is_absolute()",
          "home != nullptr && *home != '\\0'",
          "a relative HOME is used"),
    # The record: its bytes and its checks.
    Fault("line-end-cr-kept", JR,
          "if (!line.empty() && line.back() == '\\r') {",
          "if (!line.empty() && line.back() == '\\n') {",
          "the carriage return of a line end stays part of the value"),
    Fault("colour-and-occupant-swapped", JR,
          "appendNumber(out, codeOf(model.squareColor(index)));\n"
          "    appendNumber(out, codeOf(model.squareOccupant(index)));",
          "appendNumber(out, codeOf(model.squareOccupant(index)));\n"
          "    appendNumber(out, codeOf(model.squareColor(index)));",
          "a square's occupant is written where its colour belongs"),
    Fault("square-colour-unchecked", JR,
          "if (square.index.isBoardSquare() && square.color != checkerboardColor(square.index)) {",
          "if (false) {",
          "a record that gives a board square the other colour is accepted"),
    Fault("picture-against-codes-unchecked", JR,
          "return !square.picture || *square.picture == pictureNameFor(square.occupant, square.color);",
          "return true;",
          "a record whose picture disagrees with its occupant and colour is accepted"),
    Fault("fraction-as-whole-number", JV,
          "!std::isfinite(*number) || std::trunc(*number) != *number ||",
          "!std::isfinite(*number) ||",
          "a fraction is taken as the whole number below it"),
    Fault("two-points-in-a-number", JV,
          "} else if (text[i] == '.' && !point) {",
          "} else if (text[i] == '.') {",
          "a value with two decimal points counts as a number",
          equivalent=("from_chars stops at the second point, and a value not read to its end is "
                      "kept as text")),
    # The journal of a run.
    Fault("view-reads-file-after-failed-write", LM,
          "if (writeFailed_) {\n        return decode(written_);",
          "if (false) {\n        return decode(written_);",
          "after a failed write the journal view shows the file, not the record of the run"),
    Fault("failure-reported-once-ever", LM,
          "failureReported_ = false;\n        return;",
          "return;",
          "a write that fails again after one that worked is not reported"),
    Fault("name-case-order-depends-on-folder", PF,
          "if (wanted != matches_.end()) {\n            wanted->second.insert(std::move(candidate));",
          "if (wanted != matches_.end() && wanted->second.empty()) {\n"
          "            wanted->second.insert(std::move(candidate));",
          "of two journals named in different case, the one listed first is used"),
    # The journal file's newer safeguards.
    Fault("group-not-copied", JF,
          "if (created.st_gid != oldStatus.st_gid && fchown(fd, uid_t(-1), oldStatus.st_gid) != 0) {",
          "if (false) {",
          "a replaced journal loses the group it shares with other players"),
    Fault("acl-not-copied", JF,
          "    if (size > 0) {\n        if (fsetxattr(fd, AccessAcl, acl.data(), std::size_t(size), 0) != 0) {\n"
          "            return false;\n        }\n    } else if",
          "    if (size > 0) {\n    } else if",
          "a replaced journal loses its access ACL"),
    Fault("in-place-failure-not-restored", JF,
          "restore(fd, old, opened.st_size);",
          "",
          "a rewrite in place that fails part way leaves half of the new record"),
    Fault("stale-temporary-of-running-writer-removed", JF,
          "now - modified < StaleAfter || kill(writer, 0) == 0 || errno != ESRCH)",
          "now - modified < StaleAfter)",
          "an old temporary file is removed although its writer still runs"),
    Fault("young-temporary-removed", JF,
          "now - modified < StaleAfter || kill(writer, 0) == 0 || errno != ESRCH)",
          "kill(writer, 0) == 0 || errno != ESRCH)",
          "a temporary file younger than a minute is removed once its writer is gone"),
    Fault("foreign-temporary-removed", JF,
          "!S_ISREG(status.st_mode) ||\n            status.st_uid != geteuid()) {",
          "!S_ISREG(status.st_mode)) {",
          "another user's temporary file beside the journal is removed"),
    Fault("private-folder-loose-mode-accepted", PV,
          "(status.st_mode & (S_IWGRP | S_IWOTH)) != 0;",
          "(status.st_mode & S_IWOTH) != 0;",
          "a state folder its group may write counts as private"),
    Fault("private-folder-of-another-user-accepted", PV,
          "if (status.st_uid != player && (isTheFolder || status.st_uid != 0)) {",
          "if (status.st_uid != player && !isTheFolder && status.st_uid != 0) {",
          "a state folder that belongs to another user is used"),
    Fault("foreign-link-to-journal-followed", TP,
          "if (namesTheFile) {",
          "if (false) {",
          "a link of another user in the journal's place is followed"),
    Fault("installed-copy-marker-ignored", JL,
          "if (isInstalledCopy(programFolder.directory())) {",
          "if (false) {",
          "the journal is written beside an installed copy marked as never written"),
    # Cancel Last Move.
    Fault("cancel-spare-entry-shown", CL,
          "return square.index.hasView() && square.picture.has_value();",
          "return square.picture.has_value();",
          "cancel shows a picture for the spare entry, which has no view"),
    Fault("cancel-restores-in-wrong-order", CL,
          "model.setMoveFrom(record->from.index);\n    restoreSquare(model, record->from);\n"
          "    model.setMoveTo(record->to.index);\n    restoreSquare(model, record->to);",
          "model.setMoveTo(record->to.index);\n    restoreSquare(model, record->to);\n"
          "    model.setMoveFrom(record->from.index);\n    restoreSquare(model, record->from);",
          "cancel restores the target before the source"),
    # Keyboard play on the board.
    Fault("held-key-lifts-and-drops", KB,
          "if (!key.isAutoRepeat()) {",
          "{",
          "holding Space or Enter down lifts and drops again and again"),
    Fault("keypad-enter-ignored", KB,
          "    case Qt::Key_Return:\n    case Qt::Key_Enter:\n",
          "    case Qt::Key_Return:\n",
          "the keypad's Enter does not lift or drop"),
    Fault("keypad-arrows-ignored", KB,
          ": Qt::KeypadModifier;",
          ": Qt::NoModifier;",
          "the keypad's arrows do not move between squares"),
    Fault("hidden-board-keeps-lifted-piece", KB,
          "case QEvent::Hide:\n        pictureChanged(square->position());",
          "case QEvent::Hide:",
          "a piece stays lifted while the board window is hidden or minimised"),
    Fault("escape-swallowed", KB,
          "if (!lifted_) {\n            return false;",
          "if (!lifted_) {\n            return true;",
          "Escape with nothing lifted does not reach the window",
          equivalent=("nothing above the board takes Escape (no dialog, shortcut or button box): "
                      "the key goes unused either way")),
    Fault("drop-on-own-square", KB,
          "    if (*lifted_ == square) {\n        returnPiece();\n        return;\n    }\n",
          "",
          "dropping a lifted piece on its own square plays a move"),
    Fault("hidden-squares-focused", KB,
          "if (view(candidate)->isVisible()) {",
          "{",
          "an arrow moves the focus onto a hidden square"),
    Fault("two-tab-stops", KB,
          "view(tabStop_)->setFocusPolicy(Qt::NoFocus);",
          "",
          "the square left by the arrows stays a Tab stop"),
    Fault("tab-to-disabled-control", KB,
          "next->isVisible() &&\n            next->isEnabled()) {",
          "next->isVisible()) {",
          "Tab leaves the board for a disabled control",
          equivalent="no control of the program is ever disabled"),
    # The picture loader.
    Fault("rows-not-padded", PI,
          "const qint64 rowBytes = (width * bitsPerPixel + 31) / 32 * 4;",
          "const qint64 rowBytes = (width * bitsPerPixel + 7) / 8;",
          "a picture whose rows are padded is complete without its last row's padding"),
    Fault("pixel-offset-forgotten", PI,
          "return fileSize >= pixelsAt + rowBytes * height;",
          "return fileSize >= rowBytes * height;",
          "the headers are not counted when checking that the pixels are all there"),
    Fault("top-down-height-unchecked", PI,
          "const qint64 height = qAbs(qint64(qint32(littleEndian32<22>(header))));",
          "const qint64 height = qint64(qint32(littleEndian32<22>(header)));",
          "a picture stored top-down is never found short"),
    Fault("compressed-length-unchecked", PI,
          "return fileSize >= qint64(littleEndian32<2>(header)); // run-length: only the total",
          "return true; // run-length: only the total",
          "a run-length picture shorter than its header says is shown"),
    Fault("declared-size-unchecked", PI,
          "if (expected.isValid() && image.size() != expected) {",
          "if (false) {",
          "a picture that decodes to another size than its header says is shown"),
    Fault("cache-ignores-inode", RF,
          "identity_ = {status.st_dev, status.st_ino, ns(status.st_ctim),",
          "identity_ = {status.st_dev, 0, 0,",
          "a picture swapped for one of the same size and modification time is not read again"),
    Fault("cache-time-in-seconds", RF,
          "return time.tv_sec * 1'000'000'000LL + time.tv_nsec;",
          "return time.tv_sec * 1'000'000'000LL;",
          "a picture replaced within the same second by one of the same size is not read again"),
    Fault("picture-any-file-kind", RF,
          "if (!S_ISREG(status.st_mode)) {",
          "if (S_ISDIR(status.st_mode)) {",
          "a device or pipe named like a picture is read"),
    Fault("long-strip-not-scaled", PI,
          "declared.width() > limits.largestShown.width() ||",
          "declared.width() > limits.largestShown.width() &&",
          "a picture too large on one side only is decoded at its full size"),
    Fault("gone-name-not-listed-again", PF,
          ": !std::filesystem::exists(directory_ / *match->second.begin(), error)) {",
          ": false) {",
          "a picture renamed where no note or folder time tells is taken for gone"),
    Fault("renamed-picture-not-followed", PF,
          "if (event->mask & (IN_CREATE | IN_MOVED_TO)) {",
          "if (event->mask & IN_CREATE) {",
          "a picture renamed to its name in another case is taken for gone"),
    Fault("lost-folder-changes-trusted", PF,
          "if (event->mask & (IN_Q_OVERFLOW | IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF)) {",
          "if (event->mask & (IN_IGNORED | IN_DELETE_SELF | IN_MOVE_SELF)) {",
          "a picture that came while the kernel's notes overflowed is never seen"),
    Fault("dense-picture-at-ratio-one", PL,
          "if (devicePixelRatio > 1.0) {",
          "if (devicePixelRatio >= 1.0) {",
          "the double-resolution picture is shown on an ordinary screen"),
    # The registry search.
    Fault("program-existence-unchecked", FS,
          "if (fileExists(program)) {",
          "{",
          "the tools folder's program is given even where it is missing"),
    Fault("value-kept-after-failed-open", RK,
          "RegistryReadAccess, key) != 0) {\n        value.clear();",
          "RegistryReadAccess, key) != 0) {",
          "a key that cannot be opened leaves the caller's old value"),
    Fault("key-left-open", RK,
          "~OpenKey() { registry_.closeKey(key_); }",
          "~OpenKey() {}",
          "an opened key is never closed"),
    Fault("buffer-end-byte-lost", RK,
          "std::uint32_t size = KeyValueBufferSize;",
          "std::uint32_t size = KeyValueBufferSize - 1;",
          "a value that fills the whole buffer is refused"),
    Fault("close-key-keeps-ctrl-f4", CW,
          "keys.removeAll(QKeySequence(Qt::CTRL | Qt::Key_F4));",
          ";",
          "where the desktop closes windows with Ctrl+F4, it closes a page with no close command"),
    Fault("quit-key-only-in-frame-menu", MF,
          "    addAction(exit);",
          "    static_cast<void>(exit);",
          "Ctrl+Q does nothing while a window with a menu of its own is in front"),
    Fault("full-screen-key-one-way", MF,
          "windowState() ^ Qt::WindowFullScreen",
          "windowState() | Qt::WindowFullScreen",
          "F11 takes the frame into full screen but not out again"),
    # What a screen reader hears of a drop or a Cancel.
    Fault("white-step-told-as-yellow", MN,
          "return (isWhite(outcome.piece)",
          "return (isWhite(outcome.taken)",
          "a White piece's step is told as a Yellow piece's"),
    Fault("capture-phrase-colours-swapped", MN,
          "captures[isWhite(outcome.piece)][isWhite(outcome.taken)]",
          "captures[isWhite(outcome.taken)][isWhite(outcome.piece)]",
          "a capture names the taken piece's colour for the one that moved"),
    Fault("own-square-winner-told-as-put-back", MN,
          "    // The winner is told once, when the line appears; later drops are refused.\n"
          "    if (outcome.refusal == Refusal::GameWon) {",
          "    if (outcome.move.from == outcome.move.to) {\n        return putBackText(outcome.move.from);\n"
          "    }\n    if (outcome.refusal == Refusal::GameWon) {",
          "a drop onto the piece's own square that finds the winner is told as a put-back"),
    Fault("white-piece-square-colour-swapped", MN,
          "    case Occupant::White:\n        return black ?",
          "    case Occupant::White:\n        return !black ?",
          "a white piece is said to stand on the other colour of square"),
    Fault("cancel-speaks-of-the-palette", MN,
          "if (square.square.isBoardSquare()) {\n            restored.append(",
          "if (square.square.hasView()) {\n            restored.append(",
          "Cancel Last Move tells of a hidden palette slot it put back",
          equivalent=("Cancel never puts a palette slot back: the one move that records a slot, "
                      "a capture from the palette, records its target with the copied occupant "
                      "under the old picture, a record Cancel refuses as inconsistent")),
    Fault("palette-copy-refusal-told", GA,
          "        if (outcome.kind != DropKind::PaletteCopy) {\n            outcome.refusal = why;",
          "        {\n            outcome.refusal = why;",
          "a palette copy that goes no further is told as refused"),
    # The Win buttons.
    Fault("yellow-win-tells-whites-count", SB,
          "++yellowWins_;\n    showCounts();\n    announcer_.announce(winCount(Side::Yellow, yellowWins_));",
          "++yellowWins_;\n    showCounts();\n    announcer_.announce(winCount(Side::Yellow, whiteWins_));",
          "Yellow's Win button announces White's count"),
    Fault("white-win-tells-yellows-count", SB,
          "++whiteWins_;\n    showCounts();\n    announcer_.announce(winCount(Side::White, whiteWins_));",
          "++whiteWins_;\n    showCounts();\n    announcer_.announce(winCount(Side::White, yellowWins_));",
          "White's Win button announces Yellow's count"),
    Fault("yellow-button-describes-whites-count", SB,
          "yellowWinButton_->setAccessibleDescription(winCount(Side::Yellow, yellowWins_));",
          "yellowWinButton_->setAccessibleDescription(winCount(Side::Yellow, whiteWins_));",
          "Yellow's Win button describes White's count"),
    Fault("reset-tells-counts-in-wrong-order", SB,
          "tr(\"%1, %2\").arg(winCount(Side::White, whiteWins_), winCount(Side::Yellow, yellowWins_))",
          "tr(\"%1, %2\").arg(winCount(Side::Yellow, yellowWins_), winCount(Side::White, whiteWins_))",
          "Reset Counter tells Yellow's count before White's"),
    Fault("no-wins-told-as-one", SB,
          "    if (count == 1) {\n        //: Told to screen readers: Yellow's count of wins is one.",
          "    if (count <= 1) {\n        //: Told to screen readers: Yellow's count of wins is one.",
          "Yellow's count of no wins is told as one win"),
    # Shortcuts.
    Fault("f11-only-where-the-desktop-has-no-key", SS,
          "if (!keys.contains(usual)) {",
          "if (keys.isEmpty()) {",
          "F11 does nothing where the desktop's full-screen key is another (GNOME: Ctrl+F11)"),
    Fault("desktops-full-screen-key-ignored", MF,
          "standardKeys(QKeySequence::FullScreen, Qt::Key_F11)",
          "QList<QKeySequence>{QKeySequence(Qt::Key_F11)}",
          "the desktop's own full-screen key (GNOME: Ctrl+F11) does nothing"),
    Fault("tool-tip-names-the-last-key", SS,
          "const QString text = keys.value(0).toString(QKeySequence::NativeText);",
          "const QString text = keys.value(keys.size() - 1).toString(QKeySequence::NativeText);",
          "a button's tool tip names its last key, not the desktop's first"),
    # Reading and Tab order of the About box and the pages.
    Fault("labels-read-left-to-right-first", RL,
          "return p.y() != q.y() ? p.y() < q.y() : p.x() < q.x();",
          "return p.x() != q.x() ? p.x() < q.x() : p.y() < q.y();",
          "the About box and the pages are read left to right before top to bottom"),
    Fault("labels-placed-in-their-own-parent", RL,
          "return label->mapTo(page, QPoint());",
          "return label->pos();",
          "labels on a canvas inside a page are ordered by their place on the canvas",
          equivalent=("every page's labels share one parent (the page, or the one canvas that "
                      "holds them all): the canvas's offset moves them all alike")),
    Fault("labels-not-tab-stops", RL,
          "label->setFocusPolicy(Qt::TabFocus);",
          ";",
          "Tab does not reach the lines of the About box and the pages"),
    # Captions fitted to a translation.
    Fault("centred-label-widens-to-the-right", FC,
          "        if (centred) {\n            place.adjust(-(width - place.width()) / 2, 0, 0, 0);\n        }\n",
          "",
          "a centred label that widens for a longer translation drifts to the right"),
    Fault("centred-label-widens-past-its-left", FC,
          "? 2 * std::min(place.center().x(), right - place.center().x()) + 1",
          "? 2 * (right - place.center().x()) + 1",
          "a centred label may widen past the window's left edge"),
    Fault("button-widens-to-the-right", FC,
          "place.adjust(-(growth + 1) / 2, 0, growth / 2, 0);",
          "place.adjust(0, 0, growth, 0);",
          "a button too narrow for its caption widens to the right only"),
    Fault("later-captions-fitted-in-english", FC,
          "    if (!speaksTranslation()) {\n        return;\n    }\n    const int reach = layoutRight(label);",
          "    const int reach = layoutRight(label);",
          "in English a label for later captions leaves its place"),
    Fault("later-caption-left-shown", FC,
          "    label->clear();\n}",
          "}",
          "the last caption a label was fitted to stays shown"),
    Fault("label-below-not-moved-down", FC,
          "if (sibling != label && sibling->y() > oldBottom) {",
          "if (false) {",
          "a label that takes more lines covers what stood below it"),
    # Pages on a scrolling canvas.
    Fault("canvas-without-margin", SC,
          "canvas->setMinimumSize(reach.right() + 1 + margin, reach.bottom() + 1 + margin);",
          "canvas->setMinimumSize(reach.right() + 1, reach.bottom() + 1);",
          "a page scrolled to its end shows its last control against the edge"),
    Fault("scroll-area-is-a-tab-stop", SC,
          "area->setFocusPolicy(Qt::NoFocus);",
          ";",
          "Tab stops on a page's scroll area, which does nothing with the keys"),
    # The notes link.
    Fault("link-shows-percent-escapes", LL,
          "return utf8.hasError() ? address : QStringLiteral(\"file://\") + path;",
          "return address;",
          "the notes link shows a folder named with #, % or ? with its percent escapes"),
    Fault("link-opens-the-shown-text", LL,
          "const QString address = text() == shownAddress(address_) ? address_ : text();",
          "const QString address = text();",
          "a click opens the text shown, which names no file where the folder has # or ?"),
    # The state folder and the pictures.
    Fault("existing-state-folder-holders-unchecked", PV,
          "return unsafeHolders(resolved.path.parent_path());",
          "return std::nullopt;",
          "an existing state folder in a folder others may write is used"),
    Fault("pictures-follow-the-screen-one-way", BW,
          "if (shownRatio_ == 0.0 || ratio == shownRatio_) {",
          "if (shownRatio_ == 0.0 || ratio <= shownRatio_) {",
          "back on a scale-1 screen from a scale-2 one the board keeps the dense pictures"),
    Fault("pictures-ignore-the-screen", BW,
          "if (event->type() == QEvent::ScreenChangeInternal) {",
          "if (false) {",
          "on another screen's scale the board keeps the pictures of the first"),
]


def ctest_selection(args, by_name=True):
    selection = ["-LE", "package"]
    if args.label:
        selection = ["-L", args.label, "-LE", "package"]
    if args.tests and by_name:
        selection += ["-R", args.tests]
    if not args.with_e2e:
        selection += ["-E", r"^(e2e_|install_|library_path_test$)"]
    return selection


class Planted:
    """One fault in the working tree; the file is put back on leaving, and
    the original waits in `pending` until it is."""

    def __init__(self, fault, pending):
        self.path = os.path.join(ROOT, fault.path)
        self.fault = fault
        self.pending = pending
        self.original = None

    def __enter__(self):
        if not applies(self.fault):
            return False
        with open(self.path, encoding="utf-8", newline="") as f:
            text = f.read()
        self.original = text
        with open(self.pending, "w", encoding="utf-8") as f:
            json.dump({"path": self.path, "text": text}, f)
        with open(self.path, "w", encoding="utf-8", newline="") as f:
            f.write(text.replace(self.fault.original, self.fault.replacement))
        return True

    def __exit__(self, *exc):
        if self.original is not None:
            with open(self.path, "w", encoding="utf-8", newline="") as f:
                f.write(self.original)
            os.remove(self.pending)
        return False


def restore_pending(pending):
    if os.path.exists(pending):
        with open(pending, encoding="utf-8") as f:
            saved = json.load(f)
        with open(saved["path"], "w", encoding="utf-8", newline="") as f:
            f.write(saved["text"])
        os.remove(pending)
        print(f"put back {saved['path']}, left planted by an earlier pass")


def run(command, log, cwd=ROOT):
    log.write(f"$ {' '.join(command)}\n")
    log.flush()
    return subprocess.run(command, cwd=cwd, stdout=log, stderr=subprocess.STDOUT).returncode


def build(args, log):
    targets = ["--target", *args.targets.split(",")] if args.targets else []
    return run(["cmake", "--build", args.build, "-j", str(args.jobs), *targets], log) == 0


def failed_tests(build_dir):
    failed = os.path.join(build_dir, "Testing", "Temporary", "LastTestsFailed.log")
    if not os.path.exists(failed):
        return []
    with open(failed, encoding="utf-8") as f:
        # "7:Suite.Test/Row  # GetParam() = Row": the name alone
        return [line.split(":", 1)[-1].split("  #")[0].strip() for line in f if line.strip()]


def changed_test_numbers(args, since):
    """The numbers of the tests that run a program or script rebuilt after
    `since` (and match --tests); a test whose files are all as before passes
    as it did before."""
    # Every test, so that the numbers are ctest's own; the selection applies later.
    listing = subprocess.run(["ctest", "--test-dir", args.build, "--show-only=json-v1"],
                             capture_output=True, text=True, check=True)
    numbers = []
    for number, test in enumerate(json.loads(listing.stdout)["tests"], 1):
        if args.tests and not re.search(args.tests, test["name"]):
            continue
        files = [word for word in test.get("command", []) if os.path.isfile(word)]
        if any(os.path.getmtime(f) >= since for f in files):
            numbers.append(number)
    return numbers


def run_suite(args, log, built_since):
    """The names of the tests that failed; empty when all passed."""
    # ctest selects nothing when -R and -I are given together: with the
    # changed tests' numbers, --tests is applied to those numbers instead.
    command = ["ctest", "--test-dir", args.build, "-j", str(args.jobs), "--timeout",
               str(args.timeout), "--output-on-failure"] + ctest_selection(
                   args, by_name=args.every_test)
    if not args.keep_going:
        command.append("--stop-on-failure")
    if not args.every_test:
        numbers = changed_test_numbers(args, built_since)
        if not numbers:
            return []
        # By number, within the selection above.
        command += ["-I", "0,0,0," + ",".join(map(str, numbers))]
    if run(command, log) == 0:
        return []
    return failed_tests(args.build) or ["ctest"]


def interrupted(*_):
    raise KeyboardInterrupt()


def applies(fault):
    try:
        with open(os.path.join(ROOT, fault.path), encoding="utf-8", newline="") as f:
            return f.read().count(fault.original) == 1
    except FileNotFoundError:
        return False  # the file moved or went since the fault was written


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0],
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("build", nargs="?", help="a configured build folder")
    parser.add_argument("--only", help="comma-separated fault names")
    parser.add_argument("--tests", help="run only the tests matching this regex (ctest -R)")
    parser.add_argument("--targets", help="comma-separated build targets (default: all)")
    parser.add_argument("--label", help="run only the tests with this label (ctest -L)")
    parser.add_argument("--with-e2e", action="store_true",
                        help="also run the end-to-end and install tests")
    parser.add_argument("--windows", action="store_true",
                        help="try surviving sysinfo faults under Wine as well")
    parser.add_argument("--every-test", action="store_true",
                        help="run the tests of programs the fault left unchanged as well")
    parser.add_argument("--keep-going", action="store_true",
                        help="run the whole suite for each fault, to see every test that fails")
    parser.add_argument("--jobs", type=int, default=2)
    parser.add_argument("--timeout", type=int, default=300, help="seconds per test")
    parser.add_argument("--list", action="store_true", help="list the faults and stop")
    args = parser.parse_args()

    faults = FAULTS
    if args.only:
        wanted = set(args.only.split(","))
        unknown = wanted - {f.name for f in FAULTS}
        if unknown:
            parser.error("no such fault: " + ", ".join(sorted(unknown)))
        faults = [f for f in FAULTS if f.name in wanted]
    if args.list:
        for f in faults:
            state = "" if applies(f) else " [not applicable]"
            state += " [equivalent]" if f.equivalent else ""
            print(f"{f.name:36} {f.path}: {f.description}{state}")
        print(f"{len(faults)} faults")
        return 0
    if not args.build:
        parser.error("the build folder is missing")
    args.build = os.path.abspath(args.build)
    if not os.path.exists(os.path.join(args.build, "CTestTestfile.cmake")):
        parser.error(f"{args.build} is not a configured build folder with tests")

    pending = os.path.join(args.build, "plant_faults.pending")
    log_path = os.path.join(args.build, "plant_faults.log")
    # Killed from outside: leave through the same path as Ctrl-C.
    signal.signal(signal.SIGTERM, interrupted)
    signal.signal(signal.SIGINT, interrupted)  # also where a shell started us ignoring it
    restore_pending(pending)
    results = {}
    with open(log_path, "w", encoding="utf-8") as log:
        print(f"building the unplanted tree (log: {log_path})", flush=True)
        if not build(args, log):
            print("the unplanted tree does not build", file=sys.stderr)
            return 2
        try:
            for number, fault in enumerate(faults, 1):
                start = time.time()
                log.write(f"\n=== {fault.name}: {fault.description}\n")
                with Planted(fault, pending) as planted:
                    if not planted:
                        outcome, detail = "not-applicable", "original text not found once"
                    elif not build(args, log):
                        outcome, detail = "build-failed", ""
                    else:
                        failed = run_suite(args, log, start)
                        if not failed and args.windows and fault.path.startswith("src/sysinfo/"):
                            if run(["sh", "scripts/test-windows.sh"], log) != 0:
                                failed = ["windows"]
                        outcome = "killed" if failed else (
                            "equivalent" if fault.equivalent else "survived")
                        detail = " ".join(failed[:3]) + (" ..." if len(failed) > 3 else "")
                        log.write(f"failed: {' '.join(failed)}\n")
                results[fault.name] = outcome
                print(f"[{number:2}/{len(faults)}] {outcome:14} {fault.name:36} "
                      f"{detail} ({time.time() - start:.0f} s)", flush=True)
        except KeyboardInterrupt:
            print("interrupted; the planted file is put back", file=sys.stderr)
        finally:
            restore_pending(pending)
            print("rebuilding the unplanted tree", flush=True)
            build(args, log)

    counts = {k: sum(1 for v in results.values() if v == k)
              for k in ("killed", "survived", "equivalent", "not-applicable", "build-failed")}
    print(", ".join(f"{k}: {v}" for k, v in counts.items()))
    survivors = [f"{f.name} ({f.path}: {f.description})" for f in faults
                 if results.get(f.name) == "survived"]
    if survivors:
        print("survived:\n  " + "\n  ".join(survivors))
    equivalent = [f"{f.name}: {f.equivalent}" for f in faults
                  if results.get(f.name) == "equivalent"]
    if equivalent:
        print("equivalent:\n  " + "\n  ".join(equivalent))
    wrongly_equivalent = [f.name for f in faults
                          if f.equivalent and results.get(f.name) == "killed"]
    if wrongly_equivalent:
        print("killed although listed as equivalent: " + ", ".join(wrongly_equivalent))
    judged = counts["killed"] + counts["survived"] + counts["equivalent"]
    if judged:
        print(f"kill rate: {counts['killed']}/{judged} = {100 * counts['killed'] / judged:.0f}%")
    if judged - counts["equivalent"]:
        rest = judged - counts["equivalent"]
        print(f"without the equivalent faults: {counts['killed']}/{rest} = "
              f"{100 * counts['killed'] / rest:.0f}%")
    return 0 if len(results) == len(faults) else 1


if __name__ == "__main__":
    sys.exit(main())
