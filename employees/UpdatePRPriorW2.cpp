// The W-2 preview of one employee and year, laid over a blank Form W-2: the boxes as the W-2 run
// produces them, with what the user keeps for the run (boxes 8, 10 and 11, hand-typed box 12 and
// box 14 entries, box 13, the state order, the e-mailed PDF's password and the employee's own
// W-2 options). The caller has the employee in the PREmp buffer and the federal prior record of
// the year in the PRPrior buffer, and writes PRPrior back afterwards.
#include <algorithm>
#include <array>
#include <cstdio>
#include <memory>

#include "core/ComputeW2Preview.h"
#include "core/EmployeeSecrets.h"
#include "core/KeyNavigationClass.h"
#include "core/ProcedureRegistration.h"
#include "core/RecomputeQualifiedOvertime2025.h"
#include "employees/EmployeeRows.h"
#include "employees/MoveState.h"
#include "platform/data/globals.h"
#include "platform/data/records/POLIMITS.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/Systems.h"
#include "platform/data/records/UserFile.h"
#include "platform/framework/binding.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/framework/queue_list.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "platform/siblings/posting/social_security_wage_base.h"

namespace qal::employees {

// The preview's figures are the W-2 run's own, kept in core.
using core::Box14Slot;
using core::Box14Slots;
using core::ComputeW2Boxes;
using core::KeepBox12Entries;
using core::RecomputeQualifiedOvertime2025;
using core::SetBox14Slots;
using core::W2Box12;
using core::W2Boxes;
using core::W2Options;
using core::W2State;

namespace {

using namespace framework;
using K = ControlKind;
using data::Level;

constexpr const char* kSettingsReport = "Employee W2 Settings";
constexpr const char* kMoney = "@n-15.2";

constexpr std::array<ControlSpec, 32> kBoxes{{
    {K::Box, "?BOX1"},
    {K::Image, "?IMAGE1", "w2.jpg"},
    {K::String, "?PRP:EARNINGSYEAR", "", "", "@n_4"},
    {K::String, "?LOC:SSN", "", "", "@s12"},
    {K::String, "?SYS:FEDTAXID", "", "", "@s12"},
    {K::String, "?SYS:COMPANYNAME", "", "", "@s40"},
    {K::String, "?SYS:ADDRESS1", "", "", "@s40"},
    {K::String, "?EMPLOYERADDRESS3", "", "", "@s40"},
    {K::String, "?EMPLOYERADDRESS4", "", "", "@s40"},
    {K::String, "?LOC:FIRSTMIDDLE", "", "", "@s50"},
    {K::String, "?PRE:LASTNAME", "", "", "@s30"},
    {K::String, "?PRE:SUFFIX", "", "", "@s10"},
    {K::String, "?PRE:ADDRESS1", "", "", "@s40"},
    {K::String, "?EMPLOYEEADDRESS3", "", "", "@s40"},
    {K::String, "?EMPLOYEEADDRESS4", "", "", "@s40"},
    {K::String, "?FEDWAGES", "", "", kMoney},
    {K::String, "?PRP:YTDFEDTAXUSER", "", "", kMoney},
    {K::String, "?SSWAGES", "", "", kMoney},
    {K::String, "?PRP:YTDSOCIALSECURITYUSER", "", "", kMoney},
    {K::String, "?MCWAGES", "", "", kMoney},
    {K::String, "?PRP:YTDMEDICAREUSER", "", "", kMoney},
    {K::String, "?PRP:YTDSSTIPSUSER", "", "", kMoney},
    {K::Prompt, "?PRP:W28:PROMPT", "8 Allocated tips"},
    {K::Entry, "?PRP:W28", "", "", kMoney},
    {K::Prompt, "?PRP:W210:PROMPT", "10 Dependent care benefits"},
    {K::Entry, "?PRP:W210", "", "", kMoney},
    {K::Prompt, "?PRP:W211:PROMPT", "11 Nonqualified plans"},
    {K::Entry, "?PRP:W211", "", "", kMoney},
    {K::Check, "?PRE:W213A", "Statutory employee"},
    {K::Check, "?PRE:W213B", "Retirement plan"},
    {K::Check, "?PRE:W213C", "Third-party sick pay"},
    {K::List, "?BOX12MORE"},
}};

constexpr std::array<const char*, 4> kRowLetters{"A", "B", "C", "D"};

struct OptionCheck {
    const char* control;
    const char* caption;
    std::uint8_t W2Options::*value;
    std::uint8_t POLIMITSRecord::*stored;
};
constexpr std::array<OptionCheck, 6> kOptions{{
    {"?LOC:PRINTLOCALTAXINFO", "Print Local Tax Information", &W2Options::print_local_tax_info,
     &POLIMITSRecord::PrintLocalTaxInfo},
    {"?LOC:DEDUCTNONSS", "Deduct Non SS Other Pay from Box 3", &W2Options::deduct_non_ss,
     &POLIMITSRecord::DeductNonSS},
    {"?LOC:INCLUDENONTAXINBOX1", "Include Nontaxable Other Income in Box 1",
     &W2Options::include_nontax_in_box1, &POLIMITSRecord::IncludeNonTaxInBox1},
    {"?LOC:PRINTDEDUCTIONSINBOX12", "Print Qualified Plan Deductions in Box 12",
     &W2Options::print_deductions_in_box12, &POLIMITSRecord::PrintDeductionsInBox12},
    {"?LOC:DEDUCTNONMC", "Deduct Non MC Other Pay from Box 5", &W2Options::deduct_non_mc,
     &POLIMITSRecord::DeductNonMC},
    {"?LOC:INCLUDE125", "Include Section 125 Deductions in Box 14", &W2Options::include_125,
     &POLIMITSRecord::Include125},
}};

template <class Field>
std::unique_ptr<Binding> bind_money(Field& f) {
    return bind([&f] { return Value(Decimal(f)); }, [&f](const Value& v) { f = v.as_decimal(); },
                [](const Value& v) { return fits_decimal(v, 15, 2); });
}

std::string city_line(const std::string& city, const std::string& state, const std::string& zip) {
    return clip(city) + ", " + state + "  " + zip;
}

QueueRow row_of(std::vector<Value> values) {
    QueueRow r;
    r.values = std::move(values);
    return r;
}

}  // namespace

class UpdatePRPriorW2 final : public WindowManager {
  public:
    UpdatePRPriorW2() : WindowManager("UpdatePRPriorW2", "P536$WINDOW") {
        window_.title = "W-2 Preview";
        window_.add_controls(kBoxes);
        for (std::size_t i = 0; i < kRowLetters.size(); ++i) {
            const std::string row = std::string("?BOX12") + kRowLetters[i];
            window_.add(K::Prompt, row + ":PROMPT", std::string("12") + static_cast<char>('a' + i))
                .properties["PromptFor"] =
                Value(row + "CODE " + row + "AMOUNT");  // the box's code and amount
            auto& code = window_.add(K::Entry, row + "CODE");
            code.picture = "@s2";
            code.upper = true;
            code.bind(bind(box12_code_[i]));
            auto& amount = window_.add(K::Entry, row + "AMOUNT");
            amount.picture = "@n-13.2";
            amount.bind(bind(box12_amount_[i], 9, 2));
        }
        for (int i = 0; i < 2; ++i) {
            const std::string n = std::to_string(i + 1);
            window_.add(K::Prompt, "?LOC:BOX14DESC" + n + ":PROMPT", "14 Other").properties["PromptFor"] =
                Value("?LOC:BOX14DESC" + n + " ?LOC:BOX14AMOUNT" + n);
            auto& desc = window_.add(K::Entry, "?LOC:BOX14DESC" + n);
            desc.picture = "@s20";
            desc.bind(bind(box14_desc_[i]));
            auto& amount = window_.add(K::Entry, "?LOC:BOX14AMOUNT" + n);
            amount.picture = kMoney;
            amount.bind(bind(box14_amount_[i], 15, 2));
        }
        window_.add(K::List, "?BOX14LIST");
        window_.add(K::List, "?STATELIST");
        window_.add(K::Button, "?MOVESTATEUP", "Move state up in list").hidden = true;
        window_.add(K::Button, "?MOVESTATEDOWN", "Move state down in list").hidden = true;
        window_.add(K::List, "?LIST");
        const int options = window_.add(K::Group, "?GROUP1", "Preview Options").number();
        for (const auto& o : kOptions)
            window_.add(K::Check, o.control, o.caption, options).bind(bind(options_.*o.value));
        const int which =
            window_.add(K::Option, "?LOC:OVERRIDEDEFAULT", "When printing this employee's W-2", options)
                .number();
        window_.add(K::Radio, "?LOC:OVERRIDEDEFAULT:RADIO1", "Use Default W-2 Settings", which).radio_value =
            Value(0);
        window_.add(K::Radio, "?LOC:OVERRIDEDEFAULT:RADIO2", "Use the W-2 settings from this preview", which)
            .radio_value = Value(1);
        control("?LOC:OVERRIDEDEFAULT").bind(bind(options_.override_default));
        const int mail = window_.add(K::Group, "?GROUP2", "Emailing W-2").number();
        window_.add(K::Prompt, "?PASSWORDPROMPT", "Password for emailed W-2 pdf", mail)
            .properties["PromptFor"] = Value(std::string("?PRE:VOUCHERPASSWORD"));
        auto& password = window_.add(K::Entry, "?PRE:VOUCHERPASSWORD", "", mail);
        password.picture = "@s20";
        password.password = true;
        password.personal = true;
        password.bind(bind(voucher_));
        window_.add(K::Button, "?CLOSE", "&Close").tip = "Accept data and close the window";
        window_.add(K::Button, "?CANCEL", "Cancel").tip = "Close the window and keep nothing typed here";

        control("?BOX12MORE").columns = {{.heading = "Box 12 (more)", .picture = "@s2"},
                                         {.heading = "Amount", .picture = kMoney, .align = Align::Right}};
        control("?BOX14LIST").columns = {{.heading = "Description", .picture = "@s20"},
                                         {.heading = "Amount", .picture = "@n-15.2b", .align = Align::Right}};
        control("?STATELIST").columns = {
            {.heading = "State", .picture = "@s2"},
            {.heading = "Employer's State ID", .picture = "@s30"},
            {.heading = "State Wages", .picture = kMoney, .align = Align::Right},
            {.heading = "State Income Tax", .picture = kMoney, .align = Align::Right}};
        control("?LIST").columns = {{.heading = "Local Wages", .picture = kMoney, .align = Align::Right},
                                    {.heading = "Local Income Tax", .picture = kMoney, .align = Align::Right},
                                    {.heading = "Locality", .picture = "@s5"}};
        box12_more_ = std::make_unique<QueueList>(*this, "?BOX12MORE");
        box14_list_ = std::make_unique<QueueList>(*this, "?BOX14LIST");
        state_list_ = std::make_unique<QueueList>(*this, "?STATELIST");
        local_list_ = std::make_unique<QueueList>(*this, "?LIST");

        bind_text("?LOC:SSN", ssn_);
        bind_text("?LOC:FIRSTMIDDLE", first_middle_);
        bind_text("?EMPLOYERADDRESS3", employer_[0]);
        bind_text("?EMPLOYERADDRESS4", employer_[1]);
        bind_text("?EMPLOYEEADDRESS3", employee_[0]);
        bind_text("?EMPLOYEEADDRESS4", employee_[1]);
        control("?SYS:FEDTAXID").bind(bind(SYS.FedTaxID));
        control("?SYS:COMPANYNAME").bind(bind(SYS.COMPANYNAME));
        control("?SYS:ADDRESS1").bind(bind(SYS.ADDRESS1));
        control("?PRE:LASTNAME").bind(bind(PRE.LastName));
        control("?PRE:SUFFIX").bind(bind(PRE.Suffix));
        control("?PRE:ADDRESS1").bind(bind(PRE.Address1));
        control("?PRP:EARNINGSYEAR").bind(bind(PRP.EarningsYear));
        control("?FEDWAGES").bind(bind(boxes_.fed_wages));
        control("?SSWAGES").bind(bind(boxes_.ss_wages));
        control("?MCWAGES").bind(bind(boxes_.mc_wages));
        control("?PRP:YTDFEDTAXUSER").bind(bind_money(PRP.YTDFedTaxUser));
        control("?PRP:YTDSOCIALSECURITYUSER").bind(bind_money(PRP.YTDSocialSecurityUser));
        control("?PRP:YTDMEDICAREUSER").bind(bind_money(PRP.YTDMedicareUser));
        control("?PRP:YTDSSTIPSUSER").bind(bind_money(PRP.YTDSSTipsUser));
        control("?PRP:W28").bind(bind_money(PRP.W28));
        control("?PRP:W210").bind(bind_money(PRP.W210));
        control("?PRP:W211").bind(bind_money(PRP.W211));
        control("?PRE:W213A").bind(bind(PRE.W213a));
        // Box 13 "Retirement plan" as the W-2 prints it: checked by elective deferrals in box 12, else
        // by the employee's own mark, which only the latter case lets the user change.
        control("?PRE:W213B")
            .bind(framework::bind(
                [this] {
                    return Value(static_cast<long long>(boxes_.retirement_plan || PRE.W213b == 1 ? 1 : 0));
                },
                [this](const Value& v) {
                    if (!boxes_.retirement_plan)
                        PRE.W213b = static_cast<std::uint8_t>(v.as_int() != 0 ? 1 : 0);
                }));
        control("?PRE:W213C").bind(bind(PRE.W213c));

        press_on_key(key::F10, "?CLOSE");
        set_help_topic("UpdatePRPriorW2");
    }

