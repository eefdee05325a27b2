// The paychecks of the last view-mode earnings run on screen, beside its limit lines: sorted by
// a click on a heading ("[+]" ascending, "[-]" descending; Shift and a click by name and period
// end), a paycheck opened read-only with a double click, the report printed again, the rows sent
// to a file.
#include <algorithm>
#include <array>
#include <functional>
#include <memory>

#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRTrans.h"
#include "platform/framework/drag_drop.h"
#include "platform/framework/event.h"
#include "platform/framework/globals.h"
#include "platform/framework/keys.h"
#include "platform/framework/queue_list.h"
#include "platform/framework/send_to.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/files.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "reports/earnings/EarningsModule.h"

namespace qal::reports::earnings {

namespace {

using framework::Align;
using Row = EarningsListRow;

struct EarningsColumn {
    const char* heading;
    int width;
    const char* picture;
    Align align;
    Value (*value)(const Row&);
    // The order of the column's own key: negative, zero or positive.
    int (*compare)(const Row&, const Row&);
};

template <class T>
int three_way(const T& a, const T& b) {
    return a < b ? -1 : b < a ? 1 : 0;
}
int by_name(const Row& a, const Row& b) {
    if (int c = text_compare(a.sort_last, b.sort_last)) return c;
    if (int c = text_compare(a.sort_first, b.sort_first)) return c;
    return text_compare(a.sort_middle, b.sort_middle);
}

constexpr EarningsColumn kEarningsColumns[] = {
    {"Emp", 8, "@n_8", Align::Right,
     [](const Row& r) { return Value(static_cast<long long>(r.employee_id)); },
     [](const Row& a, const Row& b) { return three_way(a.employee_id, b.employee_id); }},
    {"Name", 50, "@s50", Align::Left, [](const Row& r) { return Value(r.employee_name); }, &by_name},
    {"Check #", 30, "@s30", Align::Left, [](const Row& r) { return Value(r.check_no); },
     [](const Row& a, const Row& b) { return text_compare(a.check_no, b.check_no); }},
    {"Period End", 10, "@d01b", Align::Right,
     [](const Row& r) { return Value(static_cast<long long>(r.period_end)); },
     [](const Row& a, const Row& b) { return three_way(a.period_end, b.period_end); }},
#define QALPR_EARNINGS_AMOUNT(Heading, Field, Picture)                                   \
    {                                                                                    \
        Heading, 12, Picture, Align::Right, [](const Row& r) { return Value(r.Field); }, \
            [](const Row& a, const Row& b) { return three_way(a.Field, b.Field); }       \
    }
    QALPR_EARNINGS_AMOUNT("Reg Hrs", hours, "@n-21.2b"),
    QALPR_EARNINGS_AMOUNT("Ovt Hrs", ovt_hours, "@n-21.2b"),
    QALPR_EARNINGS_AMOUNT("Gross Pay", gross, "@n-21.2b"),
    QALPR_EARNINGS_AMOUNT("Federal", federal, "@n-21.2b"),
    QALPR_EARNINGS_AMOUNT("State", state, "@n-21.2b"),
    QALPR_EARNINGS_AMOUNT("Local", local, "@n-21.2b"),
    QALPR_EARNINGS_AMOUNT("Social Sec", ss, "@n-21.2b"),
    QALPR_EARNINGS_AMOUNT("Medicare", mc, "@n-21.2b"),
    QALPR_EARNINGS_AMOUNT("Net Pay", net_pay, "@n-21.2"),
#undef QALPR_EARNINGS_AMOUNT
};
constexpr int kEarningsColumnCount = static_cast<int>(std::size(kEarningsColumns));

}  // namespace

class ListPREarnings final : public framework::WindowManager {
  public:
    ListPREarnings() : WindowManager("ListPREarnings", "WINDOW") {
        using framework::ControlKind;
        window_.title = "PR Earnings Report View";
        const int sheet = window_.add(ControlKind::Sheet, "?SHEET1").number();
        const int detail = window_.add(ControlKind::Tab, "?TAB1", "Report Detail", sheet).number();
        window_.add(ControlKind::List, "?EARNINGSLIST", "", detail);
        window_.add(ControlKind::Button, "?VIEWHISTORY", "View Details of Highlighted Record", detail);
        window_.add(ControlKind::Button, "?PRINTHISTORY", "Print", detail).icon = "print.ico";
        auto& send = window_.add(ControlKind::Button, "?SENDTO", "", detail);
        send.icon = "sendto.ico";
        send.tip = "Send list box contents to ...";
        const int limits = window_.add(ControlKind::Tab, "?TAB3", "Report Limits", sheet).number();
        window_.add(ControlKind::List, "?LIMITLIST", "", limits);
        window_.add(ControlKind::Button, "?CLOSE", "&Close");
        window_.add(ControlKind::Button, "?HELP", "&Help");
        auto& list = control("?EARNINGSLIST");
        for (const auto& c : kEarningsColumns)
            list.columns.push_back(
                {.heading = c.heading, .width = c.width, .picture = c.picture, .align = c.align});
        control("?LIMITLIST").columns = {{.heading = "", .width = 150, .picture = "@s150"}};
        set_close_control("?CLOSE");
        press_on_key(framework::key::F10, "?CLOSE");
        set_help_topic("html/PR_Earnings_Detail.htm#View");
    }

    int init() override {
        const int rc = WindowManager::init();
        Access_PRTrans().UseFile();
        rows_ = std::make_unique<framework::QueueList>(*this, "?EARNINGSLIST");
        limits_ = std::make_unique<framework::QueueList>(*this, "?LIMITLIST");
        send_to_file_ = join_path(join_path(clip(APPDATAFOLDER), "Dornvale"), "PR Earnings Detail Listing");
        show_limits();
        show_rows(0);
        EarningsModule().ShowEarningsList = 0;
        return rc;
    }

