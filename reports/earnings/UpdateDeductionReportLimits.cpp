// The form of one deduction report definition: one deduction, several combined or the 401k audit
// file; the employees by id or name, the year, quarter or dates, the report's options and the
// user-defined field for the notes. The form keeps the definition's "Deduction" rows itself.
#include <algorithm>

#include "core/EmployeeRangeForm.h"
#include "core/ProcedureRegistration.h"
#include "core/ReportLimitsForm.h"
#include "platform/data/error_manager.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/LimList.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/PRUnTabl.h"
#include "platform/data/records/UserDef.h"
#include "platform/data/transaction.h"
#include "platform/framework/dialogs.h"
#include "platform/framework/globals.h"
#include "platform/framework/lookup.h"
#include "platform/framework/queue_list.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "reports/earnings/DeductionDefinition.h"

namespace qal::reports::earnings {

namespace {

using framework::ControlKind;

constexpr framework::ControlSpec kDeductionControls[] = {
    {ControlKind::Option, "?PRLIM:INCLUDEOTHER", "Report Type", "?DISABLEGROUP"},
    {ControlKind::Radio, "?PRLIM:INCLUDEOTHER:RADIO1", "Report for a Single Deduction",
     "?PRLIM:INCLUDEOTHER"},
    {ControlKind::Radio, "?PRLIM:INCLUDEOTHER:RADIO2", "Combine Multiple Deductions", "?PRLIM:INCLUDEOTHER"},
    {ControlKind::Radio, "?PRLIM:INCLUDEOTHER:RADIO3",
     "Export 401k Audit Information (Deductions with W-2 box 12 \"D\" or \"AA\")", "?PRLIM:INCLUDEOTHER"},
    {ControlKind::Prompt, "?PRLIM:REFTO:PROMPT", "Report for Deduction", "?DISABLEGROUP"},
    {ControlKind::Entry, "?PRLIM:REFTO", "", "?DISABLEGROUP", "@n_5b"},
    {ControlKind::Button, "?CALLLOOKUP:REFTO", "", "?DISABLEGROUP"},
    {ControlKind::String, "?DEDUCTIONDESCRIPTION", "", "?DISABLEGROUP"},
    {ControlKind::List, "?DEDUCTIONLIST", "", "?DISABLEGROUP"},
    {ControlKind::Button, "?ADDDEDUCTION", "&Add", "?DISABLEGROUP"},
    {ControlKind::Button, "?DELETEDEDUCTION", "&Delete", "?DISABLEGROUP"},
    {ControlKind::Group, "?EXPORTGROUP", "401k Export", "?DISABLEGROUP"},
    {ControlKind::Prompt, "?PRLIM:REFFROM:PROMPT", "Non Participant Fringe Table", "?EXPORTGROUP"},
    {ControlKind::Entry, "?PRLIM:REFFROM", "", "?EXPORTGROUP", "@n_6b"},
    {ControlKind::Button, "?CALLLOOKUP:REFFROM", "", "?EXPORTGROUP"},
    {ControlKind::String, "?ACCRUALDESCRIPTION", "", "?EXPORTGROUP"},
    {ControlKind::Prompt, "?PRLIM:JOBFROM:PROMPT", "Plan Number", "?EXPORTGROUP"},
    {ControlKind::Entry, "?PRLIM:JOBFROM", "", "?EXPORTGROUP", "@s10"},
    {ControlKind::Prompt, "?PRLIM:W2FILENAME:PROMPT", "File to be Exported", "?EXPORTGROUP"},
    {ControlKind::Entry, "?PRLIM:W2FILENAME", "", "?EXPORTGROUP", "@s60"},
    {ControlKind::Button, "?LOOKUPFILE", "", "?EXPORTGROUP"},
    {ControlKind::Option, "?PRLIM:SELECTEDEMPLOYEES", "Employees", "?DISABLEGROUP"},
    {ControlKind::Radio, "?PRLIM:SELECTEDEMPLOYEES:RADIO1", "All", "?PRLIM:SELECTEDEMPLOYEES"},
    {ControlKind::Radio, "?PRLIM:SELECTEDEMPLOYEES:RADIO2", "Range", "?PRLIM:SELECTEDEMPLOYEES"},
    {ControlKind::Radio, "?PRLIM:SELECTEDEMPLOYEES:RADIO3", "List", "?PRLIM:SELECTEDEMPLOYEES"},
    {ControlKind::Group, "?EMPLOYEEGROUP", "Employees", "?DISABLEGROUP"},
    {ControlKind::Prompt, "?PRLIM:EMPLOYEEFROM:PROMPT", "From", "?EMPLOYEEGROUP"},
    {ControlKind::Entry, "?PRLIM:EMPLOYEEFROM", "", "?EMPLOYEEGROUP", "@n_5b"},
    {ControlKind::Button, "?CALLLOOKUP:EMPLOYEEFROM", "", "?EMPLOYEEGROUP"},
    {ControlKind::Prompt, "?PRLIM:EMPLOYEETO:PROMPT", "To", "?EMPLOYEEGROUP"},
    {ControlKind::Entry, "?PRLIM:EMPLOYEETO", "", "?EMPLOYEEGROUP", "@n_5b"},
    {ControlKind::Button, "?CALLLOOKUP:EMPLOYEETO", "", "?EMPLOYEEGROUP"},
    {ControlKind::Group, "?GROUP9", "Employee Names", "?DISABLEGROUP"},
    {ControlKind::Prompt, "?PRLIM:NAMEFROM:PROMPT", "From", "?GROUP9"},
    {ControlKind::Entry, "?PRLIM:NAMEFROM", "", "?GROUP9", "@s50"},
    {ControlKind::Button, "?CALLLOOKUP:NAMEFROM", "", "?GROUP9"},
    {ControlKind::Prompt, "?PRLIM:NAMETO:PROMPT", "To", "?GROUP9"},
    {ControlKind::Entry, "?PRLIM:NAMETO", "", "?GROUP9", "@s50"},
    {ControlKind::Button, "?CALLLOOKUP:NAMETO", "", "?GROUP9"},
    {ControlKind::Button, "?EDITLIST", "Edit Employee List", "?DISABLEGROUP"},
    {ControlKind::Button, "?USERDEFINED", "User Defined", "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:NONTAXDEDUCTIONS", "Include Employes who Did Not Work", "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:PRINTINACTIVE", "Include Inactive Employees", "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:OTHERINCOME", "Include Executive Employees", "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:LOCALTAX", "Include Employees with No Deduction", "?DISABLEGROUP"},
    {ControlKind::Check, "?PRLIM:INCLUDEEARNINGSSUMMARY", "Calculate Qualifying Wages", "?DISABLEGROUP"},
    {ControlKind::Option, "?PRLIM:QUARTER", "Dates", "?DISABLEGROUP"},
    {ControlKind::Radio, "?PRLIM:QUARTER:RADIO1", "Entire Year", "?PRLIM:QUARTER"},
    {ControlKind::Radio, "?PRLIM:QUARTER:RADIO2", "1st Quarter", "?PRLIM:QUARTER"},
    {ControlKind::Radio, "?PRLIM:QUARTER:RADIO3", "2nd Quarter", "?PRLIM:QUARTER"},
    {ControlKind::Radio, "?PRLIM:QUARTER:RADIO4", "3rd Quarter", "?PRLIM:QUARTER"},
    {ControlKind::Radio, "?PRLIM:QUARTER:RADIO5", "4th Quarter", "?PRLIM:QUARTER"},
    {ControlKind::Radio, "?PRLIM:QUARTER:RADIO6", "Range of Pay Period End Dates", "?PRLIM:QUARTER"},
    {ControlKind::Radio, "?PRLIM:QUARTER:RADIO7", "Range of Check Dates", "?PRLIM:QUARTER"},
    {ControlKind::Prompt, "?PRLIM:W2YEAR:PROMPT", "Year", "?DISABLEGROUP"},
    {ControlKind::Entry, "?PRLIM:W2YEAR", "", "?DISABLEGROUP", "@n_4b"},
    {ControlKind::Prompt, "?PRLIM:DATEFROM:PROMPT", "From", "?DISABLEGROUP"},
    {ControlKind::Entry, "?PRLIM:DATEFROM", "", "?DISABLEGROUP", "@d1b"},
    {ControlKind::Button, "?CALENDARFROM", "", "?DISABLEGROUP"},
    {ControlKind::Prompt, "?PRLIM:DATETO:PROMPT", "To", "?DISABLEGROUP"},
    {ControlKind::Entry, "?PRLIM:DATETO", "", "?DISABLEGROUP", "@d1b"},
    {ControlKind::Button, "?CALENDARTO", "", "?DISABLEGROUP"},
    {ControlKind::Option, "?PRLIM:PRINTORDER", "Print Order", "?DISABLEGROUP"},
    {ControlKind::Radio, "?PRLIM:PRINTORDER:RADIO1", "By Employee Name", "?PRLIM:PRINTORDER"},
    {ControlKind::Radio, "?PRLIM:PRINTORDER:RADIO2", "By Employee ID", "?PRLIM:PRINTORDER"},
    {ControlKind::Prompt, "?USERDEFLIST:PROMPT", "User Defined Field for Report Note", "?DISABLEGROUP"},
    {ControlKind::List, "?USERDEFLIST", "", "?DISABLEGROUP"},
};

constexpr framework::FormField kDeductionFields[] = {
    {"?PRLIM:INCLUDEOTHER", "PRLIM:INCLUDEOTHER"},
    {"?PRLIM:REFTO", "PRLIM:REFTO"},
    {"?PRLIM:REFFROM", "PRLIM:REFFROM"},
    {"?PRLIM:JOBFROM", "PRLIM:JobFrom"},
    {"?PRLIM:W2FILENAME", "PRLIM:W2Filename", true},
    {"?PRLIM:SELECTEDEMPLOYEES", "PRLIM:SELECTEDEMPLOYEES"},
    {"?PRLIM:EMPLOYEEFROM", "PRLIM:EMPLOYEEFROM"},
    {"?PRLIM:EMPLOYEETO", "PRLIM:EMPLOYEETO"},
    {"?PRLIM:NAMEFROM", "PRLIM:NameFrom"},
    {"?PRLIM:NAMETO", "PRLIM:NameTo"},
    {"?PRLIM:NONTAXDEDUCTIONS", "PRLIM:NONTAXDEDUCTIONS"},
    {"?PRLIM:PRINTINACTIVE", "PRLIM:PRINTINACTIVE"},
    {"?PRLIM:OTHERINCOME", "PRLIM:OTHERINCOME"},
    {"?PRLIM:LOCALTAX", "PRLIM:LOCALTAX"},
    {"?PRLIM:INCLUDEEARNINGSSUMMARY", "PRLIM:INCLUDEEARNINGSSUMMARY"},
    {"?PRLIM:QUARTER", "PRLIM:QUARTER"},
    {"?PRLIM:W2YEAR", "PRLIM:W2YEAR"},
    {"?PRLIM:DATEFROM", "PRLIM:DATEFROM"},
    {"?PRLIM:DATETO", "PRLIM:DATETO"},
    {"?PRLIM:PRINTORDER", "PRLIM:PRINTORDER"},
};

constexpr const char* kDateControls[] = {"?PRLIM:DATEFROM:PROMPT", "?PRLIM:DATEFROM", "?CALENDARFROM",
                                         "?PRLIM:DATETO:PROMPT",   "?PRLIM:DATETO",   "?CALENDARTO"};

// The description of a deduction or union table, empty when the number is not on file.
std::string deduction_description(std::uint32_t number) {
    Access_PRDed().Clear();
    PRD.DEDNUMBER = static_cast<std::uint16_t>(number);
    if (number > 0xFFFF || Access_PRDed().TryFetch(PRD_KEYDEDNUMBER) != data::Level::Benign) return {};
    return cut(PRD.Description.clip(), 25);
}
std::string fringe_table_description(std::uint32_t number) {
    Access_PRUnTabl().Clear();
    PRUT.TABLEID = static_cast<std::uint16_t>(number);
    if (number > 0xFFFF || Access_PRUnTabl().TryFetch(PRUT_KEYTABLEID) != data::Level::Benign) return {};
    return PRUT.Description.clip();
}
std::uint32_t whole(const Value& v) {
    const auto n = v.as_decimal().to_int64();
    return n < 0 ? 0u : static_cast<std::uint32_t>(n);
}

framework::QueueRow user_field_row(const std::string& caption, int number) {
    framework::QueueRow row;
    row.values = {Value(caption), Value(number)};
    return row;
}

void prime_deduction_defaults() {
    PRLIM.OTHERINCOME = 1;
    PRLIM.PRINTINACTIVE = 1;
    PRLIM.PRINTORDER = "A";
    PRLIM.BarColor = core::ReportLimitsForm::kDefaultBarColour;
}

}  // namespace

class UpdateDeductionReportLimits final : public core::ReportLimitsForm {
  public:
    UpdateDeductionReportLimits()
        : ReportLimitsForm("UpdateDeductionReportLimits", kDeductionFamily, "Deduction Report") {
        window_.add_controls(kDeductionControls);
        const std::pair<const char*, Value> kRadios[] = {
            {"?PRLIM:INCLUDEOTHER:RADIO1", Value(0)},      {"?PRLIM:INCLUDEOTHER:RADIO2", Value(1)},
            {"?PRLIM:INCLUDEOTHER:RADIO3", Value(2)},      {"?PRLIM:SELECTEDEMPLOYEES:RADIO1", Value(0)},
            {"?PRLIM:SELECTEDEMPLOYEES:RADIO2", Value(1)}, {"?PRLIM:SELECTEDEMPLOYEES:RADIO3", Value(2)},
            {"?PRLIM:PRINTORDER:RADIO1", Value("A")},      {"?PRLIM:PRINTORDER:RADIO2", Value("N")},
        };
        for (const auto& [radio, value] : kRadios) control(radio).radio_value = value;
        for (int q = 0; q <= 6; ++q)
            control("?PRLIM:QUARTER:RADIO" + std::to_string(q + 1)).radio_value = Value(q);
        auto& deductions = control("?DEDUCTIONLIST");
        deductions.columns = {
            {.heading = "Number", .picture = "@n_5", .align = framework::Align::Right, .colours = true},
            {.heading = "Description", .picture = "@s25", .colours = true}};
        control("?USERDEFLIST").columns = {{.heading = "", .picture = "@s20"}};
        deduction_rows_ = std::make_unique<framework::QueueList>(*this, "?DEDUCTIONLIST");
        user_fields_ = std::make_unique<framework::QueueList>(*this, "?USERDEFLIST");
        bind_fields(kDeductionFields);
        core::add_employee_range_lookups(*this);
        add_lookup({.entry = "?PRLIM:REFTO",
                    .find =
                        [](const Value& v) {
                            return v.as_decimal().is_zero() || !deduction_description(whole(v)).empty();
                        },
                    .picker = "BrowsePRDed",
                    .picked = [] { return Value(static_cast<long long>(PRD.DEDNUMBER)); },
                    .button = "?CALLLOOKUP:REFTO",
                    .position = [](const Value& v) { PRD.DEDNUMBER = static_cast<std::uint16_t>(whole(v)); },
                    .after = [this] { show_descriptions(); }});
        add_lookup({.entry = "?PRLIM:REFFROM",
                    .find =
                        [](const Value& v) {
                            return v.as_decimal().is_zero() || !fringe_table_description(whole(v)).empty();
                        },
                    .picker = "BrowsePRUnTabl",
                    .picked = [] { return Value(static_cast<long long>(PRUT.TABLEID)); },
                    .button = "?CALLLOOKUP:REFFROM",
                    .position = [](const Value& v) { PRUT.TABLEID = static_cast<std::uint16_t>(whole(v)); },
                    .after = [this] { show_descriptions(); }});
        for (const char* b : {"?CALLLOOKUP:EMPLOYEEFROM", "?CALLLOOKUP:EMPLOYEETO", "?CALLLOOKUP:NAMEFROM",
                              "?CALLLOOKUP:NAMETO", "?CALLLOOKUP:REFTO", "?CALLLOOKUP:REFFROM"})
            control(b).icon = "Lookup.ico";
        control("?LOOKUPFILE").icon = "Open.ico";
        add_date_entry("?PRLIM:DATEFROM", "?CALENDARFROM", "PRLIM:DATEFROM");
        add_date_entry("?PRLIM:DATETO", "?CALENDARTO", "PRLIM:DATETO");
        add_case_memory("?PRLIM:REPORTTITLE", "ReportTitle");
    }

