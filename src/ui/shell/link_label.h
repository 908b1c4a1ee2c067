#pragma once

#include "link_opener.h"

#include <QLabel>

namespace kelvor {

// A label that shows an address as a link: pure blue, underlined, a pointing
// hand over it, as wide as its text; a file address shows its folder's name
// as the player would type it. A click opens its current text, as do
// Enter and Space when it has the focus (Tab reaches it), and tells the player
// when nothing could open it; screen readers know it as a link.
class LinkLabel : public QLabel {
    Q_OBJECT
  public:
    explicit LinkLabel(LinkOpener opener, QWidget* parent = nullptr);

    // Shows `address` and resizes the label to fit it.
    void setAddress(const QString& address);

  signals:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    LinkOpener opener_;
    QString address_; // what the text shown leads to
    bool pressed_ = false;
};

} // namespace kelvor
