#pragma once

#include <functional>

class QString;
class QUrl;

namespace kelvor {

// Hands a web or file address to the desktop, which opens it with the handler
// registered for it. Other kinds of address are ignored, and so is the outcome.
void OpenLink(const QString& text);

// How accepted addresses are opened; replaceable so tests can watch the calls.
using LinkOpener = std::function<void(const QUrl&)>;

// Installs `opener` (an empty one restores the desktop's) and returns the one it replaced.
LinkOpener setLinkOpener(LinkOpener opener);

} // namespace kelvor
