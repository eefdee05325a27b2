// The union transactions of posted paychecks: the paychecks by employee and period end date, and
// for the one highlighted its union transactions (added, changed and deleted through the form)
// and its distribution lines, whose union wage table can be changed in place.
#include <memory>

#include "core/AccessRights.h"
#include "core/ProcedureRegistration.h"
#include "core/UserActivityLog.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRFringe.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/PRUnTabl.h"
#include "platform/data/records/PRUnTran.h"
#include "platform/data/records/USERLOG.h"
#include "platform/data/transaction.h"
#include "platform/framework/browse_list.h"
#include "platform/framework/dialogs.h"
#include "platform/framework/edit_in_place.h"
#include "platform/framework/event.h"
#include "platform/framework/file_record.h"
#include "platform/framework/header_sort.h"
#include "platform/framework/keys.h"
#include "platform/framework/open_maximised.h"
#include "platform/framework/view_source.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/message.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "platform/siblings/field_editors.h"
#include "reports/compliance/union/UnionTransactions.h"

namespace qal::reports::compliance::unions {
namespace {

using namespace framework;
using K = ControlKind;
using data::Level;

constexpr ControlSpec kUnTranListControls[] = {
    {K::Check, "?LIMBYDATE", "Limit by Period End Date", "", "", "?DATELIM"},
    {K::Entry, "?DATELIM", "", "", "@d1b"},
    {K::Sheet, "?SHEET1"},
    {K::Tab, "?TAB1", "Union Transactions", "?SHEET1"},
    {K::String, "?UNIONCOUNT", "", "?TAB1"},
    {K::List, "?LIST:UNION", "", "?TAB1"},
    {K::Button, "?SENDTO", "", "?TAB1"},
    {K::Button, "?INSERT", "&Add", "?TAB1"},
    {K::Button, "?CHANGE", "&Change", "?TAB1"},
    {K::Button, "?DELETE", "&Delete", "?TAB1"},
    {K::Tab, "?TAB2", "Timesheet Detail Union Identifier", "?SHEET1"},
    {K::String, "?DETAILCOUNT", "", "?TAB2"},
    {K::List, "?LIST:DETAIL", "", "?TAB2"},
    {K::Button, "?CHANGE:2", "&Change", "?TAB2"},
    {K::Check, "?LIMBYEMP", "Limit by Employee", "", "", "?EMPLIM"},
    {K::DropList, "?EMPLIM", "", "", "@s50"},
    {K::String, "?PAYCHECKCOUNT"},
    {K::List, "?BROWSE:1"},
    {K::Button, "?PRINT", "&Print Union Transaction Listing"},
    {K::Button, "?CLOSE", "Close"},
    {K::Button, "?HELP", "Help"},
    {K::Button, "?CALENDAR"},
};

struct UnTranColumn {
    const char* field;
    const char* heading;
    int width;
    const char* picture;
    Align align = Align::Left;
    const char* group = "";
};

void add_union_columns(Control& list, std::initializer_list<UnTranColumn> columns) {
    for (const auto& c : columns)
        list.columns.push_back({.heading = c.heading,
                                .width = c.width,
                                .picture = c.picture,
                                .align = c.align,
                                .colours = true,
                                .right_border = true,
                                .group = c.group});
}

// "Job: J100 100       L", "Account: 6000", "Equipment: EQ1 Hauling"; nothing for another type.
std::string distribution_text() {
    const std::string type = PRDET.DetailType.clip();
    if (type == "G/L Account") return "Account: " + PRDET.GLAccount.str();
    if (type == "Job") {
        const std::string code = PRDET.CostCode.str();
        const std::string type_part = code.size() > 10 ? clip(code.substr(10, 4)) : std::string();
        return "Job: " + PRDET.JobID.clip() + " " + left_justify(code, COSTCODELEN) + type_part;
    }
    if (type == "Equipment") return "Equipment: " + PRDET.EquipmentID.clip() + " " + PRDET.CostCategory.str();
    return {};
}

}  // namespace

class BrowsePRUnTran final : public WindowManager {
  public:
    BrowsePRUnTran() : WindowManager("BrowsePRUnTran", "P1$QUICKWINDOW") {
        window_.title = "Union Transactions";
        window_.add_controls(kUnTranListControls);
        set_help("?HELP", "html/PR_Union_Transactions.htm");
        set_close_control("?CLOSE");
        control("?CALENDAR").icon = "Calendar.ico";
        control("?SENDTO").icon = "sendto.ico";
        control("?SENDTO").tip = "Send List Contents To...";
        control("?LIMBYDATE").bind(bind(lim_by_date_));
        control("?DATELIM").bind(bind(date_lim_));
        control("?LIMBYEMP").bind(bind(lim_by_emp_));
        control("?EMPLIM").bind(bind(emp_lim_));
        auto& date = control("?DATELIM");
        for (int k : siblings::kDateKeys) date.alerted_keys.push_back(k);
        date.alerted_keys.push_back(key::F2);
        press_on_key(key::F10, "?CLOSE");
        for (int k : {key::Insert, key::AltI}) press_on_key(k, "?INSERT");

        bind_name("LimByDate", [this] { return Value(static_cast<long long>(lim_by_date_)); });
        bind_name("DateLim", [this] { return Value(static_cast<long long>(date_lim_)); });
        bind_name("LimByEmp", [this] { return Value(static_cast<long long>(lim_by_emp_)); });
        bind_name("EmpLim", [this] { return Value(static_cast<long long>(emp_lim_)); });
        bind_name("UnionName", [this] { return Value(union_name_); });
        bind_name("FringeDescription", [this] { return Value(fringe_description_); });
        bind_name("DetailDistribution", [this] { return Value(detail_distribution_); });
        bind_name("TableDescription", [this] { return Value(table_description_); });
        bind_name("SelectedTrans", [this] { return Value(static_cast<long long>(selected_trans_)); });

        build_paycheck_list();
        build_union_list();
        build_detail_list();
        set_update(1, "UpdatePRUnTran");
    }

