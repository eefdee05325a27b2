#pragma once
// The script's steps and answers for lists, trees, drags, pop-up menus and dialogs:
//
//   popup ITEM                    the next pop-up menu chooses the item named ITEM (none: nothing)
//   date PATTERN = DATE           calendars whose title holds PATTERN: YYYY-MM-DD or MM/DD/YYYY
//                                 (nothing after "=": Cancel)
//   colour PATTERN = COLOUR       colour dialogs: a number, 0x... in hex (nothing: Cancel)
//   printer PATTERN = NAME        printer dialogs: the printer chosen (nothing: Cancel)
//   font PATTERN = FACE, SIZE, COLOUR, STYLE
//                                 font dialogs: style is the weight plus 0x1000 italic,
//                                 0x2000 underline, 0x4000 strikeout (nothing: Cancel)
//   window NAME
//     tag ?LIST row N             highlight the row and press Space (the tag component toggles it)
//     right-click ?LIST row N     the list's pop-up menu on that row; right-click ?ENTRY: the entry's
//     header ?LIST column N       click the column's header (sorts by it, again: the other way)
//     drag ?LIST row N to ?CONTROL [row M] [with Ctrl|Shift|Alt+...]
//     drop ?CONTROL = FILE|FILE   files from the desktop; "drop = FILE" drops them on the window
//     expand ?TREE row N          a tree row's expander; collapse ?TREE row N
//     resize W H                  the window's size, in dialog units
//     tick                        one timer tick
//     finish                      timer ticks until the window ends: a process window of any
//                                 length run to its end
#include <optional>
#include <string>
#include <variant>

#include "qalpr/host_script.h"

namespace qal::framework {
class WindowDriver;
}

namespace qal::host {

// nullopt when the verb is none of these; else the step or what is wrong with it.
std::optional<std::variant<WindowStep, std::string>> parse_extra_step(const std::string& verb,
                                                                      const std::string& rest);
void run_extra_step(const WindowStep& step, framework::WindowDriver& w);

std::optional<std::variant<Script::Dialog, std::string>> parse_dialog_answer(const std::string& verb,
                                                                             const std::string& rest);
void apply_dialog_answers(const Script& script, framework::ScriptedSession& session);

}  // namespace qal::host