    int init() override {
        const int rc = ReportLimitsForm::init();
        set_help("?HELP", "html/pr_deduction_report.htm#pr_dr_addchange");
        if (request == framework::DeleteRecord) return rc;
        load_deductions();
        fill_user_fields();
        apply_rules();
        note_shown();
        select("?PRLIM:REPORTTITLE");
        return rc;
    }

    int kill() override {
        core::EMPPICKERNOTOP = 0;
        return ReportLimitsForm::kill();
    }

    int take_accepted() override {
        const std::string& name = window_.control(field()).name();
        if (name == "?ADDDEDUCTION") {
            add_deduction();
            return framework::Notify;
        }
        if (name == "?DELETEDEDUCTION") {
            const int at = deduction_rows_->selected();
            if (at >= 1 && at <= static_cast<int>(deductions_.size())) {
                deductions_.erase(deductions_.begin() + (at - 1));
                show_deductions(std::min(at, static_cast<int>(deductions_.size())));
            }
            return framework::Notify;
        }
        if (name == "?USERDEFINED") {
            window_.update();
            JOBFIELD = "PRLimits";
            DECIMALVARIABLE = Decimal(static_cast<std::int64_t>(PRLIM.LimitID));
            ReportFilter = "PREmpUD";
            ProcedureTable::instance().call("BROWSELIMLISTUD");
            return framework::Notify;
        }
        if (name == "?CALLLOOKUP:NAMEFROM" || name == "?CALLLOOKUP:NAMETO") {
            pick_name(name == "?CALLLOOKUP:NAMEFROM");
            return framework::Notify;
        }
        if (name == "?LOOKUPFILE") {
            window_.update();
            framework::FileDialogRequest r;
            r.title = "Select a Filename";
            r.file = PRLIM.W2Filename.clip();
            r.patterns = "Text Files|*.txt;*.csv|All Files|*.*";
            if (auto chosen = framework::file_dialog(r)) {
                // A path cut to the field would name another file.
                if (chosen->size() > PRLIM.W2Filename.width)
                    message("The file name " + *chosen + " is longer than the " +
                                std::to_string(PRLIM.W2Filename.width) +
                                " characters a definition keeps.|Please choose a file with a shorter path.",
                            "File Name Too Long", Icon::Exclamation);
                else
                    PRLIM.W2Filename = *chosen;
            }
            window_.display();
            return framework::Notify;
        }
        if (name == "?PRINT" && !definition_complete()) return framework::Notify;
        const int rc = ReportLimitsForm::take_accepted();
        if (name == "?DEFAULTS") {
            // The lists Load Defaults drops leave the screen at once.
            deductions_.clear();
            show_deductions(0);
        }
        window_.update();
        apply_rules();
        return rc;
    }

