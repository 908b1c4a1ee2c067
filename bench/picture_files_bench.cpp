// What the files in the program folder cost the Playing Board window.
//
//   picture_files_bench [--moves N]
//
// 1. A folder of many files: the six pictures, named in capitals so that no
//    exact name matches, beside 0 and then 200,000 other files. Start Game and
//    a move are timed in the real window (the move from the drop event to the
//    handler's return: rules, journal, pictures).
// 2. Oversized pictures: the supplied pictures against six sparse 5600 x 5600
//    BMPs (a few hundred bytes on disk each), each case in a process of its
//    own (this program again, with --memory-case): the peak resident memory
//    (VmHWM of /proc/self/status) once the board is open, a game started and
//    the moves made, and the time of a move.
//
// Runs on the display Qt is given; with none, on the offscreen platform.

#include "game_session.h"
#include "peak_memory.h"
#include "ui/board/alert_sound.h"
#include "ui/board/board_window.h"
#include "ui/board/picture_loader.h"
#include "ui/board/square_view.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDropEvent>
#include <QFile>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* PictureNames[] = {"board2.bmp",  "board3.bmp", "YellowB.bmp",
                                        "YellowR.bmp", "WhiteB.bmp", "WhiteR.bmp"};

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

[[noreturn]] void fail(const char* what) {
    std::fprintf(stderr, "%s\n", what);
    std::exit(1);
}

// The board window on a game session of its own in `folder`.
class Board {
  public:
    explicit Board(const std::filesystem::path& folder)
        : session_(folder), pictures_(session_.folder), window_(session_.game, pictures_, alert_) {
        window_.show();
        QCoreApplication::processEvents();
    }

    double startGame() {
        const auto start = Clock::now();
        button("Command1")->click();
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            fail("Start Game showed no message");
        }
        box->button(QMessageBox::Ok)->click();
        QCoreApplication::processEvents();
        return msSince(start);
    }

    // Yellow 9 -> 17 and back, alternately; the time of the drop handler.
    double move() {
        const bool out = moves_++ % 2 == 0;
        const int source = out ? 9 : 17;
        const int target = out ? 17 : 9;
        std::unique_ptr<QMimeData> data(square(source)->dragData());
        kelvor::SquareView* onto = square(target);
        QDropEvent event(QPointF(onto->width() / 2.0, onto->height() / 2.0), Qt::MoveAction,
                         data.get(), Qt::LeftButton, Qt::NoModifier);
        const auto start = Clock::now();
        static_cast<QObject*>(onto)->event(&event);
        const double ms = msSince(start);
        if (!event.isAccepted()) {
            fail("a move was refused");
        }
        QCoreApplication::processEvents();
        return ms;
    }

  private:
    kelvor::SquareView* square(int index) {
        return window_.findChild<kelvor::SquareView*>(QStringLiteral("Picture1_%1").arg(index));
    }
    QAbstractButton* button(const char* name) {
        return window_.findChild<QAbstractButton*>(QLatin1StringView(name));
    }

    kelvor::GameSession session_;
    kelvor::PictureLoader pictures_;
    kelvor::AlertSound alert_;
    kelvor::BoardWindow window_;
    int moves_ = 0;
};

struct Run {
    double startGameMs;
    double moveMs; // median
};

Run play(const std::filesystem::path& folder, int moves) {
    Board board(folder);
    Run run{};
    run.startGameMs = board.startGame();
    std::vector<double> times;
    for (int i = 0; i < moves; ++i) {
        times.push_back(board.move());
    }
    run.moveMs = median(times);
    return run;
}

void copyPicture(const char* name, const std::filesystem::path& to) {
    if (!QFile::copy(QStringLiteral(":/squares/") + QLatin1StringView(name),
                     QString::fromStdString(to.string()))) {
        fail("cannot set up the program folder");
    }
}

