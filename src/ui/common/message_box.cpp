#include "message_box.h"

#include "application_title.h"

#include <QMessageBox>
#include <QString>

namespace kelvor {

QMessageBox* showMessage(QWidget* parent, const QString& text) {
    auto* box = new QMessageBox(QMessageBox::NoIcon, QString::fromLatin1(ApplicationTitle), text,
                                QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    box->show();
    return box;
}

} // namespace kelvor