    int take_selected() override {
        // An empty To takes the From as the person reaches it.
        const std::string& name = window_.control(field()).name();
        window_.update();
        (void)core::employee_to_takes_from(name, {.by_button = false, .names = true});
        window_.display();
        return ReportLimitsForm::take_selected();
    }

    int take_completed() override {
        window_.update();
        if (request != framework::ViewRecord && !definition_complete()) return framework::Notify;
        return ReportLimitsForm::take_completed();
    }

  protected:
    void prime_fields() override {
        ReportLimitsForm::prime_fields();
        prime_deduction_defaults();
        PRLIM.W2YEAR = static_cast<std::uint16_t>(year_of(today()));
        PRLIM.INCLUDEEARNINGSSUMMARY = 1;
        PRLIM.ORIENTATION = "P";
    }
    void load_defaults() override {
        ReportLimitsForm::load_defaults();
        prime_deduction_defaults();
    }
    std::string print_procedure() const override { return deduction_print_procedure(); }

    bool writes_lists() const override { return true; }
    // The "Deduction" rows: the listed deductions of a combined report, the one deduction of the
    // others; the note's field number goes with them.
    bool save_lists() override {
        data::UnitOfWork work({&Access_LimList()});
        if (!work) return false;
        auto& ll = Access_LimList();
        std::vector<std::uint32_t> old;
        ll.Clear();
        LL.LimitsFile = "PRLimits";
        LL.LimitID = PRLIM.LimitID;
        ll.Set(LL_KEYLIMIT, LL_KEYLIMIT);
        while (ll.Next() == data::Level::Benign && LL.LimitsFile == "PRLimits" && LL.LimitID == PRLIM.LimitID)
            if (text_equal(LL.ListName.clip(), kDeductionList)) old.push_back(LL.RecordID);
        for (std::uint32_t row : old) {
            LL.RecordID = row;
            if (ll.TryFetch(LL_KEYRECORDID) != data::Level::Benign ||
                work.Delete(ll) != data::Level::Benign) {
                data::ShowFailure(data::error() + " Deleting LimList");
                return false;
            }
        }
        std::vector<std::uint32_t> numbers;
        if (PRLIM.INCLUDEOTHER == kCombinedDeductions)
            for (const auto& d : deductions_) numbers.push_back(d.number);
        else
            numbers.push_back(whole(Value(PRLIM.REFTO.value())));
        for (std::uint32_t n : numbers) {
            ll.Clear();
            if (ll.TryPrimeAutoInc() != data::Level::Benign) {
                data::ShowFailure(data::error() + " Autoincrementing LimList");
                return false;
            }
            LL.LimitsFile = "PRLimits";
            LL.LimitID = PRLIM.LimitID;
            LL.ListName = kDeductionList;
            LL.Numeric = n;
            if (work.Insert(ll) != data::Level::Benign) {
                data::ShowFailure(data::error() + " Inserting LimList");
                return false;
            }
        }
        return work.Commit() == data::Level::Benign;
    }

