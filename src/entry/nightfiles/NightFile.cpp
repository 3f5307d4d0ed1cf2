#include "entry/nightfiles/NightFile.h"

#include "entry/PlayerNames.h"

#include "platform/files/FileOps.h"
#include "platform/files/TextFile.h"
#include "platform/text/Cp932.h"
#include "platform/text/Format.h"
#include "platform/text/Numbers.h"
#include "platform/text/TextWidth.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cmath>
#include <functional>
#include <limits>

namespace NightFiles {

// ---- File names ----------------------------------------------------------

QString DateDigits(int year, int month, int day)
{
    return Format(double(year % 100), QStringLiteral("00")) + Format(double(month * 100 + day), QStringLiteral("0000"));
}

QString BackupName(int year, int month, int day)
{
    return QStringLiteral("B_") + DateDigits(year, month, day) + QStringLiteral(".bup");
}

std::optional<QString> ExportName(const QString& answer)
{
    // A number too large to be held is no number the user can mean (it
    // would be formatted "Infinity").
    if (const std::optional<double> value = Numbers::parseNumber(answer); value && !std::isfinite(*value))
        return std::nullopt;
    // Six characters, never half of a character written in two.
    const QString number = TextWidth::cutToChars(Format(answer, QStringLiteral("000000")), 6);
    // The name must stay one file in the program folder, and one that the
    // computers the file goes to can hold too: Windows drops dots and blanks
    // at the end of a name, so "." would name another file.
    static const QString refused = QStringLiteral("/\\:*?\"<>|");
    if (number.contains(QStringLiteral("..")) || number.endsWith(QLatin1Char('.')) || number.endsWith(QLatin1Char(' '))
        || number.startsWith(QLatin1Char('.')))
        return std::nullopt;
    for (QChar c : number)
        if (c.unicode() < 0x20 || c.unicode() == 0x7F || refused.contains(c) || c == QChar::ReplacementCharacter)
            return std::nullopt;
    return QStringLiteral("B_") + number + QStringLiteral(".dat");
}

int RemoveWriteLeftovers(const QString& folder)
{
    // The name of the file being written with six characters after it, as
    // the replacing write names its unfinished file.
    static const QRegularExpression leftover(QStringLiteral("^B_.+\\.(bup|dat)\\.[A-Za-z0-9]{6}$"),
                                             QRegularExpression::CaseInsensitiveOption);
    int removed = 0;
    const QDir dir(folder);
    for (const QFileInfo& info : dir.entryInfoList(QDir::Files | QDir::Hidden))
        if (leftover.match(info.fileName()).hasMatch() && QFile::remove(info.filePath()))
            ++removed;
    return removed;
}

Layout LayoutOf(const QString& fileName)
{
    return fileName.right(3) == QStringLiteral("cdt") ? Layout::Cdt : Layout::Dat;
}

std::optional<QString> SetAside(const QString& path)
{
    const QFileInfo info(FileOps::resolve(path));
    for (int n = 1; n <= 999; ++n) {
        const QString aside = info.dir().filePath(
            QStringLiteral("%1-%2.%3").arg(info.completeBaseName()).arg(n).arg(info.suffix()));
        if (FileOps::exists(aside))
            continue;
        if (!FileOps::renameFile(info.filePath(), aside))
            return std::nullopt;
        return QFileInfo(aside).fileName();
    }
    return std::nullopt;
}

// ---- Writing ---------------------------------------------------------------

namespace {

QString quoted(const QString& text)
{
    QString inner = text;
    inner.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

QString number(qint64 value) { return QString::number(value); }

} // namespace

QStringList NightLines()
{
    const int lastSlot = std::min<int>({LastSlot, int(SlotPlayerID.size()) - 1, int(SlotName.size()) - 1,
                                        Sheet.lastSlot()});
    const int lastGame = std::min<int>(MaxGame, Sheet.maxGame());
    int players = 0;
    for (int s = 0; s <= lastSlot; ++s)
        if (SlotPlayerID[s] != -1)
            ++players;

    QStringList lines;
    lines.reserve(2 + players * (5 + 117 * (lastGame + 1)));
    lines << number(players) << number(lastGame + 1);
    for (int s = 0; s <= lastSlot; ++s) {
        if (SlotPlayerID[s] == -1)
            continue;
        lines << number(SlotPlayerID[s]) + QLatin1Char(',') + quoted(SlotName[s]);
        lines << number(KaijoID) << number(SiaiYear) << number(SiaiMonth) << number(SiaiDay);
        for (int g = 0; g <= lastGame; ++g) {
            const SheetRec& r = Sheet(s, g);
            for (int b = 0; b <= 20; ++b)
                lines << quoted(r.BoxMark[b]) << number(r.BoxCode[b]) << number(r.BoxPins[b])
                      << number(r.BoxKind[b]) << number(r.PinsLeft[b]);
            for (int k = 0; k <= 11; ++k)
                lines << number(r.FrameScore[k]);
        }
    }
    return lines;
}

bool WriteLines(const QString& path, const QStringList& lines)
{
    TextFile file;
    if (!file.open(path, TextFile::Mode::Replace))
        return false;
    for (const QString& line : lines)
        if (!file.writeLine(line))
            return false; // the unfinished file is discarded, the old one stays
    return file.close();
}

bool WriteNight(const QString& path)
{
    return WriteLines(path, NightLines());
}

// ---- Reading ---------------------------------------------------------------

namespace {

// The items of a file in order: a comma or a line end ends an item, blanks
// before an item are skipped, a text item runs from its opening quote to its
// closing one (a doubled quote inside stands for one quote). The text is
// taken a line at a time as the items reach it, so that a file is checked as
// it is read and a bad one is refused where it goes wrong.
class Items {
public:
    using LineSource = std::function<std::optional<QString>()>;
    explicit Items(LineSource next) : next_(std::move(next)) {}

