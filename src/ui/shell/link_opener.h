#pragma once

#include <functional>

class QString;
class QUrl;

namespace kelvor {

// Opens an address with whatever handles it; the program's own opens it with
// the handler the desktop has registered.
using LinkOpener = std::function<void(const QUrl&)>;

LinkOpener desktopLinkOpener();

// Hands `text` to `opener` when it is a web or file address. Other kinds of
// address are ignored, and so is the outcome.
void openLink(const LinkOpener& opener, const QString& text);

} // namespace kelvor
