/*
 * Packs one row of column values into a single byte array and reads any column back without
 * unpacking the rest. The array starts with a table of places, one per column, counted from the
 * array's first byte; the tagged values follow in column order. The row (5, Null, "ab") takes 19
 * bytes: the places 6, 11 and 12 in two bytes each, then values of 5, 1 and 7 bytes. Rows built
 * from a SQLite statement and rows built from variants share this format, so reading does not
 * depend on the origin. Numbers lie in the machine's own byte order.
 */
#include "platform/db/PackedRow.h"

#include "platform/db/FieldValue.h"

#include <QDate>
#include <QVarLengthArray>
#include <sqlite3.h>

#include <cstdio>
#include <cstring>
#include <limits>

namespace dao {

namespace {

// Each value: one tag byte, then its bytes.
enum Tag : char { Null = 'n', Int32 = 'i', Int64 = 'l', Real = 'd', Text = 't', Blob = 'b' };

// Values stand without padding, so a number may begin at any address; copying its bytes avoids a
// misaligned read. The caller must know that sizeof(T) bytes follow p.
template <typename T>
T get(const char* p)
{
    T value;
    std::memcpy(&value, p, sizeof(T));
    return value;
}

// Expects p at a tag byte. An integer comes back as int or qlonglong by the width it was packed
// in, so one column can give both types in different rows. A date comes back as its text, since no
// tag marks dates.
QVariant decode(const char* p)
{
    switch (*p) {
    case Int32:
        return QVariant(int(get<qint32>(p + 1)));
    case Int64:
        return QVariant(qlonglong(get<qint64>(p + 1)));
    case Real:
        return QVariant(get<double>(p + 1));
    case Text:
        return QVariant(QString::fromUtf8(p + 5, get<qint32>(p + 1)));
    case Blob:
        return QVariant(QByteArray(p + 5, get<qint32>(p + 1)));
    default:
        return QVariant();
    }
}

// Writes cells already sized (tag, length, value) from `places` on: first each
// value's place (two or four bytes), then the values. Both ways of packing a
// row size their cells first and end here. `bytesOf` gives a text's or
// blob's bytes.
template <typename Cell, typename BytesOf>
void writeCells(char* places, bool widePlaces, const Cell* cells, qsizetype count, BytesOf bytesOf)
{
    char* out = places + count * (widePlaces ? 4 : 2);
    for (qsizetype i = 0; i < count; ++i) {
        const Cell& c = cells[i];
        const quint32 place = quint32(out - places);
        if (widePlaces) {
            std::memcpy(places + i * 4, &place, 4);
        } else {
            // Cannot cut a place short: the callers choose two-byte places only when the whole row
            // is at most 65535 bytes long.
            const quint16 narrow = quint16(place);
            std::memcpy(places + i * 2, &narrow, 2);
        }
        *out++ = c.tag;
        switch (c.tag) {
        case Int32: {
            const qint32 n = qint32(c.integer);
            std::memcpy(out, &n, 4);
            break;
        }
        case Int64:
            std::memcpy(out, &c.integer, 8);
            break;
        case Real:
            std::memcpy(out, &c.real, 8);
            break;
        case Text:
        case Blob: {
            // A cell's length includes the four bytes of this count: "ab" has length 6, and n is
            // 2.
            const qint32 n = c.length - 4;
            std::memcpy(out, &n, 4);
            // SQLite gives an empty blob as a null pointer, which memcpy must not receive even for
            // zero bytes.
            if (n > 0)
                std::memcpy(out + 4, bytesOf(c), size_t(n));
            break;
        }
        default:
            break;
        }
        // Null has length 0, so its tag is all it takes up.
        out += c.length;
    }
}


}

// Writes the values one after another and notes where each begins; the
// places are put in front when the row is done.
class PackedRow::Writer {
public:
    explicit Writer(int count) : places_(count) { values_.reserve(count * 6); }

    // Must come before the column's value is appended. The place counts from the start of values_
    // until finish() adds the size of the table. A column that is skipped would keep place 0 and
    // read as the first value.
    void begin(int column) { places_[column] = quint32(values_.size()); }
    void null() { values_.append(Null); }
    void integer(qint64 v)
    {
        if (v >= std::numeric_limits<qint32>::min() && v <= std::numeric_limits<qint32>::max()) {
            values_.append(Int32);
            put<qint32>(qint32(v));
        } else {
            values_.append(Int64);
            put<qint64>(v);
        }
    }
    void real(double v)
    {
        values_.append(Real);
        put<double>(v);
    }
    void bytes(Tag tag, const char* data, int length)
    {
        values_.append(tag);
        put<qint32>(length);
        values_.append(data, length);
    }
    void text(const char* data, int length) { bytes(Text, data, length); }
    void blob(const char* data, int length) { bytes(Blob, data, length); }