    int init() override {
        const int rc = WindowManager::init();
        if (rc != Benign) return rc;
        // What Cancel puts back: everything this window lets the user change in the buffers.
        opened_with_ = PRP;
        opened_employee_ = PRE;

        SYS = SystemsRecord{};
        auto& systems = Access_Systems();
        systems.Set();
        if (systems.Next() != Level::Benign) SYS = SystemsRecord{};
        USR = UserFileRecord{};
        USR.USERID = UserID;
        if (Access_UserFile().TryFetch(USR_KEYUSERID) != Level::Benign) USR = UserFileRecord{};

        if (PRE.SSN != 0) {
            if (USR.ShowPayInfo == 1) {
                char text[16];
                const long n = static_cast<long>(PRE.SSN);
                std::snprintf(text, sizeof text, "%03ld-%02ld-%04ld", n / 1000000 % 1000, n / 10000 % 100,
                              n % 10000);
                ssn_ = text;
            } else {
                ssn_ = "***-**-****";
            }
        }
        ss_wage_base_ = posting::social_security_wage_base(PRP.EarningsYear);
        first_middle_ = clip(PRE.FirstName.str());
        if (const std::string middle = trim(PRE.Middle.str()); !middle.empty())
            first_middle_ += " " + middle.substr(0, 1) + ".";
        address_lines(SYS.ADDRESS2.str(), SYS.CITY.str(), SYS.STATE.str(), SYS.ZIP.str(), employer_);
        address_lines(PRE.Address2.str(), PRE.City.str(), PRE.State.str(), PRE.Zip.str(), employee_);
        voucher_ = core::voucher_password::Mask(PRE.EmployeeID);
        voucher_shown_ = voucher_;

        if (!load_settings()) return Fatal;
        ComputeW2Preview();
        load_box14_rows();
        window_.display();
        navigation_.Init(false);
        return rc;
    }

