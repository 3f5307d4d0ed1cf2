// Texts read back from packed rows: every text as it was stored, whether it
// is read for the first time or again, and whichever short texts were read
// between (short ones are shared between reads, and many of them compete
// for the same few places).
#include "platform/db/PackedRow.h"

#include <QString>
#include <QVariant>
#include <QVector>
#include <gtest/gtest.h>

namespace {

QVector<QVariant> shortTexts()
{
    // One to eight bytes: marks of one full-width character (three bytes),
    // ASCII of every length around the sharing limit, texts that differ only
    // in their length (a trailing space, an embedded NUL), empty and Null.
    QVector<QVariant> texts;
    for (const char16_t mark : u"ＸＧ／－０１２３４５６７８９Ｆ")
        if (mark)
            texts << QVariant(QString(QChar(mark)));
    for (int i = 0; i < 600; ++i)
        texts << QVariant(QString::number(i * 7919 % 100000));
    texts << QVariant(QStringLiteral("1234567")) << QVariant(QStringLiteral("12345678"))
          << QVariant(QStringLiteral("    ")) << QVariant(QStringLiteral("   ")) << QVariant(QStringLiteral("１着  "))
          << QVariant(QString(QChar(0))) << QVariant(QString(2, QChar(0))) << QVariant(QStringLiteral("a"))
          << QVariant(QStringLiteral("a ")) << QVariant(QString()) << QVariant(QStringLiteral("")) << QVariant(QVariant());
    return texts;
}

}

TEST(PackedText, EveryTextReadsBackAsStoredInAnyOrder)
{
    const QVector<QVariant> texts = shortTexts();
    const dao::PackedRow row = dao::PackedRow::fromValues(texts);
    ASSERT_EQ(row.size(), texts.size());
    // Forward, backward and in a stride, so that each text follows others
    // that share its place.
    for (const int stride : {1, -1, 37}) {
        for (int n = 0; n < texts.size(); ++n) {
            const int i = stride == -1 ? int(texts.size()) - 1 - n : int((qint64(n) * stride) % texts.size());
            const QVariant expected = texts[i];
            const QVariant read = row.value(i);
            if (!expected.isValid()) {
                EXPECT_TRUE(read.isNull()) << i;
                continue;
            }
            EXPECT_EQ(read.typeId(), QMetaType::QString) << i;
            EXPECT_EQ(read.toString(), expected.toString()) << i;
            EXPECT_EQ(read.toString().size(), expected.toString().size()) << i;
        }
    }
    // A text taken from a row and changed leaves the row's text as it was.
    QString taken = row.value(0).toString();
    taken[0] = QLatin1Char('?');
    EXPECT_EQ(row.value(0).toString(), texts[0].toString());
}
