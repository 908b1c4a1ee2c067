#include "ui/common/child_window.h"

#include <QAction>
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
    auto* exit = new QAction(QStringLiteral("E&xit"), page);
    exit->setObjectName(QStringLiteral("mnuExit"));
    QObject::connect(exit, &QAction::triggered, page, [page] { closeChildWindow(page); });
    page->addAction(exit);
    return exit;
}

} // namespace kelvor
