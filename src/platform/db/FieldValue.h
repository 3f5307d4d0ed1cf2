#pragma once
// Values going into and coming out of columns, and how two values compare.
#include "platform/db/Catalog.h"

#include <QVariant>

namespace dao {

// The value to store into the column, converted as the original engine
// converted assignments: a number into an integer column is rounded to the
// nearest whole number (a half to the even one), a text that reads as a
// number is taken as that number, an empty text becomes Null. Throws DbError
// when the column refuses the value (not a number, out of the column's range,
// a text longer than the column, not a date).
QVariant storageValue(const ColumnInfo& column, const QVariant& value);

// The value as read: texts of date columns become QDate, everything else as stored.
QVariant readValue(ColumnKind kind, const QVariant& stored);

// Order of criteria and sorting: Null before everything, numbers by value,
// dates by date, texts by the text collation (trailing blanks and case ignored).
int compareValues(const QVariant& a, const QVariant& b);

// How a value is held by the engine: the one classification used when values
// are bound to statements, packed into rows and compared.
enum class StorageClass { Null, Integer, Real, Blob, Date, Text };
StorageClass storageClassOf(const QVariant& v);

bool isNumeric(const QVariant& v);

}
