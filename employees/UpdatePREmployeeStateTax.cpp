// An employee's assignment to a state (or province) for withholding: the state's withholding
// table, exemptions, an additional withholding, the employee's own insurance wage limits, and the
// state figures of the month and of each earnings year.
#include <array>
#include <optional>

#include "core/ProcedureRegistration.h"
#include "employees/EmployeeRows.h"
#include "employees/EmployeeSubForm.h"
#include "platform/data/error_manager.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PRPriorS.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTaxTbl.h"
#include "platform/data/transaction.h"
#include "platform/data/view_manager.h"
#include "platform/framework/binding.h"
#include "platform/framework/event.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"

namespace qal::employees {
namespace {

using namespace qal::framework;
using K = ControlKind;

constexpr ControlSpec kControls[] = {
    {K::Group, "?GENERALGROUP", "General Information"},
    {K::Prompt, "?PRES:STATEID:PROMPT", "State", "?GENERALGROUP"},
    {K::Entry, "?PRES:STATEID", "", "?GENERALGROUP", "@s2"},
    {K::Button, "?CALLLOOKUP", "", "?GENERALGROUP"},
    {K::Text, "?PRS:STATENAME", "", "?GENERALGROUP", "@s20"},
    {K::Prompt, "?TABLENAME:PROMPT", "Tax Table", "?GENERALGROUP"},
    {K::DropList, "?TABLENAME", "", "?GENERALGROUP"},
    {K::Prompt, "?PRES:EXEMPTIONS:PROMPT", "Exemptions", "?GENERALGROUP"},
    {K::Spin, "?PRES:EXEMPTIONS", "", "?GENERALGROUP", "@n2"},
    {K::Prompt, "?PRES:TOTALEXEMPTAMOUNT:PROMPT", "Total Exempt Amount", "?GENERALGROUP"},
    {K::Entry, "?PRES:TOTALEXEMPTAMOUNT", "", "?GENERALGROUP", "@n-15b"},
    {K::Group, "?ADDLSTATEGROUP", "Additional State Taxes"},
    {K::Option, "?PRES:ADDITIONALSTATETYPE", "", "?ADDLSTATEGROUP"},
    {K::Radio, "?PRES:ADDITIONALSTATETYPE:RADIO1", "Amount per Posting", "?PRES:ADDITIONALSTATETYPE"},
    {K::Radio, "?PRES:ADDITIONALSTATETYPE:RADIO2", "Percent of Gross", "?PRES:ADDITIONALSTATETYPE"},
    {K::Entry, "?PRES:ADDITIONALSTATE", "", "?ADDLSTATEGROUP", "@n-11.2b"},
    {K::Group, "?LIMITGROUP", "Insurance Limit Override"},
    {K::String, "?LIMITNOTE", "Indicate limits only if they differ from limits stored in State Setup",
     "?LIMITGROUP"},
    {K::Prompt, "?PRES:WCWAGELIMIT:PROMPT", "Workers Comp", "?LIMITGROUP"},
    {K::Entry, "?PRES:WCWAGELIMIT", "", "?LIMITGROUP", "@n9b"},
    {K::Prompt, "?PRES:LBWAGELIMIT:PROMPT", "General Liability", "?LIMITGROUP"},
    {K::Entry, "?PRES:LBWAGELIMIT", "", "?LIMITGROUP", "@n9b"},
    {K::Group, "?TOTALSGROUP", "Period Totals"},
    {K::Prompt, "?LIST:PROMPT", "Earnings Year", "?TOTALSGROUP"},
    {K::List, "?LIST", "", "?TOTALSGROUP"},
    {K::Button, "?INSERT", "&Add New Year", "?TOTALSGROUP"},
    {K::Button, "?CHANGE", "&Edit Figures", "?TOTALSGROUP"},
    {K::Group, "?MONTHGROUP", "Month to Date", "?TOTALSGROUP"},
    {K::Button, "?OK", "OK"},
    {K::Button, "?CANCEL", "Cancel"},
    {K::Button, "?HELP", "Help"},
};

constexpr FormField kFields[] = {
    {"?PRES:STATEID", "PRES:StateID"},
    {"?PRES:EXEMPTIONS", "PRES:EXEMPTIONS"},
    {"?PRES:TOTALEXEMPTAMOUNT", "PRES:TOTALEXEMPTAMOUNT"},
    {"?PRES:ADDITIONALSTATETYPE", "PRES:AdditionalStateType"},
    {"?PRES:ADDITIONALSTATE", "PRES:AdditionalState"},
    {"?PRES:WCWAGELIMIT", "PRES:WCWAGELIMIT"},
    {"?PRES:LBWAGELIMIT", "PRES:LBWAGELIMIT"},
};

constexpr FigureRow kFigures[] = {
    {"Gross Pay", "MTDStateGross", "StateGross"},
    {"State Tax", "MTDStateTax", "StateTax"},
    {"Other Pay", "MTDStateOtherPay", "StateOtherPay"},
    {"Tax Exempt", "MTDStateNonTaxableDed", "StateNonTaxableDed"},
    {"Unemp. Wages", nullptr, "UnemploymentWages"},
    {"Unemp. Tax", "MTDUnempEmployee", "UnempEmployee"},
    {"State Disability", "MTDDisability", "Disability"},
    {"SDI Wages", nullptr, "SDIWage"},
    {"Workers Comp", "MTDWCEmployee", "WCEmployee"},
    {"Additional WC", "MTDAddWCEmployee", "AddWCEmployee"},
    {"General Liability", "MTDLiabEmployee", "LiabEmployee"},
};

constexpr const char* kRecallable[] = {
    "PRES:StateID",       "PRES:EXEMPTIONS",       "PRES:AdditionalStateType",   "PRES:AdditionalState",
    "PRES:WCWAGELIMIT",   "PRES:LBWAGELIMIT",      "PRES:TOTALEXEMPTAMOUNT",     "PRES:MTDStateGross",
    "PRES:MTDStateTax",   "PRES:MTDStateOtherPay", "PRES:MTDStateNonTaxableDed", "PRES:MTDDisability",
    "PRES:MTDWCEmployee", "PRES:MTDAddWCEmployee", "PRES:MTDUnempEmployee",      "PRES:MTDLiabEmployee",
};

bool find_state(const std::string& id) {
    PRS = PRStateRecord{};
    PRS.StateID = id;
    return Access_PRState().TryFetch(PRS_KEYSTATEID) == data::Level::Benign;
}

// The Utah withholding tables: the Single and Married ids, and the rows still without an id.
struct UtahTables {
    std::uint16_t single = 0;
    std::uint16_t married = 0;
    std::vector<std::int64_t> unnumbered;  // rows named Single or Married
};

UtahTables read_utah_tables() {
    UtahTables t;
    auto& file = Access_PRTaxTbl();
    KeptRecord keep(file);
    data::View rows(file);
    rows.Order(PRTT_KEYSTATEID);
    rows.Range({Value("UT")});
    if (rows.Open() != data::Level::Benign) return t;
    while (rows.Next() == data::Level::Benign) {
        const std::string name = upper(PRTT.TableName.clip());
        if (name != "SINGLE" && name != "MARRIED") continue;
        if (PRTT.TABLEID == 0) {
            t.unnumbered.push_back(rows.Position());
        } else {
            (name == "SINGLE" ? t.single : t.married) = PRTT.TABLEID;
        }
    }
    rows.Close();
    return t;
}

}  // namespace

class UpdatePREmployeeStateTax final : public EmployeeSubForm {
  public:
    UpdatePREmployeeStateTax()
        : EmployeeSubForm("UpdatePREmployeeStateTax", "P63$QUICKWINDOW", Access_PREmpS(), "PRES:EmployeeID") {
        window_.add_controls(kControls);
        bind_fields(kFields);
        for (const char* f : kRecallable) add_recallable(f);
        control("?PRES:ADDITIONALSTATETYPE:RADIO1").radio_value = Value(0);
        control("?PRES:ADDITIONALSTATETYPE:RADIO2").radio_value = Value(1);
        auto& exemptions = control("?PRES:EXEMPTIONS");
        exemptions.low = Value(0);
        exemptions.high = Value(99);
        control("?PRES:WCWAGELIMIT").tip = "Enter the wage limit at which calculation of workers comp stops";
        control("?PRS:STATENAME").bind(bind(PRS.StateName));
        control("?TABLENAME")
            .bind(bind([] { return Value(static_cast<int>(PRES.TaxTable)); },
                       [](const Value& v) { PRES.TaxTable = static_cast<std::uint16_t>(v.as_int()); }));
        add_prior_years({.list = "?LIST",
                         .file = Access_PRPriorS(),
                         .key = PRPS_KEYEMPLOYEESTATEYEAR,
                         .ranges = {{"PRPS:EmployeeID", "PRES:EmployeeID"}, {"PRPS:StateID", "PRES:StateID"}},
                         .year_field = "PRPS:EarningsYear",
                         .insert = "?INSERT",
                         .change = "?CHANGE",
                         .procedure = "UpdatePRPriorS",
                         .number = 2,
                         .month_group = "?MONTHGROUP"});
        control("?LIST").columns = {{.heading = "Earnings Year", .width = 40, .picture = "@n_4"}};
        add_figure_grid(kFigures, "?TOTALSGROUP", Access_PREmpS(), Access_PRPriorS());
        set_update(1, "BrowsePRState");
        add_lookup({.entry = "?PRES:STATEID",
                    .find = [](const Value& v) { return find_state(v.as_text()); },
                    .picked = [] { return Value(PRS.StateID.str()); },
                    .number = 1,
                    .button = "?CALLLOOKUP",
                    .position = [](const Value& v) { PRS.StateID = v.as_text(); },
                    .after = [this] { show_state(); }});
        set_ok("?OK");
        set_cancel("?CANCEL");
        set_help("?HELP", "html/PR_Employees.htm#pr_insert_or_change_an_employee_state_tax_record__screen");
        use_window_options();
    }

