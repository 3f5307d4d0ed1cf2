#include "platform/gui/PrintQueue.h"

#include <QFile>
#include <QPrinterInfo>

#include <cups/cups.h>

namespace {

// The value of one of a destination's options, empty when it has none.
QString destOption(const cups_dest_t* dest, const char* name)
{
    const char* value = cupsGetOption(name, dest->num_options, dest->options);
    return value ? QString::fromUtf8(value) : QString();
}

}

std::optional<PrintQueue::Queue> PrintQueue::DefaultQueue()
{
    // Qt reads the queue's PPD for its default paper; CUPS itself tells
    // whether the queue takes jobs at this moment.
    const QPrinterInfo info = QPrinterInfo::defaultPrinter();
    if (info.isNull())
        return std::nullopt;
    cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, info.printerName().toUtf8().constData(), nullptr);
    if (!dest)
        return std::nullopt;
    Queue queue;
    queue.name = info.printerName();
    const QPageSize paper = info.defaultPageSize();
    if (paper.isValid())
        queue.paper = paper;
    // "false" while the queue rejects jobs (cupsreject); a queue that does not
    // say is taken as accepting, and the submission's answer decides.
    queue.acceptingJobs = destOption(dest, "printer-is-accepting-jobs").compare(u"false", Qt::CaseInsensitive) != 0;
    cupsFreeDests(1, dest);
    return queue;
}

QString PrintQueue::Submit(const Queue& queue, const QString& pdfPath, const QString& title)
{
    const QByteArray name = queue.name.toUtf8();
    const QByteArray file = QFile::encodeName(pdfPath);
    const QByteArray docTitle = title.toUtf8();
    const int job = cupsPrintFile(name.constData(), file.constData(), docTitle.constData(), 0, nullptr);
    if (job > 0)
        return QString();
    const char* reason = cupsLastErrorString();
    return reason && *reason ? QString::fromUtf8(reason) : QStringLiteral("the print system did not take the job");
}
