#include "ui/common/application_font.h"
#include "ui/common/desktop_language.h"
#include "ui/common/fit_captions.h"
#include "ui/common/fonts.h"
#include "ui/common/layout_widgets.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace kelvor;

namespace {

// A small layout: a narrow label whose text takes several lines, a label
// and a button below it, the button's caption wider than the button; in a
// window of a size of its own (as a frame or the board's canvas) or of none
// (as a page that fills whatever room it gets).
struct Layout {
    explicit Layout(bool sized = true) {
        if (sized) {
            window.resize(400, 300);
        }
        long_.setGeometry(10, 10, 60, 20);
        long_.setWordWrap(true);
        below.setGeometry(10, 40, 200, 20);
        button.setGeometry(150, 200, 40, 25);
    }
    QWidget window;
    QLabel long_{QStringLiteral("one two three four five six seven eight nine ten eleven twelve "
                                "thirteen fourteen fifteen sixteen"),
                 &window};
    QLabel below{QStringLiteral("short"), &window};
    QPushButton button{QStringLiteral("A caption far wider than its button"), &window};
};

} // namespace

class FitCaptionsTest : public QObject {
    Q_OBJECT

  private slots:
    void initTestCase() { useLayoutFonts(); }
    void cleanup() { useEnglish(); }

    void inEnglishEveryControlKeepsItsPlace() {
        useEnglish();
        Layout layout;
        fitCaptions(&layout.window);
        QCOMPARE(layout.long_.geometry(), QRect(10, 10, 60, 20));
        QCOMPARE(layout.below.geometry(), QRect(10, 40, 200, 20));
        QCOMPARE(layout.button.geometry(), QRect(150, 200, 40, 25));
        QLabel later(&layout.window);
        later.setGeometry(10, 100, 30, 20);
        fitLaterCaptions(&later, {QStringLiteral("A caption far wider than its label")});
        QCOMPARE(later.geometry(), QRect(10, 100, 30, 20));
    }

    // As the score board's headings: a translation longer than the label
    // widens it about its centre, as far as the nearer side allows.
    void aCentredLabelStaysCentred_data() {
        QTest::addColumn<QRect>("place");
        QTest::newRow("room on both sides") << QRect(150, 100, 40, 20);
        QTest::newRow("near the left edge") << QRect(4, 100, 40, 20);
    }
    void aCentredLabelStaysCentred() {
        QFETCH(QRect, place);
        QVERIFY(useLanguage({QStringLiteral("es")}) == QLocale::Spanish);
        QWidget window;
        window.resize(400, 300);
        QLabel* label =
            addLabel(&window, "heading", QStringLiteral("Amarillo y blanco"), place,
                     layoutFont(SansSerifFamily, 9.75, true), Qt::AlignHCenter | Qt::AlignTop);
        fitCaptions(&window);
        const QRect grown = label->geometry();
        QVERIFY(grown.width() > place.width());
        QVERIFY(qAbs(grown.center().x() - place.center().x()) <= 1);
        QVERIFY(grown.left() >= 0);
    }

    void inAnotherLanguageCaptionsGetTheRoomTheyNeed_data() {
        QTest::addColumn<bool>("sized");
        QTest::newRow("window of its own size") << true;
        QTest::newRow("window of any size") << false;
    }
    void inAnotherLanguageCaptionsGetTheRoomTheyNeed() {
        QFETCH(bool, sized);
        QVERIFY(useLanguage({QStringLiteral("de")}) == QLocale::German);
        Layout layout(sized);
        fitCaptions(&layout.window);

        // The label widens as far as the layout reaches (the window's inside,
        // or the other controls' right edge), then takes more lines.
        const QRect grown = layout.long_.geometry();
        QCOMPARE(grown.topLeft(), QPoint(10, 10));
        QCOMPARE(grown.right(), sized ? 399 : layout.below.geometry().right());
        const QRect needed = layout.long_.fontMetrics().boundingRect(
            layout.long_.contentsRect(), Qt::TextWordWrap, layout.long_.text());
        QVERIFY(grown.height() > 20);
        QVERIFY(needed.height() - layout.long_.fontMetrics().descent() <= grown.height());

        // What stood below moved down by as much; the short label kept its size.
        const int growth = grown.height() - 20;
        QCOMPARE(layout.below.geometry(), QRect(10, 40 + growth, 200, 20));

        // The button widened about its centre until its caption fits.
        const QRect button = layout.button.geometry();
        QCOMPARE(button.y(), 200 + growth);
        QCOMPARE(button.height(), 25);
        QVERIFY(qAbs(button.center().x() - QRect(150, 200, 40, 25).center().x()) <= 1);
        QVERIFY(layout.button.fontMetrics().horizontalAdvance(layout.button.text()) <
                button.width());
    }

    void aButtonAtTheEdgeStaysInsideTheWindow() {
        QVERIFY(useLanguage({QStringLiteral("fr")}) == QLocale::French);
        Layout layout;
        layout.button.setGeometry(360, 200, 40, 25);
        fitCaptions(&layout.window);
        QVERIFY(layout.button.width() > 40);
        QCOMPARE(layout.button.geometry().right(), layout.window.width() - 1);
    }

    void accentsAboveCapitalsGetRoomAtTheTop_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("movesDown");
        QTest::newRow("accented capitals") << "pl" << QStringLiteral("Wygrały ŻÓŁTE.") << true;
        QTest::newRow("capitals without accents")
            << "pl" << QStringLiteral("Wygrały BIAŁE.") << false;
        QTest::newRow("in English") << "en" << QStringLiteral("Wygrały ŻÓŁTE.") << false;
    }
    void accentsAboveCapitalsGetRoomAtTheTop() {
        QFETCH(QString, language);
        QFETCH(QString, text);
        QFETCH(bool, movesDown);
        QCOMPARE(useLanguage({language}), QLocale(language).language());
        QWidget window;
        window.resize(400, 300);
        // As the winner line: large, bold, set at the top of a roomy label.
        QLabel* line = addLabel(&window, "line", text, QRect(20, 20, 350, 49),
                                layoutFont(SansSerifFamily, 13.5, true), Qt::AlignTop);
        fitCaptions(&window);
        QCOMPARE(line->geometry(), QRect(20, 20, 350, 49));
        const QFontMetrics metrics = line->fontMetrics();
        const int rise = -metrics.tightBoundingRect(text).top() - metrics.ascent();
        QCOMPARE(line->contentsMargins().top() > 0, movesDown);
        if (movesDown) {
            QVERIFY(line->contentsMargins().top() >= rise);
        }
    }

    void aLabelIsFittedToTheCaptionsItWillShow() {
        QCOMPARE(useLanguage({QStringLiteral("pl")}), QLocale::Polish);
        QWidget window;
        window.resize(400, 300);
        QLabel* line = addLabel(&window, "line", QString(), QRect(20, 20, 60, 25),
                                layoutFont(SansSerifFamily, 13.5, true), Qt::AlignTop);
        fitLaterCaptions(line,
                         {QStringLiteral("Wygrały BIAŁE."), QStringLiteral("Wygrały ŻÓŁTE.")});
        QVERIFY(line->text().isEmpty());
        // Wide enough for the longer caption, and room above for the accents.
        line->setText(QStringLiteral("Wygrały ŻÓŁTE."));
        QVERIFY(line->contentsRect().width() >=
                line->fontMetrics().horizontalAdvance(line->text()));
        QVERIFY(line->contentsMargins().top() > 0);
    }
};

QTEST_MAIN(FitCaptionsTest)
#include "fit_captions_test.moc"