    int init() override {
        (void)Relate_PREmp().Open();
        const int rc = EmployeeSubForm::init();
        if (request == DeleteRecord) return rc;
        if (PRES.StateID == "UT") choose_utah_table(read_utah_tables());
        if (request == ChangeRecord) {
            auto& state = control("?PRES:STATEID");
            state.read_only = true;
            state.skip = true;
            control("?CALLLOOKUP").disabled = true;
        }
        if (COUNTRY == "Canada") {
            control("?PRES:TOTALEXEMPTAMOUNT:PROMPT").hidden = false;
            control("?PRES:TOTALEXEMPTAMOUNT").hidden = false;
            control("?TABLENAME:PROMPT").hidden = true;
            control("?TABLENAME").hidden = true;
            control("?PRES:STATEID:PROMPT").text = "Province";
            control("?ADDLSTATEGROUP").text = "Additional Taxes";
            control("?ROW:STATETAX").text = "Provincial Tax";
        } else {
            control("?PRES:TOTALEXEMPTAMOUNT:PROMPT").hidden = true;
            control("?PRES:TOTALEXEMPTAMOUNT").hidden = true;
        }
        show_amount_picture();
        show_state();
        return rc;
    }

    int kill() override {
        const int rc = EmployeeSubForm::kill();
        (void)Relate_PREmp().Close();
        return rc;
    }