// A 24-bit BMP of width x height pixels whose pixels are a hole in the file.
void writeSparseBmp(const std::filesystem::path& file, int width, int height) {
    const std::uint32_t rowBytes = (std::uint32_t(width) * 24 + 31) / 32 * 4;
    const std::uint32_t pixels = rowBytes * std::uint32_t(height);
    const auto le32 = [](std::uint32_t v) {
        return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    };
    std::string header = "BM" + le32(54 + pixels) + le32(0) + le32(54);
    header += le32(40) + le32(std::uint32_t(width)) + le32(std::uint32_t(height));
    header += std::string{1, 0, 24, 0} + le32(0) + le32(pixels) + le32(2835) + le32(2835) +
              le32(0) + le32(0);
    std::ofstream(file, std::ios::binary) << header;
    std::filesystem::resize_file(file, 54 + pixels);
}

QString newFolder(QTemporaryDir& dir) {
    if (!dir.isValid()) {
        fail("cannot make a program folder");
    }
    return dir.path();
}

// One case of part 2, in this process: prints "<peak kB> <Start Game ms> <move ms>".
int memoryCase(const QString& beside, bool oversized, int moves) {
    QTemporaryDir dir(beside);
    const std::filesystem::path folder = newFolder(dir).toStdString();
    for (const char* name : PictureNames) {
        if (oversized) {
            writeSparseBmp(folder / name, 5600, 5600);
        } else {
            copyPicture(name, folder / name);
        }
    }
    const Run run = play(folder, moves);
    std::printf("%ld %f %f\n", kelvor::test::peakResidentKb(), run.startGameMs, run.moveMs);
    return 0;
}

struct MemoryRun {
    long peakKb;
    Run run;
};

MemoryRun runMemoryCase(const char* which, int moves) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--moves"), QString::number(moves), QStringLiteral("--memory-case"),
                 QLatin1StringView(which)});
    MemoryRun result{};
    if (!child.waitForFinished(600'000) || child.exitCode() != 0 ||
        std::sscanf(child.readAllStandardOutput().constData(), "%ld %lf %lf", &result.peakKb,
                    &result.run.startGameMs, &result.run.moveMs) != 3) {
        fail("a memory case failed");
    }
    return result;
}

} // namespace

int main(int argc, char* argv[]) {
    int moves = 200;
    const char* memoryCaseName = nullptr;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--moves") == 0) {
            moves = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--memory-case") == 0) {
            memoryCaseName = argv[++i];
        }
    }
    if (qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    const QString beside =
        QCoreApplication::applicationDirPath() + QStringLiteral("/files-bench-XXXXXX");
    if (memoryCaseName != nullptr) {
        return memoryCase(beside, std::strcmp(memoryCaseName, "oversized") == 0, moves);
    }

    std::printf("1. Pictures named in capitals, among other files (%d moves)\n", moves);
    std::vector<Run> runs;
    for (int others : {0, 200'000}) {
        QTemporaryDir dir(beside);
        const std::filesystem::path folder = newFolder(dir).toStdString();
        for (const char* name : PictureNames) {
            copyPicture(name, folder / QString::fromLatin1(name).toUpper().toStdString());
        }
        for (int i = 0; i < others; ++i) {
            std::ofstream(folder / ("other-" + std::to_string(i)));
        }
        runs.push_back(play(folder, moves));
        std::printf("   %7d other files: Start Game %8.2f ms, move median %6.3f ms\n", others,
                    runs.back().startGameMs, runs.back().moveMs);
    }
    std::printf("   a move among 200,000 files / among none: %.2f (aim: 1, within noise)\n",
                runs[1].moveMs / runs[0].moveMs);

    std::printf("2. Six sparse 5600 x 5600 pictures against the supplied ones\n");
    const MemoryRun supplied = runMemoryCase("supplied", moves);
    const MemoryRun oversized = runMemoryCase("oversized", moves);
    for (const auto& [what, run] :
         {std::pair{"supplied", supplied}, std::pair{"oversized", oversized}}) {
        std::printf("   %-9s peak %7.1f MiB, Start Game %7.2f ms, move median %6.3f ms\n", what,
                    run.peakKb / 1024.0, run.run.startGameMs, run.run.moveMs);
    }
    const double extraMiB = (oversized.peakKb - supplied.peakKb) / 1024.0;
    std::printf("   oversized above supplied: %.1f MiB (aim: under 10 MiB, %s); move ratio %.2f\n",
                extraMiB, extraMiB < 10 ? "met" : "MISSED",
                oversized.run.moveMs / supplied.run.moveMs);
    return 0;
}
