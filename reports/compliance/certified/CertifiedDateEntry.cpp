#include "reports/compliance/certified/CertifiedDateEntry.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "platform/framework/dialogs.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/runtime/procedures.h"
#include "platform/siblings/field_editors.h"

namespace qal::reports::compliance::certified {

void alert_date_keys(framework::WindowManager& w, std::string_view entry) {
    auto& keys = w.control(entry).alerted_keys;
    keys.push_back(framework::key::F2);
    keys.insert(keys.end(), std::begin(siblings::kDateKeys), std::end(siblings::kDateKeys));
}

bool take_date_key(framework::WindowManager& w, int keycode, Day& date, std::string_view calendar_button) {
    if (keycode == framework::key::F2) {
        w.press(calendar_button);
        return true;
    }
    if (std::find(std::begin(siblings::kDateKeys), std::end(siblings::kDateKeys), keycode) ==
        std::end(siblings::kDateKeys))
        return false;
    w.window().update();
    const auto r = ProcedureTable::instance().call(
        "EDITDATE", std::vector<Value>{Value(static_cast<long long>(date)), Value(std::to_string(keycode))});
    if (const auto* v = std::get_if<Value>(&r)) date = static_cast<Day>(v->as_int());
    w.window().display();
    return true;
}

bool pick_date(Day& date) {
    const auto d = framework::calendar("Select a Date", date ? date : today());
    if (!d) return false;
    date = *d;
    return true;
}

}  // namespace qal::reports::compliance::certified
