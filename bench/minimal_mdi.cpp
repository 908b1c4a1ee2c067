// The floor of the start-up benchmark: the smallest Qt Widgets program of
// Kelvor's shape. A main window with a four-item menu bar and an MDI area
// holding one maximised child, light cyan, with four labels. Whatever this
// costs to start, every Qt program of this kind pays.

#include <QAction>
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPalette>
#include <QScreen>

namespace {

QLabel* addLabel(QWidget* parent, const QString& text, const QRect& where, qreal points) {
    auto* label = new QLabel(text, parent);
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPointSizeF(points);
    font.setBold(true);
    font.setItalic(true);
    label->setFont(font);
    label->setGeometry(where);
    return label;
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);

    QMainWindow frame;
    frame.setWindowTitle(QStringLiteral("Floor"));
    for (const char* item : {"Help", "Start", "About", "Exit"}) {
        frame.menuBar()->addAction(QString::fromLatin1(item));
    }
    QObject::connect(frame.menuBar()->actions().last(), &QAction::triggered, &app,
                     &QApplication::quit);

    auto* area = new QMdiArea;
    frame.setCentralWidget(area);

    auto* child = new QWidget;
    child->setWindowTitle(QStringLiteral("Welcome"));
    QPalette colours = child->palette();
    colours.setColor(QPalette::Window, QColor(192, 255, 255));
    child->setPalette(colours);
    child->setAutoFillBackground(true);
    addLabel(child, QStringLiteral("Floor"), QRect(168, 104, 433, 81), 48);
    addLabel(child, QStringLiteral("Version 1.0.0"), QRect(248, 288, 297, 33), 22.5);
    addLabel(child, QStringLiteral("A first line"), QRect(256, 360, 345, 33), 14.25);
    addLabel(child, QStringLiteral("A second line"), QRect(288, 448, 249, 33), 14.25);
    area->addSubWindow(child)->showMaximized();

    // No window manager may be there to maximise it.
    frame.setGeometry(frame.screen()->availableGeometry());
    frame.showMaximized();
    return app.exec();
}