    int take_accepted() override {
        if (field() == window_.number("?PRES:ADDITIONALSTATETYPE") && !accept_all()) show_amount_picture();
        return EmployeeSubForm::take_accepted();
    }

    int take_selected() override {
        if (field() == window_.number("?TABLENAME") && PRES.StateID.clip().empty()) {
            select("?PRES:STATEID");
            return Benign;
        }
        return EmployeeSubForm::take_selected();
    }

  private:
    std::string title_for(int r) const override {
        if (r == InsertRecord) return "Adding an Employee State Tax Record  (New)";
        if (r == ChangeRecord)
            return "Changing an Employee State Tax Record  (" + std::to_string(PRE.EmployeeID) + " " +
                   PRE.FullName.clip() + ")";
        return "View Record";
    }

    // Another row of the employee holds the state.
    static bool state_taken() {
        auto& file = Access_PREmpS();
        const std::uint32_t self = PRES.RECORDID;
        KeptRecord keep(file);
        data::View rows(file);
        rows.Order(PRES_KEYEMPLOYEESTATE);
        rows.Range({Value(static_cast<long long>(PRES.EmployeeID)), Value(PRES.StateID.str())});
        bool taken = false;
        if (rows.Open() == data::Level::Benign) {
            while (!taken && rows.Next() == data::Level::Benign) taken = PRES.RECORDID != self;
            rows.Close();
        }
        return taken;
    }

