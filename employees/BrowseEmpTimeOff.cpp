// Every employee with the time left to use of the three fixed accruals, corrected in place in the
// list or imported from a file.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/AccessRights.h"
#include "core/KeyNavigationClass.h"
#include "core/ProcedureRegistration.h"
#include "core/TimeOffBalance.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/Systems.h"
#include "platform/framework/browse_list.h"
#include "platform/framework/file_record.h"
#include "platform/framework/globals.h"
#include "platform/framework/grid_edit.h"
#include "platform/framework/header_sort.h"
#include "platform/framework/keys.h"
#include "platform/framework/open_maximised.h"
#include "platform/framework/view_source.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"

namespace qal::employees {
namespace {

using framework::ControlKind;
namespace key = framework::key;

constexpr std::array<framework::ControlSpec, 7> kControls{{
    {ControlKind::List, "?BROWSE:1"},
    {ControlKind::Button, "?CHANGE", "&Edit"},
    {ControlKind::Button, "?CLOSE", "&Close"},
    {ControlKind::Button, "?HELP", "&Help"},
    {ControlKind::Check, "?SHOWINACTIVE", "Show Inactive Employees"},
    {ControlKind::Check, "?SHOWTERMINATED", "Show Terminated Employees"},
    {ControlKind::Button, "?IMPORT", "&Import"},
}};

constexpr const char* kFilter =
    "PRE:Status=1 OR (ShowInactive=1 AND PRE:Status=0) OR (ShowTerminated=1 AND PRE:Status=2)";

constexpr long kInactive = 0x008000, kInactiveSelected = 0x00FF00;
constexpr long kTerminated = 0xFF0000, kTerminatedSelected = 0xFF8080;

// The amounts are written by a person with the right to change payroll; executive employees are
// shown only to users with the executive right.
class TimeOffRows final : public framework::BrowseList {
  public:
    using BrowseList::BrowseList;

    void ask(int request) override {
        if (core::RefusePayrollReadOnly()) return;
        BrowseList::ask(request);
    }

    framework::RecordCheck validate_record() override {
        if (PRE.Executive != 0 && EXECPR == 0) return framework::RecordCheck::Filtered;
        return BrowseList::validate_record();
    }
    bool counts_in_source() const override { return false; }

    void set_queue_record(framework::ListRow& row) override {
        BrowseList::set_queue_record(row);
        const long status =
            static_cast<long>(row.values[static_cast<std::size_t>(field_index("PRE:Status"))].as_int());
        if (status != 0 && status != 2) return;
        for (auto& look : row.looks) {
            look.fg = status == 0 ? kInactive : kTerminated;
            look.sel_fg = status == 0 ? kInactiveSelected : kTerminatedSelected;
        }
    }
};

// The employee record as the amount cells write it: a cell shows two places, so reading back a
// cell that was not changed must not cut the amount the accruals left with more.
class AmountsRecord final : public framework::FormRecord {
  public:
    explicit AmountsRecord(data::FileManager& file) : r_(file) {}
    std::string name() const override { return r_.name(); }
    std::vector<std::string> field_names() const override { return r_.field_names(); }
    std::optional<Value> get(std::string_view f) const override { return r_.get(f); }
    bool set(std::string_view f, const Value& v) override {
        const auto now = r_.get(f);
        const auto numeric = [](const Value& x) { return x.is_number() || x.is_real(); };
        if (now && numeric(v) && numeric(*now) &&
            Decimal::from_double(now->as_real()).rounded(2) == v.as_decimal())
            return true;
        // A changed amount is stored as the cell shows it.
        if (numeric(v)) return r_.set(f, Value(v.as_decimal().rounded(2)));
        return r_.set(f, v);
    }
    bool holds(std::string_view f, const Value& v) const override { return r_.holds(f, v); }
    void prime() override { r_.prime(); }
    framework::SaveOutcome insert() override { return r_.insert(); }
    framework::SaveOutcome update() override { return r_.update(); }
    framework::SaveOutcome remove() override { return r_.remove(); }

  private:
    framework::FileRecord r_;
};

// The balances typed into a row pass the check of the employee's time-off detail (and of the
// time-off import) before the row is written; a refused one keeps the row in edit at its cell.
class BalanceGrid final : public framework::GridEdit {
  public:
    struct Balance {
        int column;
        const char* field;
    };
    BalanceGrid(framework::BrowseList& list, framework::FormRecord& record, std::vector<Balance> balances)
        : GridEdit(list, record, columns_of(balances)),
          list_(list),
          record_(record),
          balances_(std::move(balances)) {}

    // The company's caption of each balance, as the list heads its column.
    std::function<std::string(int column)> caption;

    bool complete() override {
        if (!editing()) return false;
        auto& w = list_.manager().window();
        for (const auto& b : balances_) {
            const int cell = editor(b.column);
            if (!cell) continue;
            w.update(cell);
            const auto v = record_.get(b.field);
            if (!v || !(v->is_number() || v->is_real())) continue;
            const std::string wrong = core::TimeOffBalanceProblem(
                caption ? caption(b.column) : std::string(b.field), v->as_decimal().rounded(2));
            if (wrong.empty()) continue;
            message(wrong, "Incorrect Balance", Icon::Information);
            list_.manager().select(cell);
            return false;
        }
        return GridEdit::complete();
    }