    int init() override {
        take_request();
        keeps_place = true;
        fill_employees();
        fill_table_choices();
        const bool counts = GLO.RECORDCOUNTS == 1;
        for (const char* c : {"?UNIONCOUNT", "?DETAILCOUNT", "?PAYCHECKCOUNT"}) control(c).hidden = !counts;
        if (original_request == ViewRecord)
            for (const char* c : {"?INSERT", "?CHANGE", "?DELETE", "?CHANGE:2"}) control(c).hidden = true;
        const int rc = WindowManager::init();
        (void)OpenMaximised(window_);
        follow_paycheck();
        return rc;
    }

    int take_event() override {
        const int rc = WindowManager::take_event();
        if (is_open()) follow_paycheck();
        return rc;
    }

    int take_accepted() override {
        const std::string& name = window_.control(field()).name();
        if (name == "?CALENDAR") {
            window_.update();
            if (const auto chosen = calendar("Select a Date", date_lim_)) {
                date_lim_ = *chosen;
                window_.display();
            }
            reset();
            return Benign;
        }
        if (name == "?PRINT") {
            window_.update();
            (void)ProcedureTable::instance().call("BrowsePRUnTransListLimits");
            reset(true);
            return Benign;
        }
        if (name == "?INSERT" || name == "?CHANGE") set_period_caption();
        return WindowManager::take_accepted();
    }

    int take_field_event() override {
        if (event() == event::AlertKey && field() == window_.number("?DATELIM")) {
            if (keycode() == key::F2) {
                post(event::Accepted, "?CALENDAR");
            } else {
                window_.update();
                date_lim_ = siblings::edit_date(keycode(), date_lim_);
                window_.display();
                reset();
            }
            return Benign;
        }
        return WindowManager::take_field_event();
    }

    using WindowManager::run;
    // The form's dispatch: a read-only user may look at a transaction but add or delete none.
    int run(int number, int request_for) override {
        if (original_request == ViewRecord) return RequestCancelled;
        if ((request_for == InsertRecord || request_for == DeleteRecord) && core::RefusePayrollReadOnly())
            return RequestCancelled;
        // the form takes the paycheck of a new transaction from the PRTR buffer
        if (request_for == InsertRecord || request_for == ChangeRecord) set_period_caption();
        return WindowManager::run(number, request_for);
    }

  private:
    class PaycheckRows;
    class PaycheckHeader;
    class UnionRows;
    class DetailRows;
    class TableChange;

    void build_paycheck_list();
    void build_union_list();
    void build_detail_list();
    void fill_employees();
    void fill_table_choices();
    void follow_paycheck();
    void set_period_caption();
    bool table_exists(std::uint16_t table) const;

