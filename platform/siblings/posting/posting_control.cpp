#include "platform/siblings/posting/posting_control.h"

#include <algorithm>
#include <exception>
#include <map>
#include <numeric>
#include <optional>
#include <set>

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
#include "platform/framework/process_window.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "platform/siblings/posting/accumulators.h"
#include "platform/siblings/posting/ledger.h"
#include "platform/siblings/posting/line_fields.h"
#include "platform/siblings/posting/paycheck_source.h"
#include "platform/siblings/posting/reconciliation_export.h"
#include "platform/siblings/posting/void_posting.h"

namespace qal::posting {
namespace {

using data::Level;

constexpr const char* kCaption1 = "Posting Not Completed";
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

void refuse(const std::string& caption, const std::string& head, const std::vector<std::string>& problems) {
    std::string text = head;
    for (std::size_t i = 0; i < problems.size() && i < 10; ++i) text += "|" + problems[i];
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

// Headers of the tagged batches, read by the batch id as text (while it reads as the number);
// none when a read failed before the end of a batch (the error state says why).
std::optional<std::vector<PRTimHdRecord>> read_headers(
    const std::vector<std::uint32_t>& batches,
    std::map<std::uint32_t, std::pair<std::int64_t, data::ReadStamp>>* positions = nullptr) {
    std::vector<PRTimHdRecord> out;
    auto& hd = Access_PRTimHd();
    for (std::uint32_t id : batches) {
        hd.Clear();
        PRTH.BatchID = std::to_string(id);
        hd.Set(PRTH_KEYBATCHID, PRTH_KEYBATCHID);
        Level l = Level::Benign;
        while ((l = hd.Next()) == Level::Benign && Decimal::from_text(PRTH.BatchID.clip()) == Decimal{id}) {
            out.push_back(PRTH);
            if (positions) (*positions)[PRTH.TimesheetID] = {hd.Position(), hd.Stamp()};
        }
        if (l != Level::Benign && l != Level::Notify) return std::nullopt;  // an error, not the end
    }
    return out;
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

// Deletes the posted timesheets of a non-repeating batch (or the one-time headers of a
// repeating one) with their lines and handcheck deductions.
// Rows already read are deleted as read (no second read); the rest are looked up.
struct ReadRows {
    std::map<std::uint32_t, std::pair<std::int64_t, data::ReadStamp>> headers;
    std::map<std::uint32_t, const PaycheckData*> lines;
};

// Deletes a row read before: the delete still checks that no station changed it since (read
// in this transaction and not written since, it cannot have been).
template <class Record>
void delete_as_read(data::FileManager& f, Record& buffer, const Record& read, std::int64_t row,
                    const data::ReadStamp& stamp, data::DeleteBatch& batch) {
    buffer = read;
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
            const PaycheckData& p = *it->second;
            for (std::size_t i = 0; i < p.lines.size(); ++i)
                delete_as_read(det, PRTD, p.lines[i], p.line_positions[i], p.line_reads[i], lines);
        } else {
            flushed(lines);
            det.Clear();
            PRTD.TIMESHEETID = h.TimesheetID;
            remove_children(det, PRTD_KEYTIMESHEETID, [&] { return PRTD.TIMESHEETID == h.TimesheetID; });
        }
        if (const auto it = read.headers.find(h.TimesheetID); it != read.headers.end()) {
            delete_as_read(hd, PRTH, h, it->second.first, it->second.second, sheets);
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

// A posting of more timesheets than the first is computed twice, first only to validate it, and
// written a part of about the second at a time, so its memory stays bounded whatever its size.
constexpr std::size_t kWholeTimesheets = 1000, kPartTimesheets = 400;
std::size_t whole_timesheets = kWholeTimesheets, part_timesheets = kPartTimesheets;

// The paychecks' headers (indexes) in parts of at least size, never cut between two timesheets
// of one employee that follow each other.
std::vector<std::vector<std::size_t>> cut_in_parts(const std::vector<PRTimHdRecord>& headers,
                                                   const std::vector<std::size_t>& pay, std::size_t size) {
    std::vector<std::vector<std::size_t>> parts;
    for (std::size_t k = 0; k < pay.size(); ++k) {
        if (parts.empty() ||
            (parts.back().size() >= size && headers[pay[k]].EmployeeID != headers[pay[k - 1]].EmployeeID))
            parts.emplace_back();
        parts.back().push_back(pay[k]);
    }
    return parts;
}

// A posting's timesheet headers, by their place in it. A posting in parts keeps of each only its
// timesheet, employee and row, and reads a part's headers again when it needs them: a union
// year's run to tens of thousands.
class PostingHeaders {
  public:
    explicit PostingHeaders(std::vector<PRTimHdRecord> all) : all_(std::move(all)) {}
    std::size_t size() const { return brief_.empty() ? all_.size() : brief_.size(); }
    std::uint32_t employee(std::size_t i) const {
        return brief_.empty() ? all_[i].EmployeeID : brief_[i].employee;
    }
    const std::vector<PRTimHdRecord>& all() const { return all_; }
    // Keeps the brief form only of the paychecks' headers (pay, ascending), the rows being where
    // read found them; the few others (voids) stay whole, as read.
    void keep_brief(const std::map<std::uint32_t, std::pair<std::int64_t, data::ReadStamp>>& read,
                    const std::vector<std::size_t>& pay) {
        brief_.reserve(all_.size());
        std::size_t next = 0;
        for (std::size_t i = 0; i < all_.size(); ++i) {
            const PRTimHdRecord& h = all_[i];
            brief_.push_back({h.TimesheetID, h.EmployeeID, read.at(h.TimesheetID).first});
            if (next < pay.size() && pay[next] == i)
                ++next;
            else
                others_.emplace(i, h);
        }
        all_ = {};
    }
    // The headers at those places, as the posting read them (nothing has written them since): in
    // one pass over the timesheet key from the first to the last, as their lines are read.
    std::vector<PRTimHdRecord> of(const std::vector<std::size_t>& at) const {
        std::vector<PRTimHdRecord> out(at.size());
        if (brief_.empty()) {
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
    };
    std::vector<PRTimHdRecord> all_;
    std::vector<Brief> brief_;
    std::map<std::size_t, PRTimHdRecord> others_;
    mutable bool unread_ = false;
};

void post_timesheets() {
    POSTTYPE = 0;
    if (clip(BADTYPE) == "!") {
        refuse(kCaption1, "Nothing was posted.",
               {"A void in the tagged batches belongs to a closed fiscal period. Open the period or take the "
                "void out "
                "of the batch."});
        return;
    }
    if (COUNTRY == "Canada") {
        refuse(kCaption1, "Nothing was posted.",
               {"Canadian payroll is not calculated by this posting controller."});
        return;
    }
    const auto batches = tagged_batches();
    auto first_read = read_headers(batches);
    if (!first_read) {
        refuse_posting(connection_lost(), {"The tagged batches' timesheets could not be read."});
        return;
    }
    // One copy of a posting's headers is held at a time: they run to thousands.
    auto headers = std::move(*first_read);
    first_read.reset();
    if (headers.empty()) {
        message("The tagged batches hold no timesheets.", "Nothing to Post", Icon::Information, BUTTON_OK);
        return;
    }
    // The year-end question comes before any lock is taken.
    std::string mark;
    for (const auto& h : headers)
        if (h.TYPE.clip() == "T" && month_of(h.ENDDATE) == 12 && day_of(h.ENDDATE) >= 18) {
            const unsigned answer = message(
                "Some timesheets of this posting end late in December.|Will their checks be dated in January "
                "of the "
                "new year or in December?",
                "Year-End Tax Calculation", Icon::Question, "&January|&December|&Cancel");
            if (answer == 3 || answer == 0) return;
            mark = answer == 1 ? "J" : "D";
            break;
        }

    headers = {};  // read again under the lock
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
    data::KeptRows employees(Access_PREmp(), PRE_KEYEMPLOYEEID);
    data::KeptRows employee_states(Access_PREmpS(), PRES_KEYEMPLOYEESTATE);
    data::KeptRows employee_locals(Access_PREmpL(), PREL_KEYEMPLOYEELOCALITY);
    data::DeferredUpdates deferred;
    // Read again under the lock: a station that waited sees what the first one left. A stored
    // value that is no number stops the posting, as a figure past its field does.
    const std::uint64_t unreadable_before = data::unreadable_values_read();
    ReadRows read_rows;
    auto locked_read = read_headers(batches, &read_rows.headers);
    if (!locked_read) {
        const bool lost = connection_lost();
        t.Rollback();
        refuse_posting(lost, {"The tagged batches' timesheets could not be read."});
        return;
    }
    headers = std::move(*locked_read);
    locked_read.reset();
    headers.shrink_to_fit();
    if (headers.empty()) {
        t.Rollback();
        message("The tagged batches hold no timesheets.", "Nothing to Post", Icon::Information, BUTTON_OK);
        return;
    }

    PostingContext ctx;
    ctx.period = static_cast<std::uint16_t>(CURRENTFISCALPERIOD);
    std::string status;
    ctx.period_label = fiscal_label(ctx.period, &status);
    SetupReader setup;
    std::vector<std::string>& problems = setup.problems;
    if (CURRENTFISCALPERIOD <= 0 || status != "O")
        setup.problem("Fiscal period " + std::to_string(CURRENTFISCALPERIOD) + " is not open.");
    ctx.checking = setup.system().PRChecking.clip();
    setup.require_missing_accounts();

    std::vector<std::pair<PRTimHdRecord, std::vector<std::int64_t>>> voids;
    std::set<std::uint32_t> repeating;
    for (std::uint32_t b : batches)
        if (setup.repeating_batch(b)) repeating.insert(b);
    setup.read_years(headers);
    // The timesheets' problems are listed in timesheet order, those of the computed pay after.
    std::vector<std::string> first_problems = std::move(problems);
    problems.clear();
    std::vector<std::pair<std::size_t, std::string>> placed;  // by header
    const auto place_problems = [&](std::size_t at) {
        for (std::string& s : problems) placed.emplace_back(at, std::move(s));
        problems.clear();
    };
    std::vector<std::string> pay_problems;
    // Voids first: a paycheck this posting voids is out of the year every paycheck is computed with.
    std::vector<std::size_t> pay_headers;
    std::set<std::int32_t> taken_out;  // paychecks voided by this posting
    for (std::size_t i = 0; i < headers.size(); ++i) {
        const PRTimHdRecord& h = headers[i];
        const std::string type = h.TYPE.clip();
        if (type == "V" || type == "S") {
            std::string problem;
            auto targets = void_targets(h, problem);
            if (!problem.empty()) setup.problem(problem);
            // A check-only void leaves a copy that counts as the check did.
            if (type == "S" || h.VOIDTYPE.clip() != "C")
                for (const std::int64_t row : targets)
                    if (Access_PRTrans().Reget(row) == Level::Benign && taken_out.insert(PRTR.TransID).second)
                        setup.take_out_of_year(PRTR);
            voids.emplace_back(h, std::move(targets));
        } else if (type != "T" && type != "H") {
            setup.problem("Timesheet " + std::to_string(h.TimesheetID) + " is of an unknown type \"" + type +
                          "\".");
        } else {
            pay_headers.push_back(i);
        }
        place_problems(i);
    }
    const bool whole = pay_headers.size() <= whole_timesheets;
    const auto parts = cut_in_parts(headers, pay_headers, whole ? pay_headers.size() : part_timesheets);
    PostingHeaders held(std::move(headers));
    if (!whole) held.keep_brief(read_rows.headers, pay_headers);

    // A part's paychecks from their timesheets, and the header of each. Read again (a posting in
    // parts), their problems are known already; read for writing, there can be none.
    enum class Reading { First, Again, ForWriting };
    struct Part {
        std::vector<PaycheckData> paychecks;
        std::vector<std::size_t> at;
    };
    const auto read_part = [&](const std::vector<std::size_t>& part, Reading reading) {
        Part out;
        const std::vector<PRTimHdRecord> part_headers = held.of(part);
        if (held.unread()) {
            if (reading == Reading::ForWriting) throw WriteFailed{};
            pay_problems.push_back("The tagged batches' timesheets could not be read.");
            return out;
        }
        setup.read_lines(part_headers);
        out.paychecks.reserve(part.size());
        for (std::size_t k = 0; k < part.size(); ++k) {
            const std::size_t i = part[k];
            const PRTimHdRecord& h = part_headers[k];
            PaycheckData p = setup.paycheck(h, mark);
            if (p.ok) {
                p.commissions = commission_marks(h.TimesheetID, p.lines);
                const auto batch =
                    static_cast<std::uint32_t>(Decimal::from_text(h.BatchID.clip()).to_int64());
                if (reading == Reading::First && repeating.count(batch) && h.TYPE.clip() == "T" &&
                    setup.already_posted(p))
                    setup.problem("Batch " + std::to_string(batch) +
                                  " was already posted for the period ending " + mmddyy(p.period_end) + ".");
            }
            if (reading == Reading::First) place_problems(i);
            if (reading == Reading::ForWriting && (!p.ok || !problems.empty())) throw WriteFailed{};
            problems.clear();
            if (!p.ok) continue;
            out.paychecks.push_back(std::move(p));
            out.at.push_back(i);
        }
        return out;
    };
    // Supplemental pay alone on its paycheck is figured with the regular pay of its period, so
    // regular paychecks are computed first; rows are still written in timesheet order.
    const auto supplemental = [](const PaycheckData& p) {
        return !p.handcheck && supplemental_only(p.input.lines);
    };
    using Computed = std::map<std::uint32_t, std::vector<PeriodPaycheck>>;  // by employee
    Computed computed;
    const auto compute = [&](PaycheckData& p, Computed& period) {
        setup.use_year_to_date(p);
        setup.aggregate_with_period(p, period[p.employee.id]);
        Paycheck r = gross_to_net(p.input);
        setup.add_to_year(p, r);
        return r;
    };
    const auto count_in_period = [&](const PaycheckData& p, const Paycheck& r, Computed& period) {
        period[p.employee.id].push_back(
            {p.period_end, p.tax_year, supplemental(p), r.fed_wages, r.gross, r.federal});
    };
    const auto check_pay = [&](const PaycheckData& p, const Paycheck& r) {
        if (!r.problem.empty())
            pay_problems.push_back("Net pay of (" + std::to_string(p.employee.id) + ") " + p.name +
                                   " would be " + r.problem + ".");
        if (p.handcheck && p.entered_net != r.net)
            pay_problems.push_back("Handcheck " + p.check_no + " of (" + std::to_string(p.employee.id) +
                                   ") " + p.name + " does not balance: computed " + r.net.to_string(2) +
                                   ", entered " + p.entered_net.to_string(2) + ".");
    };

    Part all;  // the paychecks of a posting in one part
    std::vector<Paycheck> results;
    std::vector<Ledger> ledgers;
    // A posting in parts keeps of its first pass what the second one starts from and checks.
    SetupReader::YearState regular_start, supplemental_start;
    Computed regular_paychecks;
    std::vector<Decimal> nets;  // by header
    if (whole) {
        if (!parts.empty()) all = read_part(parts.front(), Reading::First);
        std::vector<std::size_t> order(all.paychecks.size());
        std::iota(order.begin(), order.end(), std::size_t{0});
        std::stable_partition(order.begin(), order.end(),
                              [&](std::size_t i) { return !supplemental(all.paychecks[i]); });
        results.resize(all.paychecks.size());
        for (const std::size_t i : order) {
            PaycheckData& p = all.paychecks[i];
            results[i] = compute(p, computed);
            count_in_period(p, results[i], computed);
            check_pay(p, results[i]);
        }
        ledgers.resize(all.paychecks.size());
        for (std::size_t i = 0; i < all.paychecks.size(); ++i)
            setup.ledger_entries(all.paychecks[i], results[i], ctx, ledgers[i]);
    } else {
        // First pass: every paycheck computed in the order of a posting in one part, kept only
        // for its net and problems. An employee whose paychecks fall in several parts is read
        // as it was before any of them was written.
        std::map<std::uint32_t, std::size_t> part_of;
        std::set<std::uint32_t> spanning;
        for (std::size_t c = 0; c < parts.size(); ++c)
            for (const std::size_t i : parts[c])
                if (const auto [it, fresh] = part_of.emplace(held.employee(i), c); !fresh && it->second != c)
                    spanning.insert(held.employee(i));
        setup.keep_employees_as_read(std::move(spanning));
        regular_start = setup.year_state();
        nets.resize(held.size());
        const auto first_pass = [&](PaycheckData& p, std::size_t at) {
            const Paycheck r = compute(p, computed);
            count_in_period(p, r, computed);
            check_pay(p, r);
            nets[at] = r.net;
            Ledger l;
            setup.ledger_entries(p, r, ctx, l);
        };
        std::vector<std::size_t> later;  // supplemental pay, after every regular paycheck
        for (const auto& part : parts) {
            Part read = read_part(part, Reading::First);
            for (std::size_t k = 0; k < read.paychecks.size(); ++k)
                if (supplemental(read.paychecks[k]))
                    later.push_back(read.at[k]);
                else
                    first_pass(read.paychecks[k], read.at[k]);
        }
        // Only the employees with supplemental pay need where their regular pay ended.
        std::set<std::uint32_t> with_supplemental;
        for (const std::size_t i : later) with_supplemental.insert(held.employee(i));
        for (const auto& [key, year] : setup.year_state())
            if (with_supplemental.count(key.first)) supplemental_start.emplace(key, year);
        regular_paychecks = computed;
        for (std::size_t from = 0; from < later.size(); from += part_timesheets) {
            const std::vector<std::size_t> part(
                later.begin() + static_cast<std::ptrdiff_t>(from),
                later.begin() + static_cast<std::ptrdiff_t>(std::min(later.size(), from + part_timesheets)));
            Part read = read_part(part, Reading::Again);
            for (std::size_t k = 0; k < read.paychecks.size(); ++k) first_pass(read.paychecks[k], read.at[k]);
        }
    }
    std::stable_sort(placed.begin(), placed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    problems = std::move(first_problems);
    for (auto& [at, line] : placed) problems.push_back(std::move(line));
    problems.insert(problems.end(), pay_problems.begin(), pay_problems.end());
    setup.check_accounts();
    if (data::unreadable_values_read() != unreadable_before) setup.problem(data::last_unreadable_value());
    if (!problems.empty() || connection_lost()) {
        const bool lost = connection_lost();
        t.Rollback();
        refuse_posting(lost, problems);
        return;
    }

    try {
        ctx.journal = next_journal_number();
        Decimal net_total;
        std::size_t posted = 0;
        std::vector<LedgerRow> rows;
        const bool summary = setup.system().PRPostInSummary == 1;
        PostingSummary summed;
        JournalWriter journal(ctx.journal);
        JobCharges jobs;
        // The rows so far go to the journal: summed over the posting, or as they are.
        const auto send_rows = [&] {
            if (summary) {
                if (!write_distribution(summed.add(rows))) throw WriteFailed{};
            } else {
                if (!journal.add(rows)) throw WriteFailed{};
                jobs.add(rows);
            }
            rows.clear();
        };
        std::map<std::uint32_t, std::uint32_t> paid;  // timesheet, its paycheck
        PaycheckBatches waiting;
        const auto write_part = [&](const std::vector<PaycheckData>& paychecks,
                                    const std::vector<Paycheck>& pay, std::vector<Ledger>& entries) {
            std::size_t row_count = rows.size();
            for (const Ledger& l : entries) row_count += l.rows().size();
            rows.reserve(row_count);
            for (std::size_t i = 0; i < paychecks.size(); ++i) {
                PaycheckRows written;
                const std::uint32_t id = write_paycheck(paychecks[i], pay[i], ctx, written, waiting);
                paid[paychecks[i].timesheet_id] = id;
                net_total += pay[i].net;
                ++posted;
                // A handcheck's payment reads its paycheck back.
                if (paychecks[i].handcheck) waiting.flush();
                setup.apply_accumulators(paychecks[i], pay[i], ctx, written);
                for (LedgerRow& r : entries[i].take()) {
                    r.trans_id = id;
                    rows.push_back(std::move(r));
                }
                if (paychecks[i].handcheck && !raise_next_number(ctx.checking, paychecks[i].check_no, false))
                    throw WriteFailed{};
            }
            waiting.flush();
        };
        // Second pass of a posting in parts, a part at a time: computed again as the first pass
        // did (regular pay from where it began, supplemental pay from where its regular pay
        // ended), written, and the part's timesheets emptied.
        SetupReader::YearState& other = supplemental_start;
        bool regular = true;
        std::vector<PRTimHdRecord> part_headers;
        if (!whole) {
            setup.restart_missing_lines();
            setup.swap_year_state(regular_start);
            regular_start.clear();  // the first pass's end
        }
        const auto write_next_part = [&](std::size_t at) {
            if (whole) {
                write_part(all.paychecks, results, ledgers);
                return;
            }
            const auto& part = parts[at];
            Part read = read_part(part, Reading::ForWriting);
            std::vector<Paycheck> pay(read.paychecks.size());
            std::vector<Ledger> entries(read.paychecks.size());
            for (std::size_t k = 0; k < read.paychecks.size(); ++k) {
                PaycheckData& p = read.paychecks[k];
                const bool supp = supplemental(p);
                if (supp == regular) {
                    setup.swap_year_state(other);
                    regular = !supp;
                }
                pay[k] = compute(p, regular_paychecks);
                if (supp) count_in_period(p, pay[k], regular_paychecks);
                // What was validated is what is written.
                if (pay[k].net != nets[read.at[k]] || !pay[k].problem.empty()) throw WriteFailed{};
            }
            for (std::size_t k = 0; k < read.paychecks.size(); ++k)
                setup.ledger_entries(read.paychecks[k], pay[k], ctx, entries[k]);
            write_part(read.paychecks, pay, entries);
            send_rows();
            part_headers = held.of(part);
            if (held.unread()) throw WriteFailed{};
            read_rows.lines.clear();
            for (const auto& p : read.paychecks) read_rows.lines[p.timesheet_id] = &p;
            empty_batch(part_headers, repeating, read_rows, paid);
            read_rows.lines.clear();
            paid.clear();
        };
        const auto write_rest = [&] {
            std::vector<RecreatedTimesheet> recreated;
            std::set<std::uint32_t> closed;  // employees whose unpaid paycheck a void closed
            for (const auto& [h, targets] : voids) {
                post_void(h, targets, ctx, setup, rows, recreated);
                if (h.TYPE.clip() == "S") closed.insert(h.EmployeeID);
            }
            setup.clear_pending_pay(closed);
            setup.write_week_sums();
            send_rows();
            if (summary) {
                rows = summed.take();
                if (!journal.add(rows)) throw WriteFailed{};
                jobs.add(rows);
            }
            if (!journal.finish()) throw WriteFailed{};
            jobs.write();
            // The timesheets not emptied yet: all of a posting in one part, else those of no paycheck.
            std::vector<PRTimHdRecord> left;
            if (whole) {
                for (const auto& p : all.paychecks) read_rows.lines[p.timesheet_id] = &p;
                left = held.all();
            } else {
                std::size_t next = 0;
                std::vector<std::size_t> unpaid;
                for (std::size_t i = 0; i < held.size(); ++i)
                    if (next < pay_headers.size() && pay_headers[next] == i)
                        ++next;
                    else
                        unpaid.push_back(i);
                left = held.of(unpaid);
                if (held.unread()) throw WriteFailed{};
            }
            empty_batch(left, repeating, read_rows, paid);
            recreate_timesheets(recreated);
            setup.mark_batches_posted(batches);
            post_log("PR Timesheet Posting", posted, net_total, ctx.journal);
            for (const auto& missing : setup.missing_lines()) post_log(missing, 0, Decimal{}, ctx.journal);
        };
        // The parts are written a tick each of a progress window, the ledger and the batches in a
        // last tick; its Cancel, at any tick before the commit, rolls all of it back.
        const std::size_t part_count = whole ? 1 : parts.size();
        const long total = static_cast<long>(pay_headers.size()) + 1;
        framework::ProcessWindow progress("PostingProgress", "Posting Timesheets");
        progress.set_status("Posting " + std::to_string(pay_headers.size()) + " paychecks");
        std::exception_ptr failed;
        std::size_t next_part = 0;
        progress.work = [&](framework::ProcessWindow& w) {
            try {
                if (next_part < part_count) {
                    write_next_part(next_part++);
                    w.set_progress(static_cast<long>(posted), total);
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
        if (outcome != framework::ProcessWindow::Outcome::Completed) {
            t.Rollback();
            message("Posting cancelled: nothing was posted.", kCaption1, Icon::Information, BUTTON_OK);
            return;
        }
    } catch (const WriteFailed&) {
        const bool lost = connection_lost();
        t.Rollback();
        refuse_posting(lost, {"A posting file could not be written."});
        return;
    } catch (const FigureOverflow& f) {
        const bool lost = connection_lost();
        t.Rollback();
        refuse_posting(lost, {overflow_line(f)});
        return;
    }
    if (connection_lost()) {  // a write the posting went on past
        t.Rollback();
        refuse_posting(true, {});
        return;
    }
    if (t.Commit() != Level::Benign) {
        refuse_posting(connection_lost(), {"The posting could not be committed."});
        return;
    }
    POSTTYPE = 99;
    show_missing(setup.missing_lines());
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

void set_posting_part_size(std::size_t timesheets) {
    whole_timesheets = timesheets ? timesheets : kWholeTimesheets;
    part_timesheets = timesheets ? timesheets : kPartTimesheets;
}

void register_posting_control() {
    ProcedureTable::instance().add({"POSTINGCONTROL", ProcedureKind::Process, "", &posting_control_entry});
}

}  // namespace qal::posting
