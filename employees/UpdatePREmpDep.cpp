// One dependent of an employee, with the months of the year the dependent had health coverage.
// Coverage is kept in 13 characters: all blank none, "X" the whole year, else a blank and one
// character per month from January ("X" covered).
#include <array>

#include "core/AccessRights.h"
#include "core/ProcedureRegistration.h"
#include "employees/EmployeeRowForm.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmpDep.h"
#include "platform/framework/keys.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"

namespace qal::employees {
namespace {

using namespace framework;
using K = ControlKind;

constexpr std::array<ControlSpec, 21> controls{{
    {K::Prompt, "?PREP:FIRSTNAME:PROMPT", "First Name"},
    {K::Entry, "?PREP:FIRSTNAME", "", "", "@s20"},
    {K::Prompt, "?PREP:MIDDLEINITIAL:PROMPT", "Middle"},
    {K::Entry, "?PREP:MIDDLEINITIAL", "", "", "@s1"},
    {K::Prompt, "?PREP:LASTNAME:PROMPT", "Last Name"},
    {K::Entry, "?PREP:LASTNAME", "", "", "@s20"},
    {K::Prompt, "?PREP:RELATIONSHIP:PROMPT", "Relationship"},
    {K::Entry, "?PREP:RELATIONSHIP", "", "", "@s20"},
    {K::Prompt, "?PREP:BIRTHDATE:PROMPT", "Birth Date"},
    {K::Entry, "?PREP:BIRTHDATE", "", "", "@d1b"},
    {K::Button, "?CALENDAR", "..."},
    {K::Prompt, "?PREP:SSN:PROMPT", "SSN"},
    {K::Entry, "?PREP:SSN", "", "", "@p###-##-####pb"},
    {K::Prompt, "?LOC:COVERAGE:PROMPT", "Health Care Coverage"},
    {K::DropList, "?LOC:COVERAGE", "", "", "@s21"},
    {K::Group, "?MONTHS", ""},
    {K::Prompt, "?PREP:COMMENTS:PROMPT", "Comments"},
    {K::Text, "?PREP:COMMENTS", "", "", "@s1000"},
    {K::Button, "?OK", "OK"},
    {K::Button, "?CANCEL", "Cancel"},
    {K::Button, "?HELP", "Help"},
}};

constexpr std::array<FormField, 7> fields{{
    {"?PREP:FIRSTNAME", "PREP:FirstName"},
    {"?PREP:MIDDLEINITIAL", "PREP:MiddleInitial"},
    {"?PREP:LASTNAME", "PREP:LastName"},
    {"?PREP:RELATIONSHIP", "PREP:Relationship"},
    {"?PREP:BIRTHDATE", "PREP:BIRTHDATE"},
    {"?PREP:SSN", "PREP:SSN"},
    {"?PREP:COMMENTS", "PREP:COMMENTS"},
}};

constexpr std::array<const char*, 12> kMonths{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr const char* kSsnPicture = "@p###-##-####p";

std::string digits(const std::string& text) {
    std::string d;
    for (char c : text)
        if (c >= '0' && c <= '9') d += c;
    return d;
}

constexpr const char* kNoCoverage = "No coverage";
constexpr const char* kAllYear = "Covered all 12 months";
constexpr const char* kPartYear = "Covered part of year";

}  // namespace

class UpdatePREmpDep final : public EmployeeRowForm {
  public:
    UpdatePREmpDep() : EmployeeRowForm("UpdatePREmpDep", Access_PREmpDep(), "PREP:EMPLOYEEID") {
        window_.add_controls(controls);
        bind_fields(fields);
        // kept out of type-ahead: a social security number is nobody else's to be offered
        control("?PREP:SSN").personal = true;
        // the entry shows and takes the digits; the number is kept with its dashes
        control("?PREP:SSN")
            .bind(bind([] { return Value(digits(PREP.SSN.clip())); },
                       [](const Value& v) {
                           const std::string d = digits(v.as_text());
                           PREP.SSN =
                               d.empty() || d == "0" ? std::string() : format(v.as_decimal(), kSsnPicture);
                       }));
        auto& coverage = control("?LOC:COVERAGE");
        for (const char* t : {kNoCoverage, kAllYear, kPartYear})
            coverage.items.push_back({t, Value(std::string(t))});
        coverage.bind(bind(coverage_));
        const int group = window_.number("?MONTHS");
        for (std::size_t m = 0; m < kMonths.size(); ++m) {
            auto& box = window_.add(ControlKind::Check, "?LOC:" + upper(kMonths[m]), kMonths[m], group);
            box.true_value = Value(std::string("X"));
            box.false_value = Value(std::string(" "));
            box.bind(bind(months_[m]));
        }
        add_date("?PREP:BIRTHDATE", "?CALENDAR", "PREP:BIRTHDATE");
        for (const auto& f : fields) add_recallable(f.field);  // not the coverage
        set_ok("?OK");
        set_cancel("?CANCEL");
        set_help("?HELP", "html/PR_Employees.htm#pr_insert_or_change_a_dependent_");
        add_case_memory("?PREP:RELATIONSHIP", "PREP:Relationship");
        add_case_memory("?PREP:FIRSTNAME", "PREP:FirstName");
        add_case_memory("?PREP:LASTNAME", "PREP:LastName");
        confirm_cancel = GLO.CONFIRMCANCEL != 0;
        keeps_place = true;
    }

    int take_accepted() override {
        if (field() == window_.number("?LOC:COVERAGE") && !accept_all()) {
            window_.update();
            show_months();
        }
        return EmployeeRowForm::take_accepted();
    }

  private:
    void opened() override {
        const std::string stored = PREP.Coverage.str();
        for (auto& m : months_) m = " ";
        if (clip(stored).empty()) {
            coverage_ = kNoCoverage;
        } else if (clip(stored) == "X") {
            coverage_ = kAllYear;
        } else {
            coverage_ = kPartYear;
            for (std::size_t m = 0; m < months_.size(); ++m)
                months_[m] = m + 1 < stored.size() ? stored.substr(m + 1, 1) : " ";
        }
        show_months();
        window_.display();
    }

    void show_months() { control("?MONTHS").hidden = coverage_ != kPartYear; }

    std::string title_for(int r) const override {
        switch (r) {
            case InsertRecord:
                return "Adding a Dependent";
            case ChangeRecord:
                return "Changing a Dependent";
            default:
                return "View Record";
        }
    }

    bool ok_checks() override { return !core::RefusePayrollReadOnly(); }

    bool save() override {
        window_.update();
        std::string coverage(13, ' ');
        if (coverage_ == kAllYear) {
            coverage[0] = 'X';
        } else if (coverage_ == kPartYear) {
            for (std::size_t m = 0; m < months_.size(); ++m)
                if (clip(months_[m]) == "X") coverage[m + 1] = 'X';
        }
        PREP.Coverage = coverage;
        return EmployeeRowForm::save();
    }

    std::string coverage_ = kNoCoverage;
    std::array<std::string, 12> months_;
};

QALPR_WINDOW(UpdatePREmpDep, Form);

}  // namespace qal::employees
