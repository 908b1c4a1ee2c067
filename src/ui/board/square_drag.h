#pragma once

#include "model/position.h"

#include <QString>
#include <QUuid>

#include <optional>

class QMimeData;

namespace kelvor {

// The drag data of one board window's square views. Each window makes its
// own token, so a drop accepts only drags that started on a square of the
// same window: not files, not text, not squares of another window or of
// another running copy of the program.
class SquareDrag {
  public:
    SquareDrag();

    static QString mimeType();

    // The data a drag from square view `source` carries.
    QMimeData* mimeData(Position source) const;
    // The source square of a drag from this window; nothing for anything else.
    std::optional<Position> source(const QMimeData* data) const;

  private:
    QUuid token_;
};

} // namespace kelvor
