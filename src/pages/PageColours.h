#pragma once
// Page colours of every HTML page the program writes.
//
// Offers:
// - Color_to_HTML("14811135") -> "FFFFE1": a colour value (its decimal text,
//   0x00BBGGRR) as the six upper-case hexadecimal digits red, green, blue of
//   an HTML colour, without "#". A text that is no number throws
//   PageWriteError (the writer then fails with its message).
// - PageColour(Role): Color_to_HTML of one of the eight shared page colours
//   (HtmlBack .. HtmlAllFore of SharedState.h) as they stand now; a page reads
//   them each time it writes a colour.
// - PageColourSet: the eight colours as decimal texts, read from the settings
//   store (section HTML_color, with their defaults), from shared state, and
//   written back to both.
#include <QString>

#include <array>

namespace Pages {

QString Color_to_HTML(const QString& colourValue);

// The eight colours, in the order the settings store writes them.
enum class Role {
    Back,     // HtmlBack: ordinary rows and cells
    Fore,     // HtmlFore: text of ordinary cells
    SyoBack,  // HtmlSyoBack: emphasised cells (names, scores, points)
    SyoFore,  // HtmlSyoFore
    AveBack,  // HtmlAveBack: total and average rows
    AveFore,  // HtmlAveFore
    AllBack,  // HtmlAllBack: the page (BODY)
    AllFore,  // HtmlAllFore: heading and page-level text
};
inline constexpr int RoleCount = 8;

// Six digits of the shared page colour of that role.
QString PageColour(Role role);

struct PageColourSet {
    std::array<QString, RoleCount> values; // decimal texts, by Role

    QString& operator[](Role r) { return values[size_t(r)]; }
    const QString& operator[](Role r) const { return values[size_t(r)]; }

    // "14811135" for the backgrounds, "0" for the text colours.
    static PageColourSet Defaults();
    // The settings store's values (a value that is no colour gives the default).
    static PageColourSet FromSettings();
    // The shared page colours as they stand.
    static PageColourSet FromShared();
    void ToShared() const;
    // Writes all eight to section HTML_color in the order back, fore,
    // syo_back, syo_fore, ave_back, ave_fore, all_back, all_fore.
    void SaveToSettings() const;
};

// The key of a role in section HTML_color ("back", "syo_fore", ...).
QString SettingKey(Role role);
extern const QString ColourSection; // "HTML_color"

}
