#include "game/module1.h"
#include "ui/shell/mdiform1.h"

#include <QApplication>
#include <QFont>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The layouts are drawn for these two faces; Liberation has the same metrics.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                              QStringLiteral("Liberation Serif"));

    kelvor::Module1 module(QCoreApplication::applicationDirPath().toStdU16String());
    kelvor::MDIForm1 frame(module);
    frame.showMaximized();
    return app.exec();
}