    int take_event() override {
        if (navigation_.TakeEvent()) return Notify;
        return WindowManager::take_event();
    }

    int take_accepted() override {
        const int rc = WindowManager::take_accepted();
        const int f = field();
        for (const auto& o : kOptions)
            if (f == window_.number(o.control)) ComputeW2Preview();
        if (f == window_.number("?LOC:OVERRIDEDEFAULT")) ComputeW2Preview();
        if (f == window_.number("?MOVESTATEUP")) MoveStateInList(-1);
        if (f == window_.number("?MOVESTATEDOWN")) MoveStateInList(+1);
        if (f == window_.number("?CLOSE")) close(RequestCompleted);
        if (f == window_.number("?CANCEL")) {
            cancelled_ = true;
            close(RequestCancelled);
        }
        return rc;
    }

    int take_close_event() override {
        if (cancelled_) {
            put_back();
        } else {
            keep();
            if (response == NoResponse) response = RequestCompleted;
        }
        return WindowManager::take_close_event();
    }

    // The routines, for the window's own steps.
    void ComputeW2Preview() {
        KeepHandTypedBox12Rows();
        box12_code_ = {};
        box12_amount_ = {};
        RecomputeQualifiedOvertime2025();
        boxes_ = ComputeW2Boxes(options_, ss_wage_base_);
        control("?PRE:W213B").disabled = boxes_.retirement_plan;

        overflow_kept_.clear();
        box12_more_->clear();
        for (std::size_t i = 0; i < boxes_.box12.size(); ++i) {
            const W2Box12& e = boxes_.box12[i];
            if (i < kRowLetters.size()) {
                box12_code_[i] = e.code;
                box12_amount_[i] = e.amount;
                set_row_read_only(i, !e.kept);
                continue;
            }
            // Beyond row d: shown below the four rows, and a kept one is kept for the next time.
            box12_more_->add(row_of({Value(e.code), Value(e.amount)}));
            if (e.kept) overflow_kept_.push_back(e);
        }
        box14_list_->clear();
        for (const auto& r : boxes_.box14) box14_list_->add(row_of({Value(r.description), Value(r.amount)}));
        state_list_->clear();
        for (const auto& s : boxes_.states)
            state_list_->add(row_of({Value(s.state), Value(s.employer_id), Value(s.wages), Value(s.tax)}));
        const bool two = boxes_.states.size() >= 2;
        if (two) state_list_->select(1);
        control("?MOVESTATEUP").hidden = !two;
        control("?MOVESTATEDOWN").hidden = !two;
        local_list_->clear();
        for (const auto& l : boxes_.locals)
            local_list_->add(row_of({Value(l.wages), Value(l.tax), Value(l.locality)}));
        window_.display();
    }