    std::uint8_t lim_by_date_ = 0, lim_by_emp_ = 0;
    Day date_lim_ = 0;
    std::uint32_t emp_lim_ = 0;
    std::string union_name_, fringe_description_, detail_distribution_, table_description_;
    long long selected_trans_ = -1;  // no paycheck: no row of either list
    std::vector<std::pair<std::uint16_t, std::string>> tables_;

    std::unique_ptr<ViewSource> paycheck_source_;
    std::unique_ptr<BrowseList> paychecks_;
    std::unique_ptr<HeaderSort> paycheck_header_;
    std::unique_ptr<BrowseList> unions_;
    std::unique_ptr<ViewSource> detail_source_;
    std::unique_ptr<BrowseList> details_;
    std::unique_ptr<FileRecord> detail_record_;
    std::unique_ptr<TableChange> table_change_;
};

// The name column sorts by last, first and middle name, in any letter case.
class BrowsePRUnTran::PaycheckHeader final : public HeaderSort {
  public:
    using HeaderSort::HeaderSort;
    std::string sort_expression(int column, bool ascending) const override {
        const std::string sign = ascending ? "+" : "-";
        if (column == 2)
            return sign + "UPPER(PRE:LastName)," + sign + "UPPER(PRE:FirstName)," + sign +
                   "UPPER(PRE:Middle)";
        return HeaderSort::sort_expression(column, ascending);
    }
};

class BrowsePRUnTran::UnionRows final : public BrowseList {
  public:
    UnionRows(BrowsePRUnTran& w)
        : BrowseList(w, "?LIST:UNION", Access_PRUnTran(), PRUNTR_KEYTRANSID), w_(w) {}
    void set_queue_record(ListRow& row) override {
        PRUT = PRUnTablRecord{};
        PRUT.TABLEID = PRUNTR.UnionID;
        w_.union_name_ = Access_PRUnTabl().TryFetch(PRUT_KEYTABLEID) == Level::Benign
                             ? PRUT.Description.clip()
                             : "Not Defined";
        PRF = PRFringeRecord{};
        PRF.FRINGEID = PRUNTR.FringeID;
        w_.fringe_description_ = Access_PRFringe().TryFetch(PRF_KEYFRINGEID) == Level::Benign
                                     ? PRF.Description.clip()
                                     : "Not Defined";
        BrowseList::set_queue_record(row);
    }

  private:
    BrowsePRUnTran& w_;
};

class BrowsePRUnTran::DetailRows final : public BrowseList {
  public:
    DetailRows(BrowsePRUnTran& w, RowSource& source) : BrowseList(w, "?LIST:DETAIL", source), w_(w) {}
    void set_queue_record(ListRow& row) override {
        w_.table_description_.clear();
        if (PRDET.FRTable != 0) {
            PRUT = PRUnTablRecord{};
            PRUT.TABLEID = PRDET.FRTable;
            w_.table_description_ = Access_PRUnTabl().TryFetch(PRUT_KEYTABLEID) == Level::Benign
                                        ? PRUT.Description.clip()
                                        : std::string("Not Defined");
        }
        w_.detail_distribution_ = distribution_text();
        BrowseList::set_queue_record(row);
    }

  private:
    BrowsePRUnTran& w_;
};

// The in-place change of a distribution line's wage table rewrites posted data: refused to a
// read-only user, written only to a wage table on file (or none), only while the line is still
// as it was shown, in one transaction with its line in the activity log.
class BrowsePRUnTran::TableChange final : public EditInPlace {
  public:
    TableChange(BrowsePRUnTran& w, BrowseList& list, FileRecord& record)
        : EditInPlace(list, record, {{"PRDET:FRTable", "@n_6b"}}), w_(w), record_(record) {}

    void begin(int request_for) override {
        if (core::RefusePayrollReadOnly()) return;
        EditInPlace::begin(request_for);
        if (editing()) {
            shown_ = record_.snapshot();
            shown_table_ = PRDET.FRTable;
        }
    }