  private:
    struct DeductionRow {
        std::uint32_t number;
        std::string description;
    };

    // A single deduction needs its number, a combined report at least one listed deduction; the
    // 401k file needs neither. The control at fault takes the focus.
    bool definition_complete() {
        window_.update();
        if (locked()) return true;  // the stored definition is kept and printed as it is
        PRLIM.PRIORYEAR = static_cast<std::uint8_t>(std::max(user_fields_->selected() - 1, 0));
        if (PRLIM.INCLUDEOTHER == kSingleDeduction && PRLIM.REFTO.value().is_zero()) {
            select("?PRLIM:REFTO");
            return false;
        }
        if (PRLIM.INCLUDEOTHER == kCombinedDeductions && deductions_.empty()) {
            select("?DEDUCTIONLIST");
            return false;
        }
        return true;
    }

    void load_deductions() {
        deductions_.clear();
        if (PRLIM.INCLUDEOTHER != kSingleDeduction) {
            const PRLimitsRecord def = PRLIM;
            auto& ll = Access_LimList();
            ll.Clear();
            LL.LimitsFile = "PRLimits";
            LL.LimitID = def.LimitID;
            ll.Set(LL_KEYLIMIT, LL_KEYLIMIT);
            std::vector<std::uint32_t> numbers;
            while (ll.Next() == data::Level::Benign && LL.LimitsFile == "PRLimits" &&
                   LL.LimitID == def.LimitID)
                if (text_equal(LL.ListName.clip(), kDeductionList) &&
                    !dropped_list_rows().contains(LL.RecordID))
                    numbers.push_back(LL.Numeric);
            // A deduction no longer in the dictionary is left out (and gone after the next save).
            for (std::uint32_t n : numbers) {
                const std::string d = deduction_description(n);
                if (!d.empty()) deductions_.push_back({n, d});
            }
            PRLIM = def;
        }
        show_deductions(deductions_.empty() ? 0 : 1);
    }

