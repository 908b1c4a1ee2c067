// How long a move takes to reach the screen in the real Playing Board window.
//
//   move_latency_bench [--moves N] [--starts N]
//
// Builds BoardWindow on a GameSession whose program folder is a temporary folder beside
// this executable (so the journal goes to the same kind of disk as the real
// program's), shows it on the display Qt is given (bench/perf.sh runs it on
// Xvfb), starts a game and then feeds it drops, as the square views receive
// them at the end of a drag.
//
// A move is timed from the moment the drop event is handed to the target view
// until the window has repainted both squares and flushed the frame to the
// display: the drop handler with its rules, the durable journal replace and
// the picture loads, then the event loop's repaint. "Flushed" is when the
// outermost event dispatch in which both views got their paint event returns,
// which is after the backing store has been pushed to the window.
//
//   step:    Yellow 9 -> 17 and back 17 -> 9, alternately;
//   capture: Yellow 0 takes White 54, then Cancel Last Move (not timed)
//            puts both back for the next round.
// Start Game is timed from the press of OK in its message box until all 64
// squares are painted and flushed.

#include "game_session.h"
#include "ui/board/alert_sound.h"
#include "ui/board/board_window.h"
#include "ui/board/picture_loader.h"
#include "ui/board/square_view.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QFont>
#include <QMessageBox>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double msBetween(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

// Notes when the watched views have been painted and when the dispatch that
// painted them has returned.
class TimingApplication : public QApplication {
  public:
    using QApplication::QApplication;

    void watch(std::set<const QObject*> views) {
        waiting_ = std::move(views);
        done_.reset();
    }
    bool done() const { return done_.has_value(); }
    Clock::time_point doneAt() const { return *done_; }

    bool notify(QObject* receiver, QEvent* event) override {
        ++depth_;
        const bool result = QApplication::notify(receiver, event);
        --depth_;
        if (event->type() == QEvent::Paint) {
            waiting_.erase(receiver);
        }
        if (depth_ == 0 && waiting_.empty() && !done_) {
            done_ = Clock::now();
        }
        return result;
    }

  private:
    int depth_ = 0;
    std::set<const QObject*> waiting_;
    std::optional<Clock::time_point> done_;
};

struct Timing {
    double handlerMs; // drop delivered until the handler returned
    double totalMs;   // drop delivered until both squares are on the screen
};

class Bench {
  public:
    Bench(TimingApplication& app, const QString& folder)
        : app_(app), session_(folder.toStdString()), pictures_(session_.folder),
          form_(session_.game, pictures_, alert_) {
        form_.show();
        // The window's own area is covered by its controls; its first button
        // is painted once the window is on the screen.
        waitForPaint(std::set<const QObject*>{button("Command1")});
    }

    kelvor::SquareView* square(int index) const {
        return form_.findChild<kelvor::SquareView*>(QStringLiteral("Picture1_%1").arg(index));
    }

    Timing drop(int source, int target) {
        std::unique_ptr<QMimeData> data(square(source)->dragData());
        kelvor::SquareView* onto = square(target);
        QDropEvent event(QPointF(onto->width() / 2.0, onto->height() / 2.0), Qt::MoveAction,
                         data.get(), Qt::LeftButton, Qt::NoModifier);
        app_.watch({square(source), onto});
        const auto start = Clock::now();
        static_cast<QObject*>(onto)->event(&event);
        const auto handled = Clock::now();
        if (!event.isAccepted()) {
            std::fprintf(stderr, "drop of %d on %d refused\n", source, target);
            std::exit(1);
        }
        waitUntilDone();
        return {msBetween(start, handled), msBetween(start, app_.doneAt())};
    }

    void cancel() {
        app_.watch({square(0), square(54)});
        button("Command5")->click();
        waitUntilDone();
    }

