#include "alert_sound.h"
#include "sound_log.h"

#include "ui/common/application_title.h"

#include <QApplication>
#include <QTimer>

#include <canberra.h>

#include <condition_variable>
#include <mutex>
#include <thread>

namespace kelvor {

namespace {

// How long the window lets the sound server take before the bell rings.
constexpr std::chrono::milliseconds AnswerLimit{500};

// A connection to the sound server, or null where none could be made.
ca_context* connectToSoundServer() {
    ca_context* context = nullptr;
    if (ca_context_create(&context) != CA_SUCCESS) {
        return nullptr;
    }
    if (const int error = ca_context_open(context); error != CA_SUCCESS) {
        qCInfo(lcSound) << "no sound server:" << ca_strerror(error);
        ca_context_destroy(context);
        return nullptr;
    }
    return context;
}

// The first sound of the theme that the desktop has; the one for a warning
// where a theme has no bell. Gives the library's answer for the last one tried.
int playAlert(ca_context* context) {
    int error = CA_SUCCESS;
    for (const char* event : {"bell", "dialog-warning"}) {
        error = ca_context_play(context, 0, CA_PROP_EVENT_ID, event, CA_PROP_EVENT_DESCRIPTION,
                                "Winner announced", CA_PROP_APPLICATION_NAME, ApplicationTitle,
                                CA_PROP_APPLICATION_ID, DesktopEntryName, nullptr);
        if (error == CA_SUCCESS) {
            return error;
        }
        qCInfo(lcSound) << "sound" << event << "not played:" << ca_strerror(error);
    }
    return error;
}

// Whether the server has gone from under the connection (stopped, restarted).
bool connectionLost(int error) {
    return error == CA_ERROR_STATE || error == CA_ERROR_DISCONNECTED;
}

// The sound through the server on `context`, connected at the first sound: a
// program that never sounds never connects. A connection that failed is made
// anew, at once where the server dropped it, else at the next sound. May block
// as long as the server does.
bool playThroughSoundServer(ca_context*& context) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (context == nullptr && (context = connectToSoundServer()) == nullptr) {
            return false;
        }
        const int error = playAlert(context);
        if (error == CA_SUCCESS) {
            return true;
        }
        ca_context_destroy(context);
        context = nullptr;
        if (!connectionLost(error)) {
            return false;
        }
    }
    return false;
}

} // namespace

// The thread that speaks to the sound server, and what it was asked. Shared
// with the thread itself, which may outlive the window while a hung server
// holds it.
struct AlertSound::ServerThread {
    std::mutex mutex;
    std::condition_variable wake;
    unsigned asked = 0;    // requests made
    unsigned answered = 0; // requests the server has answered
    bool played = false;   // whether the last answer was a sound played
    bool stopping = false;
    std::thread thread;

    void run() {
        ca_context* context = nullptr;
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return stopping || answered != asked; });
            if (stopping) {
                break;
            }
            const unsigned request = asked;
            lock.unlock();
            const bool ok = playThroughSoundServer(context);
            lock.lock();
            answered = request;
            played = ok;
        }
        lock.unlock();
        if (context != nullptr) {
            ca_context_destroy(context);
        }
    }
};

AlertSound::AlertSound(std::chrono::milliseconds quietAfterFailure)
    : quietAfterFailure_(quietAfterFailure) {}

AlertSound::~AlertSound() {
    if (!server_) {
        return;
    }
    std::unique_lock lock(server_->mutex);
    server_->stopping = true;
    const bool waiting = server_->answered != server_->asked;
    lock.unlock();
    server_->wake.notify_one();
    if (waiting) {
        // A server that holds the thread must not hold up the end of the
        // program: the thread ends whenever the server lets it go.
        server_->thread.detach();
    } else {
        server_->thread.join();
    }
}

void AlertSound::play() {
    if (std::chrono::steady_clock::now() < quietUntil_) {
        QApplication::beep();
        return;
    }
    if (!server_) {
        server_ = std::make_shared<ServerThread>();
        server_->thread = std::thread([server = server_] { server->run(); });
    }
    std::unique_lock lock(server_->mutex);
    if (server_->answered != server_->asked) {
        // Still busy with an earlier sound: asking again would only queue.
        lock.unlock();
        QApplication::beep();
        return;
    }
    const unsigned request = ++server_->asked;
    lock.unlock();
    server_->wake.notify_one();
    QTimer::singleShot(AnswerLimit, &answerChecks_, [this, request] { checkAnswer(request); });
}

void AlertSound::checkAnswer(unsigned request) {
    std::unique_lock lock(server_->mutex);
    const bool answered = server_->answered == request;
    const bool played = answered && server_->played;
    lock.unlock();
    if (played) {
        return;
    }
    if (!answered) {
        qCInfo(lcSound) << "the sound server did not answer within" << AnswerLimit.count() << "ms";
    }
    qCInfo(lcSound) << "the sound server is left alone for" << quietAfterFailure_.count() << "ms";
    quietUntil_ = std::chrono::steady_clock::now() + quietAfterFailure_;
    QApplication::beep();
}

} // namespace kelvor
