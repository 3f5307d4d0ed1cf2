#pragma once
// Sequential text files of the program: code page 932, every line ended by
// CR LF. A file is opened for input, for output (created or emptied), for
// appending, or for replacing (written aside and put in the place of the old
// file only when it is closed complete). Names go through the
// case-insensitive look-up, relative names from the current directory.
//
// Writing: write() puts text without a line end, writeLine() text and CR LF,
// writeFields() one line of comma-separated items in which texts are quoted
// and whole numbers are plain ("3","-1" -> 3,"山田      ",-1).
// Reading: readLine() takes one line (CR LF, LF or CR end it), readItem()
// one comma-separated item: blanks before it are skipped, a quoted item runs
// to its closing quote (anything up to the next comma or line end after it
// is dropped), an unquoted one to the next comma or line end; an empty line
// gives an empty item. Every read gives no value at the end of the file.
//
// Failures are reported, never thrown: open() and the writes return false,
// and once a write failed every later write and close() return false too.
#include <QString>

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <vector>

class QFileDevice;

class TextFile {
public:
    enum class Mode { Input, Output, Append, Replace };

    // One item of writeFields(): a text (written in double quotes) or a whole
    // number (written plain). A double quote inside a text cannot be written
    // in this layout, which has no escape: it is written as "”" (U+201D) so
    // that the line still reads back item by item.
    class Field {
    public:
        Field(const QString& text);
        Field(const char* text);
        template <std::integral T>
            requires(!std::same_as<T, bool>)
        Field(T number) : text_(QString::number(static_cast<qlonglong>(number))), quoted_(false) {}
        QString written() const;
    private:
        QString text_;
        bool quoted_;
    };

    TextFile();
    // Closes the file. A file opened with Mode::Replace that was not closed
    // with close() is discarded and the old file stays.
    ~TextFile();
    TextFile(const TextFile&) = delete;
    TextFile& operator=(const TextFile&) = delete;

    bool open(const QString& name, Mode mode);
    bool isOpen() const;
    // The path of the open file as found on disk.
    QString path() const;
    // Ends the file; false when a write or the final flush failed (with
    // Mode::Replace the old file then stays).
    bool close();

    bool write(const QString& text);
    bool writeLine(const QString& text = QString());
    bool writeFields(std::initializer_list<Field> fields);
    bool writeFields(const std::vector<Field>& fields);
    bool failed() const { return failed_; }

    std::optional<QString> readLine();
    std::optional<QString> readItem();
    // An item that is one number as a whole (blanks around it allowed; no
    // value for anything else), and its conversion into an integer type
    // rounded half to even (no value when it does not fit).
    std::optional<double> readNumber();
    std::optional<int16_t> readInt16();
    std::optional<int32_t> readInt32();
    std::optional<uint8_t> readByte();
    bool atEnd() const;

private:
    void reset();
    bool writeBytes(const QString& text);

    Mode mode_ = Mode::Input;
    std::unique_ptr<QFileDevice> device_;
    QString path_;
    bool failed_ = false;
    // Input: the whole decoded file and the read position.
    QString content_;
    qsizetype pos_ = 0;
    bool reading_ = false;
};
