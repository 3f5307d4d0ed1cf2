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
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    t.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    return t;
}

}

PageFile::PageFile() = default;
PageFile::~PageFile() = default; // an uncommitted file is dropped by TextFile

bool PageFile::Open(const QString& path)
{
    file_.reset();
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
    return !file_ || file_->failed();
}

void PageFile::Line(const QString& text)
{
    if (file_)
        file_->writeLine(withFileBreaks(text));
}

void PageFile::Lines(const QStringList& lines)
{
    for (const QString& line : lines)
        Line(line);
}

void PageFile::Piece(const QString& text)
{
    if (file_)
        file_->write(withFileBreaks(text));
}

bool PageFile::Commit()
{
    if (!IsOpen())
        return false;
    const bool ok = file_->close();
    file_.reset();
    return ok;
}

void PageFile::Discard()
{
    file_.reset();
}

}
