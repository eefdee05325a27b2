#include "employees/KeepPercentOfNetLast.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "employees/EmployeeRows.h"
#include "employees/OrderNumbers.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/view_manager.h"
#include "platform/runtime/message.h"

namespace qal::employees {
namespace {

using data::Level;

struct Entry {
    std::uint32_t id = 0;
    std::uint32_t priority = 0;
    bool percent_of_net = false;
};

bool is_percent_of_net(std::uint16_t number) {
    PRD = PRDedRecord{};
    PRD.DEDNUMBER = number;
    return Access_PRDed().TryFetch(PRD_KEYDEDNUMBER) == Level::Benign && PRD.TYPE.clip() == "Percent of Net";
}

// The employee's deductions in calculation order.
std::vector<Entry> deductions_of(std::uint32_t employee_id) {
    std::vector<Entry> out;
    data::View rows(Access_PREmpD());
    rows.Order(PRED_KEYEMPLOYEEPRIORITY);
    rows.Range({Value(static_cast<long long>(employee_id))});
    if (rows.Open() != Level::Benign) return out;
    while (rows.Next() == Level::Benign) out.push_back({PRED.RECORDID, PRED.PRIORITY, false});
    rows.Close();
    // The dictionary is read after the walk: a fetch inside it would move the walk's buffers.
    for (auto& e : out) {
        PRED = PREmpDRecord{};
        PRED.RECORDID = e.id;
        if (Access_PREmpD().TryFetch(PRED_KEYRECORDID) == Level::Benign)
            e.percent_of_net = is_percent_of_net(PRED.DedNumber);
    }
    return out;
}

bool swap(const Entry& moved, const Entry& other, bool up) {
    return SwapOrderNumbers(kDeductionOrder, moved.id, moved.priority, other.id, other.priority, up);
}

// Shifts the deduction at `at` to the end given, each row it passes taking its neighbour's number.
bool shift(const std::vector<Entry>& list, std::size_t at, bool to_bottom) {
    const Entry& moved = list[at];
    std::vector<NumberWrite> then;
    if (to_bottom) {
        for (std::size_t i = at + 1; i < list.size(); ++i) then.push_back({list[i].id, list[i - 1].priority});
        return MoveOrderNumber(kDeductionOrder, moved.id, then, list.back().priority, false);
    }
    for (std::size_t i = at; i-- > 0;) then.push_back({list[i].id, list[i + 1].priority});
    return MoveOrderNumber(kDeductionOrder, moved.id, then, list.front().priority, false);
}

void refuse(const char* caption, const char* text) {
    message(text, caption, Icon::Information, BUTTON_OK);
}

constexpr const char* kUpText =
    "This deduction could not be moved up further |because it is a 'Percent of Net' deduction, and |must be "
    "calculated after other deductions have |been subtracted from the net pay.";
constexpr const char* kDownText =
    "This deduction could not be moved down further |because the next deduction is a 'Percent of Net' "
    "|deduction, and must be calculated after other |deductions have been subtracted from the net pay.";
constexpr const char* kTopText =
    "This deduction could not be moved to the top |because it is a 'Percent of Net' deduction, and |must be "
    "calculated after other deductions have |been subtracted from the net pay.";
constexpr const char* kBottomText =
    "This deduction could not be moved to the bottom |because the last deduction is a 'Percent of Net' "
    "|deduction, and must be calculated after other |deductions have been subtracted from the net pay.";

bool move(DeductionMove how, const std::vector<Entry>& list, std::size_t at) {
    const Entry& me = list[at];
    // Neighbours are the nearest rows whose number differs (a tie is no neighbour).
    const auto before = [&]() -> std::optional<std::size_t> {
        for (std::size_t i = at; i-- > 0;)
            if (list[i].priority != me.priority) return i;
        return std::nullopt;
    };
    const auto after = [&]() -> std::optional<std::size_t> {
        for (std::size_t i = at + 1; i < list.size(); ++i)
            if (list[i].priority != me.priority) return i;
        return std::nullopt;
    };
    switch (how) {
        case DeductionMove::Up: {
            const auto n = before();
            if (!n) return false;
            if (me.percent_of_net && !list[*n].percent_of_net)
                return refuse("Cannot Move Up Further", kUpText), false;
            return swap(me, list[*n], true);
        }
        case DeductionMove::Down: {
            const auto n = after();
            if (!n) return false;
            if (!me.percent_of_net && list[*n].percent_of_net)
                return refuse("Cannot Move Down Further", kDownText), false;
            return swap(me, list[*n], false);
        }
        case DeductionMove::ToTop: {
            if (at == 0 || list.front().priority == me.priority) return false;
            if (me.percent_of_net && !list.front().percent_of_net)
                return refuse("Cannot Move To Top", kTopText), false;
            return shift(list, at, false);
        }
        case DeductionMove::ToBottom: {
            if (me.percent_of_net) return false;
            if (std::any_of(list.begin(), list.end(), [](const Entry& e) { return e.percent_of_net; }))
                return refuse("Cannot Move To Bottom", kBottomText), false;
            if (at + 1 == list.size() || list.back().priority == me.priority) return false;
            return shift(list, at, true);
        }
    }
    return false;
}

}  // namespace

bool MoveDeduction(DeductionMove how, std::uint32_t employee_id, std::uint32_t record_id) {
    KeptRecord keep_deduction(Access_PREmpD());
    KeptRecord keep_dictionary(Access_PRDed());
    const auto list = deductions_of(employee_id);
    const auto it = std::find_if(list.begin(), list.end(), [&](const Entry& e) { return e.id == record_id; });
    if (it == list.end()) return false;
    return move(how, list, static_cast<std::size_t>(it - list.begin()));
}

int KeepPercentOfNetLast(std::uint32_t employee_id) {
    KeptRecord keep_deduction(Access_PREmpD());
    KeptRecord keep_dictionary(Access_PRDed());
    int passes = 0;
    for (;;) {
        const auto list = deductions_of(employee_id);
        const auto first_net =
            std::find_if(list.begin(), list.end(), [](const Entry& e) { return e.percent_of_net; });
        const bool out_of_order =
            std::any_of(first_net, list.end(), [](const Entry& e) { return !e.percent_of_net; });
        if (first_net == list.end() || !out_of_order) return passes;
        // A pass that cannot write, or that leaves the order as it was, would find it again.
        if (!shift(list, static_cast<std::size_t>(first_net - list.begin()), true)) return passes;
        const auto now = deductions_of(employee_id);
        const bool moved = !std::equal(list.begin(), list.end(), now.begin(), now.end(),
                                       [](const Entry& a, const Entry& b) { return a.id == b.id; });
        if (!moved) return passes;
        ++passes;
    }
}

}  // namespace qal::employees
