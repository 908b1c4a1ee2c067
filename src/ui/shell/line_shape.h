#pragma once

#include <QColor>
#include <QWidget>

namespace kelvor {

// A horizontal line drawn on its parent: `width` pixels thick, growing
// downwards from the row it is placed on.
class LineShape : public QWidget {
    Q_OBJECT
  public:
    LineShape(QPoint from, int length, int width, QColor colour, QWidget* parent);

    QColor colour() const { return colour_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QColor colour_;
};

} // namespace kelvor
