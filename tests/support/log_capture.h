#pragma once

#include <QMessageLogContext>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace kelvor::test {

// Collects every message the program logs while it lives, as
// "category: text", instead of printing it.
class LogCapture {
  public:
    LogCapture() : previous_(qInstallMessageHandler(&LogCapture::collect)) { current() = this; }
    ~LogCapture() {
        qInstallMessageHandler(previous_);
        current() = nullptr;
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // How many collected messages contain `part`.
    int count(const QString& part) const {
        int found = 0;
        for (const QString& message : messages) {
            found += message.contains(part) ? 1 : 0;
        }
        return found;
    }

    QStringList messages;

  private:
    static LogCapture*& current() {
        static LogCapture* capture = nullptr;
        return capture;
    }
    static void collect(QtMsgType, const QMessageLogContext& context, const QString& text) {
        if (LogCapture* capture = current()) {
            capture->messages.append(QString::fromLatin1(context.category) + QStringLiteral(": ") +
                                     text);
        }
    }

    QtMessageHandler previous_;
};

} // namespace kelvor::test
