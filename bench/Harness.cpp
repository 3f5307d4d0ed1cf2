/*
 * Times each operation with bare SQLite and through the layer, checks that both read the same
 * values, and prints a table with the targets missed. Digest hashes a row's values in order and
 * adds finished rows to a sum, so the order of columns counts and that of rows does not.
 * Harness::run compares one run of each side, then repeats them in turn as the time budget allows
 * and keeps the medians; print turns the resulting timings into ratios. Memory figures come from
 * Linux's /proc and read as 0 where it is absent.
 */
#include "Harness.h"

#include <QDate>
#include <QElapsedTimer>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

// The 64-bit FNV-1a step: xor first, then multiply, with unsigned overflow wrapping.
void Digest::mix(const void* bytes, size_t length)
{
    const auto* p = static_cast<const unsigned char*>(bytes);
    for (size_t i = 0; i < length; ++i) {
        row_ ^= p[i];
        row_ *= 1099511628211ull;
    }
}

// A tag byte goes before the content, so null, the integer 1, the double 1.0 and the text "1" all
// digest differently.
void Digest::value(const QVariant& v)
{
    char tag = 0;
    if (!v.isValid() || v.isNull()) {
        mix(&tag, 1);
        return;
    }
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::Bool:
    case QMetaType::Short:
    case QMetaType::UInt: {
        tag = 1;
        // Widened to 64 bits, so 7 as Int and 7 as LongLong agree.
        const qint64 n = v.toLongLong();
        mix(&tag, 1);
        mix(&n, sizeof n);
        return;
    }
    case QMetaType::Double: {
        tag = 2;
        // Hashed by its bytes: two doubles agree only when they are bit for bit the same.
        const double d = v.toDouble();
        mix(&tag, 1);
        mix(&d, sizeof d);
        return;
    }
    case QMetaType::QByteArray: {
        tag = 4;
        const QByteArray b = v.toByteArray();
        mix(&tag, 1);
        mix(b.constData(), size_t(b.size()));
        return;
    }
    case QMetaType::QDate: {
        // A date as the text it is stored as (yyyy-MM-dd), written without
        // the cost of a formatter, which is no part of what is timed.
        tag = 3;
        const QDate date = v.toDate();
        // Only years 0 to 9999 fit the four digits written here; other dates take the formatter
        // below.
        if (date.isValid() && date.year() >= 0 && date.year() <= 9999) {
            char16_t text[10];
            const int parts[3] = {date.year(), date.month(), date.day()};
            int at = 0;
            for (int p = 0; p < 3; ++p) {
                const int digits = p == 0 ? 4 : 2;
                for (int i = digits - 1; i >= 0; --i) {
                    // Dividing i times brings the wanted digit last: for month 7, i = 1 gives 0
                    // and i = 0 gives 7, so "07".
                    int n = parts[p];
                    for (int k = 0; k < i; ++k)
                        n /= 10;
                    text[at++] = char16_t(u'0' + n % 10);
                }
                if (p < 2)
                    text[at++] = u'-';
            }
            // Same tag and same UTF-16 units as the default case, so a date equals its text form.
            mix(&tag, 1);
            mix(text, sizeof text);
            return;
        }
        const QString s = date.toString(Qt::ISODate);
        mix(&tag, 1);
        mix(s.constData(), size_t(s.size()) * sizeof(QChar));
        return;
    }
    default: {
        // Types not listed, an unsigned 64-bit integer for one, go in as text and so do not match
        // the same number given as LongLong.
        tag = 3;
        const QString s = v.toString();
        mix(&tag, 1);
        mix(s.constData(), size_t(s.size()) * sizeof(QChar));
        return;
    }
    }
}

void Digest::endRow()
{
    // A sum, unlike an xor, does not cancel out two equal rows. A row without values still adds
    // the start value and counts.
    sum_ += row_;
    row_ = 14695981039346656037ull;
    ++rows_;
}

namespace {

double statusMiB(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field)) {
            // "VmRSS:  51200 kB" leaves "51200 kB", then "51200", which makes 50 MiB.
            const QByteArray kb = line.mid(qsizetype(std::strlen(field))).trimmed().split(' ').value(0);
            return kb.toDouble() / 1024;
        }
    return 0;
}

}

