#include "game/module1.h"
#include "ui/shell/mdiform1.h"

#include <QApplication>
#include <QFont>
#include <QScreen>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The layouts are drawn for these two faces; Liberation has the same metrics.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                              QStringLiteral("Liberation Serif"));

    kelvor::Module1 module(QCoreApplication::applicationDirPath().toStdU16String());
    kelvor::MDIForm1 frame(module);
    // Fill the screen also where no window manager is there to maximise it.
    frame.setGeometry(frame.screen()->availableGeometry());
    frame.showMaximized();
    return app.exec();
}
