#include "platform/siblings/posting/posting_control.h"

#include <algorithm>
#include <exception>
#include <iterator>
#include <map>
#include <numeric>
#include <optional>
#include <set>
#include <string_view>

#include "platform/data/backend.h"
#include "platform/data/database.h"
#include "platform/data/error_manager.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/lock_holder.h"
#include "platform/data/records/GLFISCAL.h"
#include "platform/data/records/Images.h"
#include "platform/data/records/Notes.h"
#include "platform/data/records/PRBatch.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpL.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PRHCkDet.h"
#include "platform/data/records/PRTDed.h"
#include "platform/data/records/PRTFRNG.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/PRUnTran.h"
#include "platform/data/records/PostLog.h"
#include "platform/data/records/Systems.h"
#include "platform/data/transaction.h"
#include "platform/data/view_manager.h"
#include "platform/framework/process_window.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "platform/siblings/posting/accumulators.h"
#include "platform/siblings/posting/computed_paychecks.h"
#include "platform/siblings/posting/ledger.h"
#include "platform/siblings/posting/line_fields.h"
#include "platform/siblings/posting/paycheck_source.h"
#include "platform/siblings/posting/reconciliation_export.h"
#include "platform/siblings/posting/void_posting.h"

namespace qal::posting {
namespace {

using data::Level;

constexpr const char* kCaption1 = "Posting Not Completed";
// Ledger rows of a part's paychecks sent on together.
constexpr std::size_t kRowsSent = 1024;
constexpr const char* kCaption7 = "Check Run Not Posted";

void set(Decimal& field, const Decimal& v) {
    field = v;
}
void set(double& field, const Decimal& v) {
    field = v.to_double();
}

std::string mmddyy(Day d) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%02d", month_of(d), day_of(d), year_of(d) % 100);
    return buf;
}

// Ten lines at most, each said once: a gap many timesheets meet would otherwise hide the rest.
void refuse(const std::string& caption, const std::string& head, const std::vector<std::string>& problems) {
    std::string text = head;
    std::vector<std::string_view> said;
    for (const std::string& p : problems) {
        if (said.size() == 10) break;
        if (std::find(said.begin(), said.end(), p) != said.end()) continue;
        said.push_back(p);
        text += "|" + p;
    }
    message(text, caption, Icon::Exclamation, BUTTON_OK);
}

std::string fiscal_label(std::uint16_t period, std::string* status = nullptr) {
    auto& f = Access_GLFISCAL();
    f.Clear();
    GLF.FiscalPeriod = period;
    if (f.TryFetch(GLF_KEYFISCALPERIODUP) != Level::Benign) return {};
    if (status) *status = GLF.Status.clip();
    return GLF.Description.clip().substr(0, 5);
}

// The line of a refusal for a figure past its field.
std::string overflow_line(const FigureOverflow& f) {
    auto& emp = Access_PREmp();
    emp.Clear();
    PRE.EmployeeID = f.employee;
    const std::string name =
        emp.TryFetch(PRE_KEYEMPLOYEEID) == Level::Benign ? " " + PRE.FullName.clip() : "";
    return "Figure " + f.figure + " of (" + std::to_string(f.employee) + ")" + name + " would be " +
           f.value.to_string(2) + ", more than the field holds.";
}

// Batch ids of TAGQUE, in tag order.
std::vector<std::uint32_t> tagged_batches() {
    std::vector<std::uint32_t> out;
    for (std::size_t i = 1; i <= TAGQUE.records(); ++i)
        if (TAGQUE.get(i)) out.push_back(TAGQUE.buffer().RecordID);
    return out;
}

// Visits the headers of the tagged batches, read by the batch id as text (while it reads as the
// number), with the file positioned on each; false when a read failed before the end of a batch
// (the error state says why).
template <class Visit>
bool visit_headers(const std::vector<std::uint32_t>& batches, Visit visit) {
    auto& hd = Access_PRTimHd();
    for (std::uint32_t id : batches) {
        hd.Clear();
        PRTH.BatchID = std::to_string(id);
        hd.Set(PRTH_KEYBATCHID, PRTH_KEYBATCHID);
        Level l = Level::Benign;
        while ((l = hd.Next()) == Level::Benign && Decimal::from_text(PRTH.BatchID.clip()) == Decimal{id})
            visit(hd);
        if (l != Level::Benign && l != Level::Notify) return false;  // an error, not the end
    }
    return true;
}

// The server's connection broke during the posting: the server undid what it wrote. Asked before
// the transaction is rolled back, which makes the connection again.
bool connection_lost() {
    const data::Backend* b = data::current_thread_backend();
    return data::errorcode() == data::kConnectionLost || (b && !b->connected());
}

// Nothing was posted: for the problems found, or for the lost connection.
void refuse_posting(bool lost, const std::vector<std::string>& problems) {
    if (lost)
        message(kConnectionLostText, kCaption1, Icon::Exclamation, BUTTON_OK);
    else
        refuse(kCaption1, "Nothing was posted.", problems);
}

// The paycheck rows of one computed paycheck.
void write_detail(const PaycheckData& p, const LineResult& r, const PRTimDetRecord& d, std::uint32_t trans_id,
                  std::uint8_t paid, std::uint32_t& detail_id, data::InsertBatch& lines) {
    auto& det = Access_PRDetail();
    (void)det.PrimeRecord();
    PRDET.TransID = static_cast<std::int32_t>(trans_id);
    PRDET.EmployeeID = p.employee.id;
    PRDET.PeriodEndDate = p.period_end;
    PRDET.Paid = paid;
    PRDET.RecordType = d.RecordType;
    copy_line_fields(d, PRDET);
    set(PRDET.RegEarnings, r.reg_earnings);
    set(PRDET.OvtEarnings, r.ovt_earnings);
    set(PRDET.PremiumEarnings, r.prem_earnings);
    set(PRDET.Amount, r.amount);
    set(PRDET.FedWages, r.fed_wages);
    set(PRDET.SSWages, r.ss_wages);
    set(PRDET.MCWages, r.mc_wages);
    set(PRDET.FUTAWages, r.futa_wages);
    set(PRDET.StateWages, r.state_wages);
    set(PRDET.LocWages, r.loc_wages);
    set(PRDET.Loc2Wages, r.loc2_wages);
    set(PRDET.StateUnempWages, r.suta_wages);
    set(PRDET.SDIGross, r.sdi_gross);
    set(PRDET.WCGross, r.wc_gross);
    set(PRDET.LBGross, r.lb_gross);
    set(PRDET.FedWith, r.fed_with);
    set(PRDET.SSAccrual, r.ss_accrual);
    set(PRDET.MCAccrual, r.mc_accrual);
    set(PRDET.T2With, r.t2_with);
    set(PRDET.StateWith, r.state_with);
    set(PRDET.LocWith, r.loc_with);
    set(PRDET.Loc2With, r.loc2_with);
    set(PRDET.SDIWithheld, r.sdi_withheld);
    set(PRDET.SDIEmplr, r.sdi_employer);
    set(PRDET.StateUnempWith, r.suta_with);
    set(PRDET.StateUnempAccr, r.suta_accr);
    set(PRDET.FedUnempAccr, r.futa_accr);
    set(PRDET.MatchAmount, r.match);
    set(PRDET.WCEmplr, r.wc_employer);
    set(PRDET.WCEmple, r.wc_employee);
    set(PRDET.AddWCEmplr, r.add_wc_employer);
    set(PRDET.AddWCEmple, r.add_wc_employee);
    set(PRDET.LBEmplr, r.lb_employer);
    set(PRDET.LBEmple, r.lb_employee);
    set(PRDET.FRTotal, r.fringe_total);
    set(PRDET.TaxableFRTotal, r.taxable_fringe_total);
    if (lines.Add() != Level::Benign) throw WriteFailed{};
    detail_id = PRDET.DETAILID;
}

void fill_trans(const PaycheckData& p, const Paycheck& c) {
    PRTR.EmployeeID = p.employee.id;
    PRTR.PeriodEndDate = p.period_end;
    PRTR.TimesheetID = p.timesheet_id;
    PRTR.BatchID = p.batch;
    PRTR.PayMonth = p.pay_month;
    set(PRTR.RegHours, c.reg_hours);
    set(PRTR.OvtHours, c.ovt_hours);
    set(PRTR.PremiumHours, c.prem_hours);
    set(PRTR.RegEarnings, c.reg_earnings);
    set(PRTR.OvtEarnings, c.ovt_earnings);
    set(PRTR.PremiumEarnings, c.prem_earnings);
    set(PRTR.GrossPay, c.gross);
    set(PRTR.NonTaxPay, c.non_tax_pay);
    set(PRTR.TXFringes, c.taxable_fringes);
    set(PRTR.FREmplrTotal, c.employer_fringes);
    set(PRTR.FREmpleTotal, c.employee_fringes);
    set(PRTR.FedWages, c.fed_wages);
    set(PRTR.SSWages, c.ss_wages);
    set(PRTR.MCWages, c.mc_wages);
    set(PRTR.FUTAWages, c.futa_wages);
    set(PRTR.StateWages, c.state_wages);
    set(PRTR.LocWages, c.loc_wages);
    set(PRTR.Loc2Wages, c.loc2_wages);
    set(PRTR.SUTAWages, c.suta_wages);
    set(PRTR.SDIWages, c.sdi_wages);
    set(PRTR.WCWages, c.wc_wages);
    set(PRTR.LBWages, c.lb_wages);
    set(PRTR.Federal, c.federal);
    set(PRTR.SSWithheld, c.ss_withheld);
    set(PRTR.MCWithheld, c.mc_withheld);
    set(PRTR.AddMCWithheld, c.add_mc_withheld);
    set(PRTR.T2WITHHELD, c.t2_withheld);
    set(PRTR.T2ACCRUED, c.t2_accrued);
    set(PRTR.State, c.state);
    set(PRTR.Local, c.local);
    set(PRTR.SDIWithheld, c.sdi_withheld);
    set(PRTR.StateUnempWith, c.suta_withheld);
    set(PRTR.WCWithheld, c.wc_withheld);
    set(PRTR.LiabWithheld, c.lb_withheld);
    set(PRTR.SSAccrued, c.ss_accrued);
    set(PRTR.MCAccrued, c.mc_accrued);
    set(PRTR.FedUnemp, c.futa);
    set(PRTR.StateUnempAccr, c.suta_accrued);
    set(PRTR.WCAccrued, c.wc_accrued);
    set(PRTR.LiabAccrued, c.lb_accrued);
    set(PRTR.REPORTEDTIPS, c.tips);
    set(PRTR.SSTIPS, c.tips.is_zero() ? Decimal{} : std::min(c.tips, c.ss_wages));
    set(PRTR.NetPay, c.net);
    const struct {
        DecimalField<7, 2>& hours;
        DecimalField<15, 2>& pay;
        DecimalField<7, 2>& accrued;
        const TimeOffResult& r;
    } time_off[] = {
        {PRTR.VacationHours, PRTR.VacationPay, PRTR.VacationAccrued, c.vacation},
        {PRTR.SickHours, PRTR.SickPay, PRTR.SickAccrued, c.sick},
        {PRTR.PensionHours, PRTR.PensionPay, PRTR.PensionAccrued, c.pension},
    };
    for (const auto& x : time_off) {
        x.hours = x.r.hours;
        x.pay = x.r.pay;
        x.accrued = x.r.accrued;
    }
}

// The paychecks, their lines and deductions of a posting, written together: flushed before
// anything reads them.
struct PaycheckBatches {
    data::InsertBatch paychecks{Access_PRTrans()}, lines{Access_PRDetail()}, deductions{Access_PRTDed()};
    void flush() {
        for (data::InsertBatch* b : {&paychecks, &lines, &deductions})
            if (b->Flush() != Level::Benign) throw WriteFailed{};
    }
};

// Writes one paycheck: PRTrans, its lines, deductions, fringes and union rows, kept in rows as
// written.
std::uint32_t write_paycheck(const PaycheckData& p, const Paycheck& c, const PostingContext& ctx,
                             PaycheckRows& rows, PaycheckBatches& batches) {
    auto& tr = Access_PRTrans();
    if (tr.PrimeRecord() != Level::Benign) throw WriteFailed{};
    fill_trans(p, c);
    PRTR.CommissionTotal = commission_total(p.commissions);
    PRTR.FPPosted = ctx.period;
    PRTR.FPPostedLabel = ctx.period_label;
    PRTR.PostedJournalNo = static_cast<std::int32_t>(ctx.journal);
    if (p.handcheck) {
        PRTR.Paid = 1;
        PRTR.CheckNo = p.check_no;
        PRTR.CheckDate = p.check_date;
        PRTR.FPPaid = ctx.period;
        PRTR.FPPaidLabel = ctx.period_label;
        PRTR.PaidJournalNo = static_cast<std::int32_t>(ctx.journal);
        PRTR.CheckingAccount = ctx.checking;
    }
    if (batches.paychecks.Add() != Level::Benign) throw WriteFailed{};
    const auto trans_id = static_cast<std::uint32_t>(PRTR.TransID);
    std::vector<std::uint32_t> detail_ids(p.lines.size());
    rows.lines.reserve(p.lines.size());
    for (std::size_t i = 0; i < p.lines.size(); ++i) {
        write_detail(p, c.lines[i], p.lines[i], trans_id, PRTR.Paid, detail_ids[i], batches.lines);
        rows.lines.push_back(PRDET);
    }
    if (!p.commissions.empty()) batches.flush();
    pay_commissions(p.commissions, trans_id, detail_ids);
    auto& ded = Access_PRTDed();
    std::map<std::uint16_t, std::pair<Decimal, Decimal>> by_number;
    for (const DeductionResult& d : c.deductions) {
        by_number[d.number].first += d.employee;
        by_number[d.number].second += d.employer;
    }
    for (const auto& [number, amounts] : by_number) {
        (void)ded.PrimeRecord();
        PRTRD.TRANSID = trans_id;
        PRTRD.DEDNUMBER = number;
        PRTRD.AMOUNT = amounts.first;
        PRTRD.EMPLOYERAMOUNT = amounts.second;
        PRTRD.TAXFLAGS = PostedTaxFlags(p.input.deductions, number);
        if (batches.deductions.Add() != Level::Benign) throw WriteFailed{};
        rows.deductions.push_back(PRTRD);
    }
    auto& fr = Access_PRTFRNG();
    auto& un = Access_PRUnTran();
    std::map<std::uint16_t, Decimal> per_fringe;
    for (const FringeResult& f : c.fringes) {
        if (f.paid_by != "Employee") per_fringe[f.fringe] += f.amount;
        (void)un.PrimeRecord();
        PRUNTR.TRANSID = trans_id;
        PRUNTR.UnionID = f.table;
        PRUNTR.FringeID = f.fringe;
        PRUNTR.EMPLOYEEID = p.employee.id;
        PRUNTR.POSTINGDATE = today();
        set(PRUNTR.REGULARHOURS, f.reg_hours);
        set(PRUNTR.OVERTIMEHOURS, f.ovt_hours);
        set(PRUNTR.PREMIUMHOURS, f.prem_hours);
        set(PRUNTR.REGULARRATE, f.reg_rate);
        set(PRUNTR.OVERTIMERATE, f.ovt_rate);
        set(PRUNTR.PREMIUMRATE, f.prem_rate);
        PRUNTR.CertifiedCraft = f.craft;
        set(PRUNTR.AMOUNT, f.amount);
        PRUNTR.PAIDBY = f.paid_by;
        PRUNTR.TAXABLE = f.taxable;
        PRUNTR.CASH = f.cash;
        PRUNTR.PAIDTOEMPLOYEE = f.cash;
        if (un.Insert() != Level::Benign) throw WriteFailed{};
        rows.union_rows.push_back(PRUNTR);
    }
    for (const auto& [fringe, amount] : per_fringe) {
        (void)fr.PrimeRecord();
        PRTF.TRANSID = trans_id;
        PRTF.FRINGEID = fringe;
        PRTF.AMOUNT = amount;
        if (fr.Insert() != Level::Benign) throw WriteFailed{};
        rows.fringes.push_back(PRTF);
    }
    return trans_id;
}

// The rows of the timesheet headers read under the lock, and how each was read. A union year's
// posting reads tens of thousands, nearly all in the same way: each way is held once.
class HeaderReads {
  public:
    struct Read {
        std::int64_t row = 0;
        data::ReadStamp stamp;
    };
    // A timesheet read again stands for its earlier reads.
    void add(std::uint32_t timesheet, std::int64_t row, const data::ReadStamp& stamp) {
        const data::ReadStamp& last = stamps_.empty() ? data::ReadStamp{} : stamps_.back();
        if (stamps_.empty() || last.transaction != stamp.transaction || last.writes != stamp.writes ||
            last.rollbacks != stamp.rollbacks)
            stamps_.push_back(stamp);
        reads_.push_back({timesheet, static_cast<std::uint32_t>(stamps_.size() - 1), row});
        sorted_ = false;
    }
    std::optional<Read> find(std::uint32_t timesheet) const {
        if (!sorted_) {
            std::stable_sort(reads_.begin(), reads_.end(),
                             [](const Entry& a, const Entry& b) { return a.timesheet < b.timesheet; });
            sorted_ = true;
        }
        const auto after = std::upper_bound(reads_.begin(), reads_.end(), timesheet,
                                            [](std::uint32_t t, const Entry& e) { return t < e.timesheet; });
        if (after == reads_.begin() || std::prev(after)->timesheet != timesheet) return std::nullopt;
        return Read{std::prev(after)->row, stamps_[std::prev(after)->stamp]};
    }

