#include "platform/settings/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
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
struct Place {
    size_t section, entry;
};

// The store's contents, read from its file once and changed with every save,
// which also rewrites the file at once. Names are found through case-folded
// indexes, so a large file costs its reading once and nothing per look-up.
// A name that stands twice in the file (edited by hand) is found at its first
// place, as a scan from the top would find it.
struct Contents {
    QString path; // the file these contents are of
    std::vector<Section> sections;
    QHash<QString, size_t> bySection;                 // folded section -> its first section
    QHash<QString, QHash<QString, Place>> byKey;      // folded section -> folded key -> first place
};

QString folded(const QString& name)
{
    return name.toCaseFolded();
}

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

Contents read(const QString& path)
{
    Contents contents;
    contents.path = path;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return contents;
    // The program writes LF line ends and no byte-order mark, but a file saved
    // by a Windows editor has both; read either way, since the next save
    // rewrites the file from what was read and would otherwise drop it all.
    QString content = QString::fromUtf8(file.readAll());
    if (content.startsWith(QChar(0xFEFF)))
        content.remove(0, 1);
    std::vector<Section>& sections = contents.sections;
    QHash<QString, Place>* keys = nullptr;
    for (QStringView line : QStringView(content).split(QLatin1Char('\n'))) {
        // A raw CR is never written (values escape it), so one at the end is a line end.
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        if (line.startsWith(QLatin1Char('[')) && line.endsWith(QLatin1Char(']'))) {
            sections.push_back({unescape(line.mid(1, line.size() - 2).toString()), {}});
            const QString name = folded(sections.back().name);
            if (!contents.bySection.contains(name))
                contents.bySection.insert(name, sections.size() - 1);
            keys = &contents.byKey[name];
        } else if (keys) {
            const qsizetype eq = line.indexOf(QLatin1Char('='));
            if (eq > 0) {
                Section& s = sections.back();
                s.entries.push_back({unescape(line.left(eq).toString()), unescape(line.mid(eq + 1).toString())});
                const QString key = folded(s.entries.back().key);
                if (!keys->contains(key))
                    keys->insert(key, {sections.size() - 1, s.entries.size() - 1});
            }
        }
    }
    return contents;
}

void write(const Contents& contents)
{
    QDir().mkpath(QFileInfo(contents.path).absolutePath());
    QString text;
    for (const Section& s : contents.sections) {
        text += QLatin1Char('[') + escape(s.name) + QStringLiteral("]\n");
        for (const Entry& e : s.entries)
            text += escape(e.key) + QLatin1Char('=') + escape(e.value) + QLatin1Char('\n');
    }
    QSaveFile file(contents.path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(text.toUtf8());
        file.commit();
    }
}

bool& loaded()
{
    static bool flag = false;
    return flag;
}

// The contents of the store's current file; read when the location is new.
Contents& contents()
{
    static Contents cached;
    const QString path = SettingsStore::filePath();
    if (!loaded() || cached.path != path) {
        cached = read(path);
        loaded() = true;
    }
    return cached;
}

} // namespace

void SettingsStore::setLocation(const QString& folder)
{
    locationOverride() = folder;
    loaded() = false; // read the file again, even when the folder is the same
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
    const Contents& c = contents();
    const auto keys = c.byKey.constFind(folded(section));
    if (keys == c.byKey.constEnd())
        return defaultText;
    const auto place = keys->constFind(folded(key));
    return place == keys->constEnd() ? defaultText : c.sections[place->section].entries[place->entry].value;
}

void SettingsStore::SaveSetting(const QString& section, const QString& key, const QString& value)
{
    Contents& c = contents();
    const QString sectionName = folded(section);
    if (!c.bySection.contains(sectionName)) {
        c.sections.push_back({section, {}});
        c.bySection.insert(sectionName, c.sections.size() - 1);
    }
    QHash<QString, Place>& keys = c.byKey[sectionName];
    const QString keyName = folded(key);
    const auto place = keys.constFind(keyName);
    if (place != keys.constEnd()) {
        c.sections[place->section].entries[place->entry].value = value;
    } else {
        const size_t s = c.bySection.value(sectionName);
        c.sections[s].entries.push_back({key, value});
        keys.insert(keyName, {s, c.sections[s].entries.size() - 1});
    }
    write(c);
}
