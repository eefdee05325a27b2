#include "platform/siblings/posting/void_posting.h"

#include "platform/data/records/GLTrans.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PRTDed.h"
#include "platform/data/records/PRTFRNG.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/PRUnTran.h"

namespace qal::posting {

using data::Level;

namespace {

// Negates every amount, hour and base of a record buffer; ids, flags, periods and rates stay.
void negate(const data::FileDef& file, void* record) {
    for (const data::FieldDef& f : file.fields) {
        if (f.name.find("Rate") != std::string_view::npos || f.name.find("RATE") != std::string_view::npos) continue;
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
                   std::uint32_t from, std::uint32_t to, bool negated, std::uint8_t Record::*paid = nullptr,
                   std::uint8_t paid_value = 0) {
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
        if (paid) r.*paid = paid_value;
        // Auto-numbered ids left blank are given afresh by the insert.
        if constexpr (requires { r.RECORDID; }) r.RECORDID = 0;
        buffer = r;
        if (file.Insert() != Level::Benign) throw WriteFailed{};
    }
}

// The detail rows' own ids are numbered anew; prime them before the insert.
void clear_ids(PRDetailRecord& r) {
    r.DETAILID = 0;
}

}  // namespace

std::vector<std::int64_t> void_targets(const PRTimHdRecord& h, std::string& problem) {
    std::vector<std::int64_t> out;
    bool voided = false;
    auto& tr = Access_PRTrans();
    tr.Clear();
    PRTR.EmployeeID = h.EmployeeID;
    PRTR.CheckNo = h.CheckNo.str();
    tr.Set(PRTR_KEYEMPLOYEECHECK, PRTR_KEYEMPLOYEECHECK);
    while (tr.Next() == Level::Benign && PRTR.EmployeeID == h.EmployeeID && PRTR.CheckNo.clip() == h.CheckNo.clip()) {
        if (PRTR.Paid == 0) continue;
        if (PRTR.Voided != 0) {
            voided = true;
            continue;
        }
        out.push_back(tr.Position());
    }
    if (out.empty())
        problem = voided ? "Paycheck " + h.CheckNo.clip() + " is already voided."
                         : "Paycheck to void not found (employee " + std::to_string(h.EmployeeID) + ", check " +
                               h.CheckNo.clip() + ").";
    return out;
}

void post_void(const PRTimHdRecord& h, const std::vector<std::int64_t>& targets, const PostingContext& ctx,
               SetupReader& setup, std::vector<LedgerRow>& rows) {
    const bool check_only = h.VOIDTYPE.clip() == "C";
    auto& tr = Access_PRTrans();
    for (std::int64_t position : targets) {
        if (tr.Reget(position) != Level::Benign) throw WriteFailed{};
        const PRTransRecord original = PRTR;
        const auto original_id = static_cast<std::uint32_t>(original.TransID);

        PRTransRecord reversal = original;
        negate(PRTrans_file, &reversal);
        reversal.PostedJournalNo = static_cast<std::int32_t>(ctx.journal);
        if (reversal.Paid) reversal.PaidJournalNo = static_cast<std::int32_t>(ctx.journal);
        reversal.CheckNo = original.CheckNo.clip().substr(0, 13) + ":V";
        reversal.CheckingAccount = "";
        reversal.Voided = original_id;
        PRTR = reversal;
        PRTR.TransID = 0;
        if (tr.Insert() != Level::Benign) throw WriteFailed{};
        const auto reversal_id = static_cast<std::uint32_t>(PRTR.TransID);
        reversal.TransID = PRTR.TransID;
        if (tr.Reget(position) != Level::Benign) throw WriteFailed{};
        PRTR.Voided = reversal_id;
        if (tr.Update() != Level::Benign) throw WriteFailed{};

        {
            auto& det = Access_PRDetail();
            std::vector<PRDetailRecord> lines;
            det.Clear();
            PRDET.TransID = static_cast<std::int32_t>(original_id);
            det.Set(PRDET_KEYTRANSID, PRDET_KEYTRANSID);
            while (det.Next() == Level::Benign && static_cast<std::uint32_t>(PRDET.TransID) == original_id)
                lines.push_back(PRDET);
            for (PRDetailRecord r : lines) {
                negate(PRDetail_file, &r);
                r.TransID = static_cast<std::int32_t>(reversal_id);
                clear_ids(r);
                PRDET = r;
                if (det.Insert() != Level::Benign) throw WriteFailed{};
            }
        }
        copy_children(Access_PRTDed(), PRTRD, PRTRD_KEYTRANSID, &PRTDedRecord::TRANSID, original_id, reversal_id, true);
        copy_children(Access_PRTFRNG(), PRTF, PRTF_KEYTRANSID, &PRTFRNGRecord::TRANSID, original_id, reversal_id, true);
        copy_children(Access_PRUnTran(), PRUNTR, PRUNTR_KEYTRANSID, &PRUnTranRecord::TRANSID, original_id,
                      reversal_id, true);

        // Ledger: the paycheck's rows negated in their own periods; a check-only void reverses
        // the payment alone.
        auto& gl = Access_GLTrans();
        gl.Clear();
        GLT.PRTransID = original_id;
        gl.Set(GLT_KEYPRTRANSID, GLT_KEYPRTRANSID);
        while (gl.Next() == Level::Benign && GLT.PRTransID == original_id) {
            const bool payment = GLT.EmployeeID != 0;
            if (check_only && !payment) continue;
            LedgerRow r;
            r.account = GLT.Account.clip();
            r.amount = -GLT.Amount;
            r.description = GLT.Description.clip();
            r.employee = GLT.EmployeeID;
            r.check_no = payment ? reversal.CheckNo.clip() : "";
            r.trans_id = reversal_id;
            r.job = GLT.JobID.clip();
            r.cost_code = GLT.CostCode.clip();
            r.date = GLT.Date;
            r.period = GLT.FiscalPeriod;
            rows.push_back(r);
        }

        // Figures paid go back, in the original's year and quarter.
        setup.apply_payment(reversal);

        if (check_only) {
            // A new unpaid copy the check run lists again.
            PRTransRecord copy = original;
            copy.Paid = 0;
            copy.CheckNo = "";
            copy.CheckDate = 0;
            copy.FPPaid = 0;
            copy.FPPaidLabel = "";
            copy.PaidJournalNo = 0;
            copy.CheckingAccount = "";
            copy.Voided = 0;
            copy.DirectDeposit = 0;
            PRTR = copy;
            PRTR.TransID = 0;
            if (tr.Insert() != Level::Benign) throw WriteFailed{};
            const auto copy_id = static_cast<std::uint32_t>(PRTR.TransID);
            auto& det = Access_PRDetail();
            std::vector<PRDetailRecord> lines;
            det.Clear();
            PRDET.TransID = static_cast<std::int32_t>(original_id);
            det.Set(PRDET_KEYTRANSID, PRDET_KEYTRANSID);
            while (det.Next() == Level::Benign && static_cast<std::uint32_t>(PRDET.TransID) == original_id)
                lines.push_back(PRDET);
            for (PRDetailRecord r : lines) {
                r.TransID = static_cast<std::int32_t>(copy_id);
                r.Paid = 0;
                clear_ids(r);
                PRDET = r;
                if (det.Insert() != Level::Benign) throw WriteFailed{};
            }
            copy_children(Access_PRTDed(), PRTRD, PRTRD_KEYTRANSID, &PRTDedRecord::TRANSID, original_id, copy_id,
                          false);
            copy_children(Access_PRTFRNG(), PRTF, PRTF_KEYTRANSID, &PRTFRNGRecord::TRANSID, original_id, copy_id,
                          false);
            copy_children(Access_PRUnTran(), PRUNTR, PRUNTR_KEYTRANSID, &PRUnTranRecord::TRANSID, original_id,
                          copy_id, false);
            setup.add_unpaid(copy);
        }
    }
}

}  // namespace qal::posting
