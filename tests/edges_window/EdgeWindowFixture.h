#pragma once
// Score entry of the sheet window fixture (three players in lane 1 of a
// night of 26 January 2002) with night data files written into the program
// folder and imported through the window's menu.
#include "../entry_sheet/ImportFiles.h"
#include "../entry_sheet/SheetWindowFixture.h"

#include "entry/nightfiles/NightFile.h"

inline QString Padded10(const QString& name) { return name + QString(std::max<qsizetype>(0, 10 - name.size()), QLatin1Char(' ')); }

class EdgeWindowTest : public SheetWindowTest {
protected:
    QString write(const QString& name, const QStringList& lines)
    {
        const QString path = folder_->file(name);
        EXPECT_TRUE(NightFiles::WriteLines(path, lines));
        return path;
    }
    void import(const QString& path)
    {
        UiScript::ChooseFile(path);
        sheet().menu_data[1]->trigger();
        QApplication::processEvents();
    }
    // The message boxes shown so far, in order.
    static QStringList messages()
    {
        QStringList texts;
        for (const UiScript::Shown& s : UiScript::ShownBoxes())
            if (s.kind == UiScript::Kind::MessageBox)
                texts << s.text;
        return texts;
    }
    static std::vector<FilePlayer> newcomers(int count, int firstId = 1000)
    {
        std::vector<FilePlayer> players;
        for (int i = 0; i < count; ++i)
            players.push_back({firstId + i, Padded10(QStringLiteral("新%1").arg(i)), 0, "9-", 9});
        return players;
    }
};
