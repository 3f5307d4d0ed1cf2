/*
 * Writes an HTML page of score cards, one table per game, for two callers whose cards differ in
 * heading and tags. A CardSource reads a recordset row by row, makes a Card of shown texts from
 * each row and passes it to a callback; WritePage supplies the callback, which sends the card
 * through WriteCard to the file. Colours and escaped texts are shared between cards through one
 * CardPieces. The order is head, block start, cards, block end, foot, commit, and a page without
 * cards is not committed.
 */
#include "pages/ScoreCardPage.h"

#include "pages/MarkCells.h"
#include "pages/PageFile.h"
#include "pages/PageText.h"
#include "platform/db/DbError.h"
#include "platform/db/FieldValue.h"
#include "platform/db/Recordset.h"
#include "platform/text/DateText.h"
#include "platform/text/NumberForms.h"
#include "platform/text/Numbers.h"
#include "platform/text/WideNarrow.h"
#include "records/KojinLists.h"
#include "records/KojinSentence.h"
#include "records/ScoreBookListing.h"

// CallerOf compares a tag with these two texts exactly, case and blanks included, so a change here
// must be made wherever the tags are set.
const QString ScoreCardPage::ScoreBookCaller = QStringLiteral("Form_Score no Hyoji Score");
const QString ScoreCardPage::PlayerRecordsCaller = QStringLiteral("Form_Kojin no Hyoji Score");

namespace {

using ScoreCardPage::Caller;

// Ball boxes of frame k (1..10): 2k−2 and 2k−1, the tenth frame 18, 19 and 20.
int firstBox(int frame)
{
    return 2 * frame - 2;
}
int boxesOf(int frame)
{
    return frame == 10 ? 3 : 2;
}

} // namespace

std::optional<Caller> ScoreCardPage::CallerOf(const QString& tag)
{
    if (tag == ScoreBookCaller)
        return Caller::ScoreBook;
    if (tag == PlayerRecordsCaller)
        return Caller::PlayerRecords;
    return std::nullopt;
}

// Bool is tested before the storage class so that it shows as a word rather than a number. A date
// loses its time of day through toDate, and Null becomes an empty text.
QString ScoreCardPage::ShownText(const QVariant& value)
{
    if (value.typeId() == QMetaType::Bool)
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    switch (dao::storageClassOf(value)) {
    case dao::StorageClass::Null: return QString();
    case dao::StorageClass::Integer: return NumberForms::plain(qint64(value.toLongLong()));
    case dao::StorageClass::Real: return NumberForms::plain(value.toDouble());
    case dao::StorageClass::Date: return DateText::shortDate(value.toDate());
    default: return value.toString();
    }
}

// Looks up the field of each grid column once, so that card needs no name search per row. The
// venue column gets -1, which card shows as an empty text.
ScoreCardPage::ScoreBookCards::ScoreBookCards(const dao::Recordset& list)
{
    const auto& columns = ScoreBook::GridColumns();
    for (int c = 0; c < int(columns.size()); ++c)
        fieldOfColumn_ << (c == ScoreBook::GridVenue ? -1 : list.FieldIndex(columns[size_t(c)].field));
}

// The fields must come from a row of the recordset given to the constructor, since they are
// addressed by the positions found there.
ScoreCardPage::Card ScoreCardPage::ScoreBookCards::card(const QVector<QVariant>& fields) const
{
    return fromGridTexts([&](int column) {
        const int field = fieldOfColumn_.value(column, -1);
        return field < 0 ? QString() : ShownText(fields.value(field));
    });
}