  private:
    struct Entry {
        std::uint32_t timesheet, stamp;  // stamp: its place in stamps_
        std::int64_t row;
    };
    mutable std::vector<Entry> reads_;
    mutable bool sorted_ = true;
    std::vector<data::ReadStamp> stamps_;
};

// A written paycheck's timesheet lines as emptying its timesheet takes them: each line as read,
// its row and how it was read. The rest of the paycheck goes as soon as it is written.
struct LinesAsRead {
    std::vector<PRTimDetRecord> lines;
    std::vector<std::int64_t> positions;
    std::vector<data::ReadStamp> reads;

    explicit LinesAsRead(PaycheckData& p)
        : lines(std::move(p.lines)), positions(std::move(p.line_positions)), reads(std::move(p.line_reads)) {}
};

// Deletes the posted timesheets of a non-repeating batch (or the one-time headers of a
// repeating one) with their lines and handcheck deductions.
// Rows already read are deleted as read (no second read); the rest are looked up.
struct ReadRows {
    HeaderReads headers;
    std::map<std::uint32_t, LinesAsRead> lines;  // by timesheet: those of the part's paychecks
};

// Deletes a row read before: the delete still checks that no station changed it since (read
// in this transaction and not written since, it cannot have been).
void delete_as_read(data::FileManager& f, std::int64_t row, const data::ReadStamp& stamp,
                    data::DeleteBatch& batch) {
    f.SetCurrentRow(row, stamp);
    if (batch.Add() != Level::Benign) throw WriteFailed{};
}

// The notes and attachments of timesheets, by timesheet: one pass over each file's key for the
// whole posting rather than a look-up per timesheet.
struct TimesheetAttachments {
    std::map<std::string, std::vector<std::int64_t>> notes;     // by the timesheet id as text
    std::map<std::uint32_t, std::vector<std::int64_t>> images;  // by the timesheet id
    TimesheetAttachments() {
        auto& n = Access_Notes();
        n.Clear();
        NOTE.Filename = "PRTimHd";
        n.Set(NOTE_KEYENTITYID, NOTE_KEYENTITYID);
        while (n.Next() == Level::Benign && NOTE.Filename.clip() == "PRTimHd")
            notes[NOTE.EntityID.clip()].push_back(n.Position());
        auto& i = Access_Images();
        i.Clear();
        IMG.Type = "PRTimHd";
        i.Set(IMG_KEYTYPENUMERICID, IMG_KEYTYPENUMERICID);
        while (i.Next() == Level::Benign && IMG.Type.clip() == "PRTimHd")
            images[IMG.NUMERICID].push_back(i.Position());
    }
};

// A posted timesheet's notes and attachments go to its paycheck; those of one that made none (a
// void) go with it. Timesheet numbers are used again: a later timesheet must not find them.
void move_attachments(std::uint32_t timesheet, std::optional<std::uint32_t> paycheck,
                      const TimesheetAttachments& attached) {
    auto& notes = Access_Notes();
    const std::string id = std::to_string(timesheet);
    if (const auto found = attached.notes.find(id); found != attached.notes.end())
        for (auto row : found->second) {
            if (notes.Reget(row) != Level::Benign) throw WriteFailed{};
            if (!paycheck) {
                if (notes.Delete() != Level::Benign) throw WriteFailed{};
                continue;
            }
            NOTE.Filename = "PRTrans";
            NOTE.EntityID = std::to_string(*paycheck);
            if (notes.Update() != Level::Benign) throw WriteFailed{};
        }
    auto& images = Access_Images();
    if (const auto found = attached.images.find(timesheet); found != attached.images.end())
        for (auto row : found->second) {
            if (images.Reget(row) != Level::Benign) throw WriteFailed{};
            if (!paycheck) {
                if (images.Delete() != Level::Benign) throw WriteFailed{};
                continue;
            }
            IMG.Type = "PRTrans";
            IMG.NUMERICID = *paycheck;
            if (images.Update() != Level::Benign) throw WriteFailed{};
        }
}

void empty_batch(const std::vector<PRTimHdRecord>& headers, const std::set<std::uint32_t>& repeating,
                 const ReadRows& read, const std::map<std::uint32_t, std::uint32_t>& paid) {
    auto& hd = Access_PRTimHd();
    auto& det = Access_PRTimDet();
    auto& hck = Access_PRHCkDet();
    // Rows are collected first: a delete in the middle of a scan makes the scan read again.
    const auto remove_rows = [](data::FileManager& f, const std::vector<std::int64_t>& rows) {
        for (auto row : rows)
            if (f.Reget(row) != Level::Benign || f.Delete() != Level::Benign) throw WriteFailed{};
    };
    const auto remove_children = [&](data::FileManager& f, data::Key key, auto match) {
        std::vector<std::int64_t> rows;
        f.Set(key, key);
        while (f.Next() == Level::Benign && match()) rows.push_back(f.Position());
        remove_rows(f, rows);
    };
    std::set<std::uint32_t> emptied;
    const TimesheetAttachments attached;
    // Rows read in this transaction go together; a scan of the file sees the ones before it gone.
    data::DeleteBatch lines(det), sheets(hd);
    const auto flushed = [](data::DeleteBatch& batch) {
        if (batch.Flush() != Level::Benign) throw WriteFailed{};
    };
    for (const PRTimHdRecord& h : headers) {
        const auto batch = static_cast<std::uint32_t>(Decimal::from_text(h.BatchID.clip()).to_int64());
        if (repeating.count(batch) && h.TYPE.clip() == "T") continue;
        emptied.insert(h.TimesheetID);
        if (const auto it = read.lines.find(h.TimesheetID); it != read.lines.end()) {
            const LinesAsRead& l = it->second;
            for (std::size_t i = 0; i < l.lines.size(); ++i) {
                PRTD = l.lines[i];
                delete_as_read(det, l.positions[i], l.reads[i], lines);
            }
        } else {
            flushed(lines);
            det.Clear();
            PRTD.TIMESHEETID = h.TimesheetID;
            remove_children(det, PRTD_KEYTIMESHEETID, [&] { return PRTD.TIMESHEETID == h.TimesheetID; });
        }
        if (const auto it = read.headers.find(h.TimesheetID)) {
            PRTH = h;
            delete_as_read(hd, it->row, it->stamp, sheets);
        } else {
            flushed(sheets);
            hd.Clear();
            PRTH.TimesheetID = h.TimesheetID;
            remove_children(hd, PRTH_KEYTIMESHEETID, [&] { return PRTH.TimesheetID == h.TimesheetID; });
        }
        const auto it = paid.find(h.TimesheetID);
        move_attachments(h.TimesheetID, it == paid.end() ? std::nullopt : std::optional(it->second),
                         attached);
    }
    flushed(lines);
    flushed(sheets);
    if (emptied.empty()) return;
    // Handcheck deductions of every emptied timesheet, in one pass over their key.
    std::vector<std::int64_t> rows;
    hck.Clear();
    PRHCD.TIMESHEETID = static_cast<decltype(PRHCD.TIMESHEETID)>(*emptied.begin());
    hck.Set(PRHCD_KEYTIMESHEETID, PRHCD_KEYTIMESHEETID);
    while (hck.Next() == Level::Benign && static_cast<std::uint32_t>(PRHCD.TIMESHEETID) <= *emptied.rbegin())
        if (emptied.count(static_cast<std::uint32_t>(PRHCD.TIMESHEETID))) rows.push_back(hck.Position());
    remove_rows(hck, rows);
}

void post_log(const std::string& what, std::size_t count, const Decimal& net, std::uint32_t journal) {
    auto& log = Access_PostLog();
    (void)log.PrimeRecord();
    PLOG.JournalNo = Decimal{static_cast<std::int64_t>(journal)};
    PLOG.UserID = UserID.str();
    PLOG.Date = today();
    PLOG.Time = clock_now();
    PLOG.Type = "P";
    PLOG.Description = what;
    PLOG.Count = static_cast<std::uint32_t>(count);
    PLOG.Amount = net;
    if (log.Insert() != Level::Benign) throw WriteFailed{};
}

// The closing information on amounts posted to the missing-accounts account.
void show_missing(const std::vector<std::string>& lines) {
    if (lines.empty()) return;
    std::string text = "These amounts were posted to the Missing Accounts account:";
    for (std::size_t i = 0; i < lines.size() && i < 10; ++i) text += "|" + lines[i];
    message(text, "Posted to Missing Accounts", Icon::Information, BUTTON_OK);
}

// A posting is cut in parts of about this many timesheet lines: each is read, and later written,
// at once, and only its own lines and rows are held, whatever the posting's size. Its paychecks
// are computed once, in the first pass, and kept in a spill file until the second writes them.
constexpr std::size_t kPartLines = 4000;
std::size_t part_lines = kPartLines;
thread_local std::uint64_t computed_count = 0;

// The lines of each of the paychecks' timesheets (by place), counted in one pass over the
// timesheet key that reads only the timesheet of each line.
template <class TimesheetOf>
std::vector<std::uint32_t> count_lines(std::size_t headers, const std::vector<std::size_t>& pay,
                                       TimesheetOf timesheet) {
    std::vector<std::uint32_t> out(headers, 0);
    if (pay.empty()) return out;
    std::map<std::uint32_t, std::size_t> place;  // timesheet, its header
    for (const std::size_t i : pay) place.emplace(timesheet(i), i);
    const PRTimDetRecord kept = PRTD;
    data::View lines(Access_PRTimDet());
    lines.Order(PRTD_KEYTIMESHEETID);
    lines.Range({}, Value(static_cast<std::int64_t>(place.begin()->first)),
                Value(static_cast<std::int64_t>(place.rbegin()->first)));
    (void)lines.Fields({"PRTD:TIMESHEETID"});
    if (lines.Open() == Level::Benign)
        while (lines.Next() == Level::Benign)
            if (const auto it = place.find(PRTD.TIMESHEETID); it != place.end()) ++out[it->second];
    (void)lines.Close();
    PRTD = kept;
    return out;
}

// The paychecks' headers (indexes) in parts of at least size lines, never cut between two
// timesheets of one employee that follow each other. A last part of under a quarter of size joins
// the one before: a posting just past a part's size would otherwise pay a second part, and every
// paycheck kept in the spill file, for a few lines. A part stays under 1.25 size lines (and an
// employee's timesheets).
template <class EmployeeOf>
std::vector<std::vector<std::size_t>> cut_in_parts(const std::vector<std::size_t>& pay,
                                                   const std::vector<std::uint32_t>& lines,
                                                   EmployeeOf employee, std::size_t size) {
    std::vector<std::vector<std::size_t>> parts;
    std::size_t in_part = 0;
    for (std::size_t k = 0; k < pay.size(); ++k) {
        if (parts.empty() || (in_part >= size && employee(pay[k]) != employee(pay[k - 1]))) {
            parts.emplace_back();
            in_part = 0;
        }
        parts.back().push_back(pay[k]);
        in_part += lines[pay[k]];
    }
    if (parts.size() > 1 && in_part < size / 4) {
        std::vector<std::size_t>& before = parts[parts.size() - 2];
        before.insert(before.end(), parts.back().begin(), parts.back().end());
        parts.pop_back();
    }
    return parts;
}

// A posting's timesheet headers, by their place in it, gathered as they are read. Of each it keeps
// its timesheet, employee and row, and whether it makes a paycheck; the others (voids) stay whole.
// The paychecks' headers stay whole too while they are few; past that, a part's headers are read
// again when it needs them, so a union year's run to tens of thousands holds no more than a few
// thousand at any time.
constexpr std::size_t kHeadersHeld = 4096;
std::size_t headers_held = kHeadersHeld;
std::size_t employees_kept = SetupReader::kEmployeesHeld;

class PostingHeaders {
  public:
    void add(const PRTimHdRecord& h, std::int64_t row) {
        const std::string type = h.TYPE.clip();
        const bool pays = type == "T" || type == "H";
        brief_.push_back({h.TimesheetID, h.EmployeeID, row, pays});
        if (!pays) others_.emplace(brief_.size() - 1, h);
        if (!whole_) return;
        if (all_.size() < headers_held) {
            all_.push_back(h);
        } else {
            whole_ = false;
            all_ = {};
        }
    }
    std::size_t size() const { return brief_.size(); }
    bool empty() const { return brief_.empty(); }
    std::uint32_t employee(std::size_t i) const { return brief_[i].employee; }
    std::uint32_t timesheet(std::size_t i) const { return brief_[i].timesheet; }
    // Of a timesheet or handcheck: a paycheck.
    bool pays(std::size_t i) const { return brief_[i].pays; }
    // A header of no paycheck, whole.
    const PRTimHdRecord& other(std::size_t i) const { return others_.at(i); }
    // The headers at those places, as the posting read them (nothing has written them since): read
    // again, in one pass over the timesheet key from the first to the last, as their lines are.
    std::vector<PRTimHdRecord> of(const std::vector<std::size_t>& at) const {
        std::vector<PRTimHdRecord> out(at.size());
        if (whole_) {
            for (std::size_t k = 0; k < at.size(); ++k) out[k] = all_[at[k]];
            return out;
        }
        std::map<std::uint32_t, std::size_t> wanted;  // timesheet, its place in out
        for (std::size_t k = 0; k < at.size(); ++k) {
            if (const auto it = others_.find(at[k]); it != others_.end())
                out[k] = it->second;
            else
                wanted.emplace(brief_[at[k]].timesheet, k);
        }
        if (wanted.empty()) return out;
        auto& hd = Access_PRTimHd();
        hd.Clear();
        PRTH.TimesheetID = wanted.begin()->first;
        hd.Set(PRTH_KEYTIMESHEETID, PRTH_KEYTIMESHEETID);
        std::size_t found = 0;
        while (found < wanted.size() && hd.Next() == Level::Benign &&
               PRTH.TimesheetID <= wanted.rbegin()->first)
            if (const auto it = wanted.find(PRTH.TimesheetID);
                it != wanted.end() && hd.Position() == brief_[at[it->second]].row) {
                out[it->second] = PRTH;
                ++found;
            }
        if (found < wanted.size()) unread_ = true;  // the posting stops
        return out;
    }
    bool unread() const { return unread_; }