    PackedRow finish()
    {
        PackedRow row;
        row.count_ = int(places_.size());
        const qsizetype header = places_.size() * 2;
        // Decided as if places took two bytes: when that row fits, every place in it fits too.
        // With 300 columns the table takes 600 bytes, so 64935 bytes of values still stay narrow
        // (65535 in all) and one more byte makes the places wide.
        row.widePlaces_ = header + values_.size() > std::numeric_limits<quint16>::max();
        const int width = row.widePlaces_ ? 4 : 2;
        row.data_ = QByteArray(places_.size() * width + values_.size(), Qt::Uninitialized);
        char* out = row.data_.data();
        for (qsizetype i = 0; i < places_.size(); ++i) {
            // With 300 columns the first value, noted at 0, gets place 600, or 1200 when places
            // are wide.
            const quint32 place = places_[i] + quint32(places_.size() * width);
            if (row.widePlaces_) {
                std::memcpy(out + i * 4, &place, 4);
            } else {
                const quint16 narrow = quint16(place);
                std::memcpy(out + i * 2, &narrow, 2);
            }
        }
        std::memcpy(out + places_.size() * width, values_.constData(), size_t(values_.size()));
        return row;
    }

private:
    template <typename T>
    void put(T value)
    {
        values_.append(reinterpret_cast<const char*>(&value), sizeof(T));
    }
    QVector<quint32> places_;
    QByteArray values_;
};

PackedRow PackedRow::fromStatement(sqlite3_stmt* statement)
{
    // Every row a set reads comes this way: each value is asked of SQLite
    // once and its size noted, then the row is one allocation written in
    // one pass. A text's bytes stay valid until the statement steps on.
    const int count = sqlite3_column_count(statement);
    // Bounds the array of cells kept on the stack below; a wider row goes through Writer, which
    // grows its buffer on the heap instead.
    constexpr int MaxColumns = 256;
    if (count > MaxColumns) {
        Writer w(count);
        for (int i = 0; i < count; ++i) {
            w.begin(i);
            switch (sqlite3_column_type(statement, i)) {
            case SQLITE_INTEGER: w.integer(sqlite3_column_int64(statement, i)); break;
            case SQLITE_FLOAT: w.real(sqlite3_column_double(statement, i)); break;
            case SQLITE_TEXT: {
                // The text is fetched before its size is asked for: fetching may convert it to
                // UTF-8, and the size must be that of the converted bytes.
                const char* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
                w.text(text, sqlite3_column_bytes(statement, i));
                break;
            }
            case SQLITE_BLOB: {
                const char* blob = static_cast<const char*>(sqlite3_column_blob(statement, i));
                w.blob(blob, sqlite3_column_bytes(statement, i));
                break;
            }
            default: w.null(); break;
            }
        }
        return w.finish();
    }
    // Holds a number itself but only points at a text or blob in SQLite's memory, so the cells
    // must be written out before the statement moves on.
    struct Cell {
        Tag tag;
        int length; // bytes after the tag
        union {
            qint64 integer;
            double real;
            const void* bytes;
        };
    };
    Cell cells[MaxColumns];
    qsizetype valuesSize = 0;
    for (int i = 0; i < count; ++i) {
        Cell& c = cells[i];
        // The column's value looked up once, then read as what it holds
        // (the statement belongs to this thread, as its connection does).
        sqlite3_value* value = sqlite3_column_value(statement, i);
        switch (sqlite3_value_type(value)) {
        case SQLITE_INTEGER:
            c.integer = sqlite3_value_int64(value);
            // The narrowest width that holds the number is used, here and in fromValues and Writer
            // alike, so equal integers have equal bytes whichever way the row was packed.
            if (c.integer >= std::numeric_limits<qint32>::min() && c.integer <= std::numeric_limits<qint32>::max()) {
                c.tag = Int32;
                c.length = 4;
            } else {
                c.tag = Int64;
                c.length = 8;
            }
            break;
        case SQLITE_FLOAT:
            c.tag = Real;
            c.length = 8;
            c.real = sqlite3_value_double(value);
            break;
        case SQLITE_TEXT:
            c.tag = Text;
            // Text first, size second, for the same reason as in the branch for wide rows.
            c.bytes = sqlite3_value_text(value);
            c.length = 4 + sqlite3_value_bytes(value);
            break;
        case SQLITE_BLOB:
            c.tag = Blob;
            c.bytes = sqlite3_value_blob(value);
            c.length = 4 + sqlite3_value_bytes(value);
            break;
        default:
            c.tag = Null;
            c.length = 0;
            break;
        }
        // One byte for the tag. This sum has to match what writeCells writes exactly, because the
        // array is allocated from it uninitialized and writeCells checks no bounds.
        valuesSize += 1 + c.length;
    }
    PackedRow row;
    row.count_ = count;
    row.widePlaces_ = count * 2 + valuesSize > std::numeric_limits<quint16>::max();
    const int width = row.widePlaces_ ? 4 : 2;
    row.data_ = QByteArray(count * width + valuesSize, Qt::Uninitialized);
    writeCells(row.data_.data(), row.widePlaces_, cells, count,
               [](const Cell& c) { return static_cast<const char*>(c.bytes); });
    return row;
}

PackedRow PackedRow::fromValues(const QVector<QVariant>& values)
{
    // A row appended or edited through a set: its values as they are
    // stored, sized first and then written in one pass, as fromStatement does.
    const qsizetype count = values.size();
    // Unlike the cell of fromStatement this one owns its bytes, because the UTF-8 form of a text
    // is made here and has to last until writeCells copies it.
    struct Cell {
        Tag tag = Null;
        int length = 0; // bytes after the tag
        qint64 integer = 0;
        double real = 0;
        QByteArray bytes;
        bool inDate = false; // the text is in `date`
        char date[11];
    };
    QVarLengthArray<Cell, 64> cells(count);
    qsizetype valuesSize = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const QVariant& v = values[i];
        Cell& c = cells[i];
        switch (storageClassOf(v)) {
        // The cell's defaults already describe Null: its tag and length 0.
        case StorageClass::Null:
            break;
        case StorageClass::Integer:
            c.integer = v.toLongLong();
            if (c.integer >= std::numeric_limits<qint32>::min() && c.integer <= std::numeric_limits<qint32>::max()) {
                c.tag = Int32;
                c.length = 4;
            } else {
                c.tag = Int64;
                c.length = 8;
            }
            break;
        case StorageClass::Real:
            c.tag = Real;
            c.length = 8;
            c.real = v.toDouble();
            break;
        case StorageClass::Blob:
            c.tag = Blob;
            c.bytes = v.toByteArray();
            c.length = 4 + int(c.bytes.size());
            break;
        case StorageClass::Date: {
            // yyyy-MM-dd, as stored
            c.tag = Text;
            const QDate d = v.toDate();
            // Within these years the form is exactly ten characters, which with the terminator
            // fill the eleven bytes of `date` and spare an allocation. 2024-03-05 gets length 14:
            // four for the count, ten for the text.
            if (d.isValid() && d.year() >= 0 && d.year() <= 9999) {
                std::snprintf(c.date, sizeof c.date, "%04d-%02d-%02d", d.year(), d.month(), d.day());
                c.inDate = true;
                c.length = 4 + 10;
            } else {
                c.bytes = d.toString(Qt::ISODate).toUtf8();
                c.length = 4 + int(c.bytes.size());
            }
            break;
        }
        case StorageClass::Text:
            c.tag = Text;
            c.bytes = v.toString().toUtf8();
            c.length = 4 + int(c.bytes.size());
            break;
        }
        valuesSize += 1 + c.length;
    }
    PackedRow row;
    row.count_ = int(count);
    row.widePlaces_ = count * 2 + valuesSize > std::numeric_limits<quint16>::max();
    const int width = row.widePlaces_ ? 4 : 2;
    row.data_ = QByteArray(count * width + valuesSize, Qt::Uninitialized);
    // A date formatted in place is read from the cell itself, so the cells must stay where they
    // are until this returns.
    writeCells(row.data_.data(), row.widePlaces_, cells.data(), count,
               [](const Cell& c) { return c.inDate ? c.date : c.bytes.constData(); });
    return row;
}

