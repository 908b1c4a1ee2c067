#pragma once

struct ca_context;

namespace kelvor {

// The desktop's alert sound, played through its sound server from the sound
// theme; the toolkit's bell where no sound server answers. Playing returns
// at once: the server plays the sound on its own.
class AlertSound {
  public:
    AlertSound();
    ~AlertSound();
    AlertSound(const AlertSound&) = delete;
    AlertSound& operator=(const AlertSound&) = delete;

    void play();

  private:
    bool playThroughSoundServer();

    ca_context* context_ = nullptr;
    bool serverTried_ = false;
};

} // namespace kelvor
