/*
 * Reports each request for a window to an optional watcher, then acts on it. The night set-up and
 * the score book are shown and give true; the other functions here with a result give false after
 * the report. Callers therefore have to look at the result before they hide or close anything of
 * their own.
 */
#include "frame/forms/WindowOpeners.h"

#include "entry/forms/NightSetupOpener.h"
#include "records/forms/Form_Score.h"

namespace {

// Held inside the function, so it is constructed on first use, and returned by reference so that
// SetWatcher can replace it.
std::function<void(const QString&)>& watcher()
{
    static std::function<void(const QString&)> w;
    return w;
}

// Calling an empty std::function throws, hence the test before the call.
void reached(const char* opener)
{
    if (watcher())
        watcher()(QString::fromLatin1(opener));
}

} // namespace

void WindowOpeners::SetWatcher(std::function<void(const QString&)> w)
{
    watcher() = std::move(w);
}

// The leading :: selects the global function; without it this one would call itself without end.
bool WindowOpeners::OpenNightSetup()
{
    reached("OpenNightSetup");
    ::OpenNightSetup();
    return true;
}

bool WindowOpeners::OpenSettings()
{
    reached("OpenSettings");
    return false;
}

bool WindowOpeners::OpenScoreEditor()
{
    reached("OpenScoreEditor");
    return false;
}

void WindowOpeners::CloseScoreEditor()
{
    reached("CloseScoreEditor");
}

bool WindowOpeners::OpenStandings()
{
    reached("OpenStandings");
    return false;
}

bool WindowOpeners::OpenPlayerRecords()
{
    reached("OpenPlayerRecords");
    return false;
}

// The watcher gets the name alone, so calls for players 3 and 7 report the same text.
bool WindowOpeners::OpenPlayerRecordsOn(int16_t playerId, const QString& slotName)
{
    reached("OpenPlayerRecordsOn");
    (void)playerId;
    (void)slotName;
    return false;
}

bool WindowOpeners::OpenNightEvaluation()
{
    reached("OpenNightEvaluation");
    return false;
}

bool WindowOpeners::OpenScoreBook()
{
    reached("OpenScoreBook");
    // Runs after the report, so the watcher hears of the call before the window shows.
    Form_Score::instance().Show();
    return true;
}

bool WindowOpeners::OpenScoreBookText()
{
    reached("OpenScoreBookText");
    return false;
}

bool WindowOpeners::OpenScoreSheetPage()
{
    reached("OpenScoreSheetPage");
    return false;
}

bool WindowOpeners::OpenScoreCardPage()
{
    reached("OpenScoreCardPage");
    return false;
}

bool WindowOpeners::OpenMatchStatistics()
{
    reached("OpenMatchStatistics");
    return false;
}

bool WindowOpeners::OpenFlashReport()
{
    reached("OpenFlashReport");
    return false;
}

bool WindowOpeners::OpenPlayerRegistry()
{
    reached("OpenPlayerRegistry");
    return false;
}

bool WindowOpeners::OpenSeasonRegistry()
{
    reached("OpenSeasonRegistry");
    return false;
}

bool WindowOpeners::OpenHandicapRegistry()
{
    reached("OpenHandicapRegistry");
    return false;
}

// A report counts a call, not an opened window: the watcher is told here although the result is
// false.
bool WindowOpeners::OpenTrendGraph()
{
    reached("OpenTrendGraph");
    return false;
}
