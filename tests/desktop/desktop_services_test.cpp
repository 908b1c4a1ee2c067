/*
 * Tests how a colour scheme is read from a portal's answer, and how ToolkitAccessibilityOff sets
 * NO_AT_BRIDGE and puts it back. The answers are a table of values wrapped in D-Bus variants. The
 * accessibility tests change the environment of the test process itself, so each sets the
 * variable's starting state and leaves it unset at the end.
 */
#include "desktop/colour_scheme_portal.h"
#include "desktop/toolkit_accessibility.h"

#include <QDBusVariant>
#include <QVariant>

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

using namespace kelvor;

namespace {

struct AnswerCase {
    const char* name;
    QVariant answer;
    ColourScheme scheme;
};

// Puts `value` into `times` layers of QDBusVariant: with 2, a variant that holds a variant that
// holds the value.
QVariant wrapped(const QVariant& value, int times) {
    QVariant result = value;
    for (int i = 0; i < times; ++i) {
        result = QVariant::fromValue(QDBusVariant(result));
    }
    return result;
}

TEST(ColourSchemeFromPortal, NamesTheSchemeOfEachAnswer) {
    // The type counts as well as the number: an unsigned 1 means dark, but a signed 1 or the text
    // "1" gives no preference.
    const AnswerCase cases[] = {
        {"dark, as Read() wraps it", wrapped(QVariant(1U), 2), ColourScheme::PreferDark},
        {"dark, as ReadOne() and the signal give it", wrapped(QVariant(1U), 1),
         ColourScheme::PreferDark},
        {"light", wrapped(QVariant(2U), 2), ColourScheme::PreferLight},
        {"no preference", wrapped(QVariant(0U), 2), ColourScheme::NoPreference},
        {"a number the portal does not define", wrapped(QVariant(7U), 1),
         ColourScheme::NoPreference},
        {"a signed number", wrapped(QVariant(1), 1), ColourScheme::NoPreference},
        {"a text", wrapped(QVariant(QStringLiteral("1")), 1), ColourScheme::NoPreference},
        {"nothing", QVariant(), ColourScheme::NoPreference},
    };
    for (const AnswerCase& c : cases) {
        EXPECT_EQ(colourSchemeFrom(c.answer), c.scheme) << c.name;
    }
}

// Keeps an unset variable (nullopt) apart from one set to an empty text.
std::optional<std::string> bridgeSwitch() {
    const char* value = std::getenv("NO_AT_BRIDGE");
    return value != nullptr ? std::optional<std::string>(value) : std::nullopt;
}

TEST(ToolkitAccessibilityOff, SwitchesGtksBridgeOffOnlyWhileTheThemeLoads) {
    unsetenv("NO_AT_BRIDGE");
    {
        ToolkitAccessibilityOff off;
        EXPECT_EQ(bridgeSwitch(), "1");
        off.end();
        EXPECT_EQ(bridgeSwitch(), std::nullopt);
    }
    {
        ToolkitAccessibilityOff off;
        EXPECT_EQ(bridgeSwitch(), "1");
    }
    EXPECT_EQ(bridgeSwitch(), std::nullopt);
}

TEST(ToolkitAccessibilityOff, KeepsThePlayersOwnSetting) {
    for (const char* players : {"0", "1"}) {
        setenv("NO_AT_BRIDGE", players, 1);
        {
            // The "0" round is the telling one: a switch that ignored the player's value would
            // show "1" here.
            ToolkitAccessibilityOff off;
            EXPECT_EQ(bridgeSwitch(), players);
        }
        EXPECT_EQ(bridgeSwitch(), players);
    }
    unsetenv("NO_AT_BRIDGE");
}

} // namespace
