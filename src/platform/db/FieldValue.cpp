/*
 * Converts values on their way into a column, turns stored texts of date columns back into dates,
 * and puts two values in order. Conversion in is driven by the column's kind and ends either in a
 * value that fits or in a DbError thrown by one helper. Conversion out and comparison do not
 * refuse: a text that does not parse stays a text and is compared as one. All directions share the
 * same date and number parsing, so a text accepted as a date on storing is also recognised on
 * reading and comparing. Nothing here keeps state between calls.
 */
#include "platform/db/FieldValue.h"

#include "platform/db/DbError.h"
#include "platform/db/SqlExtensions.h"
#include "platform/text/Numbers.h"

#include <QDate>
#include <QDateTime>

#include <cmath>

namespace dao {

namespace {

// The stored form yyyy-MM-dd, read without a format parser: every date read
// from a date column comes this way.
QDate storedDate(const QString& s)
{
    // The length test comes first, so the fixed positions read below always lie within the text.
    if (s.size() != 10 || s.at(4) != QLatin1Char('-') || s.at(7) != QLatin1Char('-'))
        return QDate();
    int parts[3] = {0, 0, 0};
    const int starts[3] = {0, 5, 8}, lengths[3] = {4, 2, 2};
    for (int p = 0; p < 3; ++p)
        for (int i = starts[p]; i < starts[p] + lengths[p]; ++i) {
            // Only the ASCII digits count; a full-width digit ends the attempt with a null date.
            const char16_t c = s.at(i).unicode();
            if (c < u'0' || c > u'9')
                return QDate();
            parts[p] = parts[p] * 10 + (c - u'0');
        }
    // The ranges of month and day are left to QDate: 2023-02-30 gives an invalid date, which the
    // caller has to test for.
    return QDate(parts[0], parts[1], parts[2]);
}

// Tries the stored form on the untouched text first, then the trimmed text against each pattern,
// then a date with a time. "2024/3/9" has 8 characters, so it fails the stored form and matches
// yyyy/M/d. The result is a null date when nothing fits.
QDate parseDate(const QString& text)
{
    if (const QDate d = storedDate(text); d.isValid())
        return d;
    const QString s = text.trimmed();
    for (const char* format : {"yyyy-MM-dd", "yyyy/M/d", "yyyy-M-d", "yyyy.M.d"}) {
        const QDate d = QDate::fromString(s, QLatin1String(format));
        if (d.isValid())
            return d;
    }
    // A text with a time part loses it here: "2024-03-09T20:15:00" gives 2024-03-09.
    const QDateTime dt = QDateTime::fromString(s, Qt::ISODate);
    return dt.isValid() ? dt.date() : QDate();
}

// Dates and blobs give false, as does a text that is no number. `out` is written only on success,
// so callers must test the result before they use it.
bool toNumber(const QVariant& v, double* out)
{
    if (isNumeric(v)) {
        *out = v.toDouble();
        return true;
    }
    if (v.typeId() != QMetaType::QString)
        return false;
    // A number text in the forms read everywhere else ("12", "1.5e2", "&h10").
    const std::optional<double> d = Numbers::parseNumber(v.toString().trimmed());
    if (d)
        *out = *d;
    return d.has_value();
}

[[noreturn]] void refuse(const ColumnInfo& column, const QVariant& value, const char* why)
{
    // The three-argument arg() replaces all places in one pass, so a "%1" inside the value itself
    // is not expanded.
    throw DbError(QStringLiteral("column %1 refuses the value '%2': %3")
                      .arg(column.name, value.toString(), QLatin1String(why)));
}

}

StorageClass storageClassOf(const QVariant& v)
{
    // Must come before the switch: a variant can carry a type and still be null.
    if (!v.isValid() || v.isNull())
        return StorageClass::Null;
    switch (v.typeId()) {
    case QMetaType::Bool:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::UChar:
    case QMetaType::Long:
    case QMetaType::ULong:
        return StorageClass::Integer;
    case QMetaType::Double:
    case QMetaType::Float:
        return StorageClass::Real;
    case QMetaType::QByteArray:
        return StorageClass::Blob;
    case QMetaType::QDate:
    case QMetaType::QDateTime:
        return StorageClass::Date;
    default:
        return StorageClass::Text;
    }
}

bool isNumeric(const QVariant& v)
{
    const StorageClass c = storageClassOf(v);
    return c == StorageClass::Integer || c == StorageClass::Real;
}

QVariant storageValue(const ColumnInfo& column, const QVariant& value)
{
    if (!value.isValid() || value.isNull())
        return QVariant();
    const bool isText = value.typeId() == QMetaType::QString;
    // Blank text becomes Null in number and date columns only. Text and Any columns keep it,
    // blanks included.
    if (isText && value.toString().trimmed().isEmpty() && column.kind != ColumnKind::Text
        && column.kind != ColumnKind::Any)
        return QVariant();
    switch (column.kind) {
    case ColumnKind::Integer: {
        if (value.typeId() == QMetaType::QDate || value.typeId() == QMetaType::QDateTime)
            refuse(column, value, "not a number");
        qint64 n = 0;
        // These types go straight to 64 bits. By way of a double, whole numbers beyond 2^53 could
        // lose their last digits.
        if (value.typeId() == QMetaType::Int || value.typeId() == QMetaType::LongLong
            || value.typeId() == QMetaType::Short || value.typeId() == QMetaType::UShort
            || value.typeId() == QMetaType::UInt || value.typeId() == QMetaType::Bool) {
            n = value.toLongLong();
        } else {
            double d = 0;
            // Infinities and NaN have to be stopped here: NaN compares false with both bounds, so
            // the range test below would let it through to the cast.
            if (!toNumber(value, &d) || !std::isfinite(d))
                refuse(column, value, "not a number");
            // 2.5 becomes 2 and 3.5 becomes 4. Rounding precedes the range test, so with a maximum
            // of 255 the value 255.4 is accepted and 255.6 refused.
            d = std::nearbyint(d); // the default rounding mode sends halves to the even neighbour
            if (d < double(column.minimum) || d > double(column.maximum))
                refuse(column, value, "out of the column's range");
            n = qint64(d);
        }
        // For the whole-number types above, this is the only range test.
        if (n < column.minimum || n > column.maximum)
            refuse(column, value, "out of the column's range");
        return QVariant(qlonglong(n));
    }
    case ColumnKind::Real: {
        double d = 0;
        if (!toNumber(value, &d))
            refuse(column, value, "not a number");
        return QVariant(d);
    }
    case ColumnKind::Text: {
        const QString text = (value.typeId() == QMetaType::QDate) ? value.toDate().toString(Qt::ISODate)
                                                                   : value.toString();
        // A maxLength of 0 means no limit. size() counts UTF-16 units, so a character outside the
        // basic plane counts as two.
        if (column.maxLength > 0 && text.size() > column.maxLength)
            refuse(column, value, "longer than the column");
        return QVariant(text);
    }
    case ColumnKind::Date: {
        // Stays invalid for a number, a blob or any other type without a branch below, and so ends
        // in the refusal.
        QDate d;
        if (value.typeId() == QMetaType::QDate)
            d = value.toDate();
        else if (value.typeId() == QMetaType::QDateTime)
            d = value.toDateTime().date();
        else if (isText)
            d = parseDate(value.toString());
        if (!d.isValid())
            refuse(column, value, "not a date");
        return QVariant(d);
    }
    case ColumnKind::Any:
        break;
    }
    return value;
}

QVariant readValue(ColumnKind kind, const QVariant& stored)
{
    if (kind == ColumnKind::Date && stored.typeId() == QMetaType::QString) {
        const QDate d = parseDate(stored.toString());
        if (d.isValid())
            return QVariant(d);
    }
    // A date column's text that does not parse is handed on as it is, so the caller must be ready
    // for a text where it expects a QDate.
    return stored;
}

// Gives -1, 0 or 1. The tests run from null over date and number to text, and a pair that one of
// them cannot settle falls through to the next.
int compareValues(const QVariant& a, const QVariant& b)
{
    const bool nullA = !a.isValid() || a.isNull();
    const bool nullB = !b.isValid() || b.isNull();
    if (nullA || nullB)
        return nullA == nullB ? 0 : (nullA ? -1 : 1);
    const bool dateA = a.typeId() == QMetaType::QDate;
    const bool dateB = b.typeId() == QMetaType::QDate;
    // One QDate is enough to compare as dates: it equals the text "2024/3/9" when it holds that
    // day. If the other side is no date, the pair goes on to the tests below.
    if (dateA || dateB) {
        const QDate da = dateA ? a.toDate() : parseDate(a.toString());
        const QDate db = dateB ? b.toDate() : parseDate(b.toString());
        if (da.isValid() && db.isValid())
            return da < db ? -1 : (da > db ? 1 : 0);
    }
    double na = 0, nb = 0;
    const bool numA = isNumeric(a), numB = isNumeric(b);
    // At least one side must be a real number: 10 against the text "9" goes by value, while two
    // texts go to the collation even if both look like numbers.
    if ((numA || numB) && toNumber(a, &na) && toNumber(b, &nb)) {
        // Whole numbers are compared as such because a double cannot tell 9007199254740993 from
        // 9007199254740992.
        if (storageClassOf(a) == StorageClass::Integer && storageClassOf(b) == StorageClass::Integer) {
            const qint64 ia = a.toLongLong(), ib = b.toLongLong();
            return ia < ib ? -1 : (ia > ib ? 1 : 0);
        }
        return na < nb ? -1 : (na > nb ? 1 : 0);
    }
    return compareText(a.toString(), b.toString());
}

}
