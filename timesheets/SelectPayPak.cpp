// "Apply Pay Package": the user picks a package in the tree, gives the quantities and perhaps a
// job, and Proceed writes one timesheet line per item of the package: all of them in one
// transaction, or none when one cannot be written.
#include "timesheets/SelectPayPak.h"
#include "platform/data/error_manager.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/AccessRights.h"
#include "core/ProcedureRegistration.h"
#include "platform/data/errors.h"
#include "platform/data/file_manager.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PROther.h"
#include "platform/data/records/PRPayItm.h"
#include "platform/data/records/PRPayPak.h"
#include "platform/data/records/PRStLiab.h"
#include "platform/data/records/PRStWC.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/transaction.h"
#include "platform/framework/binding.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/framework/queue_list.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/message.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/text.h"
#include "timesheets/TimesheetGlobals.h"

namespace qal::timesheets {

using namespace framework;
using data::Level;
using K = ControlKind;

PayPackageValues& PayPackage() {
    thread_local PayPackageValues values;
    return values;
}

namespace {

// One line of page 2 per unit an item can pay by.
struct Unit {
    const char* name;  // PRPI:UNITNAME
    const char* prompt;
    const char* quantity;
    const char* at;
    const char* rate;
    const char* per;  // tree text after the rate
    const char* rate_picture;
};
constexpr std::array<Unit, 5> kUnits{{
    {"Hour", "?MOD:PAYPAKHOURS:PROMPT", "?MOD:PAYPAKHOURS", "?ATHOURS", "?MOD:PAYPAKHOURRATE", " per Hour",
     "@n18.2"},
    {"Day", "?MOD:PAYPAKDAYS:PROMPT", "?MOD:PAYPAKDAYS", "?ATDAYS", "?MOD:PAYPAKDAYRATE", " per Day",
     "@n18.2"},
    {"Week", "?MOD:PAYPAKWEEKS:PROMPT", "?MOD:PAYPAKWEEKS", "?ATWEEKS", "?MOD:PAYPAKWEEKRATE", " per Week",
     "@n18.2"},
    {"Mile", "?MOD:PAYPAKMILEAGE:PROMPT", "?MOD:PAYPAKMILEAGE", "?ATMILES", "?MOD:PAYPAKMILEAGERATE",
     " per Mile", "@n18.3"},
    {"Flat", "?MOD:PAYPAKFLATRATE:PROMPT", nullptr, nullptr, "?MOD:PAYPAKFLATRATE", "", "@n18.2"},
}};

constexpr ControlSpec kControls[] = {
    {K::Sheet, "?SHEET1"},
    {K::Tab, "?TAB1", "Tab1", "?SHEET1"},
    {K::Prompt, "?PROMPT1",
     "If this employee has a default Pay Package , it is highlighted. You may apply the default Pay Package "
     "or any "
     "other Pay Package to this timesheet.",
     "?TAB1"},
    {K::Tree, "?RELTREE", "", "?TAB1"},
    {K::Button, "?APPLY", "Apply Highlighted Pay Package", "?TAB1"},
    {K::Button, "?CANCEL", "DO NOT Apply a Pay Package", "?TAB1"},
    {K::Tab, "?TAB2", "Tab2", "?SHEET1"},
    {K::Group, "?QUANTITYGROUP", "Quantities", "?TAB2"},
    {K::Prompt, "?MOD:PAYPAKHOURS:PROMPT", "Number of Hours", "?QUANTITYGROUP"},
    {K::Entry, "?MOD:PAYPAKHOURS", "", "?QUANTITYGROUP", "@n-10.2b"},
    {K::Prompt, "?ATHOURS", "@", "?QUANTITYGROUP"},
    {K::Entry, "?MOD:PAYPAKHOURRATE", "", "?QUANTITYGROUP", "@n-14.3b"},
    {K::Prompt, "?MOD:PAYPAKDAYS:PROMPT", "Number of Days", "?QUANTITYGROUP"},
    {K::Entry, "?MOD:PAYPAKDAYS", "", "?QUANTITYGROUP", "@n-10.2b"},
    {K::Prompt, "?ATDAYS", "@", "?QUANTITYGROUP"},
    {K::Entry, "?MOD:PAYPAKDAYRATE", "", "?QUANTITYGROUP", "@n-14.3b"},
    {K::Prompt, "?MOD:PAYPAKWEEKS:PROMPT", "Number of Weeks", "?QUANTITYGROUP"},
    {K::Entry, "?MOD:PAYPAKWEEKS", "", "?QUANTITYGROUP", "@n-10.2b"},
    {K::Prompt, "?ATWEEKS", "@", "?QUANTITYGROUP"},
    {K::Entry, "?MOD:PAYPAKWEEKRATE", "", "?QUANTITYGROUP", "@n-14.3b"},
    {K::Prompt, "?MOD:PAYPAKMILEAGE:PROMPT", "Number of Miles", "?QUANTITYGROUP"},
    {K::Entry, "?MOD:PAYPAKMILEAGE", "", "?QUANTITYGROUP", "@n-13.2b"},
    {K::Prompt, "?ATMILES", "@", "?QUANTITYGROUP"},
    {K::Entry, "?MOD:PAYPAKMILEAGERATE", "", "?QUANTITYGROUP", "@n-14.3b"},
    {K::Prompt, "?MOD:PAYPAKFLATRATE:PROMPT", "Flat Rate", "?QUANTITYGROUP"},
    {K::Entry, "?MOD:PAYPAKFLATRATE", "", "?QUANTITYGROUP", "@n-14.2b"},
    {K::Group, "?JOBGROUP", "Job", "?TAB2"},
    {K::Prompt, "?PROMPT2",
     "If a Job ID number is provided here, all pay package items will be charged to their respective default "
     "Cost Codes on the selected job.",
     "?JOBGROUP"},
    {K::Prompt, "?MOD:JOBID:PROMPT", "Job ID", "?JOBGROUP"},
    {K::Entry, "?MOD:JOBID", "", "?JOBGROUP", "@s10"},
    {K::Button, "?CALLLOOKUP", "", "?JOBGROUP"},
    {K::Button, "?BACK", "Go Back", "?TAB2"},
    {K::Button, "?PROCEED", "Proceed", "?TAB2"},
    {K::Button, "?CANCEL:2", "Cancel", "?TAB2"},
};

// Tree rows keep, beside the text, what they stand for.
enum RowKind { kRoot = 0, kPackage = 1, kItem = 2 };
constexpr int kKindColumn = 1, kIdColumn = 2;

std::vector<PRPayItmRecord> items_of(std::uint32_t package) {
    std::vector<PRPayItmRecord> out;
    auto& f = Access_PRPayItm();
    PRPI = PRPayItmRecord{};
    PRPI.PAYPAKID = package;
    f.Set(PRPI_KEYPAYPAKID, PRPI_KEYPAYPAKID);
    while (f.Next() == Level::Benign && PRPI.PAYPAKID == package) out.push_back(PRPI);
    return out;
}

const Unit* unit_of(const PRPayItmRecord& item) {
    for (const auto& u : kUnits)
        if (clip(item.UNITNAME.str()) == u.name) return &u;
    return nullptr;
}

std::string item_text(const PRPayItmRecord& item) {
    std::string text = clip(item.Description.str());
    if (item.RATE != 0) {
        const Unit* u = unit_of(item);
        std::string rate = format(item.RATE, u ? u->rate_picture : "@n18.2");
        rate.erase(0, rate.find_first_not_of(' '));
        text += " - " + clip(rate) + (u ? u->per : "");
    }
    return text.substr(0, 60);
}

// A state's other-pay value that reads "No" stands for none.
std::string state_or_blank(const std::string& s) {
    const std::string c = clip(s);
    return c == "No" ? std::string() : c;
}

}  // namespace

class SelectPayPak final : public WindowManager {
  public:
    SelectPayPak() : WindowManager("SelectPayPak", "P1016$WINDOW") {
        window_.title = "Apply Pay Package";
        window_.add_controls(kControls);
        auto& tree = control("?RELTREE");
        tree.columns = {{.width = 200, .picture = "@s200"}};
        tree_.emplace(*this, "?RELTREE");
        tree_->children = [this](int position) { return item_rows(position); };
        auto& v = PayPackage();
        bind_decimal("?MOD:PAYPAKHOURS", v.PAYPAKHOURS, 7, 2);
        bind_decimal("?MOD:PAYPAKDAYS", v.PAYPAKDAYS, 7, 2);
        bind_decimal("?MOD:PAYPAKWEEKS", v.PAYPAKWEEKS, 7, 2);
        bind_decimal("?MOD:PAYPAKMILEAGE", v.PAYPAKMILEAGE, 9, 2);
        bind_decimal("?MOD:PAYPAKHOURRATE", v.PAYPAKHOURRATE, 11, 3);
        bind_decimal("?MOD:PAYPAKDAYRATE", v.PAYPAKDAYRATE, 11, 3);
        bind_decimal("?MOD:PAYPAKWEEKRATE", v.PAYPAKWEEKRATE, 11, 3);
        bind_decimal("?MOD:PAYPAKMILEAGERATE", v.PAYPAKMILEAGERATE, 11, 3);
        bind_decimal("?MOD:PAYPAKFLATRATE", v.PAYPAKFLATRATE, 15, 2);
        control("?MOD:JOBID").bind(bind(v.JobID));
        control("?CALLLOOKUP").icon = "Lookup.ico";
        add_lookup({.entry = "?MOD:JOBID",
                    .find =
                        [](const Value& job) {
                            JCH.JOBID = job.as_text();
                            return Access_JCHeader().TryFetch(JCH_KEYJOBID) == Level::Benign;
                        },
                    .picker = "BROWSEJCHEADER",
                    .picked = [] { return Value(JCH.JOBID.str()); },
                    .button = "?CALLLOOKUP",
                    .position = [](const Value& job) { JCH.JOBID = job.as_text(); }});
        set_cancel("?CANCEL");
        set_help_topic("SelectPayPak");
    }

