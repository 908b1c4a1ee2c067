#pragma once

#include "ui/shell/app_title.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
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

// Answers every modal message box that opens while it lives and keeps what they said.
class MessageWatcher {
  public:
    MessageWatcher() {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr || !box->isVisible()) {
                return;
            }
            texts.append(box->text());
            titles.append(box->windowTitle());
            box->done(QMessageBox::Ok);
        });
        timer_.start();
    }

    QStringList texts;
    QStringList titles;

  private:
    QTimer timer_;
};

inline const QString UnavailableMessage =
    QStringLiteral("System Information Is Unavailable At This Time");

} // namespace kelvor::test
