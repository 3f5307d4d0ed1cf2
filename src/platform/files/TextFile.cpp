/*
 * Reading and writing take separate paths through one object. Opening for input decodes the whole
 * file into content_ and lets go of the disk file, after which the reads only move pos_ forward;
 * the writing modes keep a device open, and each write encodes its text and hands it on. The first
 * failed write latches failed_, which blocks later writes and decides what close() returns. Writes
 * may sit in a buffer, so only the result of close() tells whether the data went out.
 */
#include "platform/files/TextFile.h"

#include "platform/files/FileOps.h"
#include "platform/files/PathLookup.h"
#include "platform/text/Cp932.h"
#include "platform/text/Numbers.h"

#include <QFile>
#include <QSaveFile>

namespace {
const QString LineEnd = QStringLiteral("\r\n");

bool isLineBreak(QChar c)
{
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}
}

TextFile::Field::Field(const QString& text) : text_(text), quoted_(true) {}

TextFile::Field::Field(const char* text) : Field(QString::fromUtf8(text)) {}

// Commas need no care inside a text, since readItem() runs to the closing quote: the text a,b is
// written "a,b" and reads back as one item.
QString TextFile::Field::written() const
{
    if (!quoted_)
        return text_;
    QString inner = text_;
    inner.replace(QLatin1Char('"'), QChar(0x201D));
    return QLatin1Char('"') + inner + QLatin1Char('"');
}

TextFile::TextFile() = default;

TextFile::~TextFile()
{
    // This must come before close(), which would otherwise commit the half-written file over the
    // old one. The cast holds because open() creates a QSaveFile for Mode::Replace alone.
    if (device_ && mode_ == Mode::Replace)
        static_cast<QSaveFile*>(device_.get())->cancelWriting();
    close();
}

void TextFile::reset()
{
    // mode_ keeps its old value; it is consulted only while device_ is set, and open() assigns it
    // anew.
    device_.reset();
    path_.clear();
    failed_ = false;
    content_.clear();
    pos_ = 0;
    reading_ = false;
}

bool TextFile::open(const QString& name, Mode mode)
{
    // The result is dropped here, so a caller who needs the outcome of the previous file calls
    // close() before opening the next.
    close();
    reset();
    mode_ = mode;
    if (mode == Mode::Input) {
        const QString path = PathLookup::resolve(name);
        QFile file(path);
        if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
            return false;
        content_ = Cp932::decode(file.readAll());
        // readAll() returns what it got before an error, so without this check a partly read file
        // would pass for a complete one.
        if (file.error() != QFileDevice::NoError) {
            content_.clear();
            return false;
        }
        path_ = path;
        reading_ = true;
        return true;
    }
    const QString path = FileOps::pathForWriting(name);
    if (path.isEmpty())
        return false;
    std::unique_ptr<QFileDevice> device;
    bool opened = false;
    if (mode == Mode::Replace) {
        auto save = std::make_unique<QSaveFile>(path);
        opened = save->open(QIODevice::WriteOnly);
        device = std::move(save);
    } else {
        auto file = std::make_unique<QFile>(path);
        // QIODevice::Text is left out, so CR LF reaches the disk exactly as written.
        opened = file->open(mode == Mode::Append ? QIODevice::WriteOnly | QIODevice::Append
                                                 : QIODevice::WriteOnly | QIODevice::Truncate);
        device = std::move(file);
    }
    if (!opened)
        return false;
    // The device is handed over only once it is open, so isOpen() stays false after a failed
    // open().
    device_ = std::move(device);
    path_ = path;
    return true;
}

bool TextFile::isOpen() const
{
    return reading_ || device_ != nullptr;
}

QString TextFile::path() const
{
    return path_;
}

bool TextFile::close()
{
    bool ok = !failed_;
    if (device_) {
        if (mode_ == Mode::Replace) {
            auto* save = static_cast<QSaveFile*>(device_.get());
            // The buffered rest is written here and checked: commit() would put
            // a file in place whose last write was cut short (a full disk).
            if (failed_ || !save->flush()) {
                save->cancelWriting();
                ok = false;
            }
            // commit() stands first so that it runs even when ok is already false; after
            // cancelWriting() it discards the temporary file and returns false.
            ok = save->commit() && ok;
        } else {
            ok = device_->flush() && ok;
            device_->close();
            // Checked after closing, because closing the file can itself fail.
            ok = ok && device_->error() == QFileDevice::NoError;
        }
    }
    // Taken before reset() clears the state it depends on. Closing when nothing is open returns
    // false.
    const bool wasOpen = isOpen();
    reset();
    return wasOpen && ok;
}

