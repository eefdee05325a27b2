// Replacement check PDFs: payments posted and paid through the posting controller are printed
// again to PDF through the dispatch (answered here by a recording stand-in) and attached; the
// paychecks are marked while the dispatch runs and paid again afterwards.
#include <gtest/gtest.h>

#include <vector>

#include "paychecks/CREATEREPLACEMENTCHECKPDF.h"
#include "paychecks/PaycheckModule.h"
#include "platform/data/backend.h"
#include "platform/data/database.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLTrans.h"
#include "platform/data/records/Images.h"
#include "platform/data/records/PRTrans.h"
#include "platform/runtime/procedures.h"
#include "platform/siblings/posting/posting_control.h"
#include "platform/siblings/posting/sample_company.h"
#include "testing/module/fresh_company.h"

namespace qal::paychecks::testing {
namespace {

using data::Level;

struct DispatchCall {
    std::vector<PayListEntry> entries;
    std::uint8_t replacement = 0;
    Decimal decimal_variable;
    std::vector<std::uint8_t> paid;  // PRTR:Paid of every paycheck as the dispatch saw them
    Day check_date = 0;
    std::uint16_t year = 0;
};

std::vector<DispatchCall>& dispatches() {
    static std::vector<DispatchCall> d;
    return d;
}
std::vector<ReplacementSelection>& attaches() {
    static std::vector<ReplacementSelection> a;
    return a;
}

std::vector<std::uint8_t> paid_marks() {
    std::vector<std::uint8_t> out;
    auto& tr = Access_PRTrans();
    tr.Set(PRTR_KEYTRANSID);
    while (tr.Next() == Level::Benign) out.push_back(PRTR.Paid);
    return out;
}

Value record_dispatch(std::span<const Value>) {
    const PaycheckModuleState& m = PaycheckModule();
    DispatchCall c;
    for (const PayListEntry& e : m.PayListQueue) c.entries.push_back(e);
    c.replacement = m.ReplacementPDFRun;
    c.decimal_variable = DECIMALVARIABLE;
    c.paid = paid_marks();
    c.check_date = m.CHECKDATE;
    c.year = m.CheckRunYear;
    dispatches().push_back(c);
    return Value();
}

Value record_attach(std::span<const Value>) {
    attaches().push_back(Replacement());
    return Value();
}

class ReplacementPdfTest : public qal::testing::ModuleTest {
  protected:
    ReplacementPdfTest() {
        ResetPaycheckModule();
        dispatches().clear();
        attaches().clear();
        posting::register_posting_control();
        auto& table = ProcedureTable::instance();
        for (const char* name : {"PRINTCHECKSERVER", "AttachPaycheckPDFs"}) {
            if (auto saved = table.find(name)) saved_.push_back(*saved);
            table.remove(name);
        }
        table.add({"PRINTCHECKSERVER", ProcedureKind::Process, "", &record_dispatch});
        table.add({"AttachPaycheckPDFs", ProcedureKind::Window, "", &record_attach});
        EXPECT_TRUE(posting::sample::write_setup());
        EXPECT_TRUE(posting::sample::write_employee({1, "Ann Able"}));
        EXPECT_TRUE(posting::sample::write_employee({2, "Bob Baker"}));
        EXPECT_TRUE(posting::sample::write_employee({3, "Cy Cole"}));
    }
    ~ReplacementPdfTest() override {
        auto& table = ProcedureTable::instance();
        for (const char* name : {"PRINTCHECKSERVER", "AttachPaycheckPDFs"}) table.remove(name);
        for (const auto& e : saved_) table.add(e);
        ResetPaycheckModule();
        POSTTYPE = 0;
        DECIMALVARIABLE = Decimal(0);
    }

    // Ann gets two paychecks under one check, Bob and Cy one each; all paid in one run.
    void post_and_pay() {
        posting::sample::SampleLine l;
        l.amount = Decimal::from_text("1000.00");
        const Day end = make_date(6, 14, 2024);
        for (std::uint32_t emp : {1u, 2u, 3u})
            ASSERT_NE(posting::sample::write_timesheet(1, emp, end, {l}), 0u);
        ASSERT_NE(posting::sample::write_timesheet(2, 1, end, {l}), 0u);
        posting::sample::tag_batches({1, 2});
        posting::PostingControl();
        ASSERT_EQ(POSTTYPE, 99);
        auto* backend = data::thread_backend();
        ASSERT_TRUE(backend->begin(5000).ok());
        auto& tr = Access_PRTrans();
        std::vector<std::int64_t> rows;
        tr.Set(PRTR_KEYTRANSID);
        while (tr.Next() == Level::Benign) rows.push_back(tr.Position());
        for (std::int64_t row : rows) {
            ASSERT_EQ(tr.Reget(row), Level::Benign);
            PRTR.CheckNo = std::to_string(7000 + PRTR.EmployeeID);
            PRTR.CheckDate = make_date(6, 20, 2024);
            PRTR.Paid = 2;
            ASSERT_EQ(tr.Update(), Level::Benign);
        }
        POSTTYPE = 7;
        DECIMALVARIABLE = Decimal{0};
        SELECTEDFISCALPERIOD = posting::sample::kPeriod;
        ACCOUNTFIELD = posting::sample::kChecking;
        GLOBALDATE = make_date(6, 20, 2024);
        posting::PostingControl();
        ASSERT_EQ(POSTTYPE, 99);
    }
    // The ledger row of an employee's payment.
    static GLTransRecord payment(std::uint32_t employee) {
        auto& gl = Access_GLTrans();
        gl.Set(GLT_KEYRECORDID);
        while (gl.Next() == Level::Benign)
            if (GLT.EmployeeID == employee && !GLT.CheckNo.clip().empty() &&
                GLT.Description.clip() == "Payroll Check")
                return GLT;
        return {};
    }
    static void store_pdf(std::uint32_t ledger_id) {
        Access_Images().Clear();
        ASSERT_EQ(Access_Images().TryPrimeAutoInc(), Level::Benign);
        IMG.Type = "GLTrans";
        IMG.NUMERICID = ledger_id;
        IMG.IMAGETYPE = "PDF";
        ASSERT_EQ(Access_Images().TryInsert(), Level::Benign);
    }

