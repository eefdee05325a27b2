#pragma once
// A look-up: an entry whose value must name a row of another file, and the picker of that file.
//
//   add_lookup({.entry = "?PRF:ACCOUNT",
//               .find = [](const Value& v) { return AccountExists(v.as_text()); },
//               .picker = "BROWSEGLMASTER",             // or .number = 1 (the window's set_update)
//               .picked = [] { return Value(GLM.Account.str()); },
//               .button = "?LOOKUPACCOUNT",             // optional
//               .position = [](const Value& v) { GLM.Account = v.as_text(); }});
//
// Typed into the entry (Accepted, not in OK's final pass): a blank that is not required stands,
// a value find() loads stands; otherwise the picker opens to select: a pick puts picked() into
// the entry, a cancel refuses the value and puts the focus back on the entry. The button (and F2
// in the entry, unless .f2 is false) opens the picker positioned on the entry's value; a pick
// puts picked() in the entry. after() runs whenever a value stood or was picked (to show a description beside
// it); settled() runs then too, told how the value came (and when a typed value was refused), for forms whose
// defaults follow a typed or a chosen value but not one the picker put in place of a typed one. choose, when
// set, stands for the picker and picked(): a dialog of the window's own (a file, a date, a distribution)
// answering the chosen value, or nothing when cancelled.
#include <functional>
#include <optional>
#include <string>

#include "platform/runtime/value.h"

namespace qal::framework {

// How a look-up's value came: Kept (typed, and it stood), Replaced (typed, named no row, and a pick
// took its place), Chosen (picked through the button or F2); Refused: typed, named no row, and the
// picker was cancelled (a cancelled button changes nothing and settles nothing).
enum class LookupWay { Kept, Replaced, Chosen, Refused };

struct Lookup {
    std::string entry;
    std::function<bool(const Value&)> find;  // loads the row the value names; false when none
    std::string picker = {};                 // the picker's procedure name, called with SelectRecord...
    std::function<Value()> picked = {};      // what a completed pick puts in the entry
    int number = 0;                          // ...or its number in the window's numbered dispatch
    std::string button = {};
    std::function<void(const Value&)> position = {};  // primes the picker's buffer from the value
    std::function<void()> after = {};
    bool f2 = true;  // F2 in the entry presses the button
    std::function<void(LookupWay)> settled = {};
    std::function<std::optional<Value>()> choose = {};
};
using LookupEntry = Lookup;

enum class LookupResult { Stands, Picked, Refused };

}  // namespace qal::framework
