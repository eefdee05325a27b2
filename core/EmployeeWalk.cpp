#include "core/EmployeeWalk.h"

#include <utility>

#include "platform/data/globals.h"
#include "platform/data/records/LimList.h"
#include "platform/data/records/PREmp.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"

namespace qal::core {

namespace {

using data::Level;

std::string walk_name_key(std::string_view last, std::string_view first, std::string_view middle) {
    return upper(left_justify(clip(last), 20) + left_justify(clip(first), 20) +
                 left_justify(clip(middle), 20));
}

// The employee whose full name is that text (case ignored), into the PRE buffer.
bool find_by_full_name(const std::string& name) {
    if (trim(name).empty()) return false;
    auto& emp = Access_PREmp();
    emp.Set(PRE_KEYEMPLOYEEID);
    while (emp.Next() == Level::Benign)
        if (iequal(PRE.FullName.clip(), trim(name))) return true;
    return false;
}

}  // namespace

std::string employee_full_name(std::uint32_t id) {
    const PREmpRecord saved = PRE;
    PRE.EmployeeID = id;
    std::string name = Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) == Level::Benign ? PRE.FullName.clip() : "";
    PRE = saved;
    return name;
}

EmployeeWalk::EmployeeWalk(EmployeeSelection selection) : s_(std::move(selection)) {}

bool EmployeeWalk::read_end(std::uint32_t id, const std::string& stored, NameEnd& end) {
    PRE.EmployeeID = id;
    const bool found =
        Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) == Level::Benign || find_by_full_name(stored);
    if (!found) {
        const std::string named = trim(stored).empty() ? "" : " " + trim(stored);
        message("Employee (" + std::to_string(id) + ")" + named +
                    " of the report's employee range no longer exists.|"
                    "Change the employee range of the report and print it again.",
                "Employee Not Found", Icon::Exclamation);
        return false;
    }
    end = {PRE.LastName.clip(), PRE.FirstName.clip(), PRE.Middle.clip(), PRE.Suffix.clip()};
    return true;
}

bool EmployeeWalk::start() {
    auto& emp = Access_PREmp();
    auto& ll = Access_LimList();
    const LimListRecord saved_ll = LL;
    // The definition's user-defined tests and list.
    ll.Clear();
    LL.LimitsFile = s_.limits_file;
    LL.LimitID = s_.limit_id;
    ll.Set(LL_KEYLIMIT, LL_KEYLIMIT);
    while (ll.Next() == Level::Benign && text_equal(LL.LimitsFile.view(), s_.limits_file) &&
           LL.LimitID == s_.limit_id) {
        if (text_equal(LL.ListName.view(), s_.user_defined_list)) user_tests_ = true;
        if (s_.mode == EmployeeSelection::Mode::List && text_equal(LL.ListName.view(), s_.list_name))
            listed_.insert(LL.Numeric);
    }
    LL = saved_ll;

    if (!s_.fields.empty() && !user_tests_) {
        std::vector<std::string_view> read = s_.fields;
        for (std::string_view f :
             {"EmployeeID", "LastName", "FirstName", "Middle", "Suffix", "Executive", "Status", "TaxState"})
            read.push_back(f);
        fields_read_.emplace(emp, std::span<const std::string_view>(read));
    }
    emp.Clear();
    switch (s_.mode) {
        case EmployeeSelection::Mode::Range:
            if (s_.range_by_stored_names) {
                expected_ = emp.Records();
                emp.Clear();
                emp.Set(s_.by_id ? PRE_KEYEMPLOYEEID : PRE_KEYEMPLOYEENAME);
            } else if (s_.by_id) {
                expected_ = s_.to_id >= s_.from_id ? static_cast<std::int64_t>(s_.to_id - s_.from_id) : 0;
                PRE.EmployeeID = s_.from_id;
                emp.Set(PRE_KEYEMPLOYEEID, PRE_KEYEMPLOYEEID);
            } else {
                if (!read_end(s_.from_id, s_.stored_name_from, low_)) return false;
                if (!read_end(s_.to_id, s_.stored_name_to, high_)) return false;
                high_key_ = walk_name_key(high_.last, high_.first, high_.middle) +
                            upper(left_justify(high_.suffix, 8));
                expected_ = emp.Records();
                emp.Clear();
                PRE.LastName = low_.last;
                PRE.FirstName = low_.first;
                PRE.Middle = low_.middle;
                PRE.Suffix = low_.suffix;
                emp.Set(PRE_KEYEMPLOYEENAME, PRE_KEYEMPLOYEENAME);
            }
            break;
        case EmployeeSelection::Mode::List:
            expected_ = static_cast<std::int64_t>(listed_.size());
            emp.Set(s_.by_id ? PRE_KEYEMPLOYEEID : PRE_KEYEMPLOYEENAME);
            break;
        case EmployeeSelection::Mode::All:
            expected_ = emp.Records();
            emp.Clear();
            emp.Set(s_.by_id ? PRE_KEYEMPLOYEEID : PRE_KEYEMPLOYEENAME);
            break;
    }
    if (s_.same_names_by_id && !s_.by_id &&
        (s_.mode != EmployeeSelection::Mode::Range || s_.range_by_stored_names)) {
        by_name_and_id_.emplace(emp);
        if (by_name_and_id_->Order("+UPPER(PRE:LastName),+UPPER(PRE:FirstName),+UPPER(PRE:Middle),"
                                   "+UPPER(PRE:Suffix),+PRE:EmployeeID") != Level::Benign ||
            by_name_and_id_->Open() != Level::Benign)
            by_name_and_id_.reset();
    }
    started_ = true;
    return true;
}

