#include "platform/gui/Printer.h"

#include "platform/gui/PrintQueue.h"
#include "platform/gui/UiScript.h"
#include "platform/gui/UserInterface.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <cmath>

namespace {

struct ScriptState {
    std::vector<PrintJob> sent;
    std::vector<PrinterScript::Layout> layouts;
    bool noPrinter = false;
    bool rejectsJobs = false;
    bool sendFails = false;
    QPageSize::PageSizeId paper = QPageSize::A4;
    bool systemPrinter = false;
};

ScriptState& script()
{
    static ScriptState s;
    return s;
}

// The fixed font of every printed report, at its own size before the zoom.
QFont reportFont()
{
    QFont font(QStringLiteral("IPAGothic"), 10);
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

const QMarginsF PageMarginsMm(15, 15, 15, 15);

} // namespace

namespace {

// Where the lines of a job go on a page of a device.
struct PageGeometry {
    double scale = 1;       // the job's zoom
    double column = 0;      // the half-width advance of the font
    double lineHeight = 0;
    double ascent = 0;
    int linesPerPage = 1;
};

// The painter is scaled by the zoom, so the paint height is divided by it first: 1000 units at
// zoom 50 with lines of 20 give 1000 / 0.5 / 20 = 100 lines. A zoom of zero or less counts as 100,
// and a page holds at least one line, which keeps pageCount from dividing by zero.
PageGeometry geometryFor(const PrintJob& job, const QFontMetricsF& metrics, double paintHeight)
{
    PageGeometry g;
    g.scale = job.Zoom() > 0 ? job.Zoom() / 100.0 : 1.0;
    g.column = metrics.horizontalAdvance(QLatin1Char('0'));
    g.lineHeight = metrics.lineSpacing();
    g.ascent = metrics.ascent();
    g.linesPerPage = std::max(1, int(std::floor(paintHeight / g.scale / g.lineHeight)));
    return g;
}

int pageCount(const PrintJob& job, const PageGeometry& g)
{
    // Rounds up: 101 lines at 50 a page give (101 + 49) / 50 = 3 pages. A job without lines still
    // gives one page.
    return std::max(1, (job.lineCount() + g.linesPerPage - 1) / g.linesPerPage);
}

// Draws the lines of one page (from 0). Every character is drawn at its own
// column, a full-width one taking two, so that the columns of the print agree
// with the job's whatever glyphs the font falls back to.
void paintPage(QPainter& painter, const PrintJob& job, const PageGeometry& g, int page)
{
    painter.save();
    painter.scale(g.scale, g.scale);
    const int first = page * g.linesPerPage;
    const int last = first + g.linesPerPage;
    for (const PrintJob::Item& item : job.Items()) {
        if (item.line < first || item.line >= last)
            continue;
        const double baseline = (item.line - first) * g.lineHeight + g.ascent;
        // Item columns count from 1, drawing positions from 0.
        int col = item.column - 1;
        for (qsizetype i = 0; i < item.text.size(); ++i) {
            QString ch(item.text[i]);
            // Both halves of a surrogate pair are drawn together, since neither is a character by
            // itself.
            if (ch[0].isHighSurrogate() && i + 1 < item.text.size())
                ch += item.text[++i];
            painter.drawText(QPointF(col * g.column, baseline), ch);
            col += PrintJob::ColumnsOf(ch);
        }
    }
    painter.restore();
}

} // namespace

int Printer::Paint(const PrintJob& job, QPagedPaintDevice& device)
{
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    const QFont font = reportFont();
    painter.setFont(font);
    // The metrics are taken on the device, so that column width and line height come in its own
    // units.
    const PageGeometry g = geometryFor(job, QFontMetricsF(font, &device), device.height());
    const int pages = pageCount(job, g);
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            device.newPage();
        paintPage(painter, job, g, page);
    }
    painter.end();
    return pages;
}

QImage Printer::PagePicture(const PrintJob& job, int page, int dotsPerInch)
{
    const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, PageMarginsMm,
                             QPageLayout::Millimeter);
    const QRect full = layout.fullRectPixels(dotsPerInch);
    const QRect paint = layout.paintRectPixels(dotsPerInch);
    QImage image(full.size(), QImage::Format_RGB32);
    const int dotsPerMeter = int(std::lround(dotsPerInch / 0.0254));
    // Set before the font is measured, because the 10-point font takes its pixel size from this
    // resolution; 100 dots per inch become 3937 per metre.
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    QPainter painter(&image);
    const QFont font = reportFont();
    painter.setFont(font);
    painter.setPen(Qt::black);
    const PageGeometry g = geometryFor(job, QFontMetricsF(font, &image), paint.height());
    // The picture covers the whole sheet, margins included, so the origin moves to the corner of
    // the printable area.
    painter.translate(paint.topLeft());
    // A page number outside the job gives a blank sheet.
    if (page >= 0 && page < pageCount(job, g))
        paintPage(painter, job, g, page);
    return image;
}

