#pragma once
// Times each operation through the database layer and the same result read
// with bare SQLite, side by side, and prints one table.
#include <QString>
#include <QVariant>
#include <QVector>

#include <functional>

// What an operation read: its rows and a digest of every value read, the
// same for both sides when they read the same rows (in any order).
class Digest {
public:
    void value(const QVariant& v);
    void endRow();
    qint64 rows() const { return rows_; }
    quint64 sum() const { return sum_ + quint64(rows_) * 0x9E3779B97F4A7C15ull; }

private:
    void mix(const void* bytes, size_t length);
    qint64 rows_ = 0;
    quint64 sum_ = 0;
    quint64 row_ = 14695981039346656037ull;
};

struct Operation {
    QString group;
    QString name;
    // Each side gets the repetition number, so that both look up the same rows in one repetition.
    std::function<Digest(int rep)> bare;
    std::function<Digest(int rep)> layer;
    std::function<void(int rep)> after; // undoes what a repetition wrote (not timed)
    double targetMs = 0;                // an absolute target for the layer, 0 for none
    // The growth of the process's memory the layer's side takes, in MiB
    // (peak less the memory before), measured once apart from the timing.
    std::function<double()> memoryMiB;
    double memoryTargetMiB = 0;
};

// The process's memory now and its peak since the last ResetPeakMemory, in MiB (Linux).
double ResidentMiB();
double PeakMiB();
void ResetPeakMemory();

struct Timing {
    QString group, name;
    qint64 rows = 0;
    double bareMs = 0, layerMs = 0;
    bool same = true;
    double targetMs = 0;
    int reps = 0;
    double memoryMiB = -1; // -1: not measured
    double memoryTargetMiB = 0;
};

class Harness {
public:
    explicit Harness(double budgetMs) : budgetMs_(budgetMs) {}
    Timing run(const Operation& op);
    // The table, the worst ratio last, and the targets.
    static void print(const QVector<Timing>& timings, double ratioTarget);

private:
    double budgetMs_;
};