    Timing startGame() {
        std::set<const QObject*> board;
        for (int i = 0; i < 64; ++i) {
            board.insert(square(i));
        }
        button("Command1")->click();
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            std::fprintf(stderr, "Start Game showed no message\n");
            std::exit(1);
        }
        app_.watch(board);
        const auto pressed = Clock::now();
        box->button(QMessageBox::Ok)->click();
        const auto handled = Clock::now();
        waitUntilDone();
        return {msBetween(pressed, handled), msBetween(pressed, app_.doneAt())};
    }

    kelvor::GameSession& session() { return session_; }

  private:
    QAbstractButton* button(const char* name) {
        return form_.findChild<QAbstractButton*>(QLatin1StringView(name));
    }
    void waitForPaint(std::set<const QObject*> views) {
        app_.watch(std::move(views));
        waitUntilDone();
    }
    void waitUntilDone() {
        const auto deadline = Clock::now() + std::chrono::seconds(10);
        while (!app_.done()) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
            if (Clock::now() > deadline) {
                std::fprintf(stderr, "the window did not repaint within 10 s\n");
                std::exit(1);
            }
        }
    }

    TimingApplication& app_;
    kelvor::GameSession session_;
    kelvor::PictureLoader pictures_;
    kelvor::AlertSound alert_;
    kelvor::BoardWindow form_;
};

struct Stats {
    double median, p99, max;
};

Stats stats(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const auto at = [&](double q) {
        return values[std::min(values.size() - 1, static_cast<std::size_t>(q * values.size()))];
    };
    return {at(0.5), at(0.99), values.back()};
}

void report(const char* what, const std::vector<Timing>& timings, double aimMs) {
    std::vector<double> handler, total;
    for (const Timing& t : timings) {
        handler.push_back(t.handlerMs);
        total.push_back(t.totalMs);
    }
    const Stats h = stats(handler), s = stats(total);
    std::printf("%-11s n=%-5zu on screen: median %6.2f  p99 %6.2f  max %6.2f ms | handler alone: "
                "median %6.2f  p99 %6.2f ms | aim: p99 under %.0f ms, %s\n",
                what, timings.size(), s.median, s.p99, s.max, h.median, h.p99, aimMs,
                s.p99 < aimMs ? "met" : "MISSED");
}

} // namespace

int main(int argc, char* argv[]) {
    int moves = 1000;
    int starts = 200;
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp(argv[i], "--moves") == 0) {
            moves = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--starts") == 0) {
            starts = std::max(1, std::atoi(argv[++i]));
        }
    }
    TimingApplication app(argc, argv);
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));

    // The program folder: the six pictures, on the disk this benchmark runs from.
    QTemporaryDir folder(QCoreApplication::applicationDirPath() +
                         QStringLiteral("/move-bench-XXXXXX"));
    for (const char* name :
         {"board2.bmp", "board3.bmp", "YellowB.bmp", "YellowR.bmp", "WhiteB.bmp", "WhiteR.bmp"}) {
        if (!QFile::copy(QStringLiteral(":/squares/") + QLatin1StringView(name),
                         folder.filePath(QLatin1StringView(name)))) {
            std::fprintf(stderr, "cannot set up the program folder\n");
            return 1;
        }
    }

    Bench bench(app, folder.path());
    bench.startGame();

    constexpr int WarmUp = 20;
    std::vector<Timing> steps, captures, newGames;
    for (int i = 0; i < moves + WarmUp; ++i) {
        const Timing t = i % 2 == 0 ? bench.drop(9, 17) : bench.drop(17, 9);
        if (i >= WarmUp) {
            steps.push_back(t);
        }
    }
    for (int i = 0; i < moves + WarmUp; ++i) {
        const Timing t = bench.drop(0, 54);
        bench.cancel();
        if (i >= WarmUp) {
            captures.push_back(t);
        }
    }
    for (int i = 0; i < starts; ++i) {
        newGames.push_back(bench.startGame());
    }

    std::printf("Move latency in the Playing Board window (%s, journal in %s)\n",
                qPrintable(QGuiApplication::platformName()), qPrintable(folder.path()));
    report("step", steps, 16);
    report("capture", captures, 16);
    report("Start Game", newGames, 5);
    return 0;
}
