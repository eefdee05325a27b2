#pragma once
// The employee history note of a standard deduction added or changed from a timesheet: what the
// deduction form keeps when it opens, the question and text of the note on OK, and its write,
// which goes with the deduction's own save in one transaction (both or neither).
//
// The deduction form (an UpdateForm over PREmpD) uses it in three places:
//
//   int init() override {                        // after the first Systems row is read
//       ...; note_.TakeSnapshot(request); ...
//   }
//   // OK, once its checks passed, the defaults are set and the deductions-changed flag is up:
//   note_.Prepare();                              // asks when the company wants a question
//   bool save() override {                        // the row and the note together
//       return note_.SaveWith([this] { return UpdateForm::save(); });
//   }
//
// The timesheet is recognised by JOBFIELD "Timesheets"; its header is in the PRTimHd buffer.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "platform/data/records/PREmpD.h"
#include "platform/runtime/decimal.h"
#include "platform/runtime/text.h"

namespace qal::employees {

class DeductionChangeNote {
  public:
    // The deduction row's values a change note compares.
    struct Snapshot {
        std::uint16_t DedNumber = 0;
        FixedString<20> DEDDESCRIPTION;
        double RATE = 0;
        std::uint8_t IGNOREEXEMPTFLAGS = 0;
        Decimal NOTTOEXCEED;
        Decimal MONTHLYLIMIT;
        FixedString<4> DDTypeCode;
        FixedString<12> DDAccountID;  // the number as text, as the note shows the old one
        Decimal VENDORID;
        Decimal APBATCHID;
        std::uint32_t MATCHVENDORID = 0;
        std::uint16_t MATCHAPBATCHID = 0;
        Decimal WEEKLYLIMIT;
        bool operator==(const Snapshot&) const = default;
    };
    static Snapshot Take(const PREmpDRecord& row);

    // When the deduction form opens with the row in the PREmpD buffer: reads the company's
    // option and keeps the row when a timesheet changes it and changes are logged.
    void TakeSnapshot(int request);
    // On OK: decides, asking when the option says so, whether a note goes with the save and
    // builds it from the row in the buffer; true when one will be written.
    bool Prepare();
    // Runs the deduction's save and writes the prepared note in the same transaction; when the
    // save, the note or the commit fails nothing of either stays and the answer is false.
    bool SaveWith(const std::function<bool()>& save);

    bool pending() const { return pending_; }
    const std::optional<Snapshot>& snapshot() const { return snapshot_; }
    const std::string& description() const { return description_; }
    const std::string& text() const { return text_; }

  private:
    std::optional<Snapshot> snapshot_;
    std::uint8_t option_ = 0;  // SYS:LOGEMPLOYEECHANGES when the form opened
    bool pending_ = false;
    std::string description_;
    std::string text_;
};

}  // namespace qal::employees
