#pragma once

#include "ui/common/application_title.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QMessageBox>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

#include <string>

namespace kelvor::test {

// A program directory of its own, with the logo and the notes page beside it.
class ProgramDirectory {
  public:
    ProgramDirectory() {
        const QDir assets(QStringLiteral(KELVOR_ASSETS_DIR));
        for (const QString& name : assets.entryList({"*.bmp", "*.html"}, QDir::Files)) {
            QFile::copy(assets.filePath(name), dir_.filePath(name));
        }
    }

    bool isValid() const { return dir_.isValid(); }
    QString path() const { return dir_.path(); }
    std::u16string stdPath() const { return dir_.path().toStdU16String(); }
    QString notesAddress() const {
        return QUrl::fromLocalFile(dir_.filePath(QStringLiteral("kelvor.html"))).toString();
    }

  private:
    QTemporaryDir dir_;
};

// Keeps the text and caption of every message box shown while it lives, and
// answers each with OK as soon as the program gets back to its event loop.
class MessageWatcher : public QObject {
  public:
    MessageWatcher() { QApplication::instance()->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* box = qobject_cast<QMessageBox*>(watched);
        if (box != nullptr && event->type() == QEvent::Show) {
            texts.append(box->text());
            titles.append(box->windowTitle());
            QMetaObject::invokeMethod(
                box, [box] { box->done(QMessageBox::Ok); }, Qt::QueuedConnection);
        }
        return false;
    }

    QStringList texts;
    QStringList titles;
};

inline const QString UnavailableMessage =
    QStringLiteral("System Information Is Unavailable At This Time");

} // namespace kelvor::test
