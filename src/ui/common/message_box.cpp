#include "message_box.h"

#include "application_title.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>
#include <QString>

namespace kelvor {

QMessageBox* showMessage(QWidget* parent, const QString& text) {
    auto* box = new QMessageBox(QMessageBox::NoIcon, QString::fromLatin1(ApplicationTitle), text,
                                QMessageBox::Ok, parent);
    box->setTextFormat(Qt::PlainText);
    // A short message would make a box too narrow for its own title beside
    // the window manager's buttons, which then cuts "Kelvor" to "K…r".
    const QFontMetrics title(QFontDatabase::systemFont(QFontDatabase::TitleFont));
    const int titleRoom = title.horizontalAdvance(box->windowTitle()) + 10 * title.height();
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout())) {
        grid->addItem(new QSpacerItem(titleRoom, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
    }
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    box->show();
    return box;
}

} // namespace kelvor
