/*
 * Shows the open, save and colour dialogs, or passes the same request to UiScript when a script is
 * active, so that no real dialog appears. Both file dialogs go through showFileDialog(), which
 * returns no value on cancel. Each Show method calls ProgramFolder::makeCurrent() after the
 * dialog, whatever the outcome, and changes FileName or Color only when something was chosen.
 */
#include "platform/gui/UserInterface.h"

#include "platform/ProgramFolder.h"
#include "platform/files/PathLookup.h"
#include "platform/gui/BgrColor.h"
#include "platform/gui/UiScriptDetail.h"

#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

// "*.jpg" becomes "*.[jJ][pP][gG]": file names here differ in case, names of
// the program's files do not.
QString caseless(const QString& pattern)
{
    QString out;
    for (QChar c : pattern) {
        // Characters such as 山 count as letters but have no case; the second test keeps them from
        // becoming a pointless [山山].
        if (c.isLetter() && c.toLower() != c.toUpper())
            out += QLatin1Char('[') + c.toLower() + c.toUpper() + QLatin1Char(']');
        else
            out += c;
    }
    return out;
}

std::optional<QString> showFileDialog(const Ui::CommonDialog& d, bool save)
{
    // The script receives the fields as the caller set them, before default titles, folder look-up
    // or filter conversion.
    if (UiScript::Active()) {
        UiScript::Shown shown;
        shown.kind = save ? UiScript::Kind::SaveFile : UiScript::Kind::OpenFile;
        shown.title = d.DialogTitle;
        shown.filter = d.Filter;
        shown.initDir = d.InitDir;
        shown.fileName = d.FileName;
        return UiScript::detail::fileDialog(shown);
    }
    QString title = d.DialogTitle;
    if (title.isEmpty())
        title = save ? QStringLiteral("名前を付けて保存") : QStringLiteral("ファイルを開く");
    QFileDialog dialog(QApplication::activeWindow(), title);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // The descriptions carry their own patterns; an existing file is replaced without asking.
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    const QStringList filters = Ui::NameFilters(d.Filter);
    if (!filters.isEmpty())
        dialog.setNameFilters(filters);
    QString folder = d.InitDir.isEmpty() ? QDir::currentPath() : PathLookup::resolve(d.InitDir);
    QString proposed = PathLookup::normalizeSeparators(d.FileName);
    // A full path in FileName wins over InitDir: "/data/old.txt" opens /data and proposes old.txt.
    if (QFileInfo(proposed).isAbsolute()) {
        folder = QFileInfo(proposed).absolutePath();
        proposed = QFileInfo(proposed).fileName();
    }
    // The folder is set first because the proposed name is relative to it.
    dialog.setDirectory(folder);
    if (!proposed.isEmpty())
        dialog.selectFile(proposed);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

} // namespace

// Takes description and pattern parts in turn, separated by "|". "Images|*.jpg;*.bmp" gives
// "Images (*.[jJ][pP][gG] *.[bB][mM][pP])", the form in which Qt finds its patterns between the
// parentheses.
QStringList Ui::NameFilters(const QString& filter)
{
    QStringList result;
    const QStringList parts = filter.split(QLatin1Char('|'));
    // A last description without a pattern is skipped, and an empty filter gives an empty list, in
    // which case the dialog keeps its own default.
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (const QString& p : parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            // Trimmed because a blank separates patterns in Qt's form.
            patterns << caseless(p.trimmed());
            // Programs here carry no ".exe": a filter for programs shows every file.
            if (p.trimmed().compare(QLatin1String("*.exe"), Qt::CaseInsensitive) == 0)
                patterns << QStringLiteral("*");
        }
        result << parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return result;
}

bool Ui::CommonDialog::ShowOpen()
{
    const auto chosen = showFileDialog(*this, false);
    ProgramFolder::makeCurrent();
    if (!chosen)
        return false;
    // The real dialog returns an absolute path, so showing the same object again starts in the
    // folder of this file instead of InitDir.
    FileName = *chosen;
    return true;
}

bool Ui::CommonDialog::ShowSave()
{
    const auto chosen = showFileDialog(*this, true);
    ProgramFolder::makeCurrent();
    if (!chosen)
        return false;
    FileName = *chosen;
    return true;
}

// Color is converted on the way in and out: 0x0000FF opens the dialog on pure red, and choosing
// pure blue stores 0xFF0000.
bool Ui::CommonDialog::ShowColor()
{
    std::optional<int32_t> chosen;
    if (UiScript::Active()) {
        UiScript::Shown shown;
        shown.kind = UiScript::Kind::Color;
        shown.title = DialogTitle;
        shown.color = Color;
        chosen = UiScript::detail::colorDialog(shown);
    } else {
        QColorDialog dialog(BgrColor::ToQColor(Color), QApplication::activeWindow());
        dialog.setWindowTitle(DialogTitle.isEmpty() ? QStringLiteral("色の設定") : DialogTitle);
        if (dialog.exec() == QDialog::Accepted && dialog.selectedColor().isValid())
            chosen = BgrColor::FromQColor(dialog.selectedColor());
    }
    ProgramFolder::makeCurrent();
    if (!chosen)
        return false;
    Color = *chosen;
    return true;
}
