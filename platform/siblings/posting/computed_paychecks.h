#pragma once
// The paychecks a posting has computed and checked, kept until they are written: in a spill file
// (platform/runtime/spill_records.h), so the posting's memory holds the part being read or
// written, never every paycheck of a large posting.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/runtime/spill_records.h"
#include "platform/siblings/posting/gross_to_net.h"
#include "platform/siblings/posting/paycheck_source.h"

namespace qal::posting {

// A paycheck as computed, with the lines it sends to the missing-accounts account. Its ledger
// rows are not kept: they are made again from it when it is written, with its paycheck's number.
// Of a posting in several parts it keeps too what the writing takes of its inputs (source, ok
// then): its timesheet's lines as read, where they are, and what the rows written and the ledger
// take of the rest, so no part is read twice. The rest of source stays empty.
struct ComputedPaycheck {
    Paycheck pay;
    std::vector<std::string> missing;
    PaycheckData source;
};

}  // namespace qal::posting

namespace qal {
template <>
struct SpillCodec<posting::ComputedPaycheck> {
    static void encode(const posting::ComputedPaycheck& c, SpillWriter& out);
    static posting::ComputedPaycheck decode(SpillReader& in);
};
}  // namespace qal

namespace qal::posting {

// The computed paychecks by their place among the posting's timesheets, each kept once, and the
// inputs kept for writing them in a file of their own.
class ComputedPaychecks {
  public:
    explicit ComputedPaychecks(std::size_t timesheets) : slot_(timesheets, kNone) {}
    // source: what the writing takes of the paycheck's inputs, when it is not kept in memory.
    void keep(std::size_t at, const Paycheck& pay, std::vector<std::string> missing,
              const PaycheckData* source = nullptr);
    bool has(std::size_t at) const { return at < slot_.size() && slot_[at] != kNone; }
    ComputedPaycheck of(std::size_t at) const;

  private:
    static constexpr std::uint32_t kNone = static_cast<std::uint32_t>(-1);
    std::vector<std::uint32_t> slot_;  // by timesheet place: the record in file_
    SpilledRecords<ComputedPaycheck> file_;
    std::vector<std::uint32_t> source_slot_;  // by timesheet place: the record in sources_
    SpillFile sources_;
    std::optional<PRTimDetRecord> first_line_;
    std::string scratch_;
};

}  // namespace qal::posting
