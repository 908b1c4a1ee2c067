#pragma once

namespace kelvor {

// Qt's GTK platform theme loads GTK, which would register the process on the
// accessibility bus as a second, empty application beside Qt's own. While
// this lives GTK's bridge stays off (NO_AT_BRIDGE), unless the player has
// said otherwise; afterwards the environment is as it was, so that programs
// started later (the browser, system information) keep theirs.
class ToolkitAccessibilityOff {
  public:
    ToolkitAccessibilityOff();
    ~ToolkitAccessibilityOff() { end(); }
    ToolkitAccessibilityOff(const ToolkitAccessibilityOff&) = delete;
    ToolkitAccessibilityOff& operator=(const ToolkitAccessibilityOff&) = delete;

    // Once the platform theme is loaded: GTK reads the setting only then.
    void end();

  private:
    bool set_ = false;
};

} // namespace kelvor