    int init() override {
        take_request();
        auto& v = PayPackage();
        const FixedString<10> job = v.JobID;
        v = PayPackageValues{};
        v.JobID = job;
        build_tree();
        const int rc = WindowManager::init();
        hide_units();
        control("?SHEET1").choice = 1;
        highlight_default();
        return rc;
    }

    int take_accepted() override {
        const int f = field();
        if (f == window_.number("?APPLY")) {
            apply();
            return Benign;
        }
        if (f == window_.number("?BACK")) {
            hide_units();
            control("?SHEET1").choice = 1;
            window_.display();
            return Benign;
        }
        if (f == window_.number("?PROCEED")) {
            window_.update();
            proceed();
            return Benign;
        }
        if (f == window_.number("?CANCEL:2")) {
            close(RequestCancelled);
            return Benign;
        }
        return WindowManager::take_accepted();
    }

    int take_new_selection() override {
        // a double click applies the highlighted package
        if (field() == window_.number("?RELTREE") && keycode() == key::MouseLeft2) {
            post(event::Accepted, "?APPLY");
            return Benign;
        }
        return WindowManager::take_new_selection();
    }

  private:
    void bind_decimal(const char* name, Decimal& value, int digits, int places) {
        control(name).bind(
            bind([&value] { return Value(value); },
                 [&value, digits, places](const Value& x) { value = x.as_decimal().stored(digits, places); },
                 [digits, places](const Value& x) { return fits_decimal(x, digits, places); }));
    }

