#include "alert_sound.h"
#include "sound_log.h"

#include "ui/common/application_title.h"

#include <QApplication>

#include <canberra.h>

namespace kelvor {

AlertSound::AlertSound() = default;

AlertSound::~AlertSound() {
    if (context_ != nullptr) {
        ca_context_destroy(context_);
    }
}

void AlertSound::play() {
    if (!playThroughSoundServer()) {
        QApplication::beep();
    }
}

bool AlertSound::playThroughSoundServer() {
    // The server is looked for once, at the first sound: a program that never
    // sounds never connects.
    if (!serverTried_) {
        serverTried_ = true;
        if (ca_context_create(&context_) != CA_SUCCESS) {
            context_ = nullptr;
        } else if (const int error = ca_context_open(context_); error != CA_SUCCESS) {
            qCInfo(lcSound) << "no sound server:" << ca_strerror(error);
            ca_context_destroy(context_);
            context_ = nullptr;
        }
    }
    if (context_ == nullptr) {
        return false;
    }
    // The first sound of the theme that the desktop has; the one for a
    // warning where a theme has no bell.
    for (const char* event : {"bell", "dialog-warning"}) {
        const int error =
            ca_context_play(context_, 0, CA_PROP_EVENT_ID, event, CA_PROP_EVENT_DESCRIPTION,
                            "Winner announced", CA_PROP_APPLICATION_NAME, ApplicationTitle,
                            CA_PROP_APPLICATION_ID, DesktopEntryName, nullptr);
        if (error == CA_SUCCESS) {
            return true;
        }
        qCInfo(lcSound) << "sound" << event << "not played:" << ca_strerror(error);
    }
    return false;
}

} // namespace kelvor