// Takes the texts by grid column number, so the same mapping serves any source that can answer for
// a column. The sentence stays empty, as WriteCard prints it only for the other caller.
ScoreCardPage::Card ScoreCardPage::ScoreBookCards::fromGridTexts(const std::function<QString(int)>& text)
{
    Card c;
    c.name = text(0);
    c.date = text(1);
    c.season = text(2);
    c.match = text(3);
    c.game = text(4);
    c.points = text(5);
    c.prize = text(6);
    for (int b = 0; b < 21; ++b)
        c.boxes[size_t(b)] = text(ScoreBook::GridFirstBox + b);
    for (int k = 1; k <= 9; ++k)
        c.running[size_t(k - 1)] = text(ScoreBook::GridFirstScore + k - 1);
    // The tenth running score does not follow the other nine in the grid: it is column 7, in front
    // of the total.
    c.running[9] = text(7);
    c.total = text(8);
    // The handicap is worked out from two texts already set above: a total of 215 with a tenth
    // running score of 200 gives 15. An empty text counts as 0.
    c.handicap = NumberForms::numberItem(Numbers::leadingNumber(c.total) - Numbers::leadingNumber(c.running[9]));
    return c;
}

void ScoreCardPage::WriteHead(const Pages::PageTexts& texts, const QDateTime& now, const PageLineSink& line)
{
    QStringList head = Pages::PageHead(texts, now);
    // The last line of the common head is replaced, not added to, so PageHead must return at least
    // one line and its last one must be the line that closes the heading.
    head.last() = QStringLiteral("</FONT></H1></Center>");
    for (const QString& l : head)
        line(l);
}

void ScoreCardPage::WriteFoot(const QString& description, const PageLineSink& line)
{
    line(QStringLiteral("<CENTER>") + description);
    line(QStringLiteral("</Center>"));
    line(QStringLiteral("<HR>"));
    line(QStringLiteral("</BODY></HTML>"));
}

// The callers' pages differ here only in the case of the tag; WriteBlockEnd closes both alike.
void ScoreCardPage::WriteBlockStart(Caller caller, const PageLineSink& line)
{
    line(caller == Caller::ScoreBook ? QStringLiteral("<center>") : QStringLiteral("<CENTER>"));
}

void ScoreCardPage::WriteBlockEnd(Caller, const PageLineSink& line)
{
    line(QStringLiteral("</center>"));
}

namespace {
// The limit of each of the two caches in CardPieces. A cache that has reached it is emptied before
// the next new text goes in, so a long list cannot make it grow without end.
constexpr int KeptTexts = 4096;
}

// Builds the heading row once for all cards: frames 1 to 10, an empty cell and HDCP, twelve cells
// in all. The row is left open, because its end depends on the caller and is written by WriteCard.
ScoreCardPage::CardPieces::CardPieces(const PageColourDigits& c) : colours_(c)
{
    header_ = QStringLiteral("<TR align=center BGCOLOR=#") + c.back + QStringLiteral(" > ");
    for (int k = 1; k <= 10; ++k)
        header_ += QStringLiteral("<TD width=") + NumberForms::numberItem(30) + QStringLiteral("><FONT COLOR=#") + c.fore
                   + QStringLiteral(">") + NumberForms::numberItem(k) + QStringLiteral("</FONT></TD>");
    header_ += QStringLiteral("<TD></TD><TD align=center><FONT COLOR=#") + c.fore + QStringLiteral(">HDCP</FONT></TD>");
}

// Keeps the escaped code under the raw box text. Few different marks recur in thousands of boxes,
// so most calls end at the lookup.
QString ScoreCardPage::CardPieces::code(const QString& boxText)
{
    auto it = codes_.constFind(boxText);
    if (it == codes_.constEnd()) {
        if (codes_.size() >= KeptTexts)
            codes_.clear();
        // insert gives a fresh iterator, which is needed because clear may just have made the old
        // one invalid.
        it = codes_.insert(boxText, Pages::EscapeHtml(Pages::CellCode(boxText, Pages::Form::Bare)));
    }
    return *it;
}

// Has a cache of its own, since the same stored text can give one result here and another in code.
QString ScoreCardPage::CardPieces::text(const QString& stored)
{
    auto it = texts_.constFind(stored);
    if (it == texts_.constEnd()) {
        if (texts_.size() >= KeptTexts)
            texts_.clear();
        it = texts_.insert(stored, Pages::EscapeHtml(stored));
    }
    return *it;
}