    int take_accepted() override {
        const std::string& name = window_.control(field()).name();
        if (name == "?VIEWHISTORY")
            view_highlighted();
        else if (name == "?PRINTHISTORY")
            print_again();
        else if (name == "?SENDTO")
            send_to();
        return WindowManager::take_accepted();
    }

    int take_field_event() override {
        if (field() == window_.number("?EARNINGSLIST")) {
            if (event() == framework::event::HeaderPressed) {
                const int column = control("?EARNINGSLIST").mouse_down_column;
                if (framework::key_state() & framework::key::Shift)
                    sort_by_name();
                else
                    sort_by_column(column);
                return framework::Notify;
            }
            if (event() == framework::event::NewSelection && keycode() == framework::key::MouseLeft2 &&
                control("?EARNINGSLIST").mouse_down_row > 0) {
                view_highlighted();
                return framework::Notify;
            }
        }
        return WindowManager::take_field_event();
    }

  private:
    static framework::CellLook bar_look(int position) {
        framework::CellLook look;
        // Odd rows plain, even rows the user's green bar.
        if (position % 2 == 0) look.bg = static_cast<long>(GLO.LISTBOXGREENBAR);
        return look;
    }

    void show_limits() {
        limits_->clear();
        int n = 0;
        for (const auto& line : EarningsModule().ReportLimitQueue)
            limits_->add({{Value(line)}, {bar_look(++n)}});
        if (limits_->size() > 0) limits_->select(1);
    }

    // The rows in the module's order, the one with that record id highlighted (else the first).
    void show_rows(std::uint32_t highlighted) {
        rows_->clear();
        int select = 0;
        int n = 0;
        for (const auto& r : EarningsModule().EarningsListQueue) {
            framework::QueueRow row;
            for (const auto& c : kEarningsColumns) row.values.push_back(c.value(r));
            row.looks.assign(kEarningsColumnCount, bar_look(++n));
            rows_->add(std::move(row));
            if (highlighted != 0 && r.record_id == highlighted) select = n;
        }
        if (rows_->size() > 0) rows_->select(select > 0 ? select : 1);
    }

    std::uint32_t highlighted_record() const {
        const int at = rows_->selected();
        const auto& rows = EarningsModule().EarningsListQueue;
        return at > 0 && at <= static_cast<int>(rows.size())
                   ? rows[static_cast<std::size_t>(at - 1)].record_id
                   : 0;
    }

    void plain_headings() {
        auto& list = control("?EARNINGSLIST");
        for (int i = 0; i < kEarningsColumnCount; ++i)
            list.columns[static_cast<std::size_t>(i)].heading = kEarningsColumns[i].heading;
    }

    void sort_by_name() {
        const std::uint32_t keep = highlighted_record();
        plain_headings();
        auto& rows = EarningsModule().EarningsListQueue;
        std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
            if (int c = by_name(a, b)) return c < 0;
            return a.period_end < b.period_end;
        });
        show_rows(keep);
    }

    void sort_by_column(int column) {
        if (column < 1 || column > kEarningsColumnCount) return;
        const std::uint32_t keep = highlighted_record();
        auto& heading = control("?EARNINGSLIST").columns[static_cast<std::size_t>(column - 1)].heading;
        const bool ascending = !heading.ends_with("[+]");
        plain_headings();
        heading = std::string(kEarningsColumns[column - 1].heading) + (ascending ? "[+]" : "[-]");
        const auto compare = kEarningsColumns[column - 1].compare;
        // An employee's paychecks stay in period-end order under either direction of Emp and Name.
        const bool then_period = column <= 2;
        auto& rows = EarningsModule().EarningsListQueue;
        std::stable_sort(rows.begin(), rows.end(), [&](const Row& a, const Row& b) {
            const int c = compare(a, b);
            if (c != 0) return ascending ? c < 0 : c > 0;
            return then_period && a.period_end < b.period_end;
        });
        show_rows(keep);
    }

    void view_highlighted() {
        const int at = rows_->selected();
        const auto& rows = EarningsModule().EarningsListQueue;
        if (at < 1 || at > static_cast<int>(rows.size())) return;
        Access_PRTrans().Clear();
        PRTR.TransID = static_cast<std::int32_t>(rows[static_cast<std::size_t>(at - 1)].trans_id);
        (void)Access_PRTrans().TryFetch(PRTR_KEYTRANSID);
        framework::global_request() = framework::ChangeRecord;
        ProcedureTable::instance().call("OVVIEWPRTRANS");
    }

    void print_again() {
        // DECIMALVARIABLE still holds the definition; the flag is clear, so no second listing opens.
        ProcedureTable::instance().call("PrintPREarnings");
        show_limits();
    }

    void send_to() {
        auto& p = framework::send_to_parameters();
        p = {};
        p.title = window_.title;
        const auto& list = control("?EARNINGSLIST");
        for (const auto& c : list.columns) p.headings.push_back(c.heading);
        for (int r = 1; r <= rows_->row_count(); ++r) {
            std::vector<std::string> cells;
            for (int c = 1; c <= kEarningsColumnCount; ++c) cells.push_back(trim(rows_->cell(r, c)));
            p.rows.push_back(std::move(cells));
        }
        p.default_file = send_to_file_;
        ProcedureTable::instance().call("SENDTO_WINDOW");
    }

    std::unique_ptr<framework::QueueList> rows_;
    std::unique_ptr<framework::QueueList> limits_;
    std::string send_to_file_;
};

QALPR_WINDOW(ListPREarnings, Window);

}  // namespace qal::reports::earnings
