#pragma once
// What the bodies of the standings, player and scorecard pages are written
// with: the page colours as the six hexadecimal digits a page writes them in,
// and the line sink the page file is written through. The bodies are plain
// functions of their rows, so that they are tested without a file or window.
#include <QString>

#include <functional>

// The eight page colours, each already converted for the page (FFFFE1).
struct PageColourDigits {
    QString back, fore;         // ordinary cells
    QString syoBack, syoFore;   // emphasised cells
    QString aveBack, aveFore;   // total and average rows
    QString allBack, allFore;   // page background and heading

    // The shared page colours in force now, converted.
    static PageColourDigits Current();
};

// One line of the page, without its line end.
using PageLineSink = std::function<void(const QString&)>;

// The running sums of a table's total row ("合計平均"): the counts of the
// rows added, from which its averages and rates are taken.
struct GameSums {
    double games = 0, points = 0, upper = 0, total = 0, strikes = 0, spares = 0, misses = 0;
    template <class Row>
    void add(const Row& row)
    {
        games += row.games;
        points += row.points;
        upper += row.upper;
        total += row.total;
        strikes += row.strikes;
        spares += row.spares;
        misses += row.misses;
    }

    // The row's averages and rates, rounded half up; without games or without
    // spare chances 0 instead of a division by zero.
    double upperPercent() const;  // one decimal
    double average() const;       // one decimal
    double strikeAverage() const; // two decimals
    double sparePercent() const;  // one decimal
};
