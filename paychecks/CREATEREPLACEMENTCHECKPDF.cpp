#include "paychecks/CREATEREPLACEMENTCHECKPDF.h"

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "core/ProcedureRegistration.h"
#include "paychecks/PaycheckModule.h"
#include "platform/data/error_manager.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLTrans.h"
#include "platform/data/records/Images.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/transaction.h"
#include "platform/runtime/message.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"

namespace qal::paychecks {

namespace {

using data::Level;

constexpr const char* kPaymentKinds[] = {"Payroll Check", "Handcheck", "Direct Deposit"};

struct Payment {
    std::uint32_t ledger_id = 0;
    std::uint32_t employee = 0;
    std::string check_no;
    bool is_payment = false;
};

// The ledger rows of the selection, read in key order; the caller's ledger buffer and position
// are left as they were.
std::vector<Payment> selected_rows(std::int32_t record_id, std::int32_t journal_no) {
    std::vector<Payment> rows;
    auto& gl = Access_GLTrans();
    const GLTransRecord saved = GLT;
    const std::int64_t at = gl.Position();
    gl.Clear();
    if (record_id != 0) {
        GLT.RecordID = static_cast<std::uint32_t>(record_id);
        gl.Set(GLT_KEYRECORDID, GLT_KEYRECORDID);
    } else {
        GLT.JournalNo = Decimal(journal_no);
        gl.Set(GLT_KEYJOURNALNO, GLT_KEYJOURNALNO);
    }
    while (gl.Next() == Level::Benign) {
        if (record_id != 0 ? GLT.RecordID != static_cast<std::uint32_t>(record_id)
                           : GLT.JournalNo.value() != Decimal(journal_no))
            break;
        Payment p;
        p.ledger_id = GLT.RecordID;
        p.employee = GLT.EmployeeID;
        p.check_no = GLT.CheckNo.clip();
        p.is_payment = p.employee != 0 && !p.check_no.empty();
        if (p.is_payment) {
            bool kind = false;
            for (const char* k : kPaymentKinds) kind = kind || text_equal(GLT.Description.view(), k);
            p.is_payment = kind;
        }
        rows.push_back(std::move(p));
    }
    if (at > 0) (void)gl.Reget(at);
    GLT = saved;
    return rows;
}

bool has_stored_pdf(std::uint32_t ledger_id) {
    auto& img = Access_Images();
    img.Clear();
    IMG.Type = "GLTrans";
    IMG.NUMERICID = ledger_id;
    img.Set(IMG_KEYTYPENUMERICID, IMG_KEYTYPENUMERICID);
    return img.Next() == Level::Benign && text_equal(IMG.Type.view(), "GLTrans") &&
           IMG.NUMERICID == ledger_id;
}

std::string list_name(bool with_suffix) {
    std::string name = PRE.FirstName.clip();
    const std::string middle = PRE.Middle.clip();
    if (!middle.empty()) name += " " + middle.substr(0, 1) + ".";
    name = trim(name + " " + PRE.LastName.clip());
    if (with_suffix && !PRE.Suffix.clip().empty()) name += ", " + PRE.Suffix.clip();
    return name;
}

// The paychecks of the payment row: each with the callback, row by row, the buffer holding it.
template <class F>
void for_each_paycheck(const Payment& p, F f) {
    auto& tr = Access_PRTrans();
    std::vector<std::int64_t> rows;
    tr.Clear();
    PRTR.EmployeeID = p.employee;
    PRTR.CheckNo = p.check_no;
    tr.Set(PRTR_KEYEMPLOYEECHECK, PRTR_KEYEMPLOYEECHECK);
    while (tr.Next() == Level::Benign && PRTR.EmployeeID == p.employee &&
           text_equal(PRTR.CheckNo.view(), p.check_no))
        rows.push_back(tr.Position());
    for (std::int64_t row : rows)
        if (tr.Reget(row) == Level::Benign) f();
}

// Part of the caller's unit: the first failure is told and fails the unit.
void save_paycheck(data::UnitOfWork& work) {
    if (work.failed()) return;
    if (work.Update(Access_PRTrans()) != Level::Benign) data::ShowFailure(data::error() + " Saving PRTrans");
}

void add_entry(PaycheckModuleState& m) {
    PRE.EmployeeID = PRTR.EmployeeID;
    if (Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID) != Level::Benign) Access_PREmp().Clear();
    PayListEntry e;
    e.EmployeeID = PRTR.EmployeeID;
    e.Name = list_name(true);
    e.ShortName = list_name(false);
    e.CheckNumber = PRTR.CheckNo.view();
    e.NetAmount = PRTR.NetPay;
    e.Email = PRE.Email.view();
    e.DirectDeposit = PRTR.DirectDeposit;
    e.SortName = PRE.LastName.clip() + PRE.FirstName.clip() + PRE.Middle.clip();
    e.AVMessage = PRE.PaycheckMessage.view();
    e.TransID = PRTR.TransID;
    m.PayListQueue.add(e);
    // The run's settings as the paycheck window would leave them for this check.
    m.FIRSTCHECK = text_number(PRTR.CheckNo.view());
    m.CHECKDATE = PRTR.CheckDate;
    m.PAYPERIODEND = PRTR.PeriodEndDate;
    m.VoucherPrefix = PRTR.DirectDeposit ? "DD" : "";
    m.CheckPrintMode = PRTR.DirectDeposit ? "Vouchers" : "Checks";
}

Value CreateReplacementCheckPdfEntry(std::span<const Value> args) {
    const auto arg = [&](std::size_t i) {
        return i < args.size() ? static_cast<std::int32_t>(args[i].as_int()) : 0;
    };
    CREATEREPLACEMENTCHECKPDF(arg(0), arg(1));
    return Value();
}

}  // namespace