// Writes one card: the heading lines, then a table whose three rows are the frame numbers, the
// marks with the handicap, and the running scores with the total. Each row has ten frame cells, an
// empty one and a last one, so a column added to one row has to be added to the other two, the
// heading row in CardPieces included.
void ScoreCardPage::WriteCard(Caller caller, const Card& card, CardPieces& pieces, const PageLineSink& line)
{
    const PageColourDigits& c = pieces.colours();
    const auto esc = [&pieces](const QString& text) { return pieces.text(text); };
    const bool book = caller == Caller::ScoreBook;
    // Used for all three rows of the table; the player records' variant closes a FONT as well.
    const QString rowEnd = book ? QStringLiteral("</TR>") : QStringLiteral("</FONT></TR>");
    const QString gameNo = esc(WideNarrow::toWide(card.game));

    line(QStringLiteral("<font color=") + c.allFore + QStringLiteral(">"));
    if (book) {
        line(esc(card.name) + QStringLiteral("選手　　") + esc(card.date) + QStringLiteral("(") + esc(card.season)
             + QStringLiteral("-") + esc(card.match) + QStringLiteral(") の 第") + gameNo + QStringLiteral("ゲーム"));
        // The prize and points line appears only for points above 0; an empty text or "0" gives
        // just the line break.
        if (Numbers::leadingNumber(card.points) > 0)
            line(QStringLiteral("   ") + esc(card.prize) + esc(card.points) + QStringLiteral("p<BR>"));
        else
            line(QStringLiteral("<BR>"));
        line(QStringLiteral("</FONT>"));
    } else {
        line(esc(card.name) + QStringLiteral("選手　　") + esc(card.date) + QStringLiteral(" の 第") + gameNo
             + QStringLiteral("ゲーム<BR>"));
        // The sentence is escaped directly and takes no place in the cache of pieces.
        line(Pages::EscapeHtml(card.sentence) + QStringLiteral("<BR>"));
        line(QStringLiteral("</font>"));
    }
    line(QStringLiteral("<TABLE border=") + NumberForms::numberItem(1) + QStringLiteral(">"));
    line(pieces.headerRow());
    line(rowEnd);

    QString marks;
    marks.reserve(640);
    marks += QStringLiteral("<TR align=center  BGCOLOR=#") + c.syoBack + QStringLiteral(">");
    for (int k = 1; k <= 10; ++k) {
        marks += QStringLiteral("<TD><FONT COLOR=#") + c.syoFore + QStringLiteral(">");
        // Frame 3 takes boxes 4 and 5, frame 10 boxes 18 to 20; the codes of one frame share a
        // cell.
        for (int b = firstBox(k); b < firstBox(k) + boxesOf(k); ++b)
            marks += pieces.code(card.boxes[size_t(b)]);
        marks += QStringLiteral("</FONT></TD>");
    }
    // The handicap stands in the twelfth cell, under HDCP; the total takes the same place in the
    // row below.
    marks += QStringLiteral("    <TD></TD>    <TD align=center><FONT COLOR=#") + c.syoFore + QStringLiteral(">")
             + esc(card.handicap) + QStringLiteral("</FONT></TD>");
    line(marks);
    line(rowEnd);

    QString scores;
    scores.reserve(640);
    scores += QStringLiteral("<TR align=center  BGCOLOR=#") + c.aveBack + QStringLiteral(">");
    for (int k = 0; k < 10; ++k)
        scores += QStringLiteral("    <TD><FONT COLOR=#") + c.aveFore + QStringLiteral(">") + esc(card.running[size_t(k)])
                  + QStringLiteral("</FONT></TD>");
    scores += QStringLiteral("    <TD></TD>    <TD><FONT COLOR=#") + c.aveFore + QStringLiteral(">") + esc(card.total)
              + QStringLiteral("</FONT></TD>");
    line(scores);
    line(rowEnd);
    line(QStringLiteral("</TABLE>"));
    line(QStringLiteral("<BR>"));
}

// The source holds the list by reference, so the recordset must outlive it. Nothing is read until
// the source is called; its result is the one ReadEachRow returns, which WritePage takes as the
// number of cards.
ScoreCardPage::CardSource ScoreCardPage::ScoreBookListCards(const dao::Recordset& list)
{
    return [&list](const std::function<void(const Card&)>& card) {
        const ScoreBookCards cards(list);
        return list.ReadEachRow([&](const QVector<QVariant>& fields) {
            card(cards.card(fields));
            return true;
        });
    };
}

