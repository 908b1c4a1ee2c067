/*
 * Lays a hidden layer of two buttons and a text box over the board canvas and fills the box on
 * request. Each button's click asks the game for a text, turns its line ends into the kind the box
 * uses and replaces what the box held. A square's details go to a message on the window instead.
 */
#include "inspection_aids.h"

#include "game/game.h"
#include "ui/common/layout_widgets.h"
#include "ui/common/message_box.h"
#include "ui/common/twips.h"
#include "ui/diagnostics/journal_view.h"
#include "ui/diagnostics/matrix_dump.h"
#include "ui/diagnostics/square_information.h"

#include <QPlainTextEdit>
#include <QPushButton>

namespace kelvor {

namespace {

// Texts come with LineEnd between their lines; each one becomes a bare newline before display.
QString forDisplay(const std::string& text) {
    return QString::fromStdString(text).replace(QString::fromLatin1(LineEnd), QStringLiteral("\n"));
}

} // namespace

InspectionAids::InspectionAids(Game& game, QWidget* canvas, QWidget* window)
    : QWidget(canvas), game_(game), window_(window) {
    // Over the whole canvas, so each control keeps its place on the window.
    setGeometry(QRect(QPoint(0, 0), canvas->size()));
    auto* dumpButton =
        addButton(this, "Command6", QStringLiteral("matrix"), twipsRect(240, 120, 1335, 375));
    auto* journalButton = addButton(this, "Command7", QStringLiteral("View LastMove"),
                                    twipsRect(360, 600, 1695, 495));
    connect(dumpButton, &QPushButton::clicked, this, &InspectionAids::showModelDump);
    connect(journalButton, &QPushButton::clicked, this, &InspectionAids::showJournalRecord);

    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("Text1"));
    text_->setGeometry(twipsRect(240, 2520, 3015, 4215));
    text_->setLineWrapMode(QPlainTextEdit::NoWrap);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // A control hidden by its own call stays hidden even if the layer is later shown, so showing
    // the layer alone reveals nothing.
    dumpButton->hide();
    journalButton->hide();
    text_->hide();
    hide();
}

void InspectionAids::showModelDump() {
    text_->clear();
    text_->setPlainText(forDisplay(matrixDumpText(game_.model(), game_.clock())));
}

void InspectionAids::showJournalRecord() {
    // The record is loaded and put into words before the box is cleared, so the old text stays
    // until the new one is ready.
    const std::string text = journalViewText(game_.loadJournalRecord());
    text_->clear();
    text_->setPlainText(forDisplay(text));
}

void InspectionAids::showSquareInformation(Position square) {
    // A square without a view is passed over without a message.
    if (square.hasView()) {
        showMessage(window_, QString::fromStdString(squareInformationText(game_.model(), square)));
    }
}

} // namespace kelvor