    void KeepHandTypedBox12Rows() {
        std::vector<W2Box12> typed;
        for (std::size_t i = 0; i < kRowLetters.size(); ++i) {
            window_.update(window_.number(row_name(i, "CODE")));
            window_.update(window_.number(row_name(i, "AMOUNT")));
            if (row_read_only(i) || clip(box12_code_[i]).empty()) continue;
            typed.push_back({clip(box12_code_[i]), box12_amount_[i], true});
        }
        typed.insert(typed.end(), overflow_kept_.begin(), overflow_kept_.end());
        overflow_kept_.clear();
        KeepBox12Entries(typed);
    }

    void MoveStateInList(int step) {
        const int at = state_list_->selected();
        if (at < 1 || at > static_cast<int>(boxes_.states.size())) return;
        const std::uint32_t moved_record = boxes_.states[static_cast<std::size_t>(at - 1)].pres_record;
        // The employee's nearest other state that way, listed here or not.
        if (!MoveState(step < 0, PRP.EmployeeID, moved_record)) return;
        {
            KeptRecord keep(Access_PREmpS());
            for (auto& s : boxes_.states) {
                PRES = PREmpSRecord{};
                PRES.RECORDID = s.pres_record;
                if (Access_PREmpS().TryFetch(PRES_KEYRECORDID) == Level::Benign) s.pres_sort = PRES.SortID;
            }
        }
        std::stable_sort(boxes_.states.begin(), boxes_.states.end(),
                         [](const W2State& a, const W2State& b) { return a.pres_sort < b.pres_sort; });
        state_list_->clear();
        int now = 0;
        for (std::size_t i = 0; i < boxes_.states.size(); ++i) {
            const auto& s = boxes_.states[i];
            state_list_->add(row_of({Value(s.state), Value(s.employer_id), Value(s.wages), Value(s.tax)}));
            if (s.pres_record == moved_record) now = static_cast<int>(i) + 1;
        }
        state_list_->select(now);
        window_.display();
    }

