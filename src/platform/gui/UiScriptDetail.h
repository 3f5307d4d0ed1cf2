#pragma once
// What the user-interface services ask of the script while scripted.
#include "platform/gui/UiScript.h"

#include <optional>

namespace UiScript::detail {
Ui::Answer messageBox(Shown shown);
QString inputBox(Shown shown);
std::optional<QString> fileDialog(Shown shown);   // nullopt: cancelled
std::optional<int32_t> colorDialog(Shown shown);  // nullopt: cancelled
void beep();
QString& clipboard();
void started(Started start);
}