    std::vector<ProcedureEntry> saved_;
};

TEST_F(ReplacementPdfTest, AJournalsPaymentsWithoutAPdfArePrintedAgainAndPaidAgain) {
    post_and_pay();
    const GLTransRecord ann = payment(1), bob = payment(2), cy = payment(3);
    ASSERT_NE(ann.RecordID, 0u);
    ASSERT_EQ(ann.JournalNo.value(), cy.JournalNo.value());
    store_pdf(bob.RecordID);  // Bob's payment has its PDF already
    // An earlier, interrupted call left one of Bob's paychecks marked.
    auto& tr = Access_PRTrans();
    tr.Set(PRTR_KEYTRANSID);
    while (tr.Next() == Level::Benign)
        if (PRTR.EmployeeID == 2) {
            PRTR.Paid = 2;
            ASSERT_EQ(tr.Update(), Level::Benign);
            break;
        }

    const auto journal = static_cast<std::int32_t>(ann.JournalNo.value().to_int64());
    const std::vector<Value> args{Value(0), Value(journal)};
    ASSERT_TRUE(
        std::holds_alternative<Value>(ProcedureTable::instance().call("CREATEREPLACEMENTCHECKPDF", args)));

    ASSERT_EQ(dispatches().size(), 1u);
    const DispatchCall& d = dispatches()[0];
    EXPECT_EQ(d.replacement, 1);
    EXPECT_EQ(d.decimal_variable, Decimal(0));
    EXPECT_EQ(d.check_date, make_date(6, 20, 2024));
    EXPECT_EQ(d.year, 2024);
    ASSERT_EQ(d.entries.size(), 2u);  // Ann (two paychecks, one entry) and Cy
    EXPECT_EQ(d.entries[0].EmployeeID, 1u);
    EXPECT_EQ(d.entries[0].CheckNumber.clip(), "7001");
    EXPECT_EQ(d.entries[0].Name.clip(), "Ann Able");
    Decimal ann_net;
    tr.Set(PRTR_KEYTRANSID);
    while (tr.Next() == Level::Benign)
        if (PRTR.EmployeeID == 1) ann_net += PRTR.NetPay;
    EXPECT_EQ(Decimal(d.entries[0].NetAmount), ann_net);
    EXPECT_EQ(d.entries[1].EmployeeID, 3u);
    // While the dispatch ran, Ann's and Cy's paychecks were marked; Bob's stayed as it was.
    std::size_t marked = 0;
    for (std::uint8_t p : d.paid) marked += p == 2 ? 1 : 0;
    EXPECT_EQ(marked, 4u);  // Ann's two, Cy's, and Bob's left over from the interrupted call
    ASSERT_EQ(attaches().size(), 1u);
    EXPECT_EQ(attaches()[0].JournalNo, journal);
    EXPECT_EQ(attaches()[0].RecordID, 0);
    // Afterwards every paycheck is paid again, the interrupted mark too, and the run is over.
    for (std::uint8_t p : paid_marks()) EXPECT_EQ(p, 1);
    EXPECT_EQ(PaycheckModule().ReplacementPDFRun, 0);
    EXPECT_EQ(Replacement().JournalNo, 0);
}

TEST_F(ReplacementPdfTest, ALedgerRecordIdSelectsOnePaymentAndNoSelectionDoesNothing) {
    post_and_pay();
    const GLTransRecord cy = payment(3);
    PaycheckModule().CheckRunYear = 2026;  // a run of another year earlier in the session
    CREATEREPLACEMENTCHECKPDF(static_cast<std::int32_t>(cy.RecordID), 99);
    ASSERT_EQ(dispatches().size(), 1u);
    EXPECT_EQ(dispatches()[0].year, 2024);  // the paycheck's own
    ASSERT_EQ(dispatches()[0].entries.size(), 1u);
    EXPECT_EQ(dispatches()[0].entries[0].EmployeeID, 3u);
    EXPECT_EQ(attaches().at(0).RecordID, static_cast<std::int32_t>(cy.RecordID));
    EXPECT_EQ(attaches().at(0).JournalNo, 0);  // the record id decides
    CREATEREPLACEMENTCHECKPDF(0, 0);
    EXPECT_EQ(dispatches().size(), 1u);
    for (std::uint8_t p : paid_marks()) EXPECT_EQ(p, 1);
}

}  // namespace
}  // namespace qal::paychecks::testing
