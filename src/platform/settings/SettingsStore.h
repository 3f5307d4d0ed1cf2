#pragma once
// The per-user settings store of application "Skorvik32": sections and keys
// compared without regard to case, every value text, every save written
// through to the file at once. The file is an INI file in the per-user
// configuration folder; values are kept exactly (leading blanks, line breaks).
// The file is read once (again after setLocation) and kept in memory in step
// with every save; only one copy of the program runs, so nothing else writes it.
#include <QString>

namespace SettingsStore {
// Gives the stored text, or `defaultText` when the key does not exist.
QString GetSetting(const QString& section, const QString& key, const QString& defaultText);
// Creates or replaces the value.
void SaveSetting(const QString& section, const QString& key, const QString& value);
// Folder of the store's file; tests point it at a temporary folder.
void setLocation(const QString& folder);
QString filePath();
}