    bool complete() override {
        if (!editing()) return false;
        const std::uint16_t chosen = PRDET.FRTable;
        if (chosen != 0 && !w_.table_exists(chosen)) {
            message("Union table " + std::to_string(chosen) + " is not on file.", "Union Table",
                    Icon::Exclamation);
            return false;
        }
        if (chosen == shown_table_) {
            cancel();
            return true;
        }
        data::UnitOfWork work({&Access_PRDetail(), &Access_USERLOG()});
        if (!work) return false;
        const std::uint32_t detail = PRDET.DETAILID;
        PRDET.DETAILID = detail;
        if (Access_PRDetail().TryFetch(PRDET_KEYDETAILID) != Level::Benign || !record_.same_as(shown_)) {
            work.Rollback();
            message(
                "This distribution line was changed or removed by another user since it was shown.|"
                "Its union table was not changed.",
                "Line Changed", Icon::Exclamation);
            cancel();
            list().reload();
            return false;
        }
        PRDET.FRTable = chosen;
        const std::string who = "Changed Union Table of Paycheck " + std::to_string(PRDET.TransID) +
                                " Distribution Line " + std::to_string(detail) + " from " +
                                std::to_string(shown_table_) + " to " + std::to_string(chosen);
        if (!EditInPlace::complete()) return false;
        core::WriteUserLog("PR Union Transactions", who);
        if (work.Commit() != Level::Benign) {
            message("The union table could not be saved.", "Line Not Saved", Icon::Exclamation);
            list().reload();
            return false;
        }
        return true;
    }

