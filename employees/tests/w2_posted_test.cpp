// The W-2 preview of a small payroll posted and paid through the posting controller: every box
// agrees to the cent with the paychecks it came from.
#include <gtest/gtest.h>

#include <map>
#include <span>

#include "platform/data/backend.h"
#include "platform/data/database.h"
#include "platform/data/globals.h"
#include "platform/data/records/POLIMITS.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PRLocal.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRTDed.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/UserFile.h"
#include "platform/framework/window_driver.h"
#include "platform/runtime/picture.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/text.h"
#include "platform/siblings/posting/posting_control.h"
#include "platform/siblings/posting/sample_company.h"
#include "testing/module/fresh_company.h"

namespace qal::employees {
namespace {

using data::Level;
using framework::WindowDriver;
namespace sample = posting::sample;

Decimal D(const char* s) {
    return Decimal::from_text(s);
}

Value SSLimit(std::span<const Value> args) {
    return Value(args.empty() || args[0].as_int() != 2024 ? 0LL : 168600LL);
}

std::string money(const Decimal& d) {
    return trim(format(Value(d), "@n-15.2"));
}

sample::SampleLine salary(const char* amount, const char* state, const char* locality = "") {
    sample::SampleLine l;
    l.type = 6;
    l.amount = D(amount);
    l.state = state;
    l.locality = locality;
    return l;
}

// What the paid paychecks add up to, for each box.
struct PaidTotals {
    Decimal fed_wages, federal, ss_wages, ss, mc_wages, mc, local_tax, k401, dues;
    std::map<std::string, Decimal> state_wages, state_tax, local_wages;
};

class W2PostedTest : public qal::testing::ModuleTest {
  protected:
    void SetUp() override {
        posting::register_posting_control();
        // Another suite of this binary may have left its own wage bases registered.
        ProcedureTable::instance().remove("GETSSLIMIT");
        ProcedureTable::instance().add({"GETSSLIMIT", ProcedureKind::Function, "(USHORT)", &SSLimit});
        ASSERT_TRUE(sample::write_setup());
        sample::SampleEmployee bob{2, "Bob Baker"};
        bob.k401 = true;
        bob.union_dues = true;
        ASSERT_TRUE(sample::write_employee(bob));
        // Bob also worked in Texas, his second state.
        ASSERT_EQ(Access_PREmpS().PrimeRecord(), Level::Benign);
        PRES.EmployeeID = 2;
        PRES.StateID = "TX";
        ASSERT_EQ(Access_PREmpS().TryInsert(), Level::Benign);
        // The 401(k) is box 12 code D and escapes state and local tax; the dues go to box 14.
        edit_deduction(1, [] {
            PRD.BOX12CODE = "D";
            PRD.EXEMPTSTATETAX = 1;
            PRD.EXEMPTLOCALTAX = 1;
        });
        edit_deduction(2, [] {
            PRD.BOX12CODE = "14";
            PRD.Box14Description = "Union Dues";
        });
        PRLO = PRLocalRecord{};
        PRLO.LocalID = "LA";
        ASSERT_EQ(Access_PRLocal().TryFetch(PRLO_KEYLOCALID), Level::Benign);
        PRLO.W2BOX14 = 1;
        ASSERT_EQ(Access_PRLocal().TryUpdate(), Level::Benign);
        USR = UserFileRecord{};
        USR.USERID = UserID;
        USR.ShowPayInfo = 1;
        ASSERT_EQ(Access_UserFile().TryInsert(), Level::Benign);
    }
    template <class Change>
    static void edit_deduction(std::uint16_t number, Change change) {
        PRD = PRDedRecord{};
        PRD.DEDNUMBER = number;
        ASSERT_EQ(Access_PRDed().TryFetch(PRD_KEYDEDNUMBER), Level::Benign);
        change();
        ASSERT_EQ(Access_PRDed().TryUpdate(), Level::Benign);
    }
    void post(std::uint16_t batch) {
        sample::tag_batches({batch});
        posting::PostingControl();
        ASSERT_EQ(POSTTYPE, 99);
    }
    // Prints every unpaid paycheck as a check dated date and posts the run.
    void pay(Day date) {
        ASSERT_TRUE(
            posting::sample::pay_unpaid({.date = date, .next_check = &next_check_, .deposit_cash = "1010"}));
    }
    static PaidTotals paid_totals() {
        PaidTotals t;
        std::vector<PRTransRecord> checks;
        auto& tr = Access_PRTrans();
        tr.Set(PRTR_KEYTRANSID);
        while (tr.Next() == Level::Benign)
            if (PRTR.Paid != 0) checks.push_back(PRTR);
        for (const PRTransRecord& c : checks) {
            t.fed_wages += c.FedWages;
            t.federal += c.Federal;
            t.ss_wages += c.SSWages;
            t.ss += c.SSWithheld;
            t.mc_wages += c.MCWages;
            t.mc += c.MCWithheld;
            t.local_tax += c.Local;
            auto& det = Access_PRDetail();
            det.Clear();
            PRDET.TransID = c.TransID;
            det.Set(PRDET_KEYTRANSID, PRDET_KEYTRANSID);
            std::map<std::string, Decimal> wages;
            while (det.Next() == Level::Benign && PRDET.TransID == c.TransID) {
                t.state_wages[PRDET.State.clip()] += PRDET.StateWages;
                if (!PRDET.Locality.clip().empty()) t.local_wages[PRDET.Locality.clip()] += PRDET.LocWages;
                wages[PRDET.State.clip()] += PRDET.StateWages;
            }
            // A paycheck's state tax belongs to the state its taxed wages were earned in.
            for (const auto& [state, w] : wages)
                if (!w.is_zero() && state == "CA") t.state_tax[state] += c.State;
            auto& ded = Access_PRTDed();
            ded.Clear();
            PRTRD.TRANSID = static_cast<std::uint32_t>(c.TransID);
            ded.Set(PRTRD_KEYTRANSID, PRTRD_KEYTRANSID);
            while (ded.Next() == Level::Benign && PRTRD.TRANSID == static_cast<std::uint32_t>(c.TransID))
                (PRTRD.DEDNUMBER == 1 ? t.k401 : t.dues) += PRTRD.AMOUNT;
        }
        return t;
    }
    std::uint32_t next_check_ = 5001;
};

TEST_F(W2PostedTest, EveryBoxAgreesWithThePaidPaychecks) {
    const Day week1 = make_date(6, 14, 2024), week2 = make_date(6, 21, 2024);
    ASSERT_NE(sample::write_timesheet(1, 2, week1, {salary("1200.00", "CA"), salary("800.00", "CA", "LA")}),
              0u);
    post(1);
    pay(make_date(6, 20, 2024));
    ASSERT_NE(sample::write_timesheet(2, 2, week2, {salary("900.00", "TX"), salary("650.00", "CA", "LA")}),
              0u);
    post(2);
    pay(make_date(6, 27, 2024));

    const PaidTotals t = paid_totals();
    ASSERT_FALSE(t.k401.is_zero());
    ASSERT_FALSE(t.state_wages.at("TX").is_zero());
    // Options: the local tax information printed.
    ASSERT_EQ(Access_POLIMITS().PrimeRecord(), Level::Benign);
    POL.Report = "Employee W2 Settings";
    POL.ReportTitle = "2";
    POL.PrintDeductionsInBox12 = 1;
    POL.PrintLocalTaxInfo = 1;
    ASSERT_EQ(Access_POLIMITS().TryInsert(), Level::Benign);

    PRE = PREmpRecord{};
    PRE.EmployeeID = 2;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), Level::Benign);
    PRP = PRPriorRecord{};
    PRP.EmployeeID = 2;
    PRP.EarningsYear = 2024;
    ASSERT_EQ(Access_PRPrior().TryFetch(PRP_KEYEMPLOYEEYEAR), Level::Benign);

