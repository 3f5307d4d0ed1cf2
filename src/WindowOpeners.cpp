/*
 * Brings up, and in three cases puts away, the program's windows for callers that name only the
 * task. Every opener and closer first reports its own name to an optional watcher, then acts on
 * the form, mostly through the form's shared instance(). A true result from the plain openers says
 * only that the calls returned; OpenPlayerRecordsOn alone passes on a real outcome. The one state
 * kept here is the watcher, empty until SetWatcher fills it.
 */
#include "frame/forms/WindowOpeners.h"

#include "entry/forms/Form_NewPlayer.h"
#include "entry/forms/NightSetupOpener.h"
#include "entry/forms/form_HDCP.h"
#include "entry/forms/form_srs.h"
#include "evaluation/forms/Form_Data.h"
#include "flash/forms/Form_sokuho.h"
#include "frame/forms/Form_Settei.h"
#include "records/forms/Form_Kojin.h"
#include "pages/forms/Form_HTML.h"
#include "pages/forms/Form_file.h"
#include "pages/forms/Form_HTML2.h"
#include "pages/forms/Form_HTML_ALL.h"
#include "pages/forms/Form_HTML_kojin.h"
#include "records/forms/Form_Score.h"
#include "records/forms/Form_Seiseki.h"
#include "records/forms/Form_ana_kojin.h"
#include "records/forms/Form_chart.h"
#include "records/forms/Form_edit.h"
#include "records/forms/Form_siaiSeiseki.h"

#include <QApplication>

#include <QLabel>

namespace {

// The function-local static is built on first use, so a caller running during static
// initialisation still finds a valid, empty function.
std::function<void(const QString&)>& watcher()
{
    static std::function<void(const QString&)> w;
    return w;
}

// Runs before the window is touched, so the watcher hears of the request even if showing then
// fails. An empty std::function would throw when called, hence the test.
void reached(const char* opener)
{
    if (watcher())
        watcher()(QString::fromLatin1(opener));
}

} // namespace

// Replaces the previous watcher; passing an empty function ends the reporting.
void WindowOpeners::SetWatcher(std::function<void(const QString&)> w)
{
    watcher() = std::move(w);
}

// The leading :: selects the free function. The plain name would find this member first and
// recurse without end.
bool WindowOpeners::OpenNightSetup()
{
    reached("OpenNightSetup");
    ::OpenNightSetup();
    return true;
}

bool WindowOpeners::OpenSettings()
{
    reached("OpenSettings");
    Form_Settei::instance().Show();
    return true;
}

bool WindowOpeners::OpenScoreEditor()
{
    reached("OpenScoreEditor");
    Form_edit::instance().Show();
    return true;
}

void WindowOpeners::CloseScoreEditor()
{
    reached("CloseScoreEditor");
    Form_edit::unload();
}

bool WindowOpeners::OpenStandings()
{
    reached("OpenStandings");
    Form_Seiseki::instance().Show();
    return true;
}

bool WindowOpeners::OpenPlayerRecords()
{
    reached("OpenPlayerRecords");
    Form_Kojin::instance().Show();
    return true;
}

// Returns false when the player could not be placed, although the window is open by then.
bool WindowOpeners::OpenPlayerRecordsOn(int16_t playerId, const QString& slotName)
{
    reached("OpenPlayerRecordsOn");
    Form_Kojin& records = Form_Kojin::instance();
    records.Show();
    // Handles the events queued so far, including those from Show, before the row is sought. Other
    // pending events run here too, so shared state may change during this call.
    QApplication::processEvents();
    // The player's row is found by his ID; without a row only the window shows.
    const bool placed = records.ShowPlayer(playerId, slotName);
    // Runs whether or not the player was placed.
    records.Show();
    return placed;
}

bool WindowOpeners::OpenNightEvaluation()
{
    reached("OpenNightEvaluation");
    Form_Data::instance().Show();
    return true;
}

bool WindowOpeners::OpenScoreBook()
{
    reached("OpenScoreBook");
    Form_Score::instance().Show();
    return true;
}

bool WindowOpeners::OpenScoreBookText()
{
    reached("OpenScoreBookText");
    Form_file::instance().Show();
    return true;
}

bool WindowOpeners::OpenScoreSheetPage()
{
    reached("OpenScoreSheetPage");
    Form_HTML::instance().Show();
    return true;
}

bool WindowOpeners::OpenScoreCardPage()
{
    reached("OpenScoreCardPage");
    Form_HTML_ALL::instance().Show();
    return true;
}

bool WindowOpeners::OpenMatchStatistics()
{
    reached("OpenMatchStatistics");
    Form_siaiSeiseki::instance().Show();
    return true;
}

bool WindowOpeners::OpenFlashReport()
{
    reached("OpenFlashReport");
    Form_sokuho::instance().Show();
    return true;
}

bool WindowOpeners::OpenPlayerRegistry()
{
    reached("OpenPlayerRegistry");
    Form_NewPlayer::instance().Show();
    return true;
}

bool WindowOpeners::OpenSeasonRegistry()
{
    reached("OpenSeasonRegistry");
    form_srs::instance().Show();
    return true;
}

bool WindowOpeners::OpenHandicapRegistry()
{
    reached("OpenHandicapRegistry");
    form_HDCP::instance().Show();
    return true;
}

bool WindowOpeners::OpenTrendGraph()
{
    reached("OpenTrendGraph");
    Form_ana_kojin::instance().Show();
    return true;
}

bool WindowOpeners::OpenTrendGraphOn(const QString& playerLabel)
{
    reached("OpenTrendGraphOn");
    Form_ana_kojin& graph = Form_ana_kojin::instance();
    graph.Show();
    // Set after Show, so the caller's label replaces whatever showing the window put there.
    graph.lbl_sensyu->setText(playerLabel);
    return true;
}

bool WindowOpeners::OpenPlayerPage()
{
    reached("OpenPlayerPage");
    Form_HTML_kojin::instance().Show();
    return true;
}

bool WindowOpeners::OpenStandingsPage()
{
    reached("OpenStandingsPage");
    Form_HTML2::instance().Show();
    return true;
}

bool WindowOpeners::ShowRadarChart()
{
    reached("ShowRadarChart");
    Form_chart::instance().Show();
    return true;
}

void WindowOpeners::HideRadarChart()
{
    reached("HideRadarChart");
    // Goes through loadedInstance() rather than instance(): a null result means there is no chart
    // to hide, and the call ends quietly.
    if (Form_chart* chart = Form_chart::loadedInstance())
        chart->Hide();
}

void WindowOpeners::UnloadRadarChart()
{
    reached("UnloadRadarChart");
    Form_chart::unload();
}