// Also refers to the list without owning it. Field positions are found once per run, before the
// first row. Season, match, points and prize of the card stay empty, because WriteCard does not
// print them for this caller, and the handicap is read from its own field instead of being
// calculated.
ScoreCardPage::CardSource ScoreCardPage::PlayerRecordsListCards(const dao::Recordset& list, int listKind,
                                                                 bool everybody)
{
    return [&list, listKind, everybody](const std::function<void(const Card&)>& card) {
        const auto field = [&list](const QString& name) { return list.FieldIndex(name); };
        const int name = field(QStringLiteral("選手名")), date = field(QStringLiteral("試合日"));
        const int game = field(QStringLiteral("ｹﾞｰﾑ")), handicap = field(QStringLiteral("HCP"));
        const int total = field(QStringLiteral("競技点")), place = field(QStringLiteral("入賞"));
        const int points = field(QStringLiteral("優ｐ")), strikes = field(QStringLiteral("st"));
        const int spares = field(QStringLiteral("sp"));
        std::array<int, 21> boxes{};
        for (int b = 0; b < 21; ++b)
            boxes[size_t(b)] = field(Kojin::BoxFields()[size_t(b)]);
        std::array<int, 10> running{};
        for (int k = 1; k <= 10; ++k)
            running[size_t(k - 1)] = field(QStringLiteral("S%1").arg(k));
        // Local to one run, so numbering starts again at 1 whenever the source is called.
        int position = 0;
        return list.ReadEachRow([&](const QVector<QVariant>& f) {
            const auto text = [&f](int i) { return ShownText(f.value(i)); };
            Card c;
            c.name = text(name);
            c.date = text(date);
            c.game = text(game);
            for (int b = 0; b < 21; ++b)
                c.boxes[size_t(b)] = text(boxes[size_t(b)]);
            for (int k = 0; k < 10; ++k)
                c.running[size_t(k)] = text(running[size_t(k)]);
            c.handicap = text(handicap);
            c.total = text(total);
            // Place, points, strikes and spares are read only for the sentence. The scratch score
            // is the tenth running score, S10, so the running texts must be filled before this.
            const Kojin::ShownGame shown{.name = c.name,
                                         .place = text(place),
                                         .points = text(points),
                                         .scratch = c.running[9],
                                         .total = c.total,
                                         .strikes = text(strikes),
                                         .spares = text(spares)};
            c.sentence = Kojin::Explanation(listKind, ++position, shown, everybody);
            card(c);
            return true;
        });
    };
}

// The file is opened and the head written before the first row is read. An early return after that
// skips Commit, so an unfinished page does not replace the earlier one.
Pages::Outcome ScoreCardPage::WritePage(const Request& r, const CardSource& cards)
{
    using Pages::Outcome;
    try {
        // Taken once, so that all cards of the page have the same colours.
        const PageColourDigits colours = PageColourDigits::Current();
        Pages::PageFile page;
        if (!page.Open(r.path))
            return Outcome::CannotWrite;
        const PageLineSink line = [&page](const QString& text) { page.Line(text); };
        WriteHead(r.texts, r.now, line);
        WriteBlockStart(r.caller, line);
        CardPieces pieces(colours);
        int written = 0;
        // A database error during the reading gets its own outcome here, while a PageWriteError
        // brings its outcome with it to the outer handler.
        try {
            written = cards([&](const Card& card) { WriteCard(r.caller, card, pieces, line); });
        } catch (const dao::DbError&) {
            return Outcome::DatabaseUnreadable;
        }
        // Whether there are any cards is known only after the source has run, when the head is
        // already written; returning here abandons it.
        if (written == 0)
            return Outcome::NoRows;
        WriteBlockEnd(r.caller, line);
        WriteFoot(r.texts.description, line);
        return page.Commit() ? Outcome::Written : Outcome::CannotWrite;
    } catch (const Pages::PageWriteError& e) {
        return e.outcome();
    }
}
