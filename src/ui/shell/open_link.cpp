#include "open_link.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

#include <utility>

namespace kelvor {

namespace {

void openWithDesktop(const QUrl& url) {
    QDesktopServices::openUrl(url);
}

LinkOpener& currentOpener() {
    static LinkOpener opener = openWithDesktop;
    return opener;
}

// The links only ever point at web pages or at the notes page beside the
// program; anything else (a program, a script, another protocol handler) is
// not something a label should be able to launch.
bool isOpenable(const QUrl& url) {
    const QString scheme = url.scheme();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
                             scheme == QLatin1String("file"));
}

} // namespace

void OpenLink(const QString& text) {
    const QUrl url(text);
    if (isOpenable(url)) {
        currentOpener()(url);
    }
}

LinkOpener setLinkOpener(LinkOpener opener) {
    if (!opener) {
        opener = openWithDesktop;
    }
    return std::exchange(currentOpener(), std::move(opener));
}

} // namespace kelvor
