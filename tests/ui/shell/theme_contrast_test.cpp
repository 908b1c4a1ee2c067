// Every window of the program on a real X display under the desktop theme
// this test is started with (see on_desktop_theme.py): each text is read back
// from a screenshot and its contrast with what is drawn behind it measured.

#include "active_window.h"
#include "shell_fixture.h"

#include "game_session.h"
#include "ui/common/application_font.h"
#include "ui/common/desktop_colour_scheme.h"
#include "ui/common/legible_colour.h"
#include "ui/shell/main_frame.h"

#include <QAbstractButton>
#include <QAction>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDir>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include <map>
#include <memory>

using namespace kelvor;

namespace {

struct Measure {
    double ratio = 1.0;
    QColor text;
    QColor background;
};

// The colour that fills most of `area` is what the text is drawn on; the
// text's colour is the one that stands out most from it, as long as a few
// pixels show it (anti-aliased edges lie between the two).
Measure measureText(const QImage& shot, const QRect& area) {
    std::map<QRgb, int> counts;
    const QRect inside = area.intersected(shot.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            ++counts[shot.pixel(x, y) & RGB_MASK];
        }
    }
    Measure measure;
    if (counts.empty()) {
        return measure;
    }
    QRgb background = counts.begin()->first;
    for (const auto& [colour, count] : counts) {
        if (count > counts[background]) {
            background = colour;
        }
    }
    measure.background = QColor(background);
    measure.text = measure.background;
    for (const auto& [colour, count] : counts) {
        const double ratio = contrastRatio(QColor(colour), measure.background);
        if (count >= 3 && ratio > measure.ratio) {
            measure.ratio = ratio;
            measure.text = QColor(colour);
        }
    }
    return measure;
}

// A text that a window shows, where it shows it on the screen, and the
// contrast it needs there. Button captions are drawn by the desktop's style in
// its own colours, on its own faces (a default button's is tinted); their
// small anti-aliased strokes never reach their full colour in the pixels, so
// for them the pixels must show the contrast asked of controls.
struct TextRegion {
    QString name;
    QRect where;
    double contrast = LegibleContrast;
};

constexpr double ControlContrast = 3.0;

QRect onScreen(const QWidget* widget, const QRect& rect) {
    return QRect(widget->mapToGlobal(rect.topLeft()), rect.size());
}

QList<TextRegion> textsOf(const QWidget* window) {
    QList<TextRegion> texts;
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        if (label->isVisible() && !label->text().isEmpty()) {
            texts.append({label->objectName(), onScreen(label, label->rect())});
        }
    }
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (button->isVisible() && !button->text().isEmpty()) {
            // The caption, not the button's frame.
            const QRect caption =
                button->rect().adjusted(6, button->height() / 4, -6, -button->height() / 4);
            texts.append({button->objectName(), onScreen(button, caption), ControlContrast});
        }
    }
    for (const QGroupBox* box : window->findChildren<QGroupBox*>()) {
        if (box->isVisible()) {
            const QRect title(8, 0, box->width() - 16, box->fontMetrics().height());
            texts.append({box->objectName(), onScreen(box, title)});
        }
    }
    return texts;
}

} // namespace

class ThemeContrastTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        useLayoutFonts();
        // As the program starts: the portal's answer comes while the frame
        // shows, and a portal that hangs holds nothing up.
        QElapsedTimer asking;
        asking.start();
        followDesktopColourScheme(*qApp);
        QVERIFY2(asking.elapsed() < 1000, qPrintable(QString::number(asking.elapsed())));
        session_ = std::make_unique<GameSession>(directory_.stdPath());
        frame_ = std::make_unique<MainFrame>(
            session_->game, session_->folder, [](const QUrl&) { return true; },
            [] { return false; });
        frame_->setGeometry(frame_->screen()->availableGeometry());
        frame_->show();
        QVERIFY(QTest::qWaitForWindowExposed(frame_.get()));
        test::activate(frame_.get());

        // The desktop theme is in force: a broken theme would test nothing.
        const QByteArray theme = qgetenv("KELVOR_DESKTOP_THEME");
        if (theme == "portal-dark") {
            QTRY_VERIFY(darkWindow());
        }
        const QPalette desktop = QApplication::palette();
        if (theme == "light" || theme == "portal-slow") {
            QVERIFY(!darkWindow());
        } else if (theme == "dark" || theme == "portal-dark") {
            QVERIFY(darkWindow());
            QVERIFY(contrastRatio(desktop.color(QPalette::WindowText), QColor(192, 255, 255)) <
                    LegibleContrast);
        } else if (theme == "high-contrast") {
            QCOMPARE(desktop.color(QPalette::Window), QColor(Qt::black));
            QCOMPARE(desktop.color(QPalette::WindowText), QColor(Qt::yellow));
        } else {
            QFAIL("KELVOR_DESKTOP_THEME names no theme");
        }
        shots_ = QDir(QDir::currentPath() + QStringLiteral("/theme-screenshots/") +
                      QString::fromLatin1(theme));
        QVERIFY(shots_.mkpath(QStringLiteral(".")));
    }

    void welcomeScreen() { checkWindow(QStringLiteral("welcome"), activePage()); }

    void boardWindow() {
        trigger("mnuStart");
        checkWindow(QStringLiteral("board"), activePage());
    }

    void firstPlayerMessage() {
        QWidget* board = activePage();
        QVERIFY(board != nullptr);
        QMetaObject::invokeMethod(board->findChild<QAbstractButton*>(QStringLiteral("Command1")),
                                  "click", Qt::QueuedConnection);
        checkMessageBox(QStringLiteral("first-player-message"));
    }

    void directionsPage() {
        QVERIFY(activePage() != nullptr);
        activePage()->findChild<QAction*>(QStringLiteral("mnuDir"))->trigger();
        checkWindow(QStringLiteral("directions"), activePage());
    }

    void generalInformationPage() {
        trigger("mnuHelp");
        checkWindow(QStringLiteral("general-information"), activePage());
    }

    void aboutBox() {
        trigger("mnuabout");
        checkWindow(QStringLiteral("about"), activePage());
    }

    void systemInformationMessage() {
        QWidget* about = activePage();
        QVERIFY(about != nullptr);
        QMetaObject::invokeMethod(about->findChild<QAbstractButton*>(QStringLiteral("cmdSysInfo")),
                                  "click", Qt::QueuedConnection);
        checkMessageBox(QStringLiteral("system-information-message"));
    }

    void frameMenu() {
        QMenuBar* menu = frame_->menuBar();
        QList<TextRegion> items;
        for (QAction* item : menu->actions()) {
            items.append({item->objectName(), onScreen(menu, menu->actionGeometry(item))});
        }
        checkTexts(QStringLiteral("menu"), items);
    }

    // The portal's later changes are followed; without a portal the
    // platform's palette stays.
    void colourSchemeChangesFollowed() {
        if (qgetenv("KELVOR_DESKTOP_THEME") != "portal-dark") {
            QVERIFY(!QCoreApplication::testAttribute(Qt::AA_SetPalette));
            return;
        }
        // No preference, light, dark: the About box, opened under the dark
        // palette, stays legible through each.
        for (const uint scheme : {0U, 2U, 1U}) {
            setPortalColourScheme(scheme);
            QTRY_COMPARE(darkWindow(), scheme == 1);
            checkWindow(QStringLiteral("about-scheme-%1").arg(scheme), activePage());
        }
    }

  private:
    static bool darkWindow() {
        return QApplication::palette().color(QPalette::Window).lightness() < 128;
    }

    static void setPortalColourScheme(uint scheme) {
        QDBusMessage call = QDBusMessage::createMethodCall(
            QStringLiteral("org.freedesktop.portal.Desktop"),
            QStringLiteral("/org/freedesktop/portal/desktop"),
            QStringLiteral("org.kelvor.test.FakePortal"), QStringLiteral("SetColourScheme"));
        call << scheme;
        const QDBusMessage reply = QDBusConnection::sessionBus().call(call);
        QVERIFY2(reply.type() == QDBusMessage::ReplyMessage, qPrintable(reply.errorMessage()));
    }

    QWidget* activePage() const {
        QMdiSubWindow* active = frame_->mdiArea()->activeSubWindow();
        return active ? active->widget() : nullptr;
    }

    void trigger(const char* frameItem) {
        frame_->findChild<QAction*>(QLatin1String(frameItem), Qt::FindDirectChildrenOnly)
            ->trigger();
    }

    QImage screenshot(const QString& name) {
        QTest::qWait(400);
        const QImage shot = frame_->screen()->grabWindow(0).toImage();
        shot.save(shots_.filePath(name + QStringLiteral(".png")));
        return shot;
    }

    // The texts of `name` that the screenshot shows with too little contrast.
    static QStringList illegible(const QImage& shot, const QString& name,
                                 const QList<TextRegion>& texts) {
        QStringList found;
        for (const TextRegion& text : texts) {
            const Measure measure = measureText(shot, text.where);
            if (measure.ratio < text.contrast) {
                found.append(
                    QStringLiteral("%1.%2: text %3 on %4, contrast %5 : 1")
                        .arg(name, text.name, measure.text.name(), measure.background.name())
                        .arg(measure.ratio, 0, 'f', 2));
            }
        }
        return found;
    }

    // A window that has just opened may not be painted yet: a few looks.
    void checkTexts(const QString& name, const QList<TextRegion>& texts) {
        QVERIFY2(!texts.isEmpty(), qPrintable(name));
        QStringList found;
        for (int look = 0; look < 5; ++look) {
            found = illegible(screenshot(name), name, texts);
            if (found.isEmpty()) {
                return;
            }
        }
        QFAIL(qPrintable(found.join(QLatin1Char('\n'))));
    }

    void checkWindow(const QString& name, QWidget* window) {
        QVERIFY2(window != nullptr, qPrintable(name));
        checkTexts(name, textsOf(window));
    }

    void checkMessageBox(const QString& name) {
        QPointer<QMessageBox> box;
        QTRY_VERIFY((box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())));
        QVERIFY(QTest::qWaitForWindowExposed(box));
        checkWindow(name, box);
        box->done(QMessageBox::Ok);
    }

    test::ProgramDirectory directory_;
    std::unique_ptr<GameSession> session_;
    std::unique_ptr<MainFrame> frame_;
    QDir shots_;
};

QTEST_MAIN(ThemeContrastTest)
#include "theme_contrast_test.moc"