double ResidentMiB()
{
    return statusMiB("VmRSS:");
}

double PeakMiB()
{
    // The highest resident size since the process started or since ResetPeakMemory last took
    // effect.
    return statusMiB("VmHWM:");
}

void ResetPeakMemory()
{
    // Writing 5 to clear_refs sets the peak back to what the process holds now.
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

namespace {

// Takes a copy, so the caller's order stays. The list must not be empty: 1, 3, 4 give 3, and 1, 2,
// 3, 10 give 2.5.
double median(QVector<double> v)
{
    std::sort(v.begin(), v.end());
    const qsizetype n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

double timed(const std::function<Digest(int)>& f, int rep, Digest* out)
{
    QElapsedTimer timer;
    timer.start();
    Digest d = f(rep);
    // Read before the digest is copied out, so the copy is not timed.
    const double ms = double(timer.nsecsElapsed()) / 1e6;
    if (out)
        *out = d;
    return ms;
}

// Columns on a terminal: CJK and full-width characters take two.
int displayWidth(const QString& s)
{
    int w = 0;
    for (const QChar c : s) {
        const ushort u = c.unicode();
        // Half-width kana lie above the limit but take one column: ｹﾞｰﾑ is 4 wide, 試合 also 4.
        const bool narrowKana = u >= 0xFF61 && u <= 0xFF9F;
        w += (u >= 0x1100 && !narrowKana) ? 2 : 1;
    }
    return w;
}

QString padded(const QString& s, int width)
{
    return s + QString(std::max(0, width - displayWidth(s)), QLatin1Char(' '));
}

// Keeps about three digits: 123.4 gives 123, 12.34 gives 12.3, 1.234 gives 1.23.
QString ms(double v)
{
    if (v >= 100)
        return QString::number(v, 'f', 0);
    if (v >= 10)
        return QString::number(v, 'f', 1);
    return QString::number(v, 'f', 2);
}

void printLine(const QString& s)
{
    const QByteArray utf8 = s.toUtf8();
    std::fwrite(utf8.constData(), 1, size_t(utf8.size()), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

}

Timing Harness::run(const Operation& op)
{
    Timing t;
    t.group = op.group;
    t.name = op.name;
    t.targetMs = op.targetMs;
    // The first run of each side warms the caches and checks that both read the same.
    Digest bare, layer;
    const double bare0 = timed(op.bare, 0, &bare);
    // Called after each side, outside the timing, so that what one side changed is put back before
    // the other runs.
    if (op.after)
        op.after(0);
    const double layer0 = timed(op.layer, 0, &layer);
    if (op.after)
        op.after(0);
    t.rows = bare.rows();
    t.same = bare.rows() == layer.rows() && bare.sum() == layer.sum();
    QVector<double> bareTimes, layerTimes;
    const double first = bare0 + layer0;
    // One run of each has already used up the budget, so these first times stand as the result.
    if (first > budgetMs_) {
        bareTimes << bare0;
        layerTimes << layer0;
    } else {
        // With a budget of 1000 ms, a first pair of 10 ms gives 100 repetitions, one of 2 ms is
        // held to 201 and one of 600 ms raised to 3. The 0.01 keeps the divisor above zero.
        const int reps = std::clamp(int(budgetMs_ / std::max(first, 0.01)), 3, 201);
        for (int rep = 1; rep <= reps; ++rep) {
            // The sides take turns, so a machine that slows down midway affects both. The first,
            // checked runs are not among these times.
            bareTimes << timed(op.bare, rep, nullptr);
            if (op.after)
                op.after(rep);
            layerTimes << timed(op.layer, rep, nullptr);
            if (op.after)
                op.after(rep);
        }
    }
    t.reps = int(bareTimes.size());
    if (op.memoryMiB) {
        t.memoryMiB = op.memoryMiB();
        t.memoryTargetMiB = op.memoryTargetMiB;
    }
    t.bareMs = median(bareTimes);
    t.layerMs = median(layerTimes);
    // Progress goes to stderr and stays out of the table on stdout.
    std::fprintf(stderr, "  %-3d reps  %s\n", t.reps, (op.group + QStringLiteral(": ") + op.name).toUtf8().constData());
    return t;
}

void Harness::print(const QVector<Timing>& timings, double ratioTarget)
{
    // The width of the word "operation", the least the name column needs.
    int nameWidth = 9;
    for (const Timing& t : timings)
        nameWidth = std::max(nameWidth, displayWidth(t.group + QStringLiteral(": ") + t.name));
    const QString header = padded(QStringLiteral("operation"), nameWidth)
                           + QStringLiteral("     rows   bare ms  layer ms   ratio  same  target");
    printLine(header);
    printLine(QString(displayWidth(header), QLatin1Char('-')));
    const Timing* worst = nullptr;
    QStringList misses;
    for (const Timing& t : timings) {
        // A bare time of 0 gives ratio 0, which cannot miss the target.
        const double ratio = t.bareMs > 0 ? t.layerMs / t.bareMs : 0;
        QString target;
        if (t.targetMs > 0) {
            const bool ok = t.layerMs < t.targetMs;
            target = QStringLiteral("< %1 ms %2").arg(ms(t.targetMs), ok ? QStringLiteral("ok") : QStringLiteral("MISS"));
            if (!ok)
                misses << QStringLiteral("%1: %2: %3 ms, target < %4 ms").arg(t.group, t.name, ms(t.layerMs), ms(t.targetMs));
        }
        // A negative value means memory was not measured; a target of 0 or less shows the growth
        // without judging it.
        if (t.memoryMiB >= 0) {
            const bool ok = t.memoryTargetMiB <= 0 || t.memoryMiB < t.memoryTargetMiB;
            target += QStringLiteral("; +%1 MiB").arg(QString::number(t.memoryMiB, 'f', 1));
            if (t.memoryTargetMiB > 0)
                target += QStringLiteral(" (< %1 %2)").arg(QString::number(t.memoryTargetMiB, 'f', 0),
                                                           ok ? QStringLiteral("ok") : QStringLiteral("MISS"));
            if (!ok)
                misses << QStringLiteral("%1: %2: memory grew by %3 MiB, target < %4 MiB")
                              .arg(t.group, t.name, QString::number(t.memoryMiB, 'f', 1),
                                   QString::number(t.memoryTargetMiB, 'f', 0));
        }
        if (ratio > ratioTarget)
            misses << QStringLiteral("%1: %2: %3 x bare").arg(t.group, t.name, QString::number(ratio, 'f', 2));
        if (!t.same)
            misses << QStringLiteral("%1: %2: the layer read other values than bare SQLite").arg(t.group, t.name);
        // The name is joined on after the numbers are filled in, so a % in it is not taken for a
        // placeholder. The widths 9, 9, 9 and 6 line up with the header.
        printLine(padded(t.group + QStringLiteral(": ") + t.name, nameWidth)
                  + QStringLiteral("%1 %2 %3 %4  %5  %6")
                        .arg(t.rows, 9)
                        .arg(ms(t.bareMs), 9)
                        .arg(ms(t.layerMs), 9)
                        .arg(QString::number(ratio, 'f', 2), 6)
                        .arg(t.same ? QStringLiteral("yes ") : QStringLiteral("NO  "))
                        .arg(target));
        // Ties keep the earlier operation, as only a greater ratio replaces it.
        if (!worst || (t.bareMs > 0 && t.layerMs / t.bareMs > worst->layerMs / worst->bareMs))
            worst = &t;
    }
    printLine(QString(displayWidth(header), QLatin1Char('-')));
    if (worst)
        printLine(QStringLiteral("worst ratio: %1 x  (%2: %3)")
                      .arg(QString::number(worst->layerMs / worst->bareMs, 'f', 2), worst->group, worst->name));
    printLine(QStringLiteral("targets: every ratio <= %1; absolute targets as listed").arg(ratioTarget));
    // One operation can be listed up to four times: for time, memory, ratio and differing values.
    if (misses.isEmpty())
        printLine(QStringLiteral("every target holds"));
    for (const QString& m : misses)
        printLine(QStringLiteral("missed: ") + m);
}
