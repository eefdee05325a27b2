#include "employees/OrderNumbers.h"

#include <string>

#include "employees/EmployeeRows.h"
#include "platform/data/error_manager.h"
#include "platform/data/errors.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/transaction.h"
#include "platform/data/view_manager.h"
#include "platform/runtime/message.h"
#include "platform/runtime/text.h"

namespace qal::employees {

using data::Level;

const OrderFile kDeductionOrder{&Access_PREmpD,
                                PRED_KEYRECORDID,
                                "-PRED:PRIORITY",
                                "+PRED:PRIORITY,+PRED:RECORDID",
                                []() -> std::uint32_t& { return PRED.RECORDID; },
                                []() -> std::uint32_t& { return PRED.PRIORITY; },
                                " Saving PREmpD"};
const OrderFile kStateOrder{&Access_PREmpS,
                            PRES_KEYRECORDID,
                            "-PRES:SortID",
                            "+PRES:SortID,+PRES:RECORDID",
                            []() -> std::uint32_t& { return PRES.RECORDID; },
                            []() -> std::uint32_t& { return PRES.SortID; },
                            " Saving PREmpS"};

namespace {

std::uint32_t highest(const OrderFile& f) {
    data::View rows(f.file());
    if (rows.Order(f.highest_first) != Level::Benign || rows.Open() != Level::Benign) return 0;
    const std::uint32_t top = rows.Next() == Level::Benign ? f.number() : 0;
    rows.Close();
    return top;
}

Level write(const OrderFile& f, const NumberWrite& w) {
    auto& file = f.file();
    file.Clear();
    f.record_id() = w.record;
    Level got = file.TryFetch(f.by_record);
    if (got == Level::Benign && f.number() != w.number) {
        f.number() = w.number;
        got = file.TryUpdate();
    }
    return got;
}

}  // namespace

bool MoveOrderNumber(const OrderFile& f, std::uint32_t moved, const std::vector<NumberWrite>& then,
                     std::uint32_t target, bool numbered) {
    KeptRecord keep(f.file());
    std::vector<NumberWrite> writes{{moved, highest(f) + 1}};
    writes.insert(writes.end(), then.begin(), then.end());
    writes.push_back({moved, target});
    data::UnitOfWork work({&f.file()}, 1);
    if (!work) return false;
    for (std::size_t i = 0; i < writes.size(); ++i) {
        if (write(f, writes[i]) == Level::Benign) continue;
        const std::string step = numbered ? " " + std::to_string(i + 1) : std::string();
        data::ShowFailure(clip(data::error()) + f.failure + step);
        return false;
    }
    return work.Commit() == Level::Benign;
}

bool SwapOrderNumbers(const OrderFile& f, std::uint32_t moved, std::uint32_t number_a, std::uint32_t other,
                      std::uint32_t number_b, bool numbered) {
    return MoveOrderNumber(f, moved, {{other, number_a}}, number_b, numbered);
}

bool RenumberWholeFile(const OrderFile& f) {
    std::vector<std::uint32_t> order;
    {
        data::View rows(f.file());
        if (rows.Order(f.by_number) != Level::Benign || rows.Open() != Level::Benign) return false;
        while (rows.Next() == Level::Benign) order.push_back(f.record_id());
        rows.Close();
    }
    data::UnitOfWork work(data::UnitOfWork::Quiet{}, {&f.file()});
    if (!work) return false;
    std::uint32_t number = 0;
    for (const std::uint32_t record : order)
        if (write(f, {record, ++number}) != Level::Benign) return false;
    return work.Commit() == Level::Benign;
}

}  // namespace qal::employees