  private:
    struct Brief {
        std::uint32_t timesheet, employee;
        std::int64_t row;
        bool pays;
    };
    std::vector<Brief> brief_;
    bool whole_ = true;
    std::vector<PRTimHdRecord> all_;  // while whole_
    std::map<std::size_t, PRTimHdRecord> others_;
    mutable bool unread_ = false;
};

// A posting's paychecks of one part read from their timesheets, and the place of each. Read
// again (a posting in parts), their problems are known already.
enum class Reading { First, Again };
struct Part {
    std::vector<PaycheckData> paychecks;
    std::vector<std::size_t> at;
};

// Supplemental pay alone on its paycheck is figured with the regular pay of its period, so
// regular paychecks are computed first; rows are still written in timesheet order.
bool supplemental(const PaycheckData& p) {
    return !p.handcheck && supplemental_only(p.input.lines);
}

// The tagged batches' timesheets as read under the lock: their headers, the rows read, and the
// count of unreadable stored values before they were read.
struct TimesheetsRead {
    PostingHeaders headers;
    ReadRows rows;
    std::uint64_t unreadable_before = 0;
};

// A timesheet posting from its lock to its commit: the state its phases share, each phase named
// for what it decides. The caller holds the lock's transaction and ends it.
class TimesheetPosting {
  public:
    TimesheetPosting(std::vector<std::uint32_t> batches, std::string mark, TimesheetsRead read)
        : batches_(std::move(batches)),
          mark_(std::move(mark)),
          unreadable_before_(read.unreadable_before),
          read_rows_(std::move(read.rows)),
          held_(std::move(read.headers)) {
        setup_.hold_employees(employees_kept);
    }