    std::vector<QueueRow> item_rows(int position) {
        std::vector<QueueRow> rows;
        const auto package = static_cast<std::uint32_t>(tree_->at(position).values[kIdColumn].as_int());
        for (const auto& item : items_of(package))
            rows.push_back(
                {{Value(item_text(item)), Value(kItem), Value(static_cast<long long>(item.ItemID))}, {}, 3});
        return rows;
    }

    void build_tree() {
        tree_->clear();
        tree_->add({{Value("Pay Packages"), Value(kRoot), Value(0)}, {}, 1});
        auto& f = Access_PRPayPak();
        f.Set(PRPP_KEYRECORDID);
        std::vector<PRPayPakRecord> packages;
        while (f.Next() == Level::Benign) packages.push_back(PRPP);
        for (const auto& p : packages) {
            const bool has_items = !items_of(p.RECORDID).empty();
            tree_->add({{Value(clip(p.Description.str())), Value(kPackage),
                         Value(static_cast<long long>(p.RECORDID))},
                        {},
                        has_items ? -2 : 2});
        }
        tree_->changed();
        tree_->select(1);
    }

    void highlight_default() {
        if (PRE.DEFAULTPAYPAK == 0) return;
        for (int p = 2; p <= tree_->size(); ++p) {
            const auto& row = tree_->at(p);
            if (row.values[kKindColumn].as_int() == kPackage &&
                row.values[kIdColumn].as_int() == PRE.DEFAULTPAYPAK) {
                tree_->select(p);
                return;
            }
        }
    }

