#include "game/module1.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    kelvor::Module1 module(QCoreApplication::applicationDirPath().toStdString());
    return 0;
}
