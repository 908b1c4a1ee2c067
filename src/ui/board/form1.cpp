/*
 * Builds the board window from fixed twips geometry and turns its clicks and drops into calls on
 * module_.game. Most handlers that reach the game pass this object along as the board view, so the
 * game answers by calling back into the overrides for pictures, visibility, the winner line and
 * messages. Those overrides index picture1_, which is why the views must exist before the game is
 * first called. The score board stands apart from the game: its counts live only in the text of
 * two labels.
 */
#include "form1.h"

#include "game/module1.h"
#include "game/palette.h"
#include "square_pictures.h"
#include "square_view.h"
#include "ui/diagnostics/journal_view.h"
#include "ui/diagnostics/matrix_dump.h"
#include "ui/diagnostics/square_information.h"
#include "ui/twips.h"

#include <QAction>
#include <QApplication>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>

namespace kelvor {

namespace {

constexpr char ApplicationTitle[] = "Kelvor";

// Board square i = 8 * row + column; row 0 is the bottom row. The pitch is
// one pixel less than a view, so neighbours overlap by one pixel.
constexpr int BoardLeftTwips = 3720;
constexpr int BottomRowTopTwips = 5640;
constexpr int SquarePitchTwips = 480;
// The 15 twips by which a side exceeds the pitch are the shared pixel at 96 dpi (1440 twips to the
// inch).
constexpr int SquareSideTwips = 495;

// Gives a view's place in its parent's coordinates. Qt's y grows downwards, so a higher row
// subtracts from the top: square 10 is row 1, column 2, giving left 3720 + 960 = 4680 and top 5640
// - 480 = 5160. Palette slots lie off this grid and bring their own coordinates.
QRect squareRect(int index) {
    if (isPaletteSlot(index)) {
        const PaletteSlot& slot = paletteSlot(index);
        return twipsRect(slot.leftTwips, slot.topTwips, SquareSideTwips, SquareSideTwips);
    }
    return twipsRect(BoardLeftTwips + SquarePitchTwips * columnOf(index),
                     BottomRowTopTwips - SquarePitchTwips * rowOf(index), SquareSideTwips,
                     SquareSideTwips);
}

QFont boldFont(qreal points) {
    QFont font(QStringLiteral("MS Sans Serif"));
    // The sizes used here include fractions such as 8.25 and 9.75, which the integer setPointSize
    // could not hold.
    font.setPointSizeF(points);
    font.setBold(true);
    return font;
}

// The parent owns the label, and `place` is relative to that parent: labels inside the score frame
// are measured from the frame's corner, not the window's.
QLabel* addLabel(QWidget* parent, const char* name, const QString& caption, const QRect& place,
                 const QFont& font) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QLatin1StringView(name));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setFont(font);
    label->setGeometry(place);
    return label;
}

QPushButton* addButton(QWidget* parent, const char* name, const QString& caption,
                       const QRect& place) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1StringView(name));
    button->setGeometry(place);
    return button;
}

// The label's text is the counter itself: "7" becomes "8". Text that does not parse as a number
// counts as 0, so the next win shows 1.
void addOneWin(QLabel* count) {
    bool ok = false;
    const qlonglong wins = count->text().toLongLong(&ok);
    count->setText(QString::number((ok ? wins : 0) + 1));
}

QString forDisplay(const std::string& text) {
    return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

} // namespace

Form1::Form1(Module1& module, QWidget* parent) : QWidget(parent), module_(module) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Playing Board"));
    resize(twipsSize(11160, 7440));

    label5_ = addLabel(this, "Label5", QString(), twipsRect(3000, 240, 5295, 735), boldFont(13.5));

    auto* command1 =
        addButton(this, "Command1", QStringLiteral("Start Game"), twipsRect(4920, 1320, 1455, 495));
    command1->setFont(boldFont(9.75));
    connect(command1, &QPushButton::clicked, this, &Form1::command1Click);

    auto* command5 = addButton(this, "Command5", QStringLiteral("Cancel Last Move"),
                               twipsRect(1200, 3600, 1575, 615));
    connect(command5, &QPushButton::clicked, this, &Form1::command5Click);

    createScoreBoard();
    createHiddenAids();
    createSquareViews();
    createMenu();

    // Must stay last: the game receives this object as its view, and showPicture and
    // setSquareVisible would dereference null entries of picture1_ before createSquareViews has
    // filled them.
    module_.game.presetOnLoad(*this);
}

void Form1::createScoreBoard() {
    frame1_ = new QGroupBox(QStringLiteral("Score Board"), this);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    frame1_->setFont(boldFont(12));
    frame1_->setGeometry(twipsRect(8880, 2640, 2055, 1815));

    const QFont countFont = boldFont(9.75);
    addLabel(frame1_, "Label1", QStringLiteral("While"), twipsRect(120, 360, 855, 255), countFont);
    addLabel(frame1_, "Label2", QStringLiteral("Yellow"), twipsRect(1200, 360, 735, 255),
             countFont);
    // The two counts are kept as members because the Win and Reset handlers rewrite them; the
    // captions above them never change.
    label3_ =
        addLabel(frame1_, "Label3", QStringLiteral("0"), twipsRect(240, 720, 495, 375), countFont);
    label4_ =
        addLabel(frame1_, "Label4", QStringLiteral("0"), twipsRect(1200, 720, 615, 255), countFont);

    auto* command2 =
        addButton(frame1_, "Command2", QStringLiteral("Win"), twipsRect(240, 1080, 615, 375));
    auto* command3 =
        addButton(frame1_, "Command3", QStringLiteral("Win"), twipsRect(1200, 1080, 615, 375));
    command2->setFont(boldFont(8.25));
    command3->setFont(boldFont(8.25));
    connect(command2, &QPushButton::clicked, this, &Form1::command2Click);
    connect(command3, &QPushButton::clicked, this, &Form1::command3Click);

    // A child of the window rather than of the frame, so its top of 4920 is in window coordinates,
    // below the frame's bottom edge at 2640 + 1815 = 4455.
    auto* command4 = addButton(this, "Command4", QStringLiteral("Reset Counter"),
                               twipsRect(9120, 4920, 1815, 615));
    command4->setFont(boldFont(9.75));
    connect(command4, &QPushButton::clicked, this, &Form1::command4Click);
}

