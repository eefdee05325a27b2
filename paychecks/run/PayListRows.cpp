#include "paychecks/run/PayListRows.h"

#include <string>

#include "platform/data/globals.h"
#include "platform/runtime/picture.h"

namespace qal::paychecks {

namespace {

constexpr long kGrey = 0x808080;
constexpr long kSilver = 0xC0C0C0;

Value cell(const PayListEntry& e, PayColumn c) {
    switch (c) {
        case PayColumn::TagIcon:
            return Value(static_cast<long long>(e.Tag));
        case PayColumn::Employee:
            return Value(static_cast<long long>(e.EmployeeID));
        case PayColumn::Name:
            return Value(e.Name.clip());
        case PayColumn::EmployeeAndName:
            return Value(std::to_string(e.EmployeeID) + "  " + e.Name.clip());
        case PayColumn::NetAmount:
            return Value(Decimal(e.NetAmount));
        case PayColumn::CheckNumber:
            return Value(e.CheckNumber.clip());
    }
    return Value{};
}

}  // namespace

bool Restricted(const PayListEntry& e, int posting_month) {
    const std::string mark = e.YearEnd.clip();
    return (mark == "J" && posting_month == 12) || (mark == "D" && posting_month == 1);
}

const char* RestrictedMonth(const PayListEntry& e) {
    return e.YearEnd.clip() == "J" ? "January" : "December";
}

void ShowPayList(framework::QueueList& rows, const Queue<PayListEntry>& q, std::span<const PayColumn> columns,
                 int posting_month) {
    const int selected = rows.selected();
    rows.clear();
    const long stripe = GLO.LISTBOXGREENBAR ? static_cast<long>(GLO.LISTBOXGREENBAR) : -1;
    int n = 0;
    for (const PayListEntry& e : q) {
        ++n;
        framework::QueueRow row;
        const bool grey = posting_month && Restricted(e, posting_month);
        for (PayColumn c : columns) {
            row.values.push_back(cell(e, c));
            framework::CellLook look;
            look.bg = n % 2 == 1 ? stripe : -1;
            if (c == PayColumn::TagIcon) look.icon = e.TagIcon;
            if (grey && c != PayColumn::TagIcon && c != PayColumn::CheckNumber) {
                look.fg = kGrey;
                look.sel_fg = kSilver;
            }
            row.looks.push_back(look);
        }
        rows.add(std::move(row));
    }
    if (rows.size()) rows.select(selected >= 1 && selected <= rows.size() ? selected : 1);
}

Decimal CheckNumberValue(const PayListEntry& e) {
    const std::string number = e.CheckNumber.clip();
    const auto first = number.find_first_not_of(' ');
    if (first == std::string::npos) return Decimal();
    for (std::size_t i = first; i < number.size(); ++i)
        if (number[i] < '0' || number[i] > '9') return Decimal();
    return Decimal::from_text(number);
}

void SortByDepositAndName(Queue<PayListEntry>& q) {
    q.sort({asc(&PayListEntry::DirectDeposit), asc(&PayListEntry::SortName)});
}

void SortByDepositAndNumber(Queue<PayListEntry>& q) {
    // Check numbers sort as numbers; one that is not numeric counts as 0.
    q.sort({asc(&PayListEntry::DirectDeposit),
            asc<PayListEntry>([](const PayListEntry& e) { return CheckNumberValue(e); })});
}

void SortByName(Queue<PayListEntry>& q) {
    q.sort(asc(&PayListEntry::SortName));
}

bool MoveEntry(Queue<PayListEntry>& from, std::size_t position, Queue<PayListEntry>& to) {
    if (!from.get(position)) return false;
    to.add(from.buffer());
    (void)from.remove();
    return true;
}

std::size_t FindEmployee(const Queue<PayListEntry>& q, std::uint32_t employee) {
    std::size_t n = 0;
    for (const auto& e : q) {
        ++n;
        if (e.EmployeeID == employee) return n;
    }
    return 0;
}

}  // namespace qal::paychecks