    // First pass: the set-up read, the timesheets sorted and cut in parts, every paycheck
    // computed once; the problems found, none when the posting may be written.
    std::vector<std::string> check();
    // Second pass: the parts written a tick each of a progress window, the ledger and the
    // batches in a last tick; false when Cancel was pressed (WriteFailed or FigureOverflow when
    // a write failed).
    bool write();
    const std::vector<std::string>& missing_lines() const { return setup_.missing_lines(); }

  private:
    // The period and the set-up the timesheets need.
    void read_setup();
    // Voids apart, paychecks in parts cut by their lines.
    void sort_timesheets();
    void cut_parts();
    void compute_paychecks();
    // Every problem found, in the order they are said: the set-up's, the timesheets' in
    // timesheet order, the computed pay's.
    std::vector<std::string> problems();
    Part read_part(const std::vector<std::size_t>& part, Reading reading);
    void place_problems(std::size_t at);
    void check_pay(const PaycheckData& p, const Paycheck& r);
    void compute(PaycheckData& p, std::size_t at);
    void keep_spanning_employees_as_read();
    void write_part(std::size_t at);
    void write_paychecks(Part& read, const std::vector<std::size_t>* spilled);
    void write_rest();
    void send_rows();

    // Read and validated.
    std::vector<std::uint32_t> batches_;
    std::string mark_;  // the year-end answer
    std::uint64_t unreadable_before_;
    ReadRows read_rows_;
    PostingHeaders held_;
    PostingContext ctx_;
    SetupReader setup_;
    std::set<std::uint32_t> repeating_;
    std::vector<std::pair<PRTimHdRecord, std::vector<std::int64_t>>> voids_;
    std::vector<std::size_t> pay_headers_;  // the places of the paychecks' timesheets
    std::vector<std::uint32_t> line_counts_;
    std::vector<std::vector<std::size_t>> parts_;
    std::vector<std::string> first_problems_, pay_problems_;
    std::vector<std::pair<std::size_t, std::string>> placed_;  // the timesheets', by place
    // Computed: the period's paychecks by employee, as supplemental pay is figured with them.
    std::map<std::uint32_t, std::vector<PeriodPaycheck>> computed_;
    std::optional<ComputedPaychecks> results_;
    std::optional<Part> kept_;  // the part of a posting in one part, read once