  private:
    static std::vector<framework::GridColumn> columns_of(const std::vector<Balance>& balances) {
        std::vector<framework::GridColumn> columns;
        for (const auto& b : balances) columns.push_back({b.column, b.field, "@n-20.2"});
        return columns;
    }
    framework::BrowseList& list_;
    framework::FormRecord& record_;
    std::vector<Balance> balances_;
};

class NameSort final : public framework::HeaderSort {
  public:
    using HeaderSort::HeaderSort;
    std::string sort_expression(int column, bool ascending) const override {
        if (column != 2) return HeaderSort::sort_expression(column, ascending);
        const char* d = ascending ? "+" : "-";
        return std::string(d) + "UPPER(PRE:LastName)," + d + "UPPER(PRE:FirstName)," + d +
               "UPPER(PRE:Middle)";
    }
};

// The import definition: found by report name with a blank title, made on the first import.
void find_import_definition() {
    PRLIM = PRLimitsRecord{};
    PRLIM.Report = "Time Off Import";
    if (Access_PRLimits().TryFetch(PRLIM_KEYREPORT) == data::Level::Benign) return;
    (void)Access_PRLimits().PrimeRecord();
    PRLIM.Report = "Time Off Import";
    PRLIM.USERID = UserID.str();
    PRLIM.REPORTTYPE = "C";
    PRLIM.QUARTER = 1;
    PRLIM.NameFrom = "E00V00S00P00";
    (void)Access_PRLimits().TryInsert();
}

}  // namespace

class BrowseEmpTimeOff final : public framework::WindowManager {
  public:
    BrowseEmpTimeOff() : WindowManager("BrowseEmpTimeOff", "P762$QUICKWINDOW") {
        window_.title = "Employee Time Off";
        window_.add_controls(kControls);
        auto amount = [](const char* heading) {
            return framework::ListColumn{.heading = heading,
                                         .picture = "@n-21.2",
                                         .align = framework::Align::Right,
                                         .colours = true,
                                         .group = "Available Hours"};
        };
        control("?BROWSE:1").columns = {
            {.heading = "ID", .picture = "@n_6", .colours = true, .group = "Employee"},
            {.heading = "Name", .picture = "@s50", .colours = true, .group = "Employee"},
            amount("Vacation"),
            amount("Sick Pay"),
            amount("Pension")};
        control("?SHOWINACTIVE").bind(framework::bind(show_inactive_));
        control("?SHOWTERMINATED").bind(framework::bind(show_terminated_));
        bind_name("ShowInactive", [this] { return Value(static_cast<int>(show_inactive_)); });
        bind_name("ShowTerminated", [this] { return Value(static_cast<int>(show_terminated_)); });
        list_ = std::make_unique<TimeOffRows>(*this, "?BROWSE:1", rows_);
        list_->add_sort_order(framework::SortOrder::by_key("PRE:KEYEMPLOYEENAME"), framework::Locator::Step);
        list_->add_fields({{"PRE:EmployeeID"},
                           {"PRE:FullName"},
                           {"PRE:VacEarned"},
                           {"PRE:SickEarned"},
                           {"PRE:PenEarned"},
                           {"PRE:Status", false}});
        (void)list_->set_filter(kFilter);
        list_->add_reset_field("ShowInactive");
        list_->add_reset_field("ShowTerminated");
        list_->set_update_controls({}, "?CHANGE", {});
        list_->set_green_bar(GLO.LISTBOXGREENBAR);
        grid_ = std::make_unique<BalanceGrid>(
            *list_, record_,
            std::vector<BalanceGrid::Balance>{
                {3, "PRE:VacEarned"}, {4, "PRE:SickEarned"}, {5, "PRE:PenEarned"}});
        grid_->caption = [this](int column) {
            const std::string heading =
                control("?BROWSE:1").columns[static_cast<std::size_t>(column - 1)].heading;
            constexpr const char* kTitles[] = {"Vacation", "Sick Pay", "Pension"};
            return heading.empty() ? std::string(kTitles[column - 3]) : heading;
        };
        sort_ = std::make_unique<NameSort>(*list_);
        set_close_control("?CLOSE");
        set_help("?HELP", "BrowseEmpTimeOff");
        press_on_key(key::F10, "?CLOSE");
        keeps_place = true;
    }

    int init() override {
        Access_Systems().Set();
        if (Access_Systems().Next() != data::Level::Benign) Access_Systems().Clear();
        auto& columns = control("?BROWSE:1").columns;
        columns[2].heading = clip(SYS.VacationTitle.str());
        columns[3].heading = clip(SYS.SickTitle.str());
        columns[4].heading = clip(SYS.PensionTitle.str());
        (void)framework::OpenMaximised(window_);  // before the saved place, which keeps its own height
        const int rc = WindowManager::init();
        navigation_.Init(false);
        return rc;
    }

    int take_event() override {
        // the cells' own keys move between cells and rows while a row is edited
        if (!grid_->editing() && navigation_.TakeEvent()) return framework::Notify;
        return WindowManager::take_event();
    }

    int take_accepted() override {
        if (field() == window_.number("?IMPORT")) {
            import();
            return framework::Notify;
        }
        return WindowManager::take_accepted();
    }

  private:
    void import() {
        if (core::RefusePayrollReadOnly()) return;
        find_import_definition();
        framework::global_request() = framework::ChangeRecord;
        (void)ProcedureTable::instance().call("ImportTimeOff");
        list_->reload();
    }

    std::uint8_t show_inactive_ = 0;
    std::uint8_t show_terminated_ = 0;
    framework::ViewSource rows_{Access_PREmp()};
    AmountsRecord record_{Access_PREmp()};
    std::unique_ptr<TimeOffRows> list_;
    std::unique_ptr<BalanceGrid> grid_;
    std::unique_ptr<NameSort> sort_;
    core::KeyNavigationClass navigation_{*this};
};

}  // namespace qal::employees

using qal::employees::BrowseEmpTimeOff;
QALPR_WINDOW(BrowseEmpTimeOff, List);