    // The state's name and its withholding tables follow the state field.
    void show_state() {
        if (!find_state(PRES.StateID.str())) PRS = PRStateRecord{};
        auto& tables = control("?TABLENAME");
        tables.items.clear();
        if (!PRES.StateID.clip().empty()) {
            auto& file = Access_PRTaxTbl();
            KeptRecord keep(file);
            data::View rows(file);
            rows.Order(PRTT_KEYSTATEID);
            rows.Range({Value(PRES.StateID.str())});
            if (rows.Open() == data::Level::Benign) {
                while (rows.Next() == data::Level::Benign)
                    tables.items.push_back({PRTT.TableName.clip(), Value(static_cast<int>(PRTT.TABLEID))});
                rows.Close();
            }
        }
        window_.display();
    }

    void show_amount_picture() {
        auto& amount = control("?PRES:ADDITIONALSTATE");
        if (PRES.AdditionalStateType == 0) amount.picture = "@n-11.2b";
        if (PRES.AdditionalStateType == 1) amount.picture = "@n-11.2~%~b";
        window_.display(amount.number());
    }

    // A Utah employee without the Single or Married table gets the one of the federal status.
    void choose_utah_table(const UtahTables& t) {
        utah_unnumbered_ = !t.unnumbered.empty();
        if (PRES.TaxTable != 0 && (PRES.TaxTable == t.single || PRES.TaxTable == t.married)) return;
        const std::uint16_t id = PRE.FedMaritalStatus.str() == "Married" ? t.married : t.single;
        if (id != 0) PRES.TaxTable = id;
    }

    // Utah tables still without an id get one from the file's numbering, with the save.
    bool number_utah_tables() {
        auto t = read_utah_tables();
        auto& file = Access_PRTaxTbl();
        KeptRecord keep(file);
        for (const auto row : t.unnumbered) {
            if (file.Reget(row) != data::Level::Benign) continue;
            PRTT.TABLEID = 0;
            if (file.TryPrimeAutoInc() != data::Level::Benign || file.TryUpdate() != data::Level::Benign) {
                data::ShowFailure(clip(data::error()) + " Saving PRTaxTbl");
                return false;
            }
        }
        return true;
    }

    bool ok_checks() override {
        if (PRES.StateID.clip().empty()) {
            select("?PRES:STATEID");
            return false;
        }
        // One row per state: a second one would count the state's figures twice.
        if (state_taken()) {
            message("State " + PRES.StateID.clip() + " is already set up for this employee.",
                    "Duplicate State", Icon::Exclamation);
            select("?PRES:STATEID");
            return false;
        }
        find_state(PRES.StateID.str());
        if (PRS.Tax == 1 && PRES.TaxTable == 0 && !(PRES.StateID == "UT" && utah_unnumbered_)) {
            message("You must select a tax table from the drop-down list box.", "Required Field Missing",
                    Icon::Information);
            select("?TABLENAME");
            return false;
        }
        return true;
    }

    bool save() override {
        data::UnitOfWork work({&Access_PREmpS(), &Access_PRTaxTbl()});
        if (!work) return false;
        if (PRES.StateID == "UT" && utah_unnumbered_) {
            if (!number_utah_tables()) return false;
            choose_utah_table(read_utah_tables());
        }
        if (!EmployeeSubForm::save()) return false;
        if (work.Commit() == data::Level::Benign) return true;
        data::ShowFailure(clip(data::error()) + " Saving PREmpS");
        return false;
    }

    bool utah_unnumbered_ = false;
};

QALPR_WINDOW(UpdatePREmployeeStateTax, Form);

}  // namespace qal::employees