bool EmployeeWalk::ordered_by_id_within_names() const {
    return by_name_and_id_.has_value();
}

bool EmployeeWalk::passes_range_and_list() const {
    if (s_.mode == EmployeeSelection::Mode::List) return listed_.count(PRE.EmployeeID) > 0;
    if (s_.mode == EmployeeSelection::Mode::Range && s_.range_by_stored_names) {
        const std::string name = upper(range_name(s_.names_with_suffix));
        return text_compare(name, upper(s_.stored_name_from)) >= 0 &&
               text_compare(name, upper(s_.stored_name_to)) <= 0;
    }
    return true;
}

std::string EmployeeWalk::range_name(bool with_suffix) {
    std::string name = PRE.LastName.clip() + ", " + PRE.FirstName.clip() + " " + PRE.Middle.clip();
    if (with_suffix && !PRE.Suffix.clip().empty()) name += ", " + PRE.Suffix.clip();
    return clip(name);
}

bool EmployeeWalk::takes() {
    if (!passes_range_and_list()) return false;
    // Each employee is counted once among the executives left out, however often it is asked about.
    const int skipped = executives_skipped_;
    const bool kept = passes_filters();
    if (executives_skipped_ > skipped && !counted_executives_.insert(PRE.EmployeeID).second)
        executives_skipped_ = skipped;
    return kept;
}

bool EmployeeWalk::passes_filters() {
    if (user_tests_) {
        const Value args[] = {Value(std::string(s_.user_defined_list)), Value(std::string(s_.limits_file)),
                              Value(static_cast<long long>(s_.limit_id))};
        const auto r = ProcedureTable::instance().call("USERDEFTEST", args);
        // A missing test leaves nobody out; an answer of 0 does.
        if (const Value* v = std::get_if<Value>(&r); v && v->as_int() == 0) return false;
    }
    if (PRE.Executive == 1 && !EXECPR) {
        ++executives_skipped_;
        return false;
    }
    if (PRE.Status != 1 && !s_.include_inactive) return false;
    if (!trim(s_.residence_state).empty() && !text_equal(PRE.TaxState.view(), trim(s_.residence_state)))
        return false;
    return true;
}

bool EmployeeWalk::next() {
    if (!started_) return false;
    auto& emp = Access_PREmp();
    while ((by_name_and_id_ ? by_name_and_id_->Next() : emp.Next()) == Level::Benign) {
        if (s_.mode == EmployeeSelection::Mode::Range && !s_.range_by_stored_names) {
            if (s_.by_id && PRE.EmployeeID > s_.to_id) break;
            if (!s_.by_id &&
                walk_name_key(PRE.LastName.view(), PRE.FirstName.view(), PRE.Middle.view()) > high_key_)
                break;
        }
        if (!passes_range_and_list()) continue;
        if (!passes_filters()) continue;
        return true;
    }
    started_ = false;
    return false;
}

}  // namespace qal::core
