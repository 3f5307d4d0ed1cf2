#include "platform/settings/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <QStringList>

#include <vector>

namespace {

QString& locationOverride()
{
    static QString folder;
    return folder;
}

struct Entry {
    QString key;
    QString value;
};
struct Section {
    QString name;
    std::vector<Entry> entries;
};

// Values are escaped so that any text survives: backslash, CR and LF.
QString escape(const QString& value)
{
    QString out;
    for (QChar c : value) {
        if (c == QLatin1Char('\\')) out += QStringLiteral("\\\\");
        else if (c == QLatin1Char('\r')) out += QStringLiteral("\\r");
        else if (c == QLatin1Char('\n')) out += QStringLiteral("\\n");
        else out += c;
    }
    return out;
}

QString unescape(const QString& text)
{
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        QChar c = text[i];
        if (c == QLatin1Char('\\') && i + 1 < text.size()) {
            QChar n = text[++i];
            if (n == QLatin1Char('r')) out += QLatin1Char('\r');
            else if (n == QLatin1Char('n')) out += QLatin1Char('\n');
            else out += n;
        } else {
            out += c;
        }
    }
    return out;
}

std::vector<Section> load()
{
    std::vector<Section> sections;
    QFile file(SettingsStore::filePath());
    if (!file.open(QIODevice::ReadOnly))
        return sections;
    // The program writes LF line ends and no byte-order mark, but a file saved
    // by a Windows editor has both; read either way, since the next save
    // rewrites the file from what was read and would otherwise drop it all.
    QString content = QString::fromUtf8(file.readAll());
    if (content.startsWith(QChar(0xFEFF)))
        content.remove(0, 1);
    const QStringList lines = content.split(QLatin1Char('\n'));
    for (QString line : lines) {
        // A raw CR is never written (values escape it), so one at the end is a line end.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            sections.push_back({unescape(line.mid(1, line.size() - 2)), {}});
        } else if (!sections.empty()) {
            const int eq = line.indexOf(QLatin1Char('='));
            if (eq > 0)
                sections.back().entries.push_back({unescape(line.left(eq)), unescape(line.mid(eq + 1))});
        }
    }
    return sections;
}

void store(const std::vector<Section>& sections)
{
    const QString path = SettingsStore::filePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    QString text;
    for (const Section& s : sections) {
        text += QLatin1Char('[') + escape(s.name) + QStringLiteral("]\n");
        for (const Entry& e : s.entries) {
            text += escape(e.key) + QLatin1Char('=') + escape(e.value) + QLatin1Char('\n');
        }
    }
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(text.toUtf8());
        file.commit();
    }
}

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

void SettingsStore::setLocation(const QString& folder)
{
    locationOverride() = folder;
}

QString SettingsStore::filePath()
{
    QString folder = locationOverride();
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                 + QStringLiteral("/Skorvik32");
    return folder + QStringLiteral("/Skorvik32.ini");
}

QString SettingsStore::GetSetting(const QString& section, const QString& key, const QString& defaultText)
{
    for (const Section& s : load()) {
        if (!sameName(s.name, section))
            continue;
        for (const Entry& e : s.entries)
            if (sameName(e.key, key))
                return e.value;
    }
    return defaultText;
}

void SettingsStore::SaveSetting(const QString& section, const QString& key, const QString& value)
{
    std::vector<Section> sections = load();
    for (Section& s : sections) {
        if (!sameName(s.name, section))
            continue;
        for (Entry& e : s.entries) {
            if (sameName(e.key, key)) {
                e.value = value;
                store(sections);
                return;
            }
        }
        s.entries.push_back({key, value});
        store(sections);
        return;
    }
    sections.push_back({section, {{key, value}}});
    store(sections);
}
