#include "platform/db/PackedRow.h"

#include "platform/db/FieldValue.h"

#include <QDate>
#include <sqlite3.h>

#include <cstring>
#include <limits>

namespace dao {

namespace {

// Each value: one tag byte, then its bytes.
enum Tag : char { Null = 'n', Int32 = 'i', Int64 = 'l', Real = 'd', Text = 't', Blob = 'b' };

template <typename T>
void put(QByteArray& data, T value)
{
    data.append(reinterpret_cast<const char*>(&value), sizeof(T));
}

template <typename T>
T get(const char* p)
{
    T value;
    std::memcpy(&value, p, sizeof(T));
    return value;
}

void putInteger(QByteArray& data, qint64 v)
{
    if (v >= std::numeric_limits<qint32>::min() && v <= std::numeric_limits<qint32>::max()) {
        data.append(Int32);
        put<qint32>(data, qint32(v));
    } else {
        data.append(Int64);
        put<qint64>(data, v);
    }
}

void putBytes(QByteArray& data, Tag tag, const char* bytes, int length)
{
    data.append(tag);
    put<qint32>(data, length);
    data.append(bytes, length);
}

qsizetype skip(const char* p)
{
    switch (*p) {
    case Int32:
        return 1 + 4;
    case Int64:
    case Real:
        return 1 + 8;
    case Text:
    case Blob:
        return 1 + 4 + get<qint32>(p + 1);
    default:
        return 1;
    }
}

}

PackedRow PackedRow::fromStatement(sqlite3_stmt* statement)
{
    PackedRow row;
    row.count_ = sqlite3_column_count(statement);
    row.data_.reserve(row.count_ * 6);
    for (int i = 0; i < row.count_; ++i) {
        switch (sqlite3_column_type(statement, i)) {
        case SQLITE_INTEGER:
            putInteger(row.data_, sqlite3_column_int64(statement, i));
            break;
        case SQLITE_FLOAT:
            row.data_.append(Real);
            put<double>(row.data_, sqlite3_column_double(statement, i));
            break;
        case SQLITE_TEXT: {
            const char* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
            putBytes(row.data_, Text, text, sqlite3_column_bytes(statement, i));
            break;
        }
        case SQLITE_BLOB: {
            const char* blob = static_cast<const char*>(sqlite3_column_blob(statement, i));
            putBytes(row.data_, Blob, blob, sqlite3_column_bytes(statement, i));
            break;
        }
        default:
            row.data_.append(Null);
            break;
        }
    }
    return row;
}

PackedRow PackedRow::fromValues(const QVector<QVariant>& values)
{
    PackedRow row;
    row.count_ = int(values.size());
    for (const QVariant& v : values) {
        switch (storageClassOf(v)) {
        case StorageClass::Null:
            row.data_.append(Null);
            break;
        case StorageClass::Integer:
            putInteger(row.data_, v.toLongLong());
            break;
        case StorageClass::Real:
            row.data_.append(Real);
            put<double>(row.data_, v.toDouble());
            break;
        case StorageClass::Blob: {
            const QByteArray bytes = v.toByteArray();
            putBytes(row.data_, Blob, bytes.constData(), int(bytes.size()));
            break;
        }
        case StorageClass::Date: {
            const QByteArray text = v.toDate().toString(Qt::ISODate).toUtf8();
            putBytes(row.data_, Text, text.constData(), int(text.size()));
            break;
        }
        case StorageClass::Text: {
            const QByteArray text = v.toString().toUtf8();
            putBytes(row.data_, Text, text.constData(), int(text.size()));
            break;
        }
        }
    }
    return row;
}

namespace {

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

}

QVariant PackedRow::value(int column) const
{
    if (column < 0 || column >= count_)
        return QVariant();
    const char* p = data_.constData();
    for (int i = 0; i < column; ++i)
        p += skip(p);
    return decode(p);
}

QVector<QVariant> PackedRow::values() const
{
    QVector<QVariant> out;
    out.reserve(count_);
    const char* p = data_.constData();
    for (int i = 0; i < count_; ++i) {
        out.push_back(decode(p));
        p += skip(p);
    }
    return out;
}

}