void Form1::createHiddenAids() {
    auto* command6 =
        addButton(this, "Command6", QStringLiteral("matrix"), twipsRect(240, 120, 1335, 375));
    auto* command7 = addButton(this, "Command7", QStringLiteral("View LastMove"),
                               twipsRect(360, 600, 1695, 495));
    connect(command6, &QPushButton::clicked, this, &Form1::command6Click);
    connect(command7, &QPushButton::clicked, this, &Form1::command7Click);

    text1_ = new QPlainTextEdit(this);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setGeometry(twipsRect(240, 2520, 3015, 4215));
    text1_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text1_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text1_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // An explicit hide is needed: Qt shows child widgets along with their parent unless they were
    // hidden themselves.
    command6->hide();
    command7->hide();
    text1_->hide();
}

void Form1::createSquareViews() {
    // Created in index order, so a higher square lies over the shared pixel.
    for (int i = 0; i < ViewCount; ++i) {
        auto* view = new SquareView(i, dragFormat_, this);
        view->setObjectName(QStringLiteral("Picture1_%1").arg(i));
        view->setGeometry(squareRect(i));
        // Palette pictures are set once here from the slot table; board squares get theirs later
        // through showPicture.
        if (isPaletteSlot(i)) {
            view->setPicture(paletteSlotPicture(i), pictureSubject(paletteSlot(i).image));
        }
        view->hide();
        connect(view, &SquareView::dropped, this, &Form1::picture1DragDrop);
        // The array position equals the number given to the view, so the game's square numbers
        // index picture1_ directly.
        picture1_[i] = view;
    }
}

void Form1::createMenu() {
    auto* directions = new QAction(QStringLiteral("Directions"), this);
    directions->setObjectName(QStringLiteral("mnuDir"));
    // Signal connected to signal: the window only passes the request on.
    connect(directions, &QAction::triggered, this, &Form1::directionsRequested);
    addAction(directions);

    auto* exit = new QAction(QStringLiteral("Exit"), this);
    exit->setObjectName(QStringLiteral("mnuExit"));
    connect(exit, &QAction::triggered, this, &Form1::mnuExitClick);
    addAction(exit);
}

void Form1::showPicture(int square, const std::string& fileName) {
    // A square number without a view is ignored, which also keeps the array access below in range.
    if (!hasView(square)) {
        return;
    }
    picture1_[square]->setPicture(loadSquarePicture(module_.files, fileName),
                                  pictureSubject(fileName));
}

void Form1::setSquareVisible(int square, bool visible) {
    if (hasView(square)) {
        picture1_[square]->setVisible(visible);
    }
}

void Form1::setWinnerLine(const std::string& text) {
    label5_->setText(QString::fromStdString(text));
}

void Form1::beep() {
    QApplication::beep();
}

void Form1::showMessage(const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(ApplicationTitle),
                    QString::fromStdString(text), QMessageBox::Ok, this);
    // Plain text makes characters such as < appear as written instead of being read as markup.
    box.setTextFormat(Qt::PlainText);
    // Blocks in a nested event loop until the player closes the box, so a game operation that
    // shows a message resumes only afterwards.
    box.exec();
}

void Form1::command1Click() {
    module_.game.startGame(*this);
}

void Form1::command2Click() {
    addOneWin(label3_);
}

void Form1::command3Click() {
    addOneWin(label4_);
}

void Form1::command4Click() {
    label3_->setText(QStringLiteral("0"));
    label4_->setText(QStringLiteral("0"));
}

void Form1::command5Click() {
    module_.game.cancelLastMove(*this);
}

// The signal delivers the target first, while dropPiece takes the source first. A piece dragged
// from 12 to 28 arrives as (28, 12) and is passed on as 12, 28; both are ints, so the compiler
// would not catch a mix-up.
void Form1::picture1DragDrop(int target, int source) {
    module_.game.dropPiece(*this, source, target);
}

void Form1::mnuExitClick() {
    // Inside an MDI area the parent is the subwindow frame, and closing that takes this widget
    // with it; anywhere else the widget closes itself.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        frame->close();
    } else {
        close();
    }
}

void Form1::command6Click() {
    text1_->clear();
    text1_->setPlainText(forDisplay(matrixDumpText(module_.model, module_.time)));
}

void Form1::command7Click() {
    // The text is built before the box is cleared, so an exception while reading the journal would
    // leave the previous text standing.
    const std::string text = journalViewText(module_.model, module_.journal.readValues());
    text1_->clear();
    text1_->setPlainText(forDisplay(text));
}

void Form1::picture1Click(int square) {
    if (hasView(square)) {
        showMessage(squareInformationText(module_.model, square));
    }
}

} // namespace kelvor
