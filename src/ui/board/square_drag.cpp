/*
 * Packs a dragged square into mime data and reads it back at the drop. The object's random token
 * goes in front of the square's number, and a square comes back only when format, length, token
 * and number all pass.
 */
#include "square_drag.h"

#include <QByteArray>
#include <QList>
#include <QMimeData>

namespace kelvor {

namespace {
// "<token> <source>": a uuid in braces, a space and a few digits.
constexpr qsizetype MaxPayload = 64;
} // namespace

SquareDrag::SquareDrag() : token_(QUuid::createUuid()) {}

QString SquareDrag::mimeType() {
    return QStringLiteral("application/x-kelvor-square");
}

QMimeData* SquareDrag::mimeData(Position source) const {
    // Nothing owns this object yet; the caller must hand it on or delete it.
    auto* data = new QMimeData;
    data->setData(mimeType(), token_.toByteArray() + ' ' + QByteArray::number(source.number()));
    return data;
}

std::optional<Position> SquareDrag::source(const QMimeData* data) const {
    if (data == nullptr || !data->hasFormat(mimeType())) {
        return std::nullopt;
    }
    const QByteArray payload = data->data(mimeType());
    if (payload.size() > MaxPayload) {
        return std::nullopt;
    }
    const QList<QByteArray> parts = payload.split(' ');
    if (parts.size() != 2 || QUuid::fromString(QLatin1StringView(parts[0])) != token_) {
        return std::nullopt;
    }
    bool ok = false;
    // A failed toInt gives 0, so ok must be tested too.
    const auto square = Position::fromNumber(parts[1].toInt(&ok));
    if (!ok || !square || !square->hasView()) {
        return std::nullopt;
    }
    return square;
}

} // namespace kelvor
