#include "platform/siblings/posting/commissions.h"

#include <algorithm>
#include <map>

#include "platform/data/records/ARINVCP.h"
#include "platform/data/records/ARInvC.h"
#include "platform/siblings/posting/paycheck_source.h"

namespace qal::posting {

using data::Level;

namespace {

void must(Level level) {
    if (level != Level::Benign) throw WriteFailed{};
}

// The rows of a file read by a key while match() holds, as positions (writes come after the walk).
template <class Match>
std::vector<std::int64_t> rows_of(data::FileManager& file, data::Key key, Match match) {
    std::vector<std::int64_t> rows;
    file.Set(key, key);
    while (file.Next() == Level::Benign && match()) rows.push_back(file.Position());
    return rows;
}

}  // namespace

std::vector<CommissionMark> commission_marks(std::uint32_t timesheet,
                                             const std::vector<PRTimDetRecord>& lines) {
    std::map<std::uint32_t, std::size_t> by_detail;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].COMMISSION == 1) by_detail.emplace(lines[i].DetailID, i);
    std::vector<CommissionMark> out;
    if (by_detail.empty()) return out;
    auto& c = Access_ARInvC();
    c.Clear();
    ARIC.TIMHDID = timesheet;
    c.Set(ARIC_KEYTIMHDID, ARIC_KEYTIMHDID);
    while (c.Next() == Level::Benign && ARIC.TIMHDID == timesheet) {
        const auto line = by_detail.find(ARIC.TimDetID);
        if (line == by_detail.end()) continue;
        out.push_back({line->second, c.Position(), ARIC.AMOUNTTOPAY});
    }
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a.line < b.line; });
    return out;
}

Decimal commission_total(const std::vector<CommissionMark>& marks) {
    Decimal total;
    for (const auto& m : marks) total += m.amount;
    return total;
}

void pay_commissions(const std::vector<CommissionMark>& marks, std::uint32_t trans_id,
                     const std::vector<std::uint32_t>& detail_ids) {
    auto& c = Access_ARInvC();
    auto& paid = Access_ARINVCP();
    for (const CommissionMark& m : marks) {
        must(c.Reget(m.position));
        (void)paid.PrimeRecord();
        ARICP.COMMISSIONID = ARIC.CommissionID;
        ARICP.TRANSID = trans_id;
        ARICP.PRDETAILID = detail_ids.at(m.line);
        ARICP.AMOUNT = m.amount;
        must(paid.Insert());
        ARIC.RECONCILEDAMOUNT += m.amount;
        // A partial payment leaves the rest payable.
        if (ARIC.COMMISSIONAMOUNT - ARIC.RECONCILEDAMOUNT <= Decimal{}) ARIC.Paid = 1;
        ARIC.TIMHDID = 0;
        ARIC.TimDetID = 0;
        ARIC.AMOUNTTOPAY = Decimal{};
        must(c.Update());
    }
}

std::vector<PaidCommission> take_back_commissions(std::uint32_t detail_id) {
    std::vector<PaidCommission> out;
    auto& paid = Access_ARINVCP();
    paid.Clear();
    ARICP.PRDETAILID = detail_id;
    const auto rows = rows_of(paid, ARICP_KEYPRDETAILID, [&] { return ARICP.PRDETAILID == detail_id; });
    auto& c = Access_ARInvC();
    for (auto row : rows) {
        must(paid.Reget(row));
        const PaidCommission taken{ARICP.COMMISSIONID, ARICP.AMOUNT};
        must(paid.Delete());
        c.Clear();
        ARIC.CommissionID = taken.first;
        if (c.TryFetch(ARIC_KEYCOMMISSIONID) == Level::Benign) {
            ARIC.RECONCILEDAMOUNT -= taken.second;
            ARIC.Paid = 0;
            must(c.Update());
        }
        out.push_back(taken);
    }
    return out;
}

void repoint_commissions(std::uint32_t from_detail, std::uint32_t trans_id, std::uint32_t to_detail) {
    auto& paid = Access_ARINVCP();
    paid.Clear();
    ARICP.PRDETAILID = from_detail;
    const auto rows = rows_of(paid, ARICP_KEYPRDETAILID, [&] { return ARICP.PRDETAILID == from_detail; });
    for (auto row : rows) {
        must(paid.Reget(row));
        ARICP.TRANSID = trans_id;
        ARICP.PRDETAILID = to_detail;
        must(paid.Update());
    }
}

void mark_commission(const PaidCommission& commission, std::uint32_t timesheet, std::uint32_t detail) {
    auto& c = Access_ARInvC();
    c.Clear();
    ARIC.CommissionID = commission.first;
    if (c.TryFetch(ARIC_KEYCOMMISSIONID) != Level::Benign || ARIC.TIMHDID != 0) return;
    ARIC.TIMHDID = timesheet;
    ARIC.TimDetID = detail;
    ARIC.AMOUNTTOPAY = commission.second;
    must(c.Update());
}

}  // namespace qal::posting