    // The package of the highlighted row: the row itself, or the package of its item.
    std::uint32_t highlighted_package() {
        const int p = tree_->selected();
        if (p == 0) return 0;
        const auto& row = tree_->at(p);
        const auto id = static_cast<std::uint32_t>(row.values[kIdColumn].as_int());
        if (row.values[kKindColumn].as_int() == kPackage) return id;
        if (row.values[kKindColumn].as_int() != kItem) return 0;
        PRPI.ItemID = id;
        return Access_PRPayItm().TryFetch(PRPI_KEYITEMID) == Level::Benign ? PRPI.PAYPAKID : 0;
    }

    void hide_units() {
        for (const auto& u : kUnits)
            for (const char* c : {u.prompt, u.quantity, u.at, u.rate})
                if (c) control(c).hidden = true;
        window_.display();
    }

    void apply() {
        auto& v = PayPackage();
        v.SelectedPackage = highlighted_package();
        if (v.SelectedPackage == 0) return;
        hide_units();
        std::array<int, kUnits.size()> count{};
        std::array<Decimal, kUnits.size()> sums{};
        for (const auto& item : items_of(v.SelectedPackage)) {
            const Unit* u = unit_of(item);
            if (!u) continue;
            const auto i = static_cast<std::size_t>(u - kUnits.data());
            sums[i] += Decimal::from_double(item.RATE);
            ++count[i];
            for (const char* c : {u->prompt, u->quantity, u->at, u->rate})
                if (c) control(c).hidden = false;
        }
        v.PAYPAKHOURRATE = sums[0];
        v.PAYPAKDAYRATE = sums[1];
        v.PAYPAKWEEKRATE = sums[2];
        v.PAYPAKMILEAGERATE = sums[3];
        v.PAYPAKFLATRATE = sums[4];
        for (std::size_t i = 0; i < kUnits.size(); ++i) control(kUnits[i].rate).disabled = count[i] > 1;
        control("?SHEET1").choice = 2;
        window_.display();
    }

    Decimal quantity_of(const Unit& u) const {
        const auto& v = PayPackage();
        const std::string name = u.name;
        if (name == "Hour") return v.PAYPAKHOURS;
        if (name == "Day") return v.PAYPAKDAYS;
        if (name == "Week") return v.PAYPAKWEEKS;
        if (name == "Mile") return v.PAYPAKMILEAGE;
        return Decimal(1);
    }