ReplacementSelection& Replacement() {
    thread_local ReplacementSelection r;
    return r;
}

void CREATEREPLACEMENTCHECKPDF(std::int32_t record_id, std::int32_t journal_no) {
    if (record_id == 0 && journal_no == 0) return;
    if (record_id != 0) journal_no = 0;
    const std::initializer_list<data::FileManager*> files = {&Access_GLTrans(), &Access_Images(),
                                                             &Access_PREmp(), &Access_PRTrans()};
    for (auto* f : files) f->Open();
    PaycheckModuleState& m = PaycheckModule();
    Replacement() = {record_id, journal_no};
    m.PayListQueue.free();

    // A payment is its employee and check number, whichever of its ledger rows holds the PDF;
    // each is taken once however many ledger rows it has.
    std::vector<Payment> payments;
    for (const Payment& p : selected_rows(record_id, journal_no)) {
        if (!p.is_payment) continue;
        auto same = std::find_if(payments.begin(), payments.end(), [&](const Payment& q) {
            return q.employee == p.employee && q.check_no == p.check_no;
        });
        const bool stored = has_stored_pdf(p.ledger_id);
        if (same == payments.end()) {
            payments.push_back(p);
            payments.back().is_payment = !stored;
        } else if (stored) {
            same->is_payment = false;
        }
    }
    {
        // The marks stand whole or not at all; without them there is nothing to print.
        data::UnitOfWork work({&Access_PRTrans()});
        if (!work) {
            for (auto* f : files) f->Close();
            Replacement() = {};
            return;
        }
        bool year_taken = false;
        for (const Payment& p : payments) {
            if (!p.is_payment) continue;
            for_each_paycheck(p, [&] {
                if (PRTR.Paid == 0) return;
                // The year of these paychecks, whatever run of this session set it before.
                if (!year_taken && PRTR.CheckDate != 0) {
                    m.CheckRunYear = static_cast<std::uint16_t>(year_of(PRTR.CheckDate));
                    year_taken = true;
                }
                std::size_t found = 0;
                for (std::size_t i = 1; i <= m.PayListQueue.records() && !found; ++i)
                    if (m.PayListQueue.at(i).EmployeeID == PRTR.EmployeeID) found = i;
                if (found && m.PayListQueue.get(found)) {
                    m.PayListQueue.buffer().NetAmount =
                        Decimal(m.PayListQueue.buffer().NetAmount) + Decimal(PRTR.NetPay);
                    m.PayListQueue.put();
                } else {
                    const PRTransRecord paycheck = PRTR;
                    add_entry(m);
                    PRTR = paycheck;
                }
                PRTR.Paid = 2;
                save_paycheck(work);
            });
        }
        if (work.Commit() != Level::Benign) {
            if (!work.failed()) data::ShowFailure(data::error() + " Saving PRTrans");
            m.PayListQueue.free();
            for (auto* f : files) f->Close();
            Replacement() = {};
            return;
        }
    }

    DECIMALVARIABLE = Decimal(0);
    m.ReplacementPDFRun = 1;
    for (const char* step : {"PRINTCHECKSERVER", "AttachPaycheckPDFs"})
        if (std::holds_alternative<CallError>(ProcedureTable::instance().call(step)))
            message("The Procedure " + std::string(step) + " has not been defined.", "Procedure not defined",
                    Icon::Exclamation);
    m.ReplacementPDFRun = 0;
    Replacement() = {};

    {
        // Told when it cannot stand: the paychecks keep their printing mark until a retry.
        data::UnitOfWork work({&Access_PRTrans()});
        for (const Payment& p : selected_rows(record_id, journal_no)) {
            if (p.employee == 0 || !work) continue;
            for_each_paycheck(p, [&work] {
                if (PRTR.Paid == 0 || PRTR.Paid == 1) return;
                PRTR.Paid = 1;
                save_paycheck(work);
            });
        }
        if (work && work.Commit() != Level::Benign && !work.failed())
            data::ShowFailure(data::error() + " Saving PRTrans");
    }
    for (auto* f : files) f->Close();
}

QALPR_PROCEDURE(CREATEREPLACEMENTCHECKPDF, Function, "(LONG,LONG)", &CreateReplacementCheckPdfEntry);

}  // namespace qal::paychecks
