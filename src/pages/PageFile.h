#pragma once
// The file a page or text export is written into.
//
// Offers PageFile: code page 932 lines ended by CR LF, written aside (a
// temporary file in the same folder) and put in the place of the named file
// only by Commit() after the last line. Until then, and whenever a write
// fails, the previous file of that name stays whole; a PageFile destroyed
// without Commit() leaves nothing behind and no file open, so a second
// attempt with the same path can succeed.
//
//   Pages::PageFile page;
//   if (!page.Open(path)) -> Outcome::CannotWrite
//   page.Line("<HR>"); page.Piece("<TD>"); page.Piece(code); page.EndLine();
//   if (!page.Commit()) -> Outcome::CannotWrite
//
// A line given with line breaks inside (a description typed on several
// lines) is written as several lines, each ended by CR LF.
#include <QString>
#include <QStringList>

#include <memory>

class TextFile;

namespace Pages {

class PageFile {
public:
    PageFile();
    ~PageFile();
    PageFile(const PageFile&) = delete;
    PageFile& operator=(const PageFile&) = delete;

    // False when the path cannot be created (empty, a folder that does not exist ...).
    bool Open(const QString& path);
    bool IsOpen() const;
    // One line, or the rest of the line begun with Piece().
    void Line(const QString& text = QString());
    void Lines(const QStringList& lines);
    // Text without a line end (pieces of one line).
    void Piece(const QString& text);
    void EndLine() { Line(); }
    // Puts the file in place; false when any write failed or the file cannot
    // be replaced (the previous file then stays).
    bool Commit();
    // Drops what was written; the previous file stays.
    void Discard();
    bool Failed() const;

private:
    void flush();
    std::unique_ptr<TextFile> file_;
    // Lines gathered and written in blocks: a page of many games is tens of
    // thousands of short lines.
    QString pending_;
};

}
