#include "game_session.h"
#include "ui/common/fonts.h"
#include "ui/shell/link_opener.h"
#include "ui/shell/main_frame.h"
#include "ui/shell/sys_info.h"

#include <QApplication>
#include <QFont>
#include <QScreen>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    // The layouts are drawn for these two faces; Liberation has the same metrics.
    QFont::insertSubstitution(QString::fromLatin1(kelvor::SansSerifFamily),
                              QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QString::fromLatin1(kelvor::SerifFamily),
                              QStringLiteral("Liberation Serif"));

    kelvor::GameSession session(kelvor::executableDirectory());
    kelvor::MainFrame frame(session.game, session.folder, kelvor::desktopLinkOpener(),
                            kelvor::platformSysInfoStarter());
    // Fill the screen also where no window manager is there to maximise it.
    frame.setGeometry(frame.screen()->availableGeometry());
    frame.showMaximized();
    return app.exec();
}