bool TextFile::writeBytes(const QString& text)
{
    if (!device_ || failed_)
        return false;
    const QByteArray bytes = Cp932::encode(text);
    // The count is compared in bytes, not characters: "山田" is two characters but four bytes in
    // code page 932.
    if (device_->write(bytes) != bytes.size())
        failed_ = true;
    return !failed_;
}

bool TextFile::write(const QString& text)
{
    return writeBytes(text);
}

bool TextFile::writeLine(const QString& text)
{
    return writeBytes(text + LineEnd);
}

bool TextFile::writeFields(std::initializer_list<Field> fields)
{
    // Naming the vector type selects the other overload; passing the list on as it is would call
    // this one again.
    return writeFields(std::vector<Field>(fields));
}

bool TextFile::writeFields(const std::vector<Field>& fields)
{
    QString line;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += QLatin1Char(',');
        line += fields[i].written();
    }
    return writeLine(line);
}

// Shares pos_ with readItem(), so after some items of a line it returns the rest of that line.
// With "a\r\nb" the first call returns "a" and leaves pos_ at 3, the second returns "b" although
// no line end follows.
std::optional<QString> TextFile::readLine()
{
    if (!reading_ || pos_ >= content_.size())
        return std::nullopt;
    qsizetype end = pos_;
    while (end < content_.size() && !isLineBreak(content_[end]))
        ++end;
    const QString line = content_.mid(pos_, end - pos_);
    pos_ = end;
    if (pos_ < content_.size()) {
        const bool cr = content_[pos_] == QLatin1Char('\r');
        ++pos_;
        // CR LF has to go as a pair; a left-over LF would read as an extra empty line.
        if (cr && pos_ < content_.size() && content_[pos_] == QLatin1Char('\n'))
            ++pos_;
    }
    return line;
}

// A line end separates items just as a comma does, so items can be read across lines. For 3,"a,b"
// x,-1 the calls return 3, then a,b and then -1. Blanks after an unquoted item stay part of it.
std::optional<QString> TextFile::readItem()
{
    if (!reading_ || pos_ >= content_.size())
        return std::nullopt;
    const qsizetype n = content_.size();
    while (pos_ < n && (content_[pos_] == QLatin1Char(' ') || content_[pos_] == QLatin1Char('\t')))
        ++pos_;
    QString item;
    if (pos_ < n && content_[pos_] == QLatin1Char('"')) {
        const qsizetype start = pos_ + 1;
        qsizetype close = start;
        // A line end also stops a quoted item, so a missing closing quote cannot swallow the
        // following lines.
        while (close < n && content_[close] != QLatin1Char('"') && !isLineBreak(content_[close]))
            ++close;
        item = content_.mid(start, close - start);
        pos_ = close < n && content_[close] == QLatin1Char('"') ? close + 1 : close;
        // What follows the closing quote up to the delimiter is dropped.
        while (pos_ < n && content_[pos_] != QLatin1Char(',') && !isLineBreak(content_[pos_]))
            ++pos_;
    } else {
        const qsizetype start = pos_;
        while (pos_ < n && content_[pos_] != QLatin1Char(',') && !isLineBreak(content_[pos_]))
            ++pos_;
        item = content_.mid(start, pos_ - start);
    }
    // Consume the delimiter: a comma, or one line end (CR LF, LF or CR).
    if (pos_ < n) {
        if (content_[pos_] == QLatin1Char(',')) {
            ++pos_;
        } else if (content_[pos_] == QLatin1Char('\r')) {
            ++pos_;
            if (pos_ < n && content_[pos_] == QLatin1Char('\n'))
                ++pos_;
        } else {
            ++pos_;
        }
    }
    return item;
}

// The item is consumed even when it is not a number. No value therefore means either a bad item or
// the end of the file; calling atEnd() beforehand tells them apart.
std::optional<double> TextFile::readNumber()
{
    const auto item = readItem();
    return item ? Numbers::parseNumber(*item) : std::nullopt;
}

std::optional<int16_t> TextFile::readInt16()
{
    const auto v = readNumber();
    return v ? Numbers::toInt16(*v) : std::nullopt;
}

std::optional<int32_t> TextFile::readInt32()
{
    const auto v = readNumber();
    return v ? Numbers::toInt32(*v) : std::nullopt;
}

std::optional<uint8_t> TextFile::readByte()
{
    const auto v = readNumber();
    return v ? Numbers::toByte(*v) : std::nullopt;
}

// Also true when no file is open for input, so a loop that runs until atEnd() stops at once after
// a failed open().
bool TextFile::atEnd() const
{
    return !reading_ || pos_ >= content_.size();
}
