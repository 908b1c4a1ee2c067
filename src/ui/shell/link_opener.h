#pragma once

#include <functional>

class QString;
class QUrl;

namespace kelvor {

// Opens an address with whatever handles it, and says whether anything took
// it; the program's own opens it with the handler the desktop has registered.
using LinkOpener = std::function<bool(const QUrl&)>;

LinkOpener desktopLinkOpener();

// Hands `text` to `opener` when it is a web or file address; other kinds of
// address are ignored. Returns false only when the address was handed on and
// nothing could open it.
bool openLink(const LinkOpener& opener, const QString& text);

} // namespace kelvor