  private:
    void bind_text(const char* name, std::string& v) { control(name).bind(bind(v)); }

    static void address_lines(const std::string& second, const std::string& city, const std::string& state,
                              const std::string& zip, std::array<std::string, 2>& out) {
        const std::string place = city_line(city, state, zip);
        if (!clip(second).empty()) {
            out = {clip(second), place};
        } else {
            out = {place, std::string()};
        }
    }

    std::string row_name(std::size_t i, const char* part) const {
        return std::string("?BOX12") + kRowLetters[i] + part;
    }
    bool row_read_only(std::size_t i) const { return window_.find(row_name(i, "CODE"))->read_only; }
    void set_row_read_only(std::size_t i, bool on) {
        control(row_name(i, "CODE")).read_only = on;
        control(row_name(i, "AMOUNT")).read_only = on;
    }

    // The employee's own options; a first preview makes the row with the box 12 deductions on.
    bool load_settings() {
        auto& pol = Access_POLIMITS();
        pol.Clear();
        POL.Report = kSettingsReport;
        POL.ReportTitle = std::to_string(PRE.EmployeeID);
        if (pol.TryFetch(POL_KEYREPORT) != Level::Benign) {
            (void)pol.PrimeRecord();
            POL.Report = kSettingsReport;
            POL.ReportTitle = std::to_string(PRE.EmployeeID);
            POL.PrintDeductionsInBox12 = 1;
            if (pol.Insert() != Level::Benign) return false;
        }
        for (const auto& o : kOptions) options_.*o.value = POL.*o.stored;
        options_.override_default = POL.OverrideDefault;
        return true;
    }