// Does not check the column; callers keep it within 0 to count_ - 1. The lookup costs the same for
// every column, since the place leads straight to the tag.
const char* PackedRow::at(int column) const
{
    const char* p = data_.constData();
    if (widePlaces_)
        return p + get<quint32>(p + column * 4);
    return p + get<quint16>(p + column * 2);
}

// The packed bytes of one value, tag included, without a copy: 7 bytes for "ab", 1 for Null. The
// view points into this row's data and must not outlive it. A column outside the row gives an
// empty view, which differs from Null.
QByteArrayView PackedRow::raw(int column) const
{
    if (column < 0 || column >= count_)
        return QByteArrayView();
    const char* p = at(column);
    qsizetype length = 1;
    switch (*p) {
    case Int32: length = 5; break;
    case Int64:
    case Real: length = 9; break;
    case Text:
    case Blob: length = 5 + get<qint32>(p + 1); break;
    default: break;
    }
    return QByteArrayView(p, length);
}

// A column outside the row gives an invalid variant, just as Null does; raw() tells the two apart.
QVariant PackedRow::value(int column) const
{
    if (column < 0 || column >= count_)
        return QVariant();
    return decode(at(column));
}

// Decodes every column anew on each call, copying texts and blobs; for a single column value()
// does less work. The result can be handed to fromValues again, a date then going in as text.
QVector<QVariant> PackedRow::values() const
{
    QVector<QVariant> out;
    out.reserve(count_);
    for (int i = 0; i < count_; ++i)
        out.push_back(decode(at(i)));
    return out;
}

}
