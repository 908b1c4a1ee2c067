#include "caption_ink.h"
#include "shell_fixture.h"

#include "game/game.h"
#include "game_session.h"
#include "ui/board/board_window.h"
#include "ui/board/game_text.h"
#include "ui/common/application_font.h"
#include "ui/common/desktop_language.h"
#include "ui/common/layout_widgets.h"
#include "ui/shell/main_frame.h"

#include <QAction>
#include <QDir>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextLayout>

#include <array>
#include <functional>

using namespace kelvor;
using kelvor::test::captionInk;
using kelvor::test::captionText;
using kelvor::test::inkMisfit;
using kelvor::test::ProgramDirectory;

namespace {

// The languages the windows are checked in: English, each catalogue, and a
// pseudo-translation longer than any.
constexpr std::array Languages{"en", "de", "fr", "es", "it",    "pt_BR", "nl", "pl", "ja", "ru",
                               "uk", "cs", "tr", "sv", "zh_CN", "zh_TW", "ko", "ar", "he", "eo"};
constexpr std::array Windows{"welcome", "mnuStart", "mnuHelp", "mnuabout", "mnuDir"};

// One row for each window in each language, English too or not.
void addLanguageWindowRows(bool withEnglish) {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("window");
    for (const char* language : Languages) {
        for (const char* window : Windows) {
            if (withEnglish || QLatin1String(language) != QLatin1String("en")) {
                const QByteArray tag = QByteArray(language) + ' ' + window;
                QTest::newRow(tag.constData()) << language << window;
            }
        }
    }
}

// Room left free on each side of a caption.
constexpr int Margin = 2;

QString withoutMnemonic(QString caption) {
    return caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
        .remove('&')
        .replace('\x01', '&');
}

// Why `widget`'s caption does not fit it, or nothing when it does.
QString misfit(const QWidget* widget) {
    if (const auto* button = qobject_cast<const QPushButton*>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect room =
            button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        const int width = button->fontMetrics().horizontalAdvance(withoutMnemonic(button->text()));
        if (width + 2 * Margin > room.width()) {
            return QStringLiteral("%1 px of caption in %2 px").arg(width).arg(room.width());
        }
        return {};
    }
    if (const auto* label = qobject_cast<const QLabel*>(widget)) {
        // A label has no border to keep clear of: its text needs only its width.
        const QRect room = label->contentsRect();
        if (label->text().isEmpty() || !label->pixmap().isNull()) {
            return {};
        }
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect needed = label->fontMetrics().boundingRect(room, flags, label->text());
        // Every line's letters show; the last line's descent may touch the edge.
        const int letters = needed.height() - label->fontMetrics().descent();
        if (needed.width() > room.width() || letters > room.height()) {
            return QStringLiteral("%1 x %2 px of text in %3 x %4 px")
                .arg(needed.width())
                .arg(needed.height())
                .arg(room.width())
                .arg(room.height());
        }
        return {};
    }
    if (const auto* frame = qobject_cast<const QGroupBox*>(widget)) {
        const int width = frame->fontMetrics().horizontalAdvance(frame->title());
        if (width + 4 * Margin > frame->width()) {
            return QStringLiteral("%1 px of title in %2 px").arg(width).arg(frame->width());
        }
    }
    return {};
}

// Why `control` is not whole inside `window`, as its frame on the screen
// shows it, and inside every frame around it; nothing when it is.
QString outside(const QWidget* control, const QWidget* window) {
    const QWidget* frame = window->parentWidget();
    const QRect place(control->mapTo(frame, QPoint(0, 0)), control->size());
    const QRect shown =
        frame->contentsRect() & QRect(window->mapTo(frame, QPoint(0, 0)), window->size());
    if (!shown.contains(place)) {
        return QStringLiteral("at %1,%2 %3 x %4 px, past its window's %5,%6 %7 x %8 px")
            .arg(place.x())
            .arg(place.y())
            .arg(place.width())
            .arg(place.height())
            .arg(shown.x())
            .arg(shown.y())
            .arg(shown.width())
            .arg(shown.height());
    }
    for (const QWidget* around = control->parentWidget(); around != window;
         around = around->parentWidget()) {
        if (const auto* box = qobject_cast<const QGroupBox*>(around)) {
            const QRect inside(box->mapTo(frame, box->contentsRect().topLeft()),
                               box->contentsRect().size());
            if (!inside.contains(place)) {
                return QStringLiteral("past the edge of its frame %1").arg(box->objectName());
            }
        }
    }
    return {};
}

// The folder screenshots go to, or nothing when none are wanted.
QString screenshotFolder() {
    return qEnvironmentVariable("KELVOR_SCREENSHOTS");
}

// Why the drawn caption of `control` is cut, or nothing when it is whole;
// with a screenshot folder, the control enlarged goes there as `name`.png.
QString inkProblem(QWidget* control, const QString& name) {
    const kelvor::test::CaptionInk ink = captionInk(control);
    QString problem = inkMisfit(control, ink);
    if (problem.isEmpty() || screenshotFolder().isEmpty()) {
        return problem;
    }
    const QString path = QDir(screenshotFolder()).filePath(name + QStringLiteral(".ink.png"));
    if (kelvor::test::saveInkPicture(control, ink, path)) {
        problem += QStringLiteral("; enlarged in ") + path;
    }
    return problem;
}

// Opens the main frame on a program of its own and in it `window` (the
// welcome screen, or what a menu item opens), and hands that window on.
void withWindow(const QString& window, const std::function<void(QWidget*)>& look) {
    ProgramDirectory directory;
    GameSession session(directory.stdPath());
    MainFrame frame(
        session.game, session.folder, [](const QUrl&) { return true; }, [] { return false; });
    frame.resize(1024, 768);
    frame.show();
    QVERIFY(QTest::qWaitForWindowExposed(&frame));
    if (window == "mnuDir") {
        frame.findChild<QAction*>("mnuStart")->trigger();
    }
    if (window != "welcome") {
        frame.findChild<QAction*>(window)->trigger();
    }
    QMdiSubWindow* shown = frame.mdiArea()->activeSubWindow();
    QVERIFY(shown != nullptr);
    look(shown->widget());
}

// The pairs of controls of `window` that overlap, by name: every named widget
// that holds no other (a button, a label, a square of the board, hidden or not).
QSet<QString> overlaps(const QWidget* window) {
    QList<const QWidget*> controls;
    for (const QWidget* control : window->findChildren<QWidget*>()) {
        if (!control->objectName().isEmpty() &&
            control->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).isEmpty()) {
            controls.append(control);
        }
    }
    QSet<QString> pairs;
    for (const QWidget* a : controls) {
        for (const QWidget* b : controls) {
            const QRect placeA(a->mapTo(window, QPoint(0, 0)), a->size());
            const QRect placeB(b->mapTo(window, QPoint(0, 0)), b->size());
            if (a != b && a->objectName() < b->objectName() && placeA.intersects(placeB)) {
                pairs.insert(a->objectName() + QStringLiteral(" and ") + b->objectName());
            }
        }
    }
    return pairs;
}

} // namespace

class CaptionFitTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() {
        useLayoutFonts();
        // Pictures of cut captions from an earlier run would tell of faults since mended.
        if (!screenshotFolder().isEmpty()) {
            QVERIFY(QDir().mkpath(screenshotFolder()));
            QDir folder(screenshotFolder());
            for (const QString& stale : folder.entryList(
                     {QStringLiteral("*.ink.png"), QStringLiteral("*.outside.png")}, QDir::Files)) {
                QVERIFY(folder.remove(stale));
            }
        }
    }
    void cleanup() { useEnglish(); }

    void defaultFontIsTheLayoutFace() {
        QCOMPARE(QApplication::font().family(), QStringLiteral("MS Sans Serif"));
        QCOMPARE(QApplication::font().pointSizeF(), 8.25);
        // Drawn with an installed face of the same metrics, not whatever the system offers.
        QCOMPARE(QFontInfo(QApplication::font()).family(), QStringLiteral("Liberation Sans"));
        QCOMPARE(QFontInfo(QFont(QStringLiteral("Times New Roman"))).family(),
                 QStringLiteral("Liberation Serif"));
        QMenuBar bar;
        QCOMPARE(QFontInfo(bar.font()).family(), QStringLiteral("Liberation Sans"));
    }

    void everyCaptionFitsItsControl_data() { addLanguageWindowRows(true); }
    void everyCaptionFitsItsControl() {
        QFETCH(QString, language);
        QFETCH(QString, window);
        // The catalogue is loaded as the program loads it.
        QCOMPARE(useLanguage({language}), QLocale(language).language());
        QCOMPARE(speaksTranslation(), language != "en");
        withWindow(window, [](QWidget* shown) {
            int checked = 0;
            for (QWidget* control : shown->findChildren<QWidget*>()) {
                const QString problem = misfit(control);
                QVERIFY2(problem.isEmpty(),
                         qPrintable(control->objectName() + QStringLiteral(": ") + problem));
                checked += qobject_cast<QPushButton*>(control) || qobject_cast<QLabel*>(control);
            }
            QVERIFY(checked > 0);
            // The winner line, in whichever words it will show.
            if (auto* board = qobject_cast<BoardWindow*>(shown)) {
                auto* winnerLine = board->findChild<QLabel*>("Label5");
                for (const std::string& winner : Game::winnerLines()) {
                    winnerLine->setText(gameText(winner));
                    QVERIFY2(misfit(winnerLine).isEmpty(), qPrintable(misfit(winnerLine)));
                }
            }
        });
    }

    void grownControlsOverlapNothingNew_data() { addLanguageWindowRows(false); }
    void grownControlsOverlapNothingNew() {
        QFETCH(QString, language);
        QFETCH(QString, window);
        QSet<QString> inEnglish;
        withWindow(window, [&](QWidget* shown) { inEnglish = overlaps(shown); });
        QCOMPARE(useLanguage({language}), QLocale(language).language());
        withWindow(window, [&](QWidget* shown) {
            const QSet<QString> added = overlaps(shown) - inEnglish;
            QVERIFY2(added.isEmpty(), qPrintable(QStringList(added.values()).join(", ")));
        });
    }

    void everyControlStaysInsideItsWindow_data() { addLanguageWindowRows(true); }
    void everyControlStaysInsideItsWindow() {
        QFETCH(QString, language);
        QFETCH(QString, window);
        QCOMPARE(useLanguage({language}), QLocale(language).language());
        withWindow(window, [&](QWidget* shown) {
            QStringList problems;
            int checked = 0;
            for (const QWidget* control : shown->findChildren<QWidget*>()) {
                if (control->isVisible() && !control->size().isEmpty() &&
                    !control->objectName().isEmpty() &&
                    !control->objectName().startsWith(QLatin1String("qt_"))) {
                    const QString problem = outside(control, shown);
                    if (!problem.isEmpty()) {
                        problems.append(control->objectName() + QStringLiteral(": ") + problem);
                    }
                    ++checked;
                }
            }
            QVERIFY(checked > 0);
            if (!problems.isEmpty() && !screenshotFolder().isEmpty()) {
                const QString path =
                    QDir(screenshotFolder()).filePath(language + '-' + window + ".outside.png");
                if (shown->parentWidget()->grab().save(path, "PNG")) {
                    problems.append(QStringLiteral("seen in ") + path);
                }
            }
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        });
    }

    void textWithoutItalicsIsUpright_data() { addLanguageWindowRows(true); }
    void textWithoutItalicsIsUpright() {
        QFETCH(QString, language);
        QFETCH(QString, window);
        QCOMPARE(useLanguage({language}), QLocale(language).language());
        withWindow(window, [&](QWidget* shown) {
            for (const QLabel* label : shown->findChildren<QLabel*>()) {
                const bool hanOrKana = label->text().contains(
                    QRegularExpression(QStringLiteral("[\\p{Han}\\p{Hiragana}\\p{Katakana}"
                                                      "\\p{Hangul}\\p{Arabic}\\p{Hebrew}]")));
                QVERIFY2(
                    !(hanOrKana && label->font().italic()),
                    qPrintable(label->objectName() + QStringLiteral(" slants ") + label->text()));
            }
        });
    }

    void theHelpLinkStandsOnItsLinesBaseline_data() {
        QTest::addColumn<QString>("language");
        for (const char* language : Languages) {
            QTest::newRow(language) << language;
        }
    }
    void theHelpLinkStandsOnItsLinesBaseline() {
        QFETCH(QString, language);
        QCOMPARE(useLanguage({language}), QLocale(language).language());
        withWindow(QStringLiteral("mnuHelp"), [](QWidget* shown) {
            // Where the first line's baseline is drawn, by the faces it is drawn in.
            const auto baseline = [shown](const char* name) {
                const auto* label = shown->findChild<QLabel*>(QLatin1String(name));
                QTextLayout layout(label->text(), label->font());
                layout.beginLayout();
                QTextLine line = layout.createLine();
                line.setLineWidth(label->contentsRect().width());
                layout.endLayout();
                return label->mapTo(shown, label->contentsRect().topLeft()).y() + line.ascent();
            };
            QVERIFY2(
                qAbs(baseline("Label3") - baseline("lblLink")) < 1,
                qPrintable(
                    QStringLiteral("%1 and %2").arg(baseline("Label3")).arg(baseline("lblLink"))));
        });
    }

    void everyCaptionsInkStaysInside_data() { addLanguageWindowRows(true); }
    void everyCaptionsInkStaysInside() {
        QFETCH(QString, language);
        QFETCH(QString, window);
        QCOMPARE(useLanguage({language}), QLocale(language).language());
        withWindow(window, [&](QWidget* shown) {
            const QString name = language + QLatin1Char('-') + window;
            if (!screenshotFolder().isEmpty()) {
                const QString path =
                    QDir(screenshotFolder()).filePath(name + QStringLiteral(".png"));
                QVERIFY2(shown->parentWidget()->grab().save(path, "PNG"), qPrintable(path));
            }
            QStringList problems;
            int checked = 0;
            for (QWidget* control : shown->findChildren<QWidget*>()) {
                if (control->isVisible() && !captionText(control).isEmpty()) {
                    const QString problem =
                        inkProblem(control, name + QLatin1Char('-') + control->objectName());
                    if (!problem.isEmpty()) {
                        problems.append(QStringLiteral("%1 (%2, %3): %4")
                                            .arg(control->objectName(), language, window, problem));
                    }
                    ++checked;
                }
            }
            QVERIFY(checked > 0);
            // The winner line, in each of the words it will show.
            if (auto* board = qobject_cast<BoardWindow*>(shown)) {
                auto* winnerLine = board->findChild<QLabel*>("Label5");
                for (const std::string& winner : Game::winnerLines()) {
                    winnerLine->setText(gameText(winner));
                    const QString who = QString::fromStdString(winner).section(' ', -1).remove('.');
                    const QString problem = inkProblem(winnerLine, name + "-Label5-" + who);
                    if (!problem.isEmpty()) {
                        problems.append(
                            QStringLiteral("Label5 (%1, %2): %3").arg(language, window, problem));
                    }
                }
            }
            QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        });
    }

    void misfitsAreFound() {
        // The check itself: a caption wider than its button, a label too short for its lines.
        QWidget parent;
        QPushButton button(QStringLiteral("Cancel Last Move"), &parent);
        button.setGeometry(0, 0, 80, 40);
        QVERIFY(!misfit(&button).isEmpty());
        button.resize(140, 40);
        QCOMPARE(misfit(&button), QString());
        QLabel label(QStringLiteral("one two three four five six"), &parent);
        label.setWordWrap(true);
        label.setGeometry(0, 0, 60, 14);
        QVERIFY(!misfit(&label).isEmpty());
    }

    void inkMisfitsAreFound() {
        // The check on drawn pixels itself: a caption wider than its button, a
        // label whose last line loses its descenders, and both with room.
        QWidget parent;
        parent.resize(300, 100);
        QPushButton button(QStringLiteral("Cancel Last Move"), &parent);
        QLabel label(QStringLiteral("Jumping gypsy"), &parent);
        label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        parent.show();
        QVERIFY(QTest::qWaitForWindowExposed(&parent));
        const int caption = button.fontMetrics().horizontalAdvance(button.text());
        button.setGeometry(0, 0, caption + 40, 25);
        QCOMPARE(inkMisfit(&button, captionInk(&button)), QString());
        button.resize(caption - 10, 25);
        QVERIFY(inkMisfit(&button, captionInk(&button)).contains("cut"));
        // A little too narrow: the first and last letters run into the bevel.
        button.resize(caption - 2, 25);
        QVERIFY(inkMisfit(&button, captionInk(&button)).contains("cut"));
        label.setGeometry(0, 40, 100, label.sizeHint().height() + 4);
        const QRect whole = captionInk(&label).drawn;
        QCOMPARE(inkMisfit(&label, captionInk(&label)), QString());
        QCOMPARE(captionInk(&label).uncut, whole);
        // Cut just above the bottom of its descenders.
        label.resize(100, whole.bottom() - 1);
        QVERIFY(inkMisfit(&label, captionInk(&label)).contains("cut"));
        // Not by colour: white on black is found as black on white.
        setColour(&label, QPalette::Window, Qt::black);
        setColour(&label, QPalette::WindowText, Qt::white);
        QVERIFY(inkMisfit(&label, captionInk(&label)).contains("cut"));
        label.resize(100, whole.bottom() + 1);
        QCOMPARE(inkMisfit(&label, captionInk(&label)), QString());
        // Cut on the right.
        label.resize(whole.right() - 2, 40);
        QVERIFY(inkMisfit(&label, captionInk(&label)).contains("cut"));
        // Text the check cannot see whole is not passed as whole.
        label.setTextFormat(Qt::RichText);
        label.resize(100, 40);
        QVERIFY(inkMisfit(&label, captionInk(&label)).contains("document"));
    }

    void shrunkLabelIsFoundInAWindow() {
        // A real window's label 10 px too short: the drawn text shows it.
        QCOMPARE(useLanguage({QStringLiteral("de")}), QLocale::German);
        withWindow(QStringLiteral("mnuStart"), [](QWidget* shown) {
            auto* label = shown->findChild<QLabel*>(QStringLiteral("Label2"));
            QVERIFY(label != nullptr);
            QCOMPARE(inkMisfit(label, captionInk(label)), QString());
            label->resize(label->width(), label->height() - 10);
            QVERIFY(!inkMisfit(label, captionInk(label)).isEmpty());
        });
    }
};

QTEST_MAIN(CaptionFitTest)
#include "caption_fit_test.moc"
