#pragma once
// The printer of the program: a report collected as a PrintJob
// (platform/print/PrintJob.h) goes to the system's default printer as one
// document, or nowhere. Each report owns its job: a window that keeps a
// report pending until the user asks for it holds the job itself and
// discards it with Clear().
//
// The print uses the fixed font of the program's texts; a column is the
// font's average character width (its half-width advance), and the job's
// zoom scales font and columns together. A line that does not fit on the
// page goes onto the next page.
//
// While the user-interface services are scripted (tests, the offscreen
// platform) nothing reaches a printer: a pretended default printer takes the
// place of the system's, the jobs sent are laid out on its paper just the
// same and recorded for the test to read (PrinterScript).
#include "platform/print/PrintJob.h"

#include <QPageSize>
#include <QString>

#include <vector>

class QImage;
class QPagedPaintDevice;

namespace Printer {

// Sends the job as one document to the system's default printer, laid out
// on that printer's own default paper. Without a printer, or when the
// printer does not take the job (a queue that rejects jobs, a submission the
// print system refuses), a message says so and false is returned; nothing
// has been printed then. An empty job prints nothing and gives true.
bool EndDoc(const PrintJob& job);

// The job as the printer would print it, written into a PDF file (A4 unless
// another paper is given). False when the file cannot be written.
bool RenderToPdf(const PrintJob& job, const QString& path);
bool RenderToPdf(const PrintJob& job, const QString& path, const QPageSize& paper);

// How many lines of the job a page of `paper` holds, inside the margins.
int LinesPerPage(const PrintJob& job, const QPageSize& paper);

// Paints the job on a paged device, a page at a time; gives the number of
// pages, 0 when painting could not start.
int Paint(const PrintJob& job, QPagedPaintDevice& device);

// One page (from 0) of the job as the PDF shows it, a white A4 picture at
// the given resolution: for looking at a print without a printer.
QImage PagePicture(const PrintJob& job, int page, int dotsPerInch = 100);

// The messages shown when a job cannot be printed.
inline constexpr char16_t NoPrinterMessage[] = u"プリンタが見つからないため、印刷できません。";
inline constexpr char16_t NotSentMessage[] = u"印刷できませんでした。";

}

// The record of the scripted printer, for tests.
namespace PrinterScript {

// The jobs sent since the script began, in order.
const std::vector<PrintJob>& SentJobs();
const PrintJob& LastSent(); // a test fault when none was sent

// How each sent job was laid out: the paper, its pages and lines per page.
struct Layout {
    QPageSize::PageSizeId paper = QPageSize::A4;
    int pages = 0;
    int linesPerPage = 0;
};
const std::vector<Layout>& SentLayouts();

// The printer that tests pretend to have: none; one whose queue rejects jobs
// (it says so when asked); one whose submission fails; its default paper
// (A4 unless set).
void SetNoPrinter(bool none);
void SetRejectsJobs(bool rejects);
void SetSendFails(bool fails);
void SetPaper(QPageSize::PageSizeId paper);
// The system's real default printer even while scripted: for a tool that
// prints through the print system with its boxes answered by a script.
void UseSystemPrinter(bool use);

namespace detail {
void reset(); // called when a user-interface script begins
}

}
