/*
 * Gathers page text in memory with CR LF line ends and hands it to a TextFile in blocks. Open must
 * succeed first; without it Line and Piece do nothing and Commit returns false. Commit and Discard
 * both end the file, so another Open is needed afterwards.
 */
#include "pages/PageFile.h"

#include "platform/files/TextFile.h"

namespace Pages {

namespace {

// CR LF, CR and LF inside a text all become the file's CR LF.
QString withFileBreaks(const QString& text)
{
    if (!text.contains(QLatin1Char('\r')) && !text.contains(QLatin1Char('\n')))
        return text;
    QString t = text;
    // Pairs are reduced first, otherwise CR LF would count as two breaks: "a\r\nb\rc" becomes
    // "a\nb\nc", then each \n becomes CR LF.
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    t.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    return t;
}

}

PageFile::PageFile() = default;
PageFile::~PageFile() = default; // an uncommitted file is dropped by TextFile

constexpr qsizetype BlockSize = 32 * 1024;

bool PageFile::Open(const QString& path)
{
    // An earlier uncommitted file is dropped even when the new path then fails.
    file_.reset();
    pending_.clear();
    if (path.trimmed().isEmpty())
        return false;
    auto file = std::make_unique<TextFile>();
    if (!file->open(path, TextFile::Mode::Replace))
        return false;
    file_ = std::move(file);
    return true;
}

bool PageFile::IsOpen() const
{
    return file_ && file_->isOpen();
}

bool PageFile::Failed() const
{
    // Lines still gathered are written by Commit, which reports their failure.
    return !file_ || file_->failed();
}

void PageFile::flush()
{
    if (file_ && !pending_.isEmpty())
        file_->write(pending_);
    pending_.clear();
}

void PageFile::Line(const QString& text)
{
    if (!file_)
        return;
    pending_ += withFileBreaks(text);
    pending_ += QLatin1String("\r\n");
    // Counted in QString characters, not file bytes. Piece does not test the size, so pieces wait
    // for the next Line or Commit.
    if (pending_.size() >= BlockSize)
        flush();
}

void PageFile::Lines(const QStringList& lines)
{
    for (const QString& line : lines)
        Line(line);
}

void PageFile::Piece(const QString& text)
{
    if (file_)
        pending_ += withFileBreaks(text);
}

bool PageFile::Commit()
{
    if (!IsOpen())
        return false;
    flush();
    const bool ok = file_->close();
    file_.reset();
    return ok;
}

void PageFile::Discard()
{
    pending_.clear();
    file_.reset();
}

}
