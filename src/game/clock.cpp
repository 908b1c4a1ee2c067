/*
 * Formats the local time afresh on each call, holding no state.
 */
#include "clock.h"

#include <QTime>

namespace kelvor {

std::string SystemClock::timeOfDay() const {
    return QTime::currentTime().toString(QStringLiteral("HH:mm:ss")).toStdString();
}

} // namespace kelvor