    // A quoted text item.
    std::optional<QString> text()
    {
        if (!toItem())
            return std::nullopt;
        skipBlanks();
        if (pos_ >= s_.size() || s_[pos_] != QLatin1Char('"'))
            return std::nullopt;
        QString value;
        for (++pos_;; ++pos_) {
            if (pos_ >= s_.size() || isLineEnd(s_[pos_]))
                return std::nullopt; // no closing quote on its line
            if (s_[pos_] == QLatin1Char('"')) {
                if (pos_ + 1 < s_.size() && s_[pos_ + 1] == QLatin1Char('"')) {
                    value += QLatin1Char('"');
                    ++pos_;
                    continue;
                }
                ++pos_;
                break;
            }
            value += s_[pos_];
        }
        // What stands between the closing quote and the delimiter is dropped,
        // as older readers drop it (a quote that was written undoubled).
        while (pos_ < s_.size() && s_[pos_] != QLatin1Char(',') && !isLineEnd(s_[pos_]))
            ++pos_;
        endItem();
        return value;
    }

    // An unquoted item that is one number as a whole, rounded into T.
    template <class T>
    std::optional<T> whole()
    {
        if (!toItem())
            return std::nullopt;
        skipBlanks();
        const qsizetype start = pos_;
        while (pos_ < s_.size() && s_[pos_] != QLatin1Char(',') && !isLineEnd(s_[pos_]))
            ++pos_;
        const QString item = s_.mid(start, pos_ - start);
        endItem();
        const std::optional<double> value = Numbers::parseNumber(item);
        if (!value || *value < double(std::numeric_limits<T>::min())
            || *value > double(std::numeric_limits<T>::max()))
            return std::nullopt;
        if constexpr (std::is_same_v<T, int16_t>)
            return Numbers::toInt16(*value);
        else if constexpr (std::is_same_v<T, int32_t>)
            return Numbers::toInt32(*value);
        else
            return Numbers::toByte(*value);
    }

    // Nothing but blanks and line ends left (an end-of-file mark of old
    // editors included).
    bool atEnd()
    {
        for (;;) {
            for (qsizetype i = pos_; i < s_.size(); ++i) {
                const QChar c = s_[i];
                if (c != QLatin1Char(' ') && c != QLatin1Char('\t') && !isLineEnd(c) && c != QChar(0x1A))
                    return false;
            }
            if (!nextLine())
                return true;
        }
    }

private:
    static bool isLineEnd(QChar c) { return c == QLatin1Char('\r') || c == QLatin1Char('\n'); }
    bool nextLine()
    {
        const std::optional<QString> line = next_();
        if (!line)
            return false;
        // Its end is an item end like a comma.
        s_ = *line + QLatin1Char('\n');
        pos_ = 0;
        return true;
    }
    // A line with the next item: the current one while it holds one, else the next.
    bool toItem()
    {
        while (pos_ >= s_.size())
            if (!nextLine())
                return false;
        return true;
    }
    void skipBlanks()
    {
        while (pos_ < s_.size() && (s_[pos_] == QLatin1Char(' ') || s_[pos_] == QLatin1Char('\t')))
            ++pos_;
    }
    void endItem()
    {
        if (pos_ >= s_.size())
            return;
        if (s_[pos_] == QLatin1Char('\r')) {
            ++pos_;
            if (pos_ < s_.size() && s_[pos_] == QLatin1Char('\n'))
                ++pos_;
        } else {
            ++pos_; // a comma or a lone line feed
        }
    }

