#pragma once

#include <QObject>

#include <chrono>
#include <functional>
#include <future>
#include <optional>
#include <string>

namespace kelvor {

// Runs one write at a time on a thread of its own, so that a slow or hung
// disk holds up no window. What follows a write runs back on the thread that
// started it: from that thread's event loop, or at once in finish().
class BackgroundWriter {
  public:
    // Gives the reason when nothing was written.
    using Write = std::function<std::optional<std::string>()>;
    using Then = std::function<void(const std::optional<std::string>& error)>;

    BackgroundWriter() = default;
    // Waits for the write under way: nothing is lost at exit.
    ~BackgroundWriter();
    BackgroundWriter(const BackgroundWriter&) = delete;
    BackgroundWriter& operator=(const BackgroundWriter&) = delete;

    // Finishes the write before, then starts `write`; runs it here where no
    // thread can be had.
    void start(Write write, Then then);
    // Whether a write's `then` has yet to run.
    bool busy() const { return static_cast<bool>(then_); }
    // Waits for the write under way and runs its `then`.
    void finish();
    // The same, waiting no later than `deadline`; false when the write goes on.
    bool finishBy(std::chrono::steady_clock::time_point deadline);

  private:
    // Receives the word that a write is done, on the starting thread.
    QObject doneReceiver_;
    // Counts the writes started, so that the word of one is not taken for the next.
    unsigned started_ = 0;
    std::future<std::optional<std::string>> result_;
    Then then_;
};

} // namespace kelvor
