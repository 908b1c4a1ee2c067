// Start-up time and peak memory of two programs, measured from outside on the
// X display in $DISPLAY (normally a fresh Xvfb with nothing else on it).
//
//   startup_bench [--runs N] [--aim RATIO] PROGRAM FLOOR
//
// The two are started alternately, N times each, exactly as a desktop starts
// them: no arguments, the same environment. For each run:
//   - launch: just before fork();
//   - mapped: the first window of the program mapped on the screen;
//   - painted: every probe point on the screen shows the welcome screen's
//     light cyan (192, 255, 255), which only the finished first frame has.
//     The probes sit near the corners of the work area, clear of any text.
//   - peak memory: VmHWM from /proc/PID/status, read once the program has been
//     idle for a while after its first frame, then the program is ended.
// Prints median, minimum and maximum of each, and the ratios PROGRAM / FLOOR
// beside the aim (default 1.05).

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr unsigned long Cyan = 0xC0FFFF; // red 192, green 255, blue 255
constexpr auto Timeout = std::chrono::seconds(30);
constexpr auto PollInterval = std::chrono::microseconds(500);
constexpr auto SettleTime = std::chrono::milliseconds(700);

struct Run {
    double mappedMs = -1;
    double paintedMs = -1;
    long peakKiB = -1;
};

struct Probe {
    int x, y;
};

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

unsigned long pixelAt(Display* display, Window root, const Probe& p) {
    XImage* image = XGetImage(display, root, p.x, p.y, 1, 1, AllPlanes, ZPixmap);
    if (image == nullptr) {
        return 0;
    }
    const unsigned long pixel = XGetPixel(image, 0, 0) & 0xFFFFFF;
    XDestroyImage(image);
    return pixel;
}

bool allCyan(Display* display, Window root, const std::vector<Probe>& probes) {
    return std::all_of(probes.begin(), probes.end(),
                       [&](const Probe& p) { return pixelAt(display, root, p) == Cyan; });
}

bool noneCyan(Display* display, Window root, const std::vector<Probe>& probes) {
    return std::none_of(probes.begin(), probes.end(),
                        [&](const Probe& p) { return pixelAt(display, root, p) == Cyan; });
}

long peakResidentKiB(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::strtol(line.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

Run measure(Display* display, Window root, const std::vector<Probe>& probes,
            const std::string& program) {
    Run run;
    // Whatever the last run left on the screen must be gone.
    const auto clearDeadline = Clock::now() + Timeout;
    while (!noneCyan(display, root, probes)) {
        if (Clock::now() > clearDeadline) {
            std::fprintf(stderr, "the screen still shows cyan before the run\n");
            return run;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    XSync(display, True); // drop events of earlier runs

    const auto launch = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        // What the program prints is no part of the measurement.
        if (const int null = open("/dev/null", O_WRONLY); null >= 0) {
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
        }
        execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        std::perror(program.c_str());
        _exit(127);
    }
    if (pid < 0) {
        std::perror("fork");
        return run;
    }

    while (Clock::now() - launch < Timeout) {
        while (run.mappedMs < 0 && XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify) {
                run.mappedMs = millisecondsSince(launch);
            }
        }
        if (allCyan(display, root, probes)) {
            run.paintedMs = millisecondsSince(launch);
            break;
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) {
            std::fprintf(stderr, "%s ended before its first frame\n", program.c_str());
            return run;
        }
        std::this_thread::sleep_for(PollInterval);
    }
    if (run.paintedMs >= 0) {
        std::this_thread::sleep_for(SettleTime);
        run.peakKiB = peakResidentKiB(pid);
    } else {
        std::fprintf(stderr, "%s showed no cyan within %lld s\n", program.c_str(),
                     static_cast<long long>(Timeout.count()));
    }
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    return run;
}

struct Summary {
    double median, min, max;
};

Summary summarise(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    const double median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    return {median, values.front(), values.back()};
}

std::string baseName(const std::string& path) {
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace

int main(int argc, char* argv[]) {
    int runs = 10;
    const char* aim = "1.05";
    std::vector<std::string> programs;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc) {
            runs = std::max(1, std::atoi(argv[++i]));
        } else if (std::strcmp(argv[i], "--aim") == 0 && i + 1 < argc) {
            aim = argv[++i];
        } else {
            programs.emplace_back(argv[i]);
        }
    }
    if (programs.size() != 2) {
        std::fprintf(stderr, "usage: %s [--runs N] [--aim RATIO] PROGRAM FLOOR\n", argv[0]);
        return 2;
    }
    // The programs get the environment of a desktop session, not of a test.
    unsetenv("QT_QPA_PLATFORM");

    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "cannot open the X display; run under Xvfb (bench/perf.sh does)\n");
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    const int width = DisplayWidth(display, DefaultScreen(display));
    const int height = DisplayHeight(display, DefaultScreen(display));
    // Near the corners of the work area, below any menu bar, clear of the labels.
    const std::vector<Probe> probes = {{width / 20, height - height / 20},
                                       {width - width / 20, height - height / 20},
                                       {width - width / 20, height / 3},
                                       {width / 2, height - height / 40}};

    std::vector<std::vector<Run>> results(2);
    for (int r = 0; r < runs; ++r) {
        for (std::size_t p = 0; p < 2; ++p) {
            // Alternate which one goes first, so neither always inherits a warm system.
            const std::size_t which = r % 2 ? 1 - p : p;
            const Run run = measure(display, root, probes, programs[which]);
            if (run.paintedMs < 0 || run.peakKiB < 0) {
                return 1;
            }
            results[which].push_back(run);
            std::printf("run %2d  %-14s mapped %7.1f ms  painted %7.1f ms  peak RSS %6.1f MiB\n",
                        r + 1, baseName(programs[which]).c_str(), run.mappedMs, run.paintedMs,
                        run.peakKiB / 1024.0);
            std::fflush(stdout);
        }
    }

    std::printf("\n%-14s %-26s %-26s %s\n", "", "first frame ms (med min max)",
                "mapped ms (med min max)", "peak RSS MiB (med min max)");
    Summary painted[2], memory[2];
    for (std::size_t p = 0; p < 2; ++p) {
        std::vector<double> paint, map, peak;
        for (const Run& run : results[p]) {
            paint.push_back(run.paintedMs);
            map.push_back(run.mappedMs);
            peak.push_back(run.peakKiB / 1024.0);
        }
        painted[p] = summarise(paint);
        memory[p] = summarise(peak);
        const Summary mapped = summarise(map);
        std::printf("%-14s %7.1f %7.1f %7.1f    %7.1f %7.1f %7.1f    %6.1f %6.1f %6.1f\n",
                    baseName(programs[p]).c_str(), painted[p].median, painted[p].min,
                    painted[p].max, mapped.median, mapped.min, mapped.max, memory[p].median,
                    memory[p].min, memory[p].max);
    }
    const double timeRatio = painted[0].median / painted[1].median;
    const double memoryRatio = memory[0].median / memory[1].median;
    std::printf("\nratio %s / %s: first frame %.2f, peak RSS %.2f (aim: both at most %s)\n",
                baseName(programs[0]).c_str(), baseName(programs[1]).c_str(), timeRatio,
                memoryRatio, aim);
    XCloseDisplay(display);
    return 0;
}