    session.next_window("UpdatePRPriorW2", [&t](WindowDriver& w) {
        const struct {
            const char* box;
            const char* control;
            Decimal want;
        } boxes[] = {
            {"1", "?FEDWAGES", t.fed_wages},  {"2", "?PRP:YTDFEDTAXUSER", t.federal},
            {"3", "?SSWAGES", t.ss_wages},    {"4", "?PRP:YTDSOCIALSECURITYUSER", t.ss},
            {"5", "?MCWAGES", t.mc_wages},    {"6", "?PRP:YTDMEDICAREUSER", t.mc},
            {"12a", "?BOX12AAMOUNT", t.k401},
        };
        for (const auto& b : boxes) EXPECT_EQ(w.text(b.control), money(b.want)) << "box " << b.box;
        EXPECT_EQ(w.text("?BOX12ACODE"), "D");
        EXPECT_EQ(w.text("?BOX12BCODE"), "");
        const std::vector<std::string> box14 = {"Union Dues|" + money(t.dues),
                                                "Los Angeles|" + money(t.local_tax)};
        std::vector<std::string> shown;
        for (int r = 1; r <= w.rows("?BOX14LIST"); ++r)
            shown.push_back(w.cell("?BOX14LIST", r, 1) + "|" + w.cell("?BOX14LIST", r, 2));
        EXPECT_EQ(shown, box14);
        // Boxes 15 to 17, in the employee's state order; 18 to 20.
        ASSERT_EQ(w.rows("?STATELIST"), 2);
        EXPECT_EQ(w.cell("?STATELIST", 1, 1), "CA");
        EXPECT_EQ(w.cell("?STATELIST", 1, 3), money(t.state_wages.at("CA")));
        EXPECT_EQ(w.cell("?STATELIST", 1, 4), money(t.state_tax.at("CA")));
        EXPECT_EQ(w.cell("?STATELIST", 2, 1), "TX");
        EXPECT_EQ(w.cell("?STATELIST", 2, 3), money(t.state_wages.at("TX")));
        EXPECT_EQ(w.cell("?STATELIST", 2, 4), money(Decimal{}));
        ASSERT_EQ(w.rows("?LIST"), 1);
        EXPECT_EQ(w.cell("?LIST", 1, 1), money(t.local_wages.at("LA")));
        EXPECT_EQ(w.cell("?LIST", 1, 2), money(t.local_tax));
        EXPECT_EQ(w.cell("?LIST", 1, 3), "LA");
        w.press("?CLOSE");
    });
    EXPECT_EQ(open("UpdatePRPriorW2"), framework::RequestCompleted);
}

}  // namespace
}  // namespace qal::employees