    void proceed() {
        if (core::RefusePayrollReadOnly()) return;
        auto& v = PayPackage();
        const auto items = items_of(v.SelectedPackage);
        bool salary = false, other = false;
        {
            data::UnitOfWork work({&Access_PRTimDet()});
            if (!work) return;
            std::uint16_t order = 0;
            for (const auto& item : items) {
                if (!write_line(item, ++order)) {
                    data::ShowFailure(clip(data::error()) + " Inserting PRTimDet");
                    return;  // nothing of the package stays
                }
                (item.PayType != 0 ? other : salary) = true;
            }
            if (work.Commit() != Level::Benign) return;
        }
        v.Result = salary && other ? 3 : other ? 2 : salary ? 1 : 0;
        close(RequestCompleted);
    }

    bool write_line(const PRPayItmRecord& item, std::uint16_t order) {
        auto& f = Access_PRTimDet();
        if (f.PrimeRecord() != Level::Benign) return false;
        PRTD.TIMESHEETID = PRTH.TimesheetID;
        PRTD.BATCHID = static_cast<std::uint16_t>(BatchNumber(PRTH.BatchID.str()));
        PRTD.INPUTORDER = order;
        PRTD.EmployeeID = PRTH.EmployeeID;
        PRTD.Date = today();
        PRTD.OVTRATE = PRE.OvertimeRate;
        PRTD.Description = clip(item.Description.str()).substr(0, 30);
        PRTD.REGRATE = item.RATE;
        const Unit* u = unit_of(item);
        const Decimal rate = Decimal::from_double(item.RATE);
        if (u && std::string(u->name) == "Flat") {
            PRTD.AMOUNT = rate;
        } else if (u) {
            PRTD.AMOUNT = (quantity_of(*u) * rate).rounded(2);
            if (std::string(u->name) == "Hour") PRTD.REGHOURS = PayPackage().PAYPAKHOURS;
        }
        if (item.PayType == 0) PRTD.REGEARNINGS = PRTD.AMOUNT;
        distribute(item);
        employee_codes();
        if (item.PayType != 0) {
            other_pay(item.PayType);
        } else {
            PRTD.RecordType = 6;
        }
        state_rates();
        return f.TryInsert() == Level::Benign;
    }

    static void distribute(const PRPayItmRecord& item) {
        const auto& v = PayPackage();
        if (!v.JobID.empty()) {
            PRTD.DETAILTYPE = "Job";
            PRTD.JobID = v.JobID.str();
            PRTD.CostCode = item.CostCode.str();
        } else {
            PRTD.DETAILTYPE = item.DETAILTYPE.str();
            PRTD.GLAccount = item.GLAccount.str();
            PRTD.JobID = item.JobID.str();
            PRTD.CostCode = item.CostCode.str();
        }
        if (PRTD.DETAILTYPE.empty()) PRTD.DETAILTYPE = "G/L Account";
        if (PRTD.DETAILTYPE == "G/L Account" && PRTD.GLAccount.empty())
            PRTD.GLAccount = PRE.DefaultAccount.str();
        if (PRTD.DETAILTYPE == "Job") {
            if (PRTD.JobID.empty()) PRTD.JobID = PRE.DefaultJob.str();
            if (PRTD.CostCode.empty()) PRTD.CostCode = PRE.DefaultCostCode.str();
        }
    }

    static void employee_codes() {
        PRTD.WCID = PRE.WComp.str();
        PRTD.WCState = PRE.WCompState.str();
        PRTD.LiabID = PRE.Liability.str();
        PRTD.LBState = PRE.LBState.str();
        PRTD.State = PRE.TaxState.str();
        PRTD.UnempState = PRE.UnempState.str();
        PRTD.Locality = PRE.DefaultLocality1.str();
        PRTD.Locality2 = PRE.DefaultLocality2.str();
        PRTD.FRTable = PRE.DefaultUnion;
        PRTD.CertID = PRE.Certified.str();
    }