    void save_settings() {
        auto& pol = Access_POLIMITS();
        pol.Clear();
        POL.Report = kSettingsReport;
        POL.ReportTitle = std::to_string(PRE.EmployeeID);
        if (pol.Fetch(POL_KEYREPORT) != Level::Benign) return;
        for (const auto& o : kOptions) POL.*o.stored = options_.*o.value;
        POL.OverrideDefault = options_.override_default;
        (void)pol.Update();
    }

    // The first two filled box 14 slots into the two rows; the others stay kept, unshown.
    void load_box14_rows() {
        unshown_box14_.clear();
        int row = 0;
        for (const auto& s : Box14Slots()) {
            if (!s.filled()) continue;
            if (row < 2) {
                box14_desc_[row] = s.description;
                box14_amount_[row] = s.amount;
                ++row;
            } else {
                unshown_box14_.push_back(s);
            }
        }
    }

    void keep() {
        window_.update();
        std::vector<Box14Slot> slots;
        for (int i = 0; i < 2; ++i) {
            const Box14Slot s{clip(box14_desc_[i]), box14_amount_[i]};
            if (s.filled()) slots.push_back(s);
        }
        slots.insert(slots.end(), unshown_box14_.begin(), unshown_box14_.end());
        SetBox14Slots(slots);
        KeepHandTypedBox12Rows();
        save_settings();
        if (voucher_ != voucher_shown_) (void)core::voucher_password::Store(PRE.EmployeeID, clip(voucher_));
    }

    // Cancel: the buffers as they came, but for the figures the recomputation wrote to file.
    void put_back() {
        PRP.W28 = opened_with_.W28;
        PRP.W210 = opened_with_.W210;
        PRP.W211 = opened_with_.W211;
        PRP.W212aCode = opened_with_.W212aCode;
        PRP.W212aAmount = opened_with_.W212aAmount;
        PRP.W212bCode = opened_with_.W212bCode;
        PRP.W212bAmount = opened_with_.W212bAmount;
        PRP.W212cCode = opened_with_.W212cCode;
        PRP.W212cAmount = opened_with_.W212cAmount;
        PRP.W212dCode = opened_with_.W212dCode;
        PRP.W212dAmount = opened_with_.W212dAmount;
        PRP.W214Desc = opened_with_.W214Desc;
        PRP.W214Amount = opened_with_.W214Amount;
        PRP.W214Desc2 = opened_with_.W214Desc2;
        PRP.W214Amount2 = opened_with_.W214Amount2;
        PRP.W214Desc3 = opened_with_.W214Desc3;
        PRP.W214Amount3 = opened_with_.W214Amount3;
        PRP.W214Desc4 = opened_with_.W214Desc4;
        PRP.W214Amount4 = opened_with_.W214Amount4;
        PRE.W213a = opened_employee_.W213a;
        PRE.W213b = opened_employee_.W213b;
        PRE.W213c = opened_employee_.W213c;
    }

    W2Options options_;
    W2Boxes boxes_;
    Decimal ss_wage_base_;
    std::string ssn_, first_middle_, voucher_, voucher_shown_;
    std::array<std::string, 2> employer_, employee_;
    std::array<std::string, 4> box12_code_;
    std::array<Decimal, 4> box12_amount_;
    std::array<std::string, 2> box14_desc_;
    std::array<Decimal, 2> box14_amount_;
    std::vector<W2Box12> overflow_kept_;
    std::vector<Box14Slot> unshown_box14_;
    PRPriorRecord opened_with_;
    PREmpRecord opened_employee_;
    bool cancelled_ = false;
    std::unique_ptr<QueueList> box12_more_, box14_list_, state_list_, local_list_;
    core::KeyNavigationClass navigation_{*this};
};

QALPR_WINDOW(UpdatePRPriorW2, Form);

}  // namespace qal::employees
