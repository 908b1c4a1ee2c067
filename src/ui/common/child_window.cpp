#include "ui/common/child_window.h"

#include "ui/common/standard_shortcut.h"

#include <QAction>
#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QWidget>

namespace kelvor {

void closeChildWindow(QWidget* page) {
    if (auto* holder = qobject_cast<QMdiSubWindow*>(page->parentWidget())) {
        holder->close();
    } else {
        page->close();
    }
}

QAction* addExitMenu(QWidget* page) {
    auto* exit = new QAction(
        //: Menu item of a window inside the main window: closes that window.
        QCoreApplication::translate("ChildWindow", "E&xit"), page);
    exit->setObjectName(QStringLiteral("mnuExit"));
    // Ctrl+F4, where the desktop closes windows with it, stays with the
    // child's frame, which offers no close command.
    QList<QKeySequence> keys =
        standardKeys(QKeySequence::Close, QKeySequence(Qt::CTRL | Qt::Key_W));
    keys.removeAll(QKeySequence(Qt::CTRL | Qt::Key_F4));
    exit->setShortcuts(keys);
    QObject::connect(exit, &QAction::triggered, page, [page] { closeChildWindow(page); });
    page->addAction(exit);
    return exit;
}

} // namespace kelvor
