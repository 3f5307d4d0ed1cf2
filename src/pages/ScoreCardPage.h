#pragma once
// The scorecard page (p_score.htm): one small table per game with the frame
// numbers, the ball marks of every frame, the running score after every
// frame, the handicap and the total, under a heading with the player, the
// date and the game. The cards come from the list the caller shows: the
// score book or the individual records.
#include "pages/PageBodyParts.h"
#include "pages/PageSkeleton.h"
#include "pages/PageWriteError.h"

#include <QDateTime>
#include <QString>
#include <QVariant>
#include <QHash>
#include <QVector>

#include <array>
#include <functional>
#include <optional>

namespace dao {
class Recordset;
}

namespace ScoreCardPage {

// The caller tags of the hand-off (CardPageCaller).
extern const QString ScoreBookCaller;     // "Form_Score no Hyoji Score"
extern const QString PlayerRecordsCaller; // "Form_Kojin no Hyoji Score"
enum class Caller { ScoreBook, PlayerRecords };
std::optional<Caller> CallerOf(const QString& tag);

// What one card shows, each item as the caller shows it.
struct Card {
    QString name, date, game;
    QString season, match, points, prize; // the score book's heading
    QString sentence;                     // the individual records' explanation
    std::array<QString, 21> boxes;        // ball boxes 0..20 as stored
    std::array<QString, 10> running;      // running score after frames 1..10
    QString handicap;                     // as written in the card
    QString total;
};

// A stored value as a list shows it: numbers plainly, dates in the short
// date form, Null as nothing.
QString ShownText(const QVariant& value);

// The cards of the score book's list, read from rows of its listing by the
// fields of its grid columns 0 to 8, 9 to 29 and 31 to 39; the handicap is
// the number of the total's minus the scratch score's leading numbers.
class ScoreBookCards {
public:
    explicit ScoreBookCards(const dao::Recordset& list);
    Card card(const QVector<QVariant>& fields) const;
    // The card of a row of the grid, from the texts it shows by grid column.
    static Card fromGridTexts(const std::function<QString(int gridColumn)>& text);

private:
    QVector<int> fieldOfColumn_; // by grid column, −1 for the venue
};

// The page around the cards: the common head with "</FONT></H1></Center>" as
// its last line, and the foot "<CENTER>" and the description, "</Center>",
// "<HR>", "</BODY></HTML>".
void WriteHead(const Pages::PageTexts& texts, const QDateTime& now, const PageLineSink& line);
void WriteFoot(const QString& description, const PageLineSink& line);

// The card block of a caller: its first line, each card's thirteen lines, its last line.
void WriteBlockStart(Caller caller, const PageLineSink& line);
// The pieces a page's cards repeat, made once per page: the header row in
// the page colours, the codes of the stored box texts (with the mark symbols
// in force when the page began) and stored texts escaped for the page. The
// texts kept are bounded, so that a page of a whole history is written in
// the same memory as a page of one night.
class CardPieces {
public:
    explicit CardPieces(const PageColourDigits& colours);
    const PageColourDigits& colours() const { return colours_; }
    const QString& headerRow() const { return header_; }
    QString code(const QString& boxText);
    QString text(const QString& stored);

private:
    PageColourDigits colours_;
    QString header_;
    QHash<QString, QString> codes_;
    QHash<QString, QString> texts_;
};
void WriteCard(Caller caller, const Card& card, CardPieces& pieces, const PageLineSink& line);
void WriteBlockEnd(Caller caller, const PageLineSink& line);

// The cards of a page, in order: gives each to `card` and returns how many
// it gave. May throw dao::DbError.
using CardSource = std::function<int(const std::function<void(const Card&)>& card)>;

// Every row of the score book's list, read from its data in its order as
// now stored (rows deleted since the hand-off are gone), one at a time.
CardSource ScoreBookListCards(const dao::Recordset& list);

// Every row of the individual records' game list, read from its data in its
// order as now stored: the card of each row as the window shows it when the
// row is current, with the sentence of list `listKind` for its position.
CardSource PlayerRecordsListCards(const dao::Recordset& list, int listKind, bool everybody);

struct Request {
    Caller caller = Caller::ScoreBook;
    Pages::PageTexts texts;
    QDateTime now;
    QString path;
};
// Writes the head, a card for each card of `cards`, and the foot. A source
// without cards writes nothing (NoRows); a source that cannot be read
// (DatabaseUnreadable) or a path that cannot be written (CannotWrite) leave
// the previous page whole.
Pages::Outcome WritePage(const Request& request, const CardSource& cards);

}
