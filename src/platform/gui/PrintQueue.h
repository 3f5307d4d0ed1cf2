#pragma once
// The system's print queues as the printer of the program needs them: the
// default queue with its own paper and whether it takes jobs now, and the
// submission of a finished document whose answer is checked. The program
// lays its print out as a PDF on the queue's paper and hands that file to
// the print system itself, so that a queue that refuses the job is told
// apart from one that printed it.
#include <QPageSize>
#include <QString>

#include <optional>

namespace PrintQueue {

struct Queue {
    QString name;
    QPageSize paper = QPageSize(QPageSize::A4); // the queue's default paper
    bool acceptingJobs = true;
};

// The system's default queue, or none when there is no printer (or no print
// system running).
std::optional<Queue> DefaultQueue();

// Sends the PDF file `pdfPath` to `queue` as one job titled `title`. An empty
// text when the print system took the job, else its reason.
QString Submit(const Queue& queue, const QString& pdfPath, const QString& title);

}
