#include "employees/DeductionChangeNote.h"

#include <memory>

#include "employees/DeductionNoteHook.h"

#include <string>
#include <vector>

#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PREmpHst.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/Systems.h"
#include "platform/data/transaction.h"
#include "platform/framework/file_record.h"
#include "platform/framework/globals.h"
#include "platform/framework/save_messages.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/message.h"
#include "platform/runtime/picture.h"

namespace qal::employees {

namespace {

constexpr std::size_t kNoteLength = 1000;

bool from_timesheet() {
    return clip(JOBFIELD.str()) == "Timesheets";
}

std::string shown(const Decimal& v, const char* picture) {
    return clip(left_justify(format(v, picture)));
}

std::string plain(double v) {
    return Decimal::from_double(v).to_string();
}

std::string account_text(std::uint32_t id) {
    std::string t = std::to_string(id);
    t.resize(12, ' ');
    return t;
}

// The dictionary row of the deduction, read again for the words of the note.
struct Words {
    std::string kind = "Deduction";
    std::string label = "matched";
    bool percent = false;
};

Words words_for(std::uint16_t number) {
    Words w;
    PRD = PRDedRecord{};
    PRD.DEDNUMBER = number;
    if (Access_PRDed().TryFetch(PRD_KEYDEDNUMBER) != data::Level::Benign) return w;
    if (PRD.ACCRUAL == 1) {
        w.kind = "Accrual";
        w.label = "accrued";
    }
    w.percent = clip(PRD.TYPE.str()).starts_with("Percent");
    return w;
}

std::string join(const std::string& heading, const std::vector<std::string>& lines) {
    std::string text = heading;
    for (const auto& l : lines) text = clip(text) + "\r\n" + l;
    if (text.size() > kNoteLength) text.resize(kNoteLength);
    return text;
}

std::string change_text(const DeductionChangeNote::Snapshot& old, const PREmpDRecord& now, const Words& w) {
    std::vector<std::string> lines;
    if (old.RATE != now.RATE) {
        if (w.percent)
            lines.push_back("Deduction Rate changed from " + plain(old.RATE) + "% to " + plain(now.RATE) +
                            "%.");
        else
            lines.push_back("Deduction Rate changed from " +
                            shown(Decimal::from_double(old.RATE), "@n$-15.2") + " to " +
                            shown(Decimal::from_double(now.RATE), "@n$-15.2") + ".");
    }
    if (old.NOTTOEXCEED != now.NOTTOEXCEED)
        lines.push_back("Limit per pay period changed from " + shown(old.NOTTOEXCEED, "@n-15.2") + " to " +
                        shown(now.NOTTOEXCEED, "@n-15.2") + ".");
    if (old.MONTHLYLIMIT != now.MONTHLYLIMIT)
        lines.push_back("Monthly limit changed from " + shown(old.MONTHLYLIMIT, "@n-15.2") + " to " +
                        shown(now.MONTHLYLIMIT, "@n-15.2") + ".");
    if (old.IGNOREEXEMPTFLAGS != now.IGNOREEXEMPTFLAGS)
        lines.push_back(std::string("Ignore Exempt Flags box was") +
                        (now.IGNOREEXEMPTFLAGS == 1 ? " Checked." : " Unchecked."));
    if (old.DDAccountID != FixedString<12>(account_text(now.DDAccountID)))
        lines.push_back("Direct deposit account changed from " + old.DDAccountID.str() + " to " +
                        std::to_string(now.DDAccountID) + ".");
    if (old.VENDORID != now.VENDORID)
        lines.push_back("Vendor ID for deducted amounts changed from " + old.VENDORID.to_string() + " to " +
                        now.VENDORID.to_string() + ".");
    if (old.APBATCHID != now.APBATCHID)
        lines.push_back("Invoice batch ID for deducted amounts changed from " + old.APBATCHID.to_string() +
                        " to " + now.APBATCHID.to_string() + ".");
    if (old.MATCHVENDORID != now.MATCHVENDORID)
        lines.push_back("Vendor ID for " + w.label + " amounts changed from " +
                        std::to_string(old.MATCHVENDORID) + " to " + std::to_string(now.MATCHVENDORID) + ".");
    if (old.MATCHAPBATCHID != now.MATCHAPBATCHID)
        lines.push_back("Invoice batch ID for " + w.label + " amounts changed from " +
                        std::to_string(old.MATCHAPBATCHID) + " to " + std::to_string(now.MATCHAPBATCHID) +
                        ".");
    return join("List of Changes to " + w.kind + " (" + std::to_string(now.DedNumber) + ") " +
                    clip(now.DEDDESCRIPTION.str()) + ":",
                lines);
}

std::string new_text(const PREmpDRecord& now, const Words& w) {
    std::vector<std::string> lines;
    if (w.percent)
        lines.push_back("Deduction Rate set to " + plain(now.RATE) + "%.");
    else
        lines.push_back("Deduction Rate set to " + shown(Decimal::from_double(now.RATE), "@n-15.2") + ".");
    if (!now.NOTTOEXCEED.is_zero())
        lines.push_back("Limit per pay period set to " + shown(now.NOTTOEXCEED, "@n15.2") + ".");
    if (!now.MONTHLYLIMIT.is_zero())
        lines.push_back("Monthly limit set to " + shown(now.MONTHLYLIMIT, "@n15.2") + ".");
    if (now.DDAccountID != 0)
        lines.push_back("Direct deposit account set to " + std::to_string(now.DDAccountID) + ".");
    if (now.IGNOREEXEMPTFLAGS == 1) lines.push_back("Ignore Exempt Flags box was Checked");
    if (!now.VENDORID.is_zero())
        lines.push_back("Vendor ID for deducted amounts set to " + now.VENDORID.to_string() + ".");
    if (!now.APBATCHID.is_zero())
        lines.push_back("Invoice batch ID for deducted amounts set to " + now.APBATCHID.to_string() + ".");
    if (now.MATCHVENDORID != 0)
        lines.push_back("Vendor ID for " + w.label + " amounts set to " + std::to_string(now.MATCHVENDORID) +
                        ".");
    if (now.MATCHAPBATCHID != 0)
        lines.push_back("Invoice batch ID for " + w.label + " amounts set to " +
                        std::to_string(now.MATCHAPBATCHID) + ".");
    return join(w.kind + " (" + std::to_string(now.DedNumber) + ") " + clip(now.DEDDESCRIPTION.str()) +
                    " added with the following settings:",
                lines);
}

bool ask(const std::string& text, std::uint8_t option) {
    if (option == 1) return true;
    return message(text, "Add Note?", Icon::Question, "&Yes|&No") == 1;
}

}  // namespace

DeductionChangeNote::Snapshot DeductionChangeNote::Take(const PREmpDRecord& row) {
    Snapshot s;
    s.DedNumber = row.DedNumber;
    s.DEDDESCRIPTION = row.DEDDESCRIPTION;
    s.RATE = row.RATE;
    s.IGNOREEXEMPTFLAGS = row.IGNOREEXEMPTFLAGS;
    s.NOTTOEXCEED = row.NOTTOEXCEED;
    s.MONTHLYLIMIT = row.MONTHLYLIMIT;
    s.DDTypeCode = row.DDTypeCode;
    s.DDAccountID = account_text(row.DDAccountID);
    s.VENDORID = row.VENDORID;
    s.APBATCHID = row.APBATCHID;
    s.MATCHVENDORID = row.MATCHVENDORID;
    s.MATCHAPBATCHID = row.MATCHAPBATCHID;
    s.WEEKLYLIMIT = row.WEEKLYLIMIT;
    return s;
}

void DeductionChangeNote::TakeSnapshot(int request) {
    snapshot_.reset();
    pending_ = false;
    Access_Systems().Set();
    option_ = Access_Systems().Next() == data::Level::Benign ? SYS.LOGEMPLOYEECHANGES : 0;
    if (from_timesheet() && option_ != 0 && request == framework::ChangeRecord) snapshot_ = Take(PRED);
}

bool DeductionChangeNote::Prepare() {
    pending_ = false;
    description_.clear();
    text_.clear();
    if (option_ == 0 || !from_timesheet()) return false;
    const std::string user = clip(UserID.str());
    if (snapshot_) {
        if (*snapshot_ == Take(PRED)) return false;
        if (!ask("Changes were made to this employee deduction, do you want to|add a note to the employee "
                 "file "
                 "describing the change?",
                 option_))
            return false;
        description_ = "Changes to employee (by " + user + " during timesheet entry)";
        text_ = change_text(*snapshot_, PRED, words_for(PRED.DedNumber));
    } else {
        if (!ask("This is a new deduction for this employee. Do you want to add|a note to the employee file "
                 "describing the change?",
                 option_))
            return false;
        description_ = "Changes to employee (by " + user + ") during timesheet entry";
        text_ = new_text(PRED, words_for(PRED.DedNumber));
    }
    pending_ = true;
    return true;
}

bool DeductionChangeNote::SaveWith(const std::function<bool()>& save) {
    if (!pending_) return save();
    data::UnitOfWork work({&Access_PREmpHst(), &Access_PREmpD()});
    if (!work) return false;
    const PREmpHstRecord kept = PREH;  // the caller's history row stays in the buffer
    framework::FileRecord history(Access_PREmpHst());
    history.prime();
    PREH.EMPLOYEEID = PRTH.EmployeeID;
    PREH.Date = today();
    PREH.Type = "Auto";
    PREH.USERID = UserID.str();
    PREH.Description = description_;
    PREH.MEMO = text_;
    const auto outcome = history.insert();
    PREH = kept;
    if (!outcome.ok()) {
        framework::report_save_failure(outcome, history, framework::WriteKind::Insert);
        return false;
    }
    if (!save()) return false;
    if (work.Commit() != data::Level::Benign) {
        message(clip(data::warning_error_text()), "Save Failed", Icon::Exclamation);
        return false;
    }
    pending_ = false;
    return true;
}

}  // namespace qal::employees

namespace qal::employees {
namespace {

// The deduction form's note: the change note of a deduction changed from a timesheet.
class TimesheetDeductionNote final : public DeductionNote {
  public:
    explicit TimesheetDeductionNote(int request) { note_.TakeSnapshot(request); }
    bool wanted() override { return note_.Prepare(); }
    // The form's save holds the transaction; the note goes inside it.
    bool write() override {
        return note_.SaveWith([] { return true; });
    }

  private:
    DeductionChangeNote note_;
};

std::unique_ptr<DeductionNote> make_note(int request) {
    return std::make_unique<TimesheetDeductionNote>(request);
}

const bool registered = [] {
    SetDeductionNoteMaker(&make_note);
    return true;
}();

}  // namespace
}  // namespace qal::employees