    // Written.
    Decimal net_total_;
    std::size_t posted_ = 0;
    std::vector<LedgerRow> rows_;
    std::optional<PostingSummary> summed_;  // ledger detail 1: summed over the posting
    std::optional<JournalWriter> journal_;
    JobCharges jobs_;
    std::map<std::uint32_t, std::uint32_t> paid_;  // timesheet, its paycheck
    std::optional<PaycheckBatches> waiting_;
};

void TimesheetPosting::read_setup() {
    ctx_.period = static_cast<std::uint16_t>(CURRENTFISCALPERIOD);
    std::string status;
    ctx_.period_label = fiscal_label(ctx_.period, &status);
    if (CURRENTFISCALPERIOD <= 0 || status != "O")
        setup_.problem("Fiscal period " + std::to_string(CURRENTFISCALPERIOD) + " is not open.");
    ctx_.checking = setup_.system().PRChecking.clip();
    setup_.require_missing_accounts();
    for (std::uint32_t b : batches_)
        if (setup_.repeating_batch(b)) repeating_.insert(b);
    first_problems_ = std::move(setup_.problems);
    setup_.problems.clear();
}

void TimesheetPosting::place_problems(std::size_t at) {
    for (std::string& s : setup_.problems) placed_.emplace_back(at, std::move(s));
    setup_.problems.clear();
}

void TimesheetPosting::sort_timesheets() {
    // Voids first: a paycheck this posting voids is out of the year every paycheck is computed with.
    std::set<std::int32_t> taken_out;  // paychecks voided by this posting
    for (std::size_t i = 0; i < held_.size(); ++i) {
        if (held_.pays(i)) {
            pay_headers_.push_back(i);
            place_problems(i);
            continue;
        }
        const PRTimHdRecord& h = held_.other(i);
        const std::string type = h.TYPE.clip();
        if (type == "V" || type == "S") {
            std::string problem;
            auto targets = void_targets(h, problem);
            if (!problem.empty()) setup_.problem(problem);
            // A check-only void leaves a copy that counts as the check did.
            if (type == "S" || h.VOIDTYPE.clip() != "C")
                for (const std::int64_t row : targets)
                    if (Access_PRTrans().Reget(row) == Level::Benign && taken_out.insert(PRTR.TransID).second)
                        setup_.take_out_of_year(PRTR);
            voids_.emplace_back(h, std::move(targets));
        } else {
            setup_.problem("Timesheet " + std::to_string(h.TimesheetID) + " is of an unknown type \"" + type +
                           "\".");
        }
        place_problems(i);
    }
}

void TimesheetPosting::cut_parts() {
    line_counts_ = count_lines(held_.size(), pay_headers_, [&](std::size_t i) { return held_.timesheet(i); });
    parts_ = cut_in_parts(
        pay_headers_, line_counts_, [&](std::size_t i) { return held_.employee(i); }, part_lines);
    results_.emplace(held_.size());
}

Part TimesheetPosting::read_part(const std::vector<std::size_t>& part, Reading reading) {
    Part out;
    const std::vector<PRTimHdRecord> part_headers = held_.of(part);
    if (held_.unread()) {
        pay_problems_.push_back("The tagged batches' timesheets could not be read.");
        return out;
    }
    setup_.read_employees(part_headers, true);
    setup_.read_lines(part_headers);
    out.paychecks.reserve(part.size());
    for (std::size_t k = 0; k < part.size(); ++k) {
        const std::size_t i = part[k];
        const PRTimHdRecord& h = part_headers[k];
        PaycheckData p = setup_.paycheck(h, mark_);
        if (p.ok) {
            p.commissions = commission_marks(h.TimesheetID, p.lines);
            const auto batch = static_cast<std::uint32_t>(Decimal::from_text(h.BatchID.clip()).to_int64());
            if (reading == Reading::First && repeating_.count(batch) && h.TYPE.clip() == "T" &&
                setup_.already_posted(p))
                setup_.problem("Batch " + std::to_string(batch) +
                               " was already posted for the period ending " + mmddyy(p.period_end) + ".");
        }
        if (reading == Reading::First) place_problems(i);
        setup_.problems.clear();
        if (!p.ok) continue;
        out.paychecks.push_back(std::move(p));
        out.at.push_back(i);
    }
    return out;
}

void TimesheetPosting::check_pay(const PaycheckData& p, const Paycheck& r) {
    if (!r.problem.empty())
        pay_problems_.push_back("Net pay of (" + std::to_string(p.employee.id) + ") " + p.name +
                                " would be " + r.problem + ".");
    if (p.handcheck && p.entered_net != r.net)
        pay_problems_.push_back("Handcheck " + p.check_no + " of (" + std::to_string(p.employee.id) + ") " +
                                p.name + " does not balance: computed " + r.net.to_string(2) + ", entered " +
                                p.entered_net.to_string(2) + ".");
}

// Each paycheck computed once, checked (its ledger's accounts too) and kept with the lines it
// sends to the missing-accounts account (said in the order the paychecks are written).
void TimesheetPosting::compute(PaycheckData& p, std::size_t at) {
    setup_.use_year_to_date(p);
    setup_.aggregate_with_period(p, computed_[p.employee.id]);
    const Paycheck r = gross_to_net(p.input);
    ++computed_count;
    setup_.add_to_year(p, r);
    computed_[p.employee.id].push_back(
        {p.period_end, p.tax_year, supplemental(p), r.fed_wages, r.gross, r.federal});
    check_pay(p, r);
    const std::size_t missing_before = setup_.missing_lines().size();
    Ledger checked;  // stays empty: its rows are made as the paycheck is written
    setup_.ledger_entries(p, r, ctx_, checked);
    // A posting in several parts keeps what its writing takes of the inputs, as it is not read again.
    results_->keep(at, r, setup_.take_missing_lines(missing_before), parts_.size() > 1 ? &p : nullptr);
    // Writing takes none of computing's own inputs (a posting in parts keeps none of them): they go
    // now rather than wait with the part until it is written.
    PaycheckInput& in = p.input;
    in.federal = {};
    in.fringes = {};
    in.states = {};
    in.locals = {};
    in.ytd = {};
}

// An employee whose paychecks fall in several parts is read as it was before any of them was
// written.
void TimesheetPosting::keep_spanning_employees_as_read() {
    std::map<std::uint32_t, std::size_t> part_of;
    std::set<std::uint32_t> spanning;
    for (std::size_t c = 0; c < parts_.size(); ++c)
        for (const std::size_t i : parts_[c])
            if (const auto [it, fresh] = part_of.emplace(held_.employee(i), c); !fresh && it->second != c)
                spanning.insert(held_.employee(i));
    setup_.keep_employees_as_read(std::move(spanning));
}

// Regular pay a part at a time, then supplemental pay. A posting in one part keeps it for the
// writing; one in several reads its supplemental pay again.
void TimesheetPosting::compute_paychecks() {
    if (parts_.size() > 1) keep_spanning_employees_as_read();
    std::vector<std::size_t> later;  // supplemental pay, after every regular paycheck
    std::set<std::uint32_t> later_employees;
    // An employee's years are held until its last paycheck is computed.
    std::map<std::uint32_t, std::size_t> last_part;
    for (std::size_t c = 0; c < parts_.size(); ++c)
        for (const std::size_t i : parts_[c]) last_part[held_.employee(i)] = c;
    for (std::size_t c = 0; c < parts_.size(); ++c) {
        Part read = read_part(parts_[c], Reading::First);
        for (std::size_t k = 0; k < read.paychecks.size(); ++k)
            if (supplemental(read.paychecks[k])) {
                later.push_back(read.at[k]);
                later_employees.insert(read.paychecks[k].employee.id);
            } else {
                compute(read.paychecks[k], read.at[k]);
            }
        for (const PaycheckData& p : read.paychecks)
            if (last_part[p.employee.id] == c && !later_employees.count(p.employee.id)) {
                setup_.forget_years(p.employee.id);
                computed_.erase(p.employee.id);
            }
        if (parts_.size() == 1) kept_ = std::move(read);
    }
    if (kept_) {
        for (std::size_t k = 0; k < kept_->paychecks.size(); ++k)
            if (supplemental(kept_->paychecks[k])) compute(kept_->paychecks[k], kept_->at[k]);
        return;
    }
    for (const auto& part : cut_in_parts(
             later, line_counts_, [&](std::size_t i) { return held_.employee(i); }, part_lines)) {
        Part read = read_part(part, Reading::Again);
        for (std::size_t k = 0; k < read.paychecks.size(); ++k) compute(read.paychecks[k], read.at[k]);
    }
}

std::vector<std::string> TimesheetPosting::problems() {
    std::stable_sort(placed_.begin(), placed_.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string>& problems = setup_.problems;
    problems = std::move(first_problems_);
    for (auto& [at, line] : placed_) problems.push_back(std::move(line));
    problems.insert(problems.end(), pay_problems_.begin(), pay_problems_.end());
    setup_.check_accounts();
    if (data::unreadable_values_read() != unreadable_before_) setup_.problem(data::last_unreadable_value());
    return problems;
}

std::vector<std::string> TimesheetPosting::check() {
    read_setup();
    sort_timesheets();
    cut_parts();
    compute_paychecks();
    return problems();
}

// The rows so far go to the journal: summed over the posting, or as they are.
void TimesheetPosting::send_rows() {
    if (summed_) {
        if (!write_distribution(summed_->add(rows_))) throw WriteFailed{};
    } else {
        if (!journal_->add(rows_)) throw WriteFailed{};
        jobs_.add(rows_);
    }
    rows_.clear();
}

// Each paycheck's computed figures are taken from the spill file as it is written, so only one
// paycheck's are in memory beside the part's timesheets. Those of a posting in several parts
// bring what their writing takes of the inputs. Once written, a paycheck keeps only its lines as
// read, for emptying its timesheet.
void TimesheetPosting::write_paychecks(Part& read, const std::vector<std::size_t>* spilled) {
    if (spilled) read.at = *spilled;
    for (std::size_t k = 0; k < read.at.size(); ++k) {
        if (!results_->has(read.at[k])) throw WriteFailed{};
        ComputedPaycheck pay = results_->of(read.at[k]);
        if (spilled && !pay.source.ok) throw WriteFailed{};
        PaycheckData& p = spilled ? pay.source : read.paychecks.at(k);
        // What was computed is what is written.
        if (pay.pay.lines.size() != p.lines.size()) throw WriteFailed{};
        const Paycheck& c = pay.pay;
        PaycheckRows written;
        const std::uint32_t id = write_paycheck(p, c, ctx_, written, *waiting_);
        paid_[p.timesheet_id] = id;
        net_total_ += c.net;
        ++posted_;
        // A handcheck's payment reads its paycheck back.
        if (p.handcheck) waiting_->flush();
        setup_.apply_accumulators(p, c, ctx_, written);
        Ledger l;
        setup_.ledger_entries(p, c, ctx_, l, id);
        std::vector<LedgerRow> made = l.take();
        std::move(made.begin(), made.end(), std::back_inserter(rows_));
        // The rows go on as they come, in the same order: a part's whole ledger would otherwise
        // wait in memory (some 16 rows a paycheck) until its last paycheck.
        if (rows_.size() >= kRowsSent) send_rows();
        setup_.add_missing_lines(pay.missing);
        if (p.handcheck && !raise_next_number(ctx_.checking, p.check_no, false)) throw WriteFailed{};
        read_rows_.lines.insert_or_assign(p.timesheet_id, LinesAsRead(p));
        // The rest goes now, so the next paycheck's inputs take its room rather than fresh memory.
        if (!spilled) p = PaycheckData{};
    }
    waiting_->flush();
}

// A part's paychecks written with what the first pass computed and kept (in memory for a posting
// in one part, else in the spill file), and the part's timesheets emptied.
void TimesheetPosting::write_part(std::size_t at) {
    if (at >= parts_.size()) return;  // a posting of voids only
    const std::vector<PRTimHdRecord> part_headers = held_.of(parts_[at]);
    if (held_.unread()) throw WriteFailed{};
    Part read;
    const bool spilled = !kept_;
    if (spilled)
        setup_.read_employees(part_headers, false);  // their rows for the sums, a pass over each file
    else
        read = std::move(*kept_);
    kept_.reset();
    write_paychecks(read, spilled ? &parts_[at] : nullptr);
    send_rows();
    empty_batch(part_headers, repeating_, read_rows_, paid_);
    read_rows_.lines.clear();
    paid_.clear();
}

// The voids, the ledger, the timesheets of no paycheck and the batches.
void TimesheetPosting::write_rest() {
    std::vector<RecreatedTimesheet> recreated;
    std::set<std::uint32_t> closed;  // employees whose unpaid paycheck a void closed
    for (const auto& [h, targets] : voids_) {
        post_void(h, targets, ctx_, setup_, rows_, recreated);
        if (h.TYPE.clip() == "S") closed.insert(h.EmployeeID);
    }
    setup_.clear_pending_pay(closed);
    setup_.write_week_sums();
    send_rows();
    if (summed_) {
        rows_ = summed_->take();
        if (!journal_->add(rows_)) throw WriteFailed{};
        jobs_.add(rows_);
    }
    if (!journal_->finish()) throw WriteFailed{};
    jobs_.write();
    std::size_t next = 0;
    std::vector<std::size_t> unpaid;
    for (std::size_t i = 0; i < held_.size(); ++i)
        if (next < pay_headers_.size() && pay_headers_[next] == i)
            ++next;
        else
            unpaid.push_back(i);
    const std::vector<PRTimHdRecord> left = held_.of(unpaid);
    if (held_.unread()) throw WriteFailed{};
    empty_batch(left, repeating_, read_rows_, paid_);
    recreate_timesheets(recreated);
    setup_.mark_batches_posted(batches_);
    post_log("PR Timesheet Posting", posted_, net_total_, ctx_.journal);
    for (const auto& missing : setup_.missing_lines()) post_log(missing, 0, Decimal{}, ctx_.journal);
}

bool TimesheetPosting::write() {
    ctx_.journal = next_journal_number();
    if (setup_.system().PRPostInSummary == 1) summed_.emplace();
    journal_.emplace(ctx_.journal);
    waiting_.emplace();
    // Its Cancel, at any tick before the commit, rolls all of it back.
    const std::size_t part_count = std::max<std::size_t>(1, parts_.size());
    const long total = static_cast<long>(pay_headers_.size()) + 1;
    framework::ProcessWindow progress("PostingProgress", "Posting Timesheets");
    progress.set_status("Posting " + std::to_string(pay_headers_.size()) + " paychecks");
    std::exception_ptr failed;
    std::size_t next_part = 0;
    progress.work = [&](framework::ProcessWindow& w) {
        try {
            if (next_part < part_count) {
                write_part(next_part++);
                w.set_progress(static_cast<long>(posted_), total);
                return true;
            }
            write_rest();
            w.set_progress(total, total);
        } catch (...) {
            failed = std::current_exception();
            w.fail("the posting stopped");
        }
        return false;
    };
    const auto outcome = progress.run_process();
    if (failed) std::rethrow_exception(failed);
    return outcome == framework::ProcessWindow::Outcome::Completed;
}

// Refused before anything is read: a void of a closed period, Canadian payroll.
bool refused_at_once() {
    if (clip(BADTYPE) == "!") {
        refuse(kCaption1, "Nothing was posted.",
               {"A void in the tagged batches belongs to a closed fiscal period. Open the period or take the "
                "void out "
                "of the batch."});
        return true;
    }
    if (COUNTRY == "Canada") {
        refuse(kCaption1, "Nothing was posted.",
               {"Canadian payroll is not calculated by this posting controller."});
        return true;
    }
    return false;
}

// The tagged timesheets read before any lock is taken, for the year-end question: its mark
// ("J", "D" or none), or nothing when there is nothing to post or the clerk cancelled (said).
std::optional<std::string> year_end_mark(const std::vector<std::uint32_t>& batches) {
    bool any = false, late_december = false;
    const bool read = visit_headers(batches, [&](data::FileManager&) {
        any = true;
        if (PRTH.TYPE.clip() == "T" && month_of(PRTH.ENDDATE) == 12 && day_of(PRTH.ENDDATE) >= 18)
            late_december = true;
    });
    if (!read) {
        refuse_posting(connection_lost(), {"The tagged batches' timesheets could not be read."});
        return std::nullopt;
    }
    if (!any) {
        message("The tagged batches hold no timesheets.", "Nothing to Post", Icon::Information, BUTTON_OK);
        return std::nullopt;
    }
    if (!late_december) return std::string{};
    const unsigned answer = message(
        "Some timesheets of this posting end late in December.|Will their checks be dated in January of the "
        "new year or in December?",
        "Year-End Tax Calculation", Icon::Question, "&January|&December|&Cancel");
    if (answer == 3 || answer == 0) return std::nullopt;
    return answer == 1 ? "J" : "D";
}

// Nothing stays: whether the connection broke is asked before the rollback makes it again.
void roll_back_refusing(data::Transaction& t, const std::vector<std::string>& problems) {
    const bool lost = connection_lost();
    t.Rollback();
    refuse_posting(lost, problems);
}

// The tagged batches' timesheets read again under the lock: a station that waited sees what the
// first one left. Nothing, rolled back and said, when they cannot be read or there are none.
std::optional<TimesheetsRead> read_under_lock(data::Transaction& t,
                                              const std::vector<std::uint32_t>& batches) {
    // A stored value that is no number stops the posting, as a figure past its field does.
    TimesheetsRead out;
    out.unreadable_before = data::unreadable_values_read();
    const bool read = visit_headers(batches, [&](data::FileManager& hd) {
        out.rows.headers.add(PRTH.TimesheetID, hd.Position(), hd.Stamp());
        out.headers.add(PRTH, hd.Position());
    });
    if (!read) {
        roll_back_refusing(t, {"The tagged batches' timesheets could not be read."});
        return std::nullopt;
    }
    if (out.headers.empty()) {
        t.Rollback();
        message("The tagged batches hold no timesheets.", "Nothing to Post", Icon::Information, BUTTON_OK);
        return std::nullopt;
    }
    return out;
}

// The checked posting written, all of it or, rolled back and said, nothing: a write failed, a
// figure past its field, Cancel pressed, or the connection lost on the way.
bool written(data::Transaction& t, TimesheetPosting& posting) {
    try {
        if (!posting.write()) {
            t.Rollback();
            message("Posting cancelled: nothing was posted.", kCaption1, Icon::Information, BUTTON_OK);
            return false;
        }
    } catch (const WriteFailed&) {
        roll_back_refusing(t, {"A posting file could not be written."});
        return false;
    } catch (const FigureOverflow& f) {
        roll_back_refusing(t, {overflow_line(f)});
        return false;
    }
    if (connection_lost()) {  // a write the posting went on past
        roll_back_refusing(t, {});
        return false;
    }
    return true;
}

void post_timesheets() {
    POSTTYPE = 0;
    if (refused_at_once()) return;
    const auto batches = tagged_batches();
    const std::optional<std::string> mark = year_end_mark(batches);
    if (!mark) return;
    // A station that waits on the posting's lock is told whose posting it is.
    const data::LockHolderText holder(data::signed_in_user() +
                                      " is posting timesheets; try again when the posting has finished");
    data::Transaction t(data::Transaction::Quiet{},
                        {&Access_PRTrans(), &Access_PRDetail(), &Access_PRTimHd(), &Access_PRTimDet()}, 5);
    if (!t.active()) {
        const bool lost = data::errorcode() == data::kConnectionLost;
        if (!lost) t.Warn();
        refuse_posting(lost, {"Another posting is in progress. Try again when it has finished."});
        return;
    }
    // Employees and their states and localities are read once and their sums written together.
    // No more are kept than the employees the set-up holds at a time (two states or localities
    // each): past them the set-up reads its employees again, and they are kept again as read.
    data::KeptRows employees(Access_PREmp(), PRE_KEYEMPLOYEEID, employees_kept);
    data::KeptRows employee_states(Access_PREmpS(), PRES_KEYEMPLOYEESTATE, 2 * employees_kept);
    data::KeptRows employee_locals(Access_PREmpL(), PREL_KEYEMPLOYEELOCALITY, 2 * employees_kept);
    data::DeferredUpdates deferred;
    std::optional<TimesheetsRead> read = read_under_lock(t, batches);
    if (!read) return;
    TimesheetPosting posting(batches, *mark, std::move(*read));
    if (const auto problems = posting.check(); !problems.empty() || connection_lost()) {
        roll_back_refusing(t, problems);
        return;
    }
    if (!written(t, posting)) return;
    if (t.Commit() != Level::Benign) {
        refuse_posting(connection_lost(), {"The posting could not be committed."});
        return;
    }
    POSTTYPE = 99;
    show_missing(posting.missing_lines());
}

// Kind 7: the caller's transaction is open; the run is every PRTrans row with Paid 2.
void post_check_run() {
    data::Backend* b = data::thread_backend();
    const bool own = b && !b->in_transaction();
    std::optional<data::Transaction> mine;
    if (own) mine.emplace(std::initializer_list<data::FileManager*>{&Access_PRTrans()}, 5);
    const auto finish = [&](bool commit) {
        if (mine) return commit ? mine->Commit() == Level::Benign : (mine->Rollback(), true);
        if (!b) return false;
        return commit ? b->commit().ok() : (b->rollback(), data::note_rollback(), true);
    };
    const auto refuse_run = [&](const std::string& line) {
        finish(false);
        refuse(kCaption7,
               "Nothing was posted.|The checks of this run were printed but not recorded. Destroy them and "
               "print the "
               "run again.",
               {line});
    };
    POSTTYPE = 0;
    if (DECIMALVARIABLE == Decimal{1}) {
        finish(false);
        POSTTYPE = 99;
        return;
    }
    SetupReader setup;
    PostingContext ctx;
    ctx.period = static_cast<std::uint16_t>(SELECTEDFISCALPERIOD);
    ctx.period_label = fiscal_label(ctx.period);
    ctx.checking = setup.resolve_checking(ACCOUNTFIELD.clip());
    const Day date = OFFSETDATE ? OFFSETDATE : GLOBALDATE;
    std::vector<LedgerRow> rows;
    std::vector<std::string> missing;
    try {
        ctx.journal = next_journal_number();
        const auto run = setup.run_paychecks();
        Decimal net_total;
        DepositRun deposits;
        std::set<std::uint32_t> paid_employees;
        for (const RunPaycheck& pc : run) {
            auto& tr = Access_PRTrans();
            if (tr.Reget(pc.position) != Level::Benign) throw WriteFailed{};
            if (PRTR.PaidJournalNo != 0) {
                // A mark left by an interrupted replacement check: not part of this run.
                PRTR.Paid = 1;
                if (tr.Update() != Level::Benign) throw WriteFailed{};
                continue;
            }
            const bool voucher = PRTR.CheckNo.clip().rfind("DD", 0) == 0;
            PRTR.Paid = 1;
            PRTR.DirectDeposit = voucher ? 1 : 0;
            PRTR.FPPaid = ctx.period;
            PRTR.FPPaidLabel = ctx.period_label;
            PRTR.PaidJournalNo = static_cast<std::int32_t>(ctx.journal);
            PRTR.CheckingAccount = ctx.checking;
            const PRTransRecord paid = PRTR;
            if (tr.Update() != Level::Benign) throw WriteFailed{};
            paid_employees.insert(paid.EmployeeID);
            setup.set_detail_paid(static_cast<std::uint32_t>(paid.TransID));
            deposits.paid(paid, paid_year(paid));
            setup.apply_payment(paid);
            const std::string cash = voucher && !FORCEPAYCHECKS ? clip(DDCASHACCOUNT) : ctx.checking;
            setup.payment_rows(paid, cash, voucher && !FORCEPAYCHECKS ? "Direct Deposit" : "Payroll Check",
                               date, ctx, rows);
            deposit_rows(paid, setup.system().WAGESPAYABLE.clip(), clip(DDCASHACCOUNT), date, ctx.period,
                         rows);
            if (!raise_next_number(cash, paid.CheckNo.clip(), voucher && !FORCEPAYCHECKS))
                throw WriteFailed{};
            net_total += paid.NetPay;
        }
        setup.clear_pending_pay(paid_employees);
        setup.write_week_sums();
        const SystemsRecord& sys = setup.system();
        if (sys.TRANSFERPRFUNDS == 1)
            add_funds_transfer(rows, sys.WAGESPAYABLE.clip(), sys.PRFundSource.clip(), date, ctx.period);
        // A check run never refuses for an account: the run checked the missing-accounts one.
        missing = send_to_missing_accounts(rows, sys.MissingAccounts.clip());
        if (!write_journal(rows, ctx.journal)) throw WriteFailed{};
        post_log("PR Check Run Posting", run.size(), net_total, ctx.journal);
        for (const auto& line : missing) post_log(line, 0, Decimal{}, ctx.journal);
    } catch (const WriteFailed&) {
        refuse_run("A posting file could not be written.");
        return;
    } catch (const FigureOverflow& f) {
        refuse_run(overflow_line(f));
        return;
    }
    if (!finish(true)) return;
    POSTTYPE = 99;
    if (const std::string failed = export_reconciliation(rows, ctx.checking); !failed.empty())
        message("The account reconciliation file could not be written: " + failed,
                "Account Reconciliation File", Icon::Exclamation, BUTTON_OK);
    show_missing(missing);
}

Value posting_control_entry(std::span<const Value>) {
    PostingControl();
    return Value{};
}

}  // namespace

void PostingControl() {
    // Each failure is said once, as what was and was not posted; the engine's words go to the log.
    const data::CallerTellsFailures told_here;
    switch (POSTTYPE) {
        case 1:
            post_timesheets();
            break;
        case 7:
            post_check_run();
            break;
        default: {
            const int kind = POSTTYPE;
            POSTTYPE = 0;
            message("Unknown posting kind " + std::to_string(kind) + ".", kCaption1, Icon::Exclamation,
                    BUTTON_OK);
            break;
        }
    }
}

void set_posting_part_size(std::size_t lines) {
    part_lines = lines ? lines : kPartLines;
}

void set_posting_headers_held(std::size_t headers) {
    headers_held = headers ? headers : kHeadersHeld;
}

void set_posting_employees_kept(std::size_t employees) {
    employees_kept = employees ? employees : SetupReader::kEmployeesHeld;
}

std::uint64_t paychecks_computed() {
    return computed_count;
}

void register_posting_control() {
    ProcedureTable::instance().add({"POSTINGCONTROL", ProcedureKind::Process, "", &posting_control_entry});
}

}  // namespace qal::posting
