#pragma once
// Column names of the 21 ball boxes in マーク and フレーム, in box order:
// frames 1 to 9 two boxes each ("11", "12", ... "92"), the tenth frame three ("01", "02", "03").
#include <QStringList>

namespace BoxNames {

inline QStringList withPrefix(const QString& prefix)
{
    QStringList names;
    for (int f = 1; f <= 9; ++f)
        for (int b = 1; b <= 2; ++b)
            names << prefix + QString::number(f) + QString::number(b);
    for (int b = 1; b <= 3; ++b)
        names << prefix + QStringLiteral("0") + QString::number(b);
    return names;
}

inline QStringList marks() { return withPrefix(QStringLiteral("M")); }
inline QStringList codes() { return withPrefix(QStringLiteral("Flms")); }
inline QStringList pins() { return withPrefix(QStringLiteral("pin")); }

}