    void show_deductions(int selected) {
        deduction_rows_->clear();
        int position = 0;
        for (const DeductionRow& d : deductions_) {
            framework::QueueRow row;
            row.values = {Value(static_cast<long long>(d.number)), Value(d.description)};
            row.looks.assign(2, framework::CellLook{});
            if (++position % 2 == 1)
                for (auto& look : row.looks) look.bg = GLO.LISTBOXGREENBAR;
            deduction_rows_->add(std::move(row));
        }
        if (selected > 0) deduction_rows_->select(selected);
    }

    void add_deduction() {
        const PRDedRecord saved = PRD;
        framework::global_request() = framework::SelectRecord;
        ProcedureTable::instance().call("BrowsePRDed");
        const bool picked = framework::global_response() == framework::RequestCompleted;
        const DeductionRow row{PRD.DEDNUMBER, cut(PRD.Description.clip(), 25)};
        PRD = saved;
        if (!picked) return;
        if (std::any_of(deductions_.begin(), deductions_.end(),
                        [&row](const DeductionRow& d) { return d.number == row.number; }))
            return;
        deductions_.push_back(row);
        std::stable_sort(deductions_.begin(), deductions_.end(),
                         [](const DeductionRow& a, const DeductionRow& b) { return a.number < b.number; });
        const auto at = std::find_if(deductions_.begin(), deductions_.end(),
                                     [&row](const DeductionRow& d) { return d.number == row.number; });
        show_deductions(static_cast<int>(at - deductions_.begin()) + 1);
    }

