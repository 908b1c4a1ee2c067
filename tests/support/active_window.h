#pragma once

#include <QApplication>
#include <QWidget>

namespace kelvor::test {

// Makes a shown window the active one, as a click on it would.
inline void activate(QWidget* window) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    window->activateWindow();
#else
    QApplication::setActiveWindow(window);
#endif
}

} // namespace kelvor::test