  private:
    BrowseList& list() { return *w_.details_; }
    BrowsePRUnTran& w_;
    FileRecord& record_;
    FormRecord::Image shown_;
    std::uint16_t shown_table_ = 0;
};

void BrowsePRUnTran::build_paycheck_list() {
    auto& list = control("?BROWSE:1");
    add_union_columns(list, {{"PRTR:EmployeeID", "Emp ID", 30, "@n_8", Align::Right},
                             {"PRE:FullName", "Name", 120, "@s30"},
                             {"PRTR:PeriodEndDate", "Period End Date", 32, "@d1b", Align::Right}});
    paycheck_source_ = std::make_unique<ViewSource>(Access_PRTrans());
    paycheck_source_->join(Access_PREmp(), {{"PRE:EmployeeID", "PRTR:EmployeeID"}});
    paychecks_ = std::make_unique<BrowseList>(*this, "?BROWSE:1", *paycheck_source_);
    paychecks_->add_sort_order(framework::SortOrder::parse("+PRTR:EmployeeID,-PRTR:PeriodEndDate"),
                               Locator::Step);
    paychecks_->add_fields({{"PRTR:EmployeeID"},
                            {"PRE:FullName"},
                            {"PRTR:PeriodEndDate"},
                            {"PRE:FirstName", false},
                            {"PRE:LastName", false},
                            {"PRE:Middle", false},
                            {"PRTR:TransID", false},
                            {"PRE:EmployeeID", false}});
    (void)paychecks_->set_filter(
        "((LimByEmp=0 OR PRTR:EmployeeID=EmpLim) AND (LimByDate=0 OR PRTR:PeriodEndDate=DateLim))");
    for (const char* name : {"LimByEmp", "EmpLim", "LimByDate", "DateLim"}) paychecks_->add_reset_field(name);
    paychecks_->set_record_count_display("?PAYCHECKCOUNT");
    paychecks_->set_green_bar(GLO.LISTBOXGREENBAR);
    paycheck_header_ = std::make_unique<PaycheckHeader>(*paychecks_);
}

void BrowsePRUnTran::build_union_list() {
    auto& list = control("?LIST:UNION");
    add_union_columns(list, {{"PRUNTR:UnionID", "", 28, "@s10", Align::Left, "Union Table"},
                             {"UnionName", "", 120, "@s30", Align::Left, "Union Table"},
                             {"PRUNTR:FringeID", "", 22, "@s5", Align::Left, "Fringe"},
                             {"FringeDescription", "", 120, "@s30", Align::Left, "Fringe"},
                             {"PRUNTR:POSTINGDATE", "Date", 39, "@d1b", Align::Right},
                             {"PRUNTR:AMOUNT", "Amount", 40, "@n-10.2", Align::Right}});
    unions_ = std::make_unique<UnionRows>(*this);
    unions_->add_fields({{"PRUNTR:UnionID"},
                         {"UnionName"},
                         {"PRUNTR:FringeID"},
                         {"FringeDescription"},
                         {"PRUNTR:POSTINGDATE"},
                         {"PRUNTR:AMOUNT"},
                         {"PRUNTR:RECORDID", false},
                         {"PRUNTR:TRANSID", false}});
    unions_->add_range(1, "PRUNTR:TRANSID", "SelectedTrans");
    unions_->add_reset_field("SelectedTrans");
    unions_->set_update_controls("?INSERT", "?CHANGE", "?DELETE");
    unions_->set_update_number(1);
    unions_->set_record_count_display("?UNIONCOUNT");
    unions_->set_green_bar(GLO.LISTBOXGREENBAR);
    unions_->set_send_to("?SENDTO", "", "Union Transactions");
    unions_->set_send_to_title([this] {
        if (!paychecks_->update_view_record()) return std::string();
        return "Fringe Benefits for Employee (" + std::to_string(PRE.EmployeeID) + ") " +
               PRE.FullName.clip() + ", Period Ending " + format_date(PRTR.PeriodEndDate, "@d2b");
    });
}

void BrowsePRUnTran::build_detail_list() {
    auto& list = control("?LIST:DETAIL");
    add_union_columns(list, {{"PRDET:Date", "Date", 40, "@d1b", Align::Right},
                             {"DetailDistribution", "Distribution", 100, "@s50"},
                             {"PRDET:RegHours", "Reg Hours", 44, "@n-10.2", Align::Right},
                             {"PRDET:OvtHours", "Ovt Hours", 44, "@n-10.2", Align::Right},
                             {"PRDET:PremiumHours", "Prem Hours", 44, "@n-10.2", Align::Right},
                             {"PRDET:FRTable", "", 24, "@n_6b", Align::Right, "Union Table"},
                             {"TableDescription", "", 120, "@s30", Align::Left, "Union Table"}});
    detail_source_ = std::make_unique<ViewSource>(Access_PRDetail());
    details_ = std::make_unique<DetailRows>(*this, *detail_source_);
    details_->add_sort_order(framework::SortOrder::parse("+PRDET:TransID,+PRDET:Date"));
    details_->add_fields({{"PRDET:Date"},
                          {"DetailDistribution"},
                          {"PRDET:RegHours"},
                          {"PRDET:OvtHours"},
                          {"PRDET:PremiumHours"},
                          {"PRDET:FRTable"},
                          {"TableDescription"},
                          {"PRDET:DETAILID", false},
                          {"PRDET:TransID", false}});
    details_->add_range(1, "PRDET:TransID", "SelectedTrans");
    details_->add_reset_field("SelectedTrans");
    details_->set_update_controls("", "?CHANGE:2", "");
    details_->set_record_count_display("?DETAILCOUNT");
    details_->set_green_bar(GLO.LISTBOXGREENBAR);
    detail_record_ = std::make_unique<FileRecord>(Access_PRDetail());
    table_change_ = std::make_unique<TableChange>(*this, *details_, *detail_record_);
}

void BrowsePRUnTran::fill_employees() {
    auto& drop = control("?EMPLIM");
    drop.items.clear();
    auto& emp = Access_PREmp();
    const PREmpRecord keep = PRE;
    emp.Set(PRE_KEYEMPLOYEENAME);
    while (emp.Next() == Level::Benign)
        drop.items.push_back({PRE.FullName.clip(), Value(static_cast<long long>(PRE.EmployeeID))});
    PRE = keep;
}

void BrowsePRUnTran::fill_table_choices() {
    tables_.clear();
    auto& t = Access_PRUnTabl();
    t.Set(PRUT_KEYTABLEID);
    while (t.Next() == Level::Benign) tables_.emplace_back(PRUT.TABLEID, PRUT.Description.clip());
}

bool BrowsePRUnTran::table_exists(std::uint16_t table) const {
    for (const auto& [id, name] : tables_)
        if (id == table) return true;
    PRUT = PRUnTablRecord{};
    PRUT.TABLEID = table;
    return Access_PRUnTabl().TryFetch(PRUT_KEYTABLEID) == Level::Benign;
}

// The two lists of the sheet follow the highlighted paycheck.
void BrowsePRUnTran::follow_paycheck() {
    long long trans = -1;
    if (const ListRow* row = paychecks_->current_row()) {
        const int column = paychecks_->field_index("PRTR:TransID");
        if (column >= 0) trans = row->values[static_cast<std::size_t>(column)].as_int();
    }
    if (trans == selected_trans_) return;
    selected_trans_ = trans;
    if (trans >= 0) (void)paychecks_->update_view_record();
    reset(true);
}

void BrowsePRUnTran::set_period_caption() {
    if (paychecks_->update_view_record())
        PeriodEndingCaption = "Period Ending " + format_date(PRTR.PeriodEndDate, "@d1");
}

QALPR_WINDOW(BrowsePRUnTran, List);

}  // namespace qal::reports::compliance::unions
