/*
 * Sets the variable only where it is absent; even an empty value counts as the player's own and is
 * kept.
 */
#include "toolkit_accessibility.h"

#include <QByteArray>
#include <QtGlobal>

namespace kelvor {

namespace {

constexpr char BridgeSwitch[] = "NO_AT_BRIDGE";

} // namespace

ToolkitAccessibilityOff::ToolkitAccessibilityOff() {
    if (!qEnvironmentVariableIsSet(BridgeSwitch)) {
        set_ = qputenv(BridgeSwitch, QByteArrayLiteral("1"));
    }
}

void ToolkitAccessibilityOff::end() {
    if (set_) {
        qunsetenv(BridgeSwitch);
        // Makes a later end(), such as the destructor's, do nothing.
        set_ = false;
    }
}

} // namespace kelvor
