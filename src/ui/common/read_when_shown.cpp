/*
 * Watches a page for Show events and hands its label text to an Announcer. The text is gathered
 * anew at each showing, so captions changed in between are read as they then stand.
 */
#include "read_when_shown.h"

#include "announcer.h"
#include "readable_labels.h"

#include <QEvent>
#include <QWidget>

namespace kelvor {

namespace {

// Belongs to the page as its QObject child, so nobody has to keep or delete it.
class PageReader : public QObject {
  public:
    explicit PageReader(QWidget* page)
        : QObject(page), page_(page), announcer_(new Announcer(page)) {
        page->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == page_ && event->type() == QEvent::Show) {
            announcer_->announce(labelsText(page_));
        }
        // False lets the page handle the event as usual.
        return false;
    }

  private:
    QWidget* page_;
    Announcer* announcer_; // a child of the page, as this reader is
};

} // namespace

void readWhenShown(QWidget* page) {
    new PageReader(page);
}

} // namespace kelvor
