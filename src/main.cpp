/*
 * Starts the program: a command line that can be answered directly ends it before any Qt object
 * exists, otherwise the application, the game session and the main window are made in that order
 * and the event loop runs. Language, fonts and colour scheme are set before the window is built.
 */
#include "command_line.h"
#include "desktop/toolkit_accessibility.h"
#include "game_session.h"
#include "ui/common/application_font.h"
#include "ui/common/application_title.h"
#include "ui/common/desktop_colour_scheme.h"
#include "ui/common/desktop_language.h"
#include "ui/shell/application_icon.h"
#include "ui/shell/link_opener.h"
#include "ui/shell/main_frame.h"
#include "ui/shell/sys_info.h"
#include "ui/shell/x11_desktop_entry.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char* argv[]) {
    if (const auto exitCode = kelvor::answerCommandLine(argc, argv)) {
        return *exitCode;
    }
    // The platform theme is loaded while the application is made.
    kelvor::ToolkitAccessibilityOff toolkitAccessibilityOff;
    QApplication app(argc, argv);
    toolkitAccessibilityOff.end();
    kelvor::useDesktopLanguage();
    kelvor::useLayoutFonts();
    QApplication::setDesktopFileName(QString::fromLatin1(kelvor::DesktopEntryName));
    kelvor::followDesktopColourScheme(app);

    // Declared before the frame, which is given its game and folder, so that it is destroyed after
    // the frame.
    kelvor::GameSession session(kelvor::executableDirectory());
    kelvor::MainFrame frame(session.game, session.folder, kelvor::desktopLinkOpener(),
                            kelvor::platformSysInfoStarter());
    // Fill the screen also where no window manager is there to maximise it.
    frame.setGeometry(frame.screen()->availableGeometry());
    kelvor::giveApplicationIconAfterFirstFrame(frame);
    kelvor::nameDesktopEntryOnX11Window(frame);
    frame.showMaximized();
    return app.exec();
}