    void fill_user_fields() {
        user_fields_->clear();
        user_fields_->add(user_field_row("None", 0));
        Access_UserDef().Clear();
        USD.File = "PREmp";
        if (Access_UserDef().TryFetch(USD_KEYFILE) == data::Level::Benign &&
            text_equal(USD.File.clip(), "PREmp")) {
            const FixedString<40>* captions[] = {&USD.U1, &USD.U2, &USD.U3, &USD.U4, &USD.U5,
                                                 &USD.U6, &USD.U7, &USD.U8, &USD.U9, &USD.U10};
            int n = 0;
            for (const auto* c : captions) user_fields_->add(user_field_row(cut(c->clip(), 20), ++n));
        }
        const int wanted = PRLIM.PRIORYEAR + 1;
        user_fields_->select(wanted <= user_fields_->size() ? wanted : 1);
    }

    void show_descriptions() {
        window_.update();
        control("?DEDUCTIONDESCRIPTION").text = deduction_description(whole(Value(PRLIM.REFTO.value())));
        control("?ACCRUALDESCRIPTION").text = fringe_table_description(whole(Value(PRLIM.REFFROM.value())));
        window_.display();
    }

    void apply_rules() {
        const bool range = PRLIM.SELECTEDEMPLOYEES == 1;
        const bool by_id = PRLIM.PRINTORDER == "N";
        core::EMPPICKERNOTOP = by_id ? 1 : 0;
        control("?EMPLOYEEGROUP").hidden = !range || !by_id;
        control("?GROUP9").hidden = !range || by_id;
        control("?EDITLIST").hidden = PRLIM.SELECTEDEMPLOYEES != 2;
        const std::uint8_t type = PRLIM.INCLUDEOTHER;
        for (const char* c :
             {"?PRLIM:REFTO:PROMPT", "?PRLIM:REFTO", "?CALLLOOKUP:REFTO", "?DEDUCTIONDESCRIPTION"})
            control(c).hidden = type == kCombinedDeductions;
        for (const char* c : {"?DEDUCTIONLIST", "?ADDDEDUCTION", "?DELETEDEDUCTION"})
            control(c).hidden = type != kCombinedDeductions;
        control("?PRLIM:REFTO:PROMPT").text =
            type == k401kExport ? "Loan Repayment Deduction" : "Report for Deduction";
        control("?EXPORTGROUP").hidden = type != k401kExport;
        const bool dates = PRLIM.QUARTER >= 5;
        control("?PRLIM:W2YEAR").disabled = dates;
        control("?PRLIM:W2YEAR:PROMPT").disabled = dates;
        for (const char* c : kDateControls) control(c).disabled = !dates;
        show_descriptions();
    }

    void pick_name(bool from) {
        window_.update();
        std::uint32_t& id = from ? PRLIM.EMPLOYEEFROM : PRLIM.EMPLOYEETO;
        if (!from) (void)core::employee_to_takes_from("?CALLLOOKUP:NAMETO", {.names = true});
        Access_PREmp().Clear();
        PRE.EmployeeID = id;
        (void)Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID);
        framework::global_request() = framework::SelectRecord;
        ProcedureTable::instance().call("BrowsePREmp");
        if (framework::global_response() == framework::RequestCompleted) {
            (from ? PRLIM.NameFrom : PRLIM.NameTo) =
                cut(PRE.LastName.clip() + ", " + PRE.FirstName.clip() + " " + PRE.Middle.clip(), 50);
            id = PRE.EmployeeID;
        }
        window_.display();
    }

    std::vector<DeductionRow> deductions_;
    std::unique_ptr<framework::QueueList> deduction_rows_;
    std::unique_ptr<framework::QueueList> user_fields_;
};

QALPR_WINDOW(UpdateDeductionReportLimits, Form);

}  // namespace qal::reports::earnings
