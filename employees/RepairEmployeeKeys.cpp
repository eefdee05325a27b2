// Companies written before some keys were unique hold rows that break them: deduction and state
// order numbers shared (new rows were stored with 0), two federal prior-figure rows of one
// employee and year (a second "Add Year"), and a state entered twice for one employee. When such
// a company is opened they are mended once, so that the unique keys can be made.
#include "employees/RepairEmployeeKeys.h"

#include <string>
#include <vector>

#include "employees/OrderNumbers.h"
#include "platform/data/database.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/transaction.h"
#include "platform/data/view_manager.h"
#include "platform/runtime/message.h"
#include "platform/runtime/picture.h"

namespace qal::employees {
namespace {

using data::Level;

struct YearRow {
    std::uint32_t record, employee;
    std::uint16_t year;
};

bool fetch_prior(std::uint32_t record) {
    PRP = PRPriorRecord{};
    PRP.RECORDID = record;
    return Access_PRPrior().TryFetch(PRP_KEYRECORDID) == Level::Benign;
}

bool blank(const Value& v) {
    return v.is_number() ? v.as_decimal().is_zero() : v.as_text().find_first_not_of(' ') == std::string::npos;
}

// The figures of the rows are summed into the first; what is not a figure (the W-2 boxes typed
// by hand, their codes and marks) is the first row's, or a later row's where the first has none.
bool merge_group(const std::vector<YearRow>& group) {
    const auto& fields = PRPrior_file.fields;
    if (!fetch_prior(group.front().record)) return false;
    std::vector<Value> merged;
    for (const auto& f : fields) merged.push_back(Access_PRPrior().Get(f.name).value_or(Value()));
    for (std::size_t r = 1; r < group.size(); ++r) {
        if (!fetch_prior(group[r].record)) return false;
        for (std::size_t i = 0; i < fields.size(); ++i) {
            const Value v = Access_PRPrior().Get(fields[i].name).value_or(Value());
            const bool figure =
                fields[i].type == data::FieldType::Decimal && !fields[i].name.starts_with("W2");
            if (figure)
                merged[i] = Value(merged[i].as_decimal() + v.as_decimal());
            else if (blank(merged[i]))
                merged[i] = v;
        }
        if (Access_PRPrior().TryDelete() != Level::Benign) return false;
    }
    if (!fetch_prior(group.front().record)) return false;
    for (std::size_t i = 0; i < fields.size(); ++i)
        if (fields[i].name != "RECORDID") (void)Access_PRPrior().Put(fields[i].name, merged[i]);
    return Access_PRPrior().TryUpdate() == Level::Benign;
}

bool MergePriorYears() {
    std::vector<YearRow> rows;
    {
        data::View v(Access_PRPrior());
        if (v.Order("+PRP:EmployeeID,+PRP:EarningsYear,+PRP:RECORDID") != Level::Benign ||
            v.Open() != Level::Benign)
            return false;
        while (v.Next() == Level::Benign) rows.push_back({PRP.RECORDID, PRP.EmployeeID, PRP.EarningsYear});
        v.Close();
    }
    data::UnitOfWork work(data::UnitOfWork::Quiet{}, {&Access_PRPrior()});
    if (!work) return false;
    for (std::size_t at = 0; at < rows.size();) {
        std::size_t end = at + 1;
        while (end < rows.size() && rows[end].employee == rows[at].employee &&
               rows[end].year == rows[at].year)
            ++end;
        if (end - at > 1 && !merge_group({rows.begin() + static_cast<std::ptrdiff_t>(at),
                                          rows.begin() + static_cast<std::ptrdiff_t>(end)}))
            return false;
        at = end;
    }
    return work.Commit() == Level::Benign;
}

// A state row's settings, as the state form names them; every other number is a figure.
struct Setting {
    const char* field;
    const char* label;
};
constexpr Setting kStateSettings[] = {
    {"TaxTable", "Tax Table"},
    {"EXEMPTIONS", "Exemptions"},
    {"AdditionalStateType", "Additional Withholding Type"},
    {"AdditionalState", "Additional Withholding"},
    {"TOTALEXEMPTAMOUNT", "Total Exempt Amount"},
    {"WCWAGELIMIT", "WC Wage Limit"},
    {"LBWAGELIMIT", "Liability Wage Limit"},
};

bool state_figure(const data::FieldDef& f) {
    if (f.type != data::FieldType::Decimal && f.type != data::FieldType::Real) return false;
    for (const Setting& s : kStateSettings)
        if (f.name == s.field) return false;
    return true;
}

std::vector<Value> state_values(std::uint32_t record) {
    PRES = PREmpSRecord{};
    PRES.RECORDID = record;
    std::vector<Value> out;
    if (Access_PREmpS().TryFetch(PRES_KEYRECORDID) != Level::Benign) return out;
    for (const auto& f : PREmpS_file.fields) out.push_back(Access_PREmpS().Get(f.name).value_or(Value()));
    return out;
}

std::string shown(const Value& v) {
    return v.is_number() ? trim(format(v.as_decimal(), "@n-15.2")) : clip(v.as_text());
}

}  // namespace

bool MergeEmployeeStates() {
    struct Row {
        std::uint32_t record, employee;
        std::string state;
    };
    std::vector<Row> rows;
    {
        data::View v(Access_PREmpS());
        if (v.Order("+PRES:EmployeeID,+PRES:StateID,+PRES:RECORDID") != Level::Benign ||
            v.Open() != Level::Benign)
            return false;
        while (v.Next() == Level::Benign)
            rows.push_back({PRES.RECORDID, PRES.EmployeeID, PRES.StateID.clip()});
        v.Close();
    }
    const auto& fields = PREmpS_file.fields;
    std::vector<std::string> notes;
    data::UnitOfWork work(data::UnitOfWork::Quiet{}, {&Access_PREmpS()});
    if (!work) return false;
    for (std::size_t at = 0; at < rows.size();) {
        std::size_t end = at + 1;
        while (end < rows.size() && rows[end].employee == rows[at].employee &&
               text_equal(rows[end].state, rows[at].state))
            ++end;
        if (end - at > 1) {
            std::vector<std::vector<Value>> values;
            std::size_t keep = 0;
            bool found = false;
            for (std::size_t r = at; r < end; ++r) {
                values.push_back(state_values(rows[r].record));
                if (values.back().empty()) return false;
                bool figures = false;
                for (std::size_t i = 0; i < fields.size(); ++i)
                    if (state_figure(fields[i]) && !values.back()[i].as_decimal().is_zero()) figures = true;
                if (figures && !found) {
                    keep = values.size() - 1;
                    found = true;
                }
            }
            std::vector<Value> merged = values[keep];
            std::vector<std::string> differed;
            for (std::size_t r = 0; r < values.size(); ++r) {
                if (r == keep) continue;
                for (std::size_t i = 0; i < fields.size(); ++i) {
                    if (state_figure(fields[i])) {
                        merged[i] = Value(merged[i].as_decimal() + values[r][i].as_decimal());
                        continue;
                    }
                    for (const Setting& s : kStateSettings)
                        if (fields[i].name == s.field && shown(values[r][i]) != shown(values[keep][i]))
                            differed.push_back(std::string(s.label) + " " + shown(values[r][i]));
                }
                (void)state_values(rows[at + r].record);
                if (Access_PREmpS().TryDelete() != Level::Benign) return false;
            }
            if (state_values(rows[at + keep].record).empty()) return false;
            for (std::size_t i = 0; i < fields.size(); ++i)
                if (state_figure(fields[i])) (void)Access_PREmpS().Put(fields[i].name, merged[i]);
            if (Access_PREmpS().TryUpdate() != Level::Benign) return false;
            std::string note = "(" + std::to_string(rows[at].employee) + ") " + rows[at].state;
            if (!differed.empty()) {
                note += ": the removed row's ";
                for (std::size_t d = 0; d < differed.size(); ++d) note += (d ? ", " : "") + differed[d];
                note += " not kept";
            }
            notes.push_back(note + ".");
        }
        at = end;
    }
    if (work.Commit() != Level::Benign) return false;
    if (!notes.empty()) {
        std::string text = "A state entered twice for an employee is now one row, with the figures of both:";
        for (const std::string& n : notes) text += "|" + n;
        message(text, "Employee States Merged", Icon::Information, BUTTON_OK);
    }
    return true;
}

namespace {

[[maybe_unused]] const bool registered = [] {
    data::register_key_repair(PREmpD_file, [] { return RenumberWholeFile(kDeductionOrder); });
    data::register_key_repair(PREmpS_file,
                              [] { return MergeEmployeeStates() && RenumberWholeFile(kStateOrder); });
    data::register_key_repair(PRPrior_file, &MergePriorYears);
    return true;
}();

}  // namespace
}  // namespace qal::employees