namespace {

QPageLayout pageLayout(const QPageSize& paper)
{
    return QPageLayout(paper, QPageLayout::Portrait, PageMarginsMm, QPageLayout::Millimeter);
}

} // namespace

bool Printer::RenderToPdf(const PrintJob& job, const QString& path)
{
    return RenderToPdf(job, path, QPageSize(QPageSize::A4));
}

bool Printer::RenderToPdf(const PrintJob& job, const QString& path, const QPageSize& paper)
{
    QPdfWriter writer(path);
    writer.setPageLayout(pageLayout(paper));
    writer.setTitle(QStringLiteral("Skorvik32"));
    return Paint(job, writer) > 0;
}

int Printer::LinesPerPage(const PrintJob& job, const QPageSize& paper)
{
    // The same device and metrics as the print itself, without writing it.
    QPdfWriter writer(QStringLiteral("/dev/null"));
    writer.setPageLayout(pageLayout(paper));
    const QFont font = reportFont();
    return geometryFor(job, QFontMetricsF(font, &writer), writer.height()).linesPerPage;
}

namespace {

// Where a job goes: the system's default queue, or the printer a script pretends.
std::optional<PrintQueue::Queue> defaultQueue(bool scripted)
{
    if (!scripted)
        return PrintQueue::DefaultQueue();
    const ScriptState& s = script();
    if (s.noPrinter)
        return std::nullopt;
    PrintQueue::Queue queue;
    queue.name = QStringLiteral("scripted");
    queue.paper = QPageSize(s.paper);
    queue.acceptingJobs = !s.rejectsJobs;
    return queue;
}

QString submit(bool scripted, const PrintQueue::Queue& queue, const QString& pdf, const PrintJob& job)
{
    if (!scripted)
        return PrintQueue::Submit(queue, pdf, QStringLiteral("Skorvik32"));
    ScriptState& s = script();
    if (s.sendFails)
        return QStringLiteral("refused by the script");
    s.sent.push_back(job);
    return QString();
}

} // namespace

bool Printer::EndDoc(const PrintJob& job)
{
    if (job.IsEmpty())
        return true;
    const bool scripted = UiScript::Active() && !script().systemPrinter;
    const std::optional<PrintQueue::Queue> queue = defaultQueue(scripted);
    if (!queue) {
        Ui::MsgBox(QString::fromUtf16(NoPrinterMessage));
        return false;
    }
    // A queue that rejects jobs would drop the document without a word;
    // asking first keeps the user's report for another try.
    if (!queue->acceptingJobs) {
        Ui::MsgBox(QString::fromUtf16(NotSentMessage));
        return false;
    }
    // The print is laid out on the printer's own paper, so that its page
    // breaks and margins are the printer's and nothing is scaled.
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("print.pdf"));
    int pages = 0;
    if (dir.isValid()) {
        QPdfWriter writer(pdf);
        writer.setPageLayout(pageLayout(queue->paper));
        writer.setTitle(QStringLiteral("Skorvik32"));
        pages = Paint(job, writer);
    }
    if (pages == 0 || !submit(scripted, *queue, pdf, job).isEmpty()) {
        Ui::MsgBox(QString::fromUtf16(NotSentMessage));
        return false;
    }
    if (scripted)
        script().layouts.push_back({queue->paper.id(), pages, LinesPerPage(job, queue->paper)});
    return true;
}

const std::vector<PrintJob>& PrinterScript::SentJobs()
{
    return script().sent;
}

const PrintJob& PrinterScript::LastSent()
{
    static const PrintJob none;
    if (script().sent.empty()) {
        qFatal("No print job has been sent");
        return none;
    }
    // The reference points into the recorded list, so it is good only until another job is sent or
    // reset() runs.
    return script().sent.back();
}

void PrinterScript::SetNoPrinter(bool none)
{
    script().noPrinter = none;
}

void PrinterScript::SetSendFails(bool fails)
{
    script().sendFails = fails;
}

void PrinterScript::SetRejectsJobs(bool rejects)
{
    script().rejectsJobs = rejects;
}

void PrinterScript::SetPaper(QPageSize::PageSizeId paper)
{
    script().paper = paper;
}

void PrinterScript::UseSystemPrinter(bool use)
{
    script().systemPrinter = use;
}

const std::vector<PrinterScript::Layout>& PrinterScript::SentLayouts()
{
    return script().layouts;
}

void PrinterScript::detail::reset()
{
    script() = ScriptState();
}
