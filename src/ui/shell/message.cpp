/*
 * Shows a message box built on the stack and returns only once it has been closed.
 */
#include "message.h"

#include "app_title.h"

#include <QMessageBox>
#include <QString>

namespace kelvor {

void showMessage(QWidget* parent, const QString& text) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(ApplicationTitle), text,
                    QMessageBox::Ok, parent);
    box.exec();
}

} // namespace kelvor
