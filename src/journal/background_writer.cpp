/*
 * Runs a write through std::async and keeps its outcome in a future, with then_ set for as long as
 * the follow-up is owed. The worker posts a queued call to doneReceiver_, and finish() collects
 * the outcome and runs the follow-up. Whichever comes first does so: that call, a direct finish()
 * or the next start().
 */
#include "background_writer.h"

#include <system_error>

namespace kelvor {

BackgroundWriter::~BackgroundWriter() {
    finish();
}

void BackgroundWriter::start(Write write, Then then) {
    finish();
    then_ = std::move(then);
    try {
        result_ = std::async(std::launch::async, [this, write, number = ++started_] {
            std::optional<std::string> error = write();
            QMetaObject::invokeMethod(
                &doneReceiver_,
                [this, number] {
                    // A write that finish() saw through already has long been followed.
                    if (number == started_) {
                        finish();
                    }
                },
                Qt::QueuedConnection);
            return error;
        });
    } catch (const std::system_error&) {
        std::promise<std::optional<std::string>> here;
        here.set_value(write());
        result_ = here.get_future();
        finish();
    }
}

bool BackgroundWriter::finishBy(std::chrono::steady_clock::time_point deadline) {
    if (then_ && result_.wait_until(deadline) != std::future_status::ready) {
        return false;
    }
    finish();
    return true;
}

void BackgroundWriter::finish() {
    if (!then_) {
        return; // already done, by an earlier call or from the event loop
    }
    const std::optional<std::string> error = result_.get();
    const Then then = std::move(then_);
    // Emptied before the call, so that busy() is already false inside the follow-up and it may
    // start another write.
    then_ = nullptr;
    then(error);
}

} // namespace kelvor
