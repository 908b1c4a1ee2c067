#pragma once

#include <QObject>
#include <QString>
#include <QStringList>

class QWidget;

namespace kelvor {

// Says a short text to screen readers at once, wherever the focus is: what a
// move did, why a drop was refused, the winner. Texts given during one turn
// of the event loop are spoken together, in order.
class Announcer : public QObject {
    Q_OBJECT

  public:
    // The announcements belong to `window`, whose child the announcer becomes.
    explicit Announcer(QWidget* window);

    void announce(const QString& text);

    // The text announced last, for tools that look at the window.
    const QString& lastAnnouncement() const { return last_; }

  private:
    void speakPending();

    QWidget* window_;
    QWidget* region_ = nullptr;
    QStringList pending_;
    QString last_;
};

} // namespace kelvor
