#include "link_opener.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace kelvor {

namespace {

// The links only ever point at web pages or at the notes page beside the
// program; anything else (a program, a script, another protocol handler) is
// not something a label should be able to launch.
bool isOpenable(const QUrl& url) {
    const QString scheme = url.scheme();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https") ||
                             scheme == QLatin1String("file"));
}

} // namespace

LinkOpener desktopLinkOpener() {
    return [](const QUrl& url) { return QDesktopServices::openUrl(url); };
}

bool openLink(const LinkOpener& opener, const QString& text) {
    const QUrl url(text);
    if (isOpenable(url) && opener) {
        return opener(url);
    }
    return true;
}

} // namespace kelvor
