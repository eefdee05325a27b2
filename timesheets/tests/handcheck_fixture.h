#pragma once
// The handcheck and void windows' tests: a fresh company set up to post (accounts, an open
// period, the 2024 federal figures, deductions 1 and 2), employees Ann Able (1) and Bob Baker
// (2), empty batches 1 to 3 and a user who may see rates, with the posting controller itself
// behind the windows. The check printing of the paycheck run and the commission window are
// recording stand-ins.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/data/backend.h"
#include "platform/data/database.h"
#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLTrans.h"
#include "platform/data/records/PRBatch.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRHCkDet.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/UserFile.h"
#include "platform/framework/globals.h"
#include "platform/runtime/procedures.h"
#include "platform/siblings/posting/posting_control.h"
#include "platform/siblings/posting/sample_company.h"
#include "testing/module/fresh_company.h"
#include "timesheets/TimesheetGlobals.h"
#include "timesheets/TimesheetModule.h"

namespace qal::timesheets::testing {

using data::Level;
using framework::WindowDriver;
namespace sample = posting::sample;

inline Decimal Money(const char* s) {
    return Decimal::from_text(s);
}
inline const Day kCheckPeriodEnd = make_date(6, 14, 2024);

// What the check printing was called with.
struct PrintCall {
    Decimal mode;
    std::uint32_t timesheet = 0;
    std::string account;
    std::string check_no;  // of the header on file at that moment
};

class HandcheckFixture : public qal::testing::ModuleTest {
  protected:
    HandcheckFixture() {
        ResetTimesheetModule();
        PRREADONLY = 0;
        EXECPR = 0;
        GLO = SuiteSettings{};
        EXPECT_TRUE(sample::write_setup());
        EXPECT_TRUE(sample::write_employee({1, "Ann Able"}));
        EXPECT_TRUE(sample::write_employee({2, "Bob Baker"}));
        // Both work in Texas: the distribution lines take the employee's states.
        for (std::uint32_t id : {1u, 2u}) {
            PRE = PREmpRecord{};
            PRE.EmployeeID = id;
            EXPECT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), Level::Benign);
            PRE.TaxState = "TX";
            PRE.UnempState = "TX";
            EXPECT_EQ(Access_PREmp().TryUpdate(), Level::Benign);
        }
        USR = UserFileRecord{};
        USR.USERID = "ADM";
        USR.ViewWageRatesRight = 1;
        USR.HandcheckRight = 1;
        USR.VoidRight = 1;
        EXPECT_EQ(Access_UserFile().TryInsert(), Level::Benign);
        for (std::uint16_t b : {1, 2, 3}) {
            PRB = PRBatchRecord{};
            PRB.BatchID = b;
            PRB.SortID = b;
            PRB.Description = "Batch " + std::to_string(b);
            PRB.UserID = "ADM";
            EXPECT_EQ(Access_PRBatch().TryInsert(), Level::Benign);
        }
        use_batch(1);
        PayPeriodEndDate = kCheckPeriodEnd;
        prints().clear();
        auto& table = ProcedureTable::instance();
        for (const char* name : {"PRINTCHECKSERVER", "RetrieveCommission"}) {
            if (auto saved = table.find(name)) saved_.push_back(*saved);
            table.remove(name);
        }
        table.add({"PRINTCHECKSERVER", ProcedureKind::Process, "", &print_stand_in});
        table.add({"RetrieveCommission", ProcedureKind::Window, "", &retrieve_stand_in});
    }
    ~HandcheckFixture() override {
        auto& table = ProcedureTable::instance();
        for (const char* name : {"PRINTCHECKSERVER", "RetrieveCommission"}) table.remove(name);
        for (const auto& e : saved_) table.add(e);
        PRREADONLY = 0;
        EXECPR = 0;
        TAGQUE.free();
        DECIMALVARIABLE = Decimal(0);
        GLOBALREPORTLIMIT = 0;
        PayPeriodEndDate = 0;
        RefreshBatchList = 0;
        POSTTYPE = 0;
        VoidKind = "";
        ConvertConfirmed = 0;
    }

    static std::vector<PrintCall>& prints() {
        static std::vector<PrintCall> p;
        return p;
    }
    static Value print_stand_in(std::span<const Value>) {
        PrintCall c{DECIMALVARIABLE, GLOBALREPORTLIMIT, ACCOUNTFIELD.clip(), {}};
        auto& alias = Access_PRTIMHDALIAS();
        PRTH1 = PRTimHdRecord{};
        PRTH1.TimesheetID = GLOBALREPORTLIMIT;
        if (alias.TryFetch(PRTH1_KEYTIMESHEETID) == Level::Benign) c.check_no = PRTH1.CheckNo.clip();
        prints().push_back(c);
        return Value(0);
    }
    static Value retrieve_stand_in(std::span<const Value>) { return Value(0); }

    // The batch the payroll processing window has highlighted.
    static void use_batch(std::uint16_t b) {
        PRB = PRBatchRecord{};
        PRB.BatchID = b;
        ASSERT_EQ(Access_PRBatch().TryFetch(PRB_KEYBATCHID), Level::Benign);
    }

    // Posts the batches as the batch window's Post does; answers POSTTYPE.
    int post(std::vector<std::uint16_t> batches) {
        sample::tag_batches(batches);
        posting::PostingControl();
        const int answer = POSTTYPE;
        TAGQUE.free();
        return answer;
    }

    // A handcheck of 80 hours at 25.00 written row by row, its taxes typed: net 1,697.00.
    static std::uint32_t write_handcheck(std::uint16_t batch, std::uint32_t employee, const char* check) {
        sample::SampleLine l;
        l.type = 2;
        l.hours = Decimal{80};
        l.rate = Money("25.00");
        const auto id = sample::write_timesheet(batch, employee, kCheckPeriodEnd, {l}, "H");
        EXPECT_NE(id, 0u);
        auto& hd = Access_PRTimHd();
        PRTH.TimesheetID = id;
        EXPECT_EQ(hd.TryFetch(PRTH_KEYTIMESHEETID), Level::Benign);
        PRTH.CheckNo = check;
        PRTH.CHECKDATE = make_date(6, 15, 2024);
        PRTH.FEDERAL = Money("150.00");
        PRTH.SOCSEC = Money("124.00");
        PRTH.MEDICARE = Money("29.00");
        PRTH.NETPAY = Money("1697.00");
        EXPECT_EQ(hd.TryUpdate(), Level::Benign);
        return id;
    }

    // Prints and posts the unpaid paychecks as one check run, numbered from `first`.
    static void pay_run(int first) {
        auto* backend = data::thread_backend();
        ASSERT_TRUE(backend->begin(5000).ok());
        auto& tr = Access_PRTrans();
        std::vector<std::int64_t> unpaid;
        tr.Set(PRTR_KEYTRANSID);
        while (tr.Next() == Level::Benign)
            if (PRTR.Paid == 0 && PRTR.Voided == 0) unpaid.push_back(tr.Position());
        int number = first;
        for (const auto row : unpaid) {
            ASSERT_EQ(tr.Reget(row), Level::Benign);
            PRTR.Paid = 2;
            PRTR.CheckNo = std::to_string(number++);
            PRTR.CheckDate = make_date(6, 20, 2024);
            ASSERT_EQ(tr.Update(), Level::Benign);
        }
        POSTTYPE = 7;
        DECIMALVARIABLE = Decimal(0);
        SELECTEDFISCALPERIOD = sample::kPeriod;
        ACCOUNTFIELD = sample::kChecking;
        GLOBALDATE = make_date(6, 20, 2024);
        posting::PostingControl();
        ASSERT_EQ(POSTTYPE, 99);
        ASSERT_FALSE(backend->in_transaction());
    }

    static std::vector<PRTransRecord> paychecks() {
        std::vector<PRTransRecord> out;
        auto& tr = Access_PRTrans();
        tr.Set(PRTR_KEYTRANSID);
        while (tr.Next() == Level::Benign) out.push_back(PRTR);
        return out;
    }
    static std::vector<PRTimHdRecord> entries(std::uint16_t batch) {
        std::vector<PRTimHdRecord> out;
        auto& hd = Access_PRTimHd();
        hd.Set(PRTH_KEYTIMESHEETID);
        while (hd.Next() == Level::Benign)
            if (BatchNumber(PRTH.BatchID.clip()) == batch) out.push_back(PRTH);
        return out;
    }
    static std::vector<PRTimDetRecord> lines_of(std::uint32_t timesheet) {
        std::vector<PRTimDetRecord> out;
        auto& det = Access_PRTimDet();
        det.Clear();
        PRTD.TIMESHEETID = timesheet;
        det.Set(PRTD_KEYTIMESHEETID, PRTD_KEYTIMESHEETID);
        while (det.Next() == Level::Benign && PRTD.TIMESHEETID == timesheet) out.push_back(PRTD);
        return out;
    }
    static std::vector<PRHCkDetRecord> deductions_of(std::uint32_t timesheet) {
        std::vector<PRHCkDetRecord> out;
        auto& ded = Access_PRHCkDet();
        ded.Clear();
        PRHCD.TIMESHEETID = static_cast<std::int32_t>(timesheet);
        ded.Set(PRHCD_KEYTIMESHEETID, PRHCD_KEYTIMESHEETID);
        while (ded.Next() == Level::Benign && static_cast<std::uint32_t>(PRHCD.TIMESHEETID) == timesheet)
            out.push_back(PRHCD);
        return out;
    }
    // The ledger's balance of each account.
    static std::map<std::string, Decimal> by_account() {
        std::map<std::string, Decimal> out;
        auto& gl = Access_GLTrans();
        gl.Set();
        while (gl.Next() == Level::Benign) out[GLT.Account.clip()] += GLT.Amount;
        return out;
    }
    // The money of every paycheck summed: what a void must bring back to 0.
    struct Sums {
        Decimal gross, net, federal, ss, medicare, futa;
        bool operator==(const Sums&) const = default;
    };
    static Sums sums() {
        Sums s;
        for (const auto& p : paychecks()) {
            s.gross += p.GrossPay.value();
            s.net += p.NetPay.value();
            s.federal += p.Federal.value();
            s.ss += p.SSWithheld.value();
            s.medicare += p.MCWithheld.value();
            s.futa += p.FedUnemp.value();
        }
        return s;
    }
    static void expect_all_reversed() {
        EXPECT_TRUE(sums() == Sums{});
        for (const auto& [account, balance] : by_account()) EXPECT_EQ(balance, Decimal(0)) << account;
        for (const auto& p : paychecks()) EXPECT_NE(p.Voided, 0u) << p.TransID;
    }

  protected:
    std::vector<ProcedureEntry> saved_;
};

}  // namespace qal::timesheets::testing