    LineSource next_;
    QString s_;
    qsizetype pos_ = 0;
};

// Reads one value into `target`, or leaves the reader failed.
#define READ_INTO(target, expr)           \
    do {                                  \
        const auto value_ = (expr);       \
        if (!value_)                      \
            return std::nullopt;          \
        (target) = *value_;               \
    } while (false)

} // namespace

namespace {

std::optional<NightData> parseItems(Items& items, Layout layout);

} // namespace

std::optional<NightData> ParseNight(const QString& text, Layout layout)
{
    // The text's lines as a file gives them: CR LF, LF or CR end a line.
    qsizetype pos = 0;
    Items items([&text, &pos]() -> std::optional<QString> {
        if (pos >= text.size())
            return std::nullopt;
        qsizetype end = pos;
        while (end < text.size() && text[end] != QLatin1Char('\r') && text[end] != QLatin1Char('\n'))
            ++end;
        const QString line = text.mid(pos, end - pos);
        if (end < text.size() && text[end] == QLatin1Char('\r') && end + 1 < text.size() && text[end + 1] == QLatin1Char('\n'))
            ++end;
        pos = end + 1;
        return line;
    });
    return parseItems(items, layout);
}

namespace {

std::optional<NightData> parseItems(Items& items, Layout layout)
{
    NightData night;
    night.layout = layout;
    int32_t players = 0;
    int32_t games = 0;
    READ_INTO(players, items.whole<int32_t>());
    READ_INTO(games, items.whole<int32_t>());
    if (players < 0 || games < 1 || games > 256)
        return std::nullopt;
    night.games = games;

    // Blocks are added as they are read: a count that the file does not hold
    // ends at its end, never in a huge allocation.
    for (int32_t p = 0; p < players; ++p) {
        PlayerBlock block;
        READ_INTO(block.playerId, items.whole<int16_t>());
        READ_INTO(block.name, items.text());
        // A name with a line break, a tab or NUL is no player's name.
        if (PlayerNames::HasControlCharacter(block.name))
            return std::nullopt;
        if (layout == Layout::Dat) {
            READ_INTO(block.venue, items.whole<int16_t>());
            // The night holds a venue in one byte.
            if (block.venue < 0 || block.venue > 255)
                return std::nullopt;
            READ_INTO(block.year, items.whole<int16_t>());
            READ_INTO(block.month, items.whole<uint8_t>());
            READ_INTO(block.day, items.whole<uint8_t>());
        }
        for (int g = 0; g < games; ++g) {
            SheetRec r;
            for (int b = 0; b <= 20; ++b) {
                READ_INTO(r.BoxMark[b], items.text());
                READ_INTO(r.BoxCode[b], items.whole<uint8_t>());
                READ_INTO(r.BoxPins[b], items.whole<uint8_t>());
                if (layout == Layout::Dat) {
                    READ_INTO(r.BoxKind[b], items.whole<int16_t>());
                    READ_INTO(r.PinsLeft[b], items.whole<int32_t>());
                    // Ten pins standing or not, or not recorded: −1 to 1023.
                    if (r.PinsLeft[b] < -1 || r.PinsLeft[b] > 1023)
                        return std::nullopt;
                }
            }
            for (int k = layout == Layout::Dat ? 0 : 1; k <= (layout == Layout::Dat ? 11 : 10); ++k)
                READ_INTO(r.FrameScore[k], items.whole<int16_t>());
            block.games.push_back(std::move(r));
        }
        night.players.push_back(std::move(block));
    }
    if (!items.atEnd())
        return std::nullopt;
    return night;
}

} // namespace

#undef READ_INTO

std::optional<NightData> ReadNight(const QString& path, Layout layout)
{
    // A file far larger than the largest night is refused before it is read.
    const QFileInfo info(FileOps::resolve(path));
    if (info.isFile() && info.size() > LargestFileBytes)
        return std::nullopt;
    QFile file(info.filePath());
    if (!info.isFile() || !file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // Lines as the text files have them (CR LF, LF or CR end one), read and
    // decoded one at a time. A byte of a line end is never part of a
    // double-byte character in code page 932, so the bytes split safely.
    QByteArray buffer;
    qsizetype pos = 0;
    bool endOfFile = false;
    bool failed = false;
    Items items([&]() -> std::optional<QString> {
        for (;;) {
            qsizetype end = pos;
            while (end < buffer.size() && buffer[end] != '\r' && buffer[end] != '\n')
                ++end;
            // A line end found, with the LF after a CR when that is read too.
            if (end < buffer.size() && (buffer[end] == '\n' || end + 1 < buffer.size() || endOfFile)) {
                const QString line = Cp932::decode(buffer.mid(pos, end - pos));
                pos = end + 1;
                if (buffer[end] == '\r' && pos < buffer.size() && buffer[pos] == '\n')
                    ++pos;
                return line;
            }
            if (endOfFile) {
                if (pos >= buffer.size())
                    return std::nullopt;
                const QString line = Cp932::decode(buffer.mid(pos));
                pos = buffer.size();
                return line;
            }
            buffer.remove(0, pos);
            pos = 0;
            const QByteArray chunk = file.read(64 * 1024);
            if (chunk.isEmpty()) {
                endOfFile = true;
                failed = file.error() != QFileDevice::NoError;
            }
            buffer += chunk;
        }
    });
    std::optional<NightData> night = parseItems(items, layout);
    if (failed)
        return std::nullopt;
    return night;
}

}