    static void other_pay(std::uint32_t pay_type) {
        PRO = PROtherRecord{};
        PRO.RECORDID = pay_type;
        (void)Access_PROther().TryFetch(PRO_KEYRECORDID);
        PRTD.RecordType = PRO.TIMESHEETTYPE;
        PRTD.OTHERPAYID = pay_type;
        PRTD.WITHHOLDADDFED = 1;  // extra withholding counts the line, as the other-pay window primes it
        auto either = [](const std::string& own, const std::string& employee) {
            return own.empty() ? employee : own;
        };
        if (PRTD.RecordType == 3) {
            if (!PRO.EXEMPTWCOMP) {
                PRTD.WCID = either(clip(PRO.WCompCode.str()), PRE.WComp.str());
                PRTD.WCState = either(state_or_blank(PRO.WCSTATE.str()), PRE.WCompState.str());
            }
            if (!PRO.EXEMPTLIABILITY) {
                PRTD.LiabID = either(clip(PRO.LiabCode.str()), PRE.Liability.str());
                PRTD.LBState = either(state_or_blank(PRO.LBSTATE.str()), PRE.LBState.str());
            }
            if (!PRO.EXEMPTSTATETAX) PRTD.State = OtherPayState(false);
            if (!PRO.EXEMPTSUTA) PRTD.UnempState = OtherPayState(true);
            if (!PRO.EXEMPTLOCALTAX) {
                PRTD.Locality = OtherPayLocality(1);
                PRTD.Locality2 = OtherPayLocality(2);
            }
            PRTD.FRTable = PRO.FRINGETABLE != 0 ? PRO.FRINGETABLE : PRE.DefaultUnion;
            PRTD.CertID = either(clip(PRO.CertID.str()), PRE.Certified.str());
        }
        PRTD.NOFRINGES = PRO.NOFRINGES;
        PRTD.NOSTANDARDDEDUCTIONS = PRO.NODEDUCTIONS;
        PRTD.NOVACATION = PRO.NOVACATION;
        PRTD.NOSICKPAY = PRO.NOSICKPAY;
        PRTD.NOPENSION = PRO.NOPENSION;
        PRTD.SPECIALTYPE = PRO.SPECIALTYPE.str();
    }

    static void state_rates() {
        PRSW.STATEID = PRTD.WCState.str();
        PRSW.WCID = PRTD.WCID.str();
        if (Access_PRStWC().TryFetch(PRSW_KEYSTATEWCID) == Level::Benign) {
            PRTD.WCEMPLRRATE = PRSW.EMPLOYERRATE;
            PRTD.WCEMPLERATE = PRSW.EMPLOYEERATE;
        }
        PRSL.STATEID = PRTD.LBState.str();
        PRSL.LBID = PRTD.LiabID.str();
        if (Access_PRStLiab().TryFetch(PRSL_KEYSTATELBID) == Level::Benign) {
            PRTD.LBEMPLRRATE = PRSL.EMPLOYERRATE;
            PRTD.LBEMPLERATE = PRSL.EMPLOYEERATE;
        }
        PRS.StateID = PRTD.UnempState.str();
        if (Access_PRState().TryFetch(PRS_KEYSTATEID) == Level::Benign) {
            PRTD.UNEMPEMPLRRATE = PRS.UnempEmployerRate;
            PRTD.UNEMPEMPLERATE = PRS.UnempEmployeeRate;
        }
    }

    std::optional<TreeList> tree_;
};

QALPR_WINDOW(SelectPayPak, Window);

std::string OtherPayState(bool unemployment) {
    if (unemployment ? PRO.EXEMPTSUTA : PRO.EXEMPTSTATETAX) return {};
    const std::string own = state_or_blank(unemployment ? PRO.UNEMPSTATE.str() : PRO.TAXSTATE.str());
    if (!own.empty()) return own;
    return clip(unemployment ? PRE.UnempState.str() : PRE.TaxState.str());
}

std::string OtherPayLocality(int which) {
    if (PRO.EXEMPTLOCALTAX) return {};
    const std::string own = clip(which == 1 ? PRO.Locality1.str() : PRO.Locality2.str());
    if (!own.empty()) return own;
    return clip(which == 1 ? PRE.DefaultLocality1.str() : PRE.DefaultLocality2.str());
}

}  // namespace qal::timesheets
