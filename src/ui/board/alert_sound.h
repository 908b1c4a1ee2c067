#pragma once

#include <chrono>
#include <memory>

#include <QObject>

namespace kelvor {

// The desktop's alert sound, played through its sound server from the sound
// theme; the toolkit's bell where no sound server answers. The sound server is
// spoken to on a thread of its own, so that a hung server (stopped, wedged,
// or across a dead network link) never holds up the window: playing returns
// at once, and a server that has not answered within a fraction of a second,
// or could not play the sound, gets the bell instead and is left alone for
// `quietAfterFailure`; the next sound after that asks it again, so a server
// started or restarted later is heard.
class AlertSound {
  public:
    explicit AlertSound(std::chrono::milliseconds quietAfterFailure = std::chrono::minutes(1));
    ~AlertSound();
    AlertSound(const AlertSound&) = delete;
    AlertSound& operator=(const AlertSound&) = delete;

    void play();

  private:
    struct ServerThread;

    void checkAnswer(unsigned request);

    const std::chrono::milliseconds quietAfterFailure_;
    std::shared_ptr<ServerThread> server_;
    // Only for its lifetime: the answers are checked while the sound lives.
    QObject answerChecks_;
    std::chrono::steady_clock::time_point quietUntil_{};
};

} // namespace kelvor
