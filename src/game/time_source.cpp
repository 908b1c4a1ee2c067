/*
 * Asks Qt for the local time on each call, caching nothing.
 */
#include "time_source.h"

#include <QTime>

namespace kelvor {

std::string SystemTimeSource::timeOfDay() const {
    return QTime::currentTime().toString(QStringLiteral("HH:mm:ss")).toStdString();
}

} // namespace kelvor
