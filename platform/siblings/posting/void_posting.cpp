#include "platform/siblings/posting/void_posting.h"

#include <algorithm>
#include <iterator>
#include <map>

#include "platform/data/records/GLTrans.h"
#include "platform/data/records/PRBatch.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTDed.h"
#include "platform/data/records/PRTFRNG.h"
#include "platform/data/records/PRTOTRAN.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHdJ.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/PRUnTran.h"
#include "platform/siblings/posting/accumulators.h"
#include "platform/siblings/posting/line_fields.h"

namespace qal::posting {

using data::Level;

namespace {

void must(Level level) {
    if (level != Level::Benign) throw WriteFailed{};
}

// Negates every amount, hour and base of a record buffer; ids, flags, periods and rates stay.
void negate(const data::FileDef& file, void* record) {
    for (const data::FieldDef& f : file.fields) {
        if (f.name.find("Rate") != std::string_view::npos || f.name.find("RATE") != std::string_view::npos)
            continue;
        if (f.type == data::FieldType::Decimal) {
            auto* d = static_cast<Decimal*>(f.element(record));
            *d = -*d;
        } else if (f.type == data::FieldType::Real) {
            auto* d = static_cast<double*>(f.element(record));
            *d = -*d;
        }
    }
}

// Copies the rows of a paycheck (by its trans-id key) to the new paycheck id, negated or not.
template <typename Record>
void copy_children(data::FileManager& file, Record& buffer, data::Key key, auto Record::*trans_field,
                   std::uint32_t from, std::uint32_t to, bool negated) {
    using Id = std::remove_cvref_t<decltype(buffer.*trans_field)>;
    std::vector<Record> rows;
    file.Clear();
    buffer.*trans_field = static_cast<Id>(from);
    file.Set(key, key);
    while (file.Next() == Level::Benign && static_cast<std::uint32_t>(buffer.*trans_field) == from)
        rows.push_back(buffer);
    for (Record r : rows) {
        if (negated) negate(file.file(), &r);
        r.*trans_field = static_cast<Id>(to);
        // Auto-numbered ids left blank are given afresh by the insert.
        if constexpr (requires { r.RECORDID; }) r.RECORDID = 0;
        buffer = r;
        must(file.Insert());
    }
}

void copy_paycheck_rows(std::uint32_t from, std::uint32_t to, bool negated) {
    copy_children(Access_PRTDed(), PRTRD, PRTRD_KEYTRANSID, &PRTDedRecord::TRANSID, from, to, negated);
    copy_children(Access_PRTFRNG(), PRTF, PRTF_KEYTRANSID, &PRTFRNGRecord::TRANSID, from, to, negated);
    copy_children(Access_PRUnTran(), PRUNTR, PRUNTR_KEYTRANSID, &PRUnTranRecord::TRANSID, from, to, negated);
    copy_children(Access_PRTOTRAN(), PRTOT, PRTOT_KEYTRANSID, &PRTOTRANRecord::TRANSID, from, to, negated);
}

struct DetailRow {
    PRDetailRecord record;
    std::int64_t position = 0;
};

std::vector<DetailRow> paycheck_lines(std::uint32_t trans_id) {
    std::vector<DetailRow> lines;
    auto& det = Access_PRDetail();
    det.Clear();
    PRDET.TransID = static_cast<std::int32_t>(trans_id);
    det.Set(PRDET_KEYTRANSID, PRDET_KEYTRANSID);
    while (det.Next() == Level::Benign && static_cast<std::uint32_t>(PRDET.TransID) == trans_id)
        lines.push_back({PRDET, det.Position()});
    return lines;
}

// Inserts a line under another paycheck; answers its new id.
std::uint32_t insert_line(PRDetailRecord r, std::uint32_t trans_id, std::uint8_t paid) {
    r.TransID = static_cast<std::int32_t>(trans_id);
    r.Paid = paid;
    r.DETAILID = 0;
    PRDET = r;
    must(Access_PRDetail().Insert());
    return PRDET.DETAILID;
}

// Goals (PRD:REDUCELIMIT 1 on the deduction's own amounts) get back what the paycheck took.
void give_back_goals(std::uint32_t employee, std::uint32_t trans_id) {
    std::vector<std::pair<std::uint16_t, Decimal>> taken;
    auto& ded = Access_PRTDed();
    ded.Clear();
    PRTRD.TRANSID = trans_id;
    ded.Set(PRTRD_KEYTRANSID, PRTRD_KEYTRANSID);
    while (ded.Next() == Level::Benign && PRTRD.TRANSID == trans_id)
        if (!PRTRD.AMOUNT.is_zero()) taken.emplace_back(PRTRD.DEDNUMBER, PRTRD.AMOUNT);
    auto& d = Access_PRDed();
    auto& ed = Access_PREmpD();
    for (const auto& [number, amount] : taken) {
        d.Clear();
        PRD.DEDNUMBER = number;
        if (d.TryFetch(PRD_KEYDEDNUMBER) != Level::Benign) continue;
        if (PRD.REDUCELIMIT != 1 || PRD.LIMITBASE.clip() != "Deduction") continue;
        ed.Clear();
        PRED.EmployeeID = employee;
        PRED.DedNumber = number;
        if (ed.TryFetch(PRED_KEYEMPLOYEEDED) != Level::Benign) continue;
        PRED.LIMIT += amount;
        must(ed.Update());
    }
}

// A paycheck's ledger rows: its own, and its posting-side share kept apart when its posting's
// journal summed it (or when it is the copy a check-only void made).
std::vector<LedgerRow> paycheck_entries(std::uint32_t trans_id, Day period_end) {
    std::vector<LedgerRow> rows;
    auto& gl = Access_GLTrans();
    gl.Clear();
    GLT.PRTransID = trans_id;
    gl.Set(GLT_KEYPRTRANSID, GLT_KEYPRTRANSID);
    while (gl.Next() == Level::Benign && GLT.PRTransID == trans_id) {
        LedgerRow r;
        r.account = GLT.Account.clip();
        r.amount = GLT.Amount;
        r.description = GLT.Description.clip();
        r.employee = GLT.EmployeeID;
        r.check_no = GLT.CheckNo.clip();
        r.trans_id = trans_id;
        r.job = GLT.JobID.clip();
        r.cost_code = GLT.CostCode.clip();
        r.date = GLT.Date;
        r.period = GLT.FiscalPeriod;
        rows.push_back(std::move(r));
    }
    if (std::none_of(rows.begin(), rows.end(), posting_side)) {
        auto share = read_distribution(trans_id, period_end);
        rows.insert(rows.end(), std::make_move_iterator(share.begin()), std::make_move_iterator(share.end()));
    }
    return rows;
}

bool batch_exists(std::uint16_t batch) {
    if (batch == 0) return false;
    auto& b = Access_PRBatch();
    b.Clear();
    PRB.BatchID = batch;
    return b.TryFetch(PRB_KEYBATCHID) == Level::Benign;
}

}  // namespace

std::vector<std::int64_t> void_targets(const PRTimHdRecord& h, std::string& problem) {
    std::vector<std::int64_t> out;
    auto& tr = Access_PRTrans();
    if (h.TYPE.clip() == "S") {
        const std::string id = std::to_string(h.VOIDTRANSID);
        tr.Clear();
        PRTR.TransID = static_cast<std::int32_t>(h.VOIDTRANSID);
        if (h.VOIDTRANSID == 0 || tr.TryFetch(PRTR_KEYTRANSID) != Level::Benign ||
            PRTR.EmployeeID != h.EmployeeID)
            problem = "Paycheck to void not found (employee " + std::to_string(h.EmployeeID) + ", paycheck " +
                      id + ").";
        else if (PRTR.Voided != 0)
            problem = "Paycheck " + id + " is already voided.";
        else if (PRTR.Paid != 0)
            problem = "Paycheck " + id + " is already paid: void its check instead.";
        else
            out.push_back(tr.Position());
        return out;
    }
    bool voided = false;
    tr.Clear();
    PRTR.EmployeeID = h.EmployeeID;
    PRTR.CheckNo = h.CheckNo.str();
    tr.Set(PRTR_KEYEMPLOYEECHECK, PRTR_KEYEMPLOYEECHECK);
    while (tr.Next() == Level::Benign && PRTR.EmployeeID == h.EmployeeID &&
           PRTR.CheckNo.clip() == h.CheckNo.clip()) {
        if (PRTR.Paid == 0) continue;
        if (PRTR.Voided != 0) {
            voided = true;
            continue;
        }
        out.push_back(tr.Position());
    }
    if (out.empty())
        problem = voided ? "Paycheck " + h.CheckNo.clip() + " is already voided."
                         : "Paycheck to void not found (employee " + std::to_string(h.EmployeeID) +
                               ", check " + h.CheckNo.clip() + ").";
    return out;
}

void post_void(const PRTimHdRecord& h, const std::vector<std::int64_t>& targets, const PostingContext& ctx,
               SetupReader& setup, std::vector<LedgerRow>& rows, std::vector<RecreatedTimesheet>& recreate) {
    const bool unpaid = h.TYPE.clip() == "S";
    const bool check_only = !unpaid && h.VOIDTYPE.clip() == "C";
    const auto journal = static_cast<std::int32_t>(ctx.journal);
    auto& tr = Access_PRTrans();
    for (std::int64_t position : targets) {
        must(tr.Reget(position));
        if (PRTR.Voided != 0) continue;  // a second header of this posting named it
        PRTransRecord original = PRTR;
        const auto original_id = static_cast<std::uint32_t>(original.TransID);
        if (unpaid) {
            // Closed as paid in its own period, so neither stays in the unpaid list.
            original.Paid = 1;
            original.FPPaid = original.FPPosted;
            original.FPPaidLabel = original.FPPostedLabel;
            original.CheckDate = original.PeriodEndDate;
            original.PaidJournalNo = journal;
        }

        PRTransRecord reversal = original;
        negate(PRTrans_file, &reversal);
        reversal.PostedJournalNo = journal;
        if (reversal.Paid) reversal.PaidJournalNo = journal;
        reversal.CheckNo = original.CheckNo.clip().substr(0, 13) + ":V";
        // Kept on its account's register beside the check it nets to zero.
        reversal.Voided = original_id;
        PRTR = reversal;
        PRTR.TransID = 0;
        must(tr.Insert());
        const auto reversal_id = static_cast<std::uint32_t>(PRTR.TransID);
        reversal.TransID = PRTR.TransID;
        must(tr.Reget(position));
        PRTR = original;
        PRTR.Voided = reversal_id;
        must(tr.Update());

        const auto lines = paycheck_lines(original_id);
        auto& det = Access_PRDetail();
        if (unpaid)
            for (const DetailRow& l : lines) {
                must(det.Reget(l.position));
                PRDET.Paid = 1;
                must(det.Update());
            }
        for (const DetailRow& l : lines) {
            PRDetailRecord r = l.record;
            negate(PRDetail_file, &r);
            insert_line(r, reversal_id, reversal.Paid);
        }
        copy_paycheck_rows(original_id, reversal_id, true);

        // Ledger: the paycheck's rows negated in their own periods; a check-only void reverses
        // the payment alone. The posting's ledger detail decides how the reversal is written.
        const std::vector<LedgerRow> entries = paycheck_entries(original_id, original.PeriodEndDate);
        for (LedgerRow r : entries) {
            // A check-only void keeps the posting's entries for the copy; the deposits of
            // direct-deposit deductions left the cash with the payment, and the copy's payment
            // makes them again.
            if (check_only && posting_side(r)) continue;
            r.amount = -r.amount;
            r.check_no = r.employee != 0 ? reversal.CheckNo.clip() : "";
            r.trans_id = reversal_id;
            rows.push_back(r);
        }

        if (unpaid) {
            setup.add_unpaid(reversal);  // posted, never paid: the week to date gives it back
        } else {
            take_back_deposits(reversal, paid_year(reversal));
            setup.apply_payment(reversal);  // figures paid go back, in the original's year and quarter
        }

        if (check_only) {
            // A new unpaid copy the check run lists again, owning the commissions paid.
            PRTransRecord copy = original;
            copy.Paid = 0;
            copy.CheckNo = "";
            copy.CheckDate = 0;
            copy.FPPaid = 0;
            copy.FPPaidLabel = "";
            copy.PaidJournalNo = 0;
            // The last row of this posting carries its journal, as every row of a posting does.
            copy.PostedJournalNo = journal;
            copy.CheckingAccount = "";
            copy.Voided = 0;
            copy.DirectDeposit = 0;
            PRTR = copy;
            PRTR.TransID = 0;
            must(tr.Insert());
            const auto copy_id = static_cast<std::uint32_t>(PRTR.TransID);
            copy.TransID = PRTR.TransID;
            for (const DetailRow& l : lines)
                repoint_commissions(l.record.DETAILID, copy_id, insert_line(l.record, copy_id, 0));
            copy_paycheck_rows(original_id, copy_id, false);
            // The entries of its posting stand for the copy now: its own void reverses them.
            std::vector<LedgerRow> share;
            for (LedgerRow r : entries)
                if (posting_side(r)) {
                    r.trans_id = copy_id;
                    share.push_back(std::move(r));
                }
            if (!write_distribution(share)) throw WriteFailed{};
            setup.add_unpaid(copy);
            continue;
        }

        give_back_goals(original.EmployeeID, original_id);
        RecreatedTimesheet again;
        again.batch = h.VOIDBATCH;
        again.employee = original.EmployeeID;
        again.period_end = original.PeriodEndDate;
        for (const DetailRow& l : lines) {
            again.lines.push_back(l.record);
            again.commissions.push_back(take_back_commissions(l.record.DETAILID));
        }
        if (batch_exists(h.VOIDBATCH)) recreate.push_back(std::move(again));
    }
}

namespace {

// One above the highest value of a key's first part (0 when the file is empty).
template <class Read>
std::uint32_t next_id(data::FileManager& file, data::Key key, Read read) {
    file.Clear();
    file.Set(key);
    return file.Previous() == Level::Benign ? read() + 1 : 1;
}

// The job timesheet header of a batch and job, created when missing.
std::uint32_t job_header(const std::string& batch, const std::string& job, Day period_end) {
    auto& j = Access_PRTimHdJ();
    j.Clear();
    PRTHJ.BATCHID = batch;
    PRTHJ.JobID = job;
    if (j.TryFetch(PRTHJ_KEYBATCHJOB) == Level::Benign) return PRTHJ.JOBTIMESHEETID;
    std::uint32_t highest = 0;
    j.Set();
    while (j.Next() == Level::Benign) highest = std::max(highest, PRTHJ.JOBTIMESHEETID);
    must(j.PrimeRecord());
    PRTHJ.BATCHID = batch;
    PRTHJ.JobID = job;
    PRTHJ.ENDDATE = period_end;
    PRTHJ.JOBTIMESHEETID = highest + 1;
    must(j.Insert());
    return PRTHJ.JOBTIMESHEETID;
}

// Non-taxable handcheck pay sits in no wage base.
bool non_taxable(const PRDetailRecord& r) {
    return !r.Amount.is_zero() && r.FedWages.is_zero() && r.SSWages.is_zero() && r.MCWages.is_zero() &&
           r.FUTAWages.is_zero() && r.StateWages.is_zero();
}

}  // namespace

void recreate_timesheets(const std::vector<RecreatedTimesheet>& timesheets) {
    if (timesheets.empty()) return;
    auto& hd = Access_PRTimHd();
    auto& det = Access_PRTimDet();
    std::uint32_t timesheet = next_id(hd, PRTH_KEYTIMESHEETID, [] { return PRTH.TimesheetID; });
    std::uint32_t detail = next_id(det, PRTD_KEYDETAILID, [] { return PRTD.DetailID; });
    std::map<std::string, std::pair<double, double>> suta_rates;  // the lines' copies, from the state
    for (const RecreatedTimesheet& t : timesheets) {
        const std::string batch = std::to_string(t.batch);
        must(hd.PrimeRecord());
        PRTH.TimesheetID = timesheet;
        PRTH.BatchID = batch;
        PRTH.EmployeeID = t.employee;
        PRTH.ENDDATE = t.period_end;
        PRTH.TYPE = "T";
        must(hd.Insert());
        for (std::size_t i = 0; i < t.lines.size(); ++i) {
            const PRDetailRecord& r = t.lines[i];
            std::uint8_t type = r.RecordType;
            if (type == 2) type = non_taxable(r) ? 4 : 1;
            if (type < 1 || type > 6) continue;
            must(det.PrimeRecord());
            PRTD.TIMESHEETID = timesheet;
            PRTD.DetailID = detail;
            PRTD.EmployeeID = t.employee;
            PRTD.BATCHID = t.batch;
            PRTD.RecordType = type;
            PRTD.WITHHOLDADDFED = 1;  // the paycheck's lines kept no flag: extra withholding counts them
            copy_line_fields(r, PRTD);
            const std::string unemp = r.UnempState.clip();
            if (!unemp.empty()) {
                auto rate = suta_rates.find(unemp);
                if (rate == suta_rates.end()) {
                    auto& s = Access_PRState();
                    s.Clear();
                    PRS.StateID = unemp;
                    const bool found = s.TryFetch(PRS_KEYSTATEID) == Level::Benign;
                    rate = suta_rates
                               .emplace(unemp, found ? std::pair{PRS.UnempEmployerRate, PRS.UnempEmployeeRate}
                                                     : std::pair{0.0, 0.0})
                               .first;
                }
                PRTD.UNEMPEMPLRRATE = rate->second.first;
                PRTD.UNEMPEMPLERATE = rate->second.second;
            }
            // The pay as the line is typed: an hours line its earnings, any other its amount.
            if (type == 1) {
                PRTD.REGEARNINGS = r.RegEarnings.value();
                PRTD.OVTEARNINGS = r.OvtEarnings.value();
                PRTD.PREMIUMEARNINGS = r.PremiumEarnings.value();
            } else {
                PRTD.AMOUNT = r.Amount.value();
            }
            if (!r.JobID.clip().empty())
                PRTD.JOBTIMESHEETID = job_header(batch, r.JobID.clip(), t.period_end);
            PRTD.COMMISSION = t.commissions[i].empty() ? 0 : 1;
            must(det.Insert());
            for (const PaidCommission& c : t.commissions[i]) mark_commission(c, timesheet, detail);
            ++detail;
        }
        ++timesheet;
    }
}

}  // namespace qal::posting
