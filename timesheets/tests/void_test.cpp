// Voids entered through the void form, the run picker and the timesheet tagging window, posted
// through the posting controller: every posted figure comes back to 0 to the cent, and a check
// or paycheck is voided once.
#include "timesheets/tests/handcheck_fixture.h"

#include "platform/data/records/PREmpD.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRPriorD.h"
#include "platform/data/records/PRPriorL.h"
#include "platform/data/records/PRPriorS.h"
#include "platform/data/records/PRTAXYR.h"
#include "platform/data/records/PRTDed.h"
#include "platform/data/records/Systems.h"

namespace qal::timesheets::testing {
namespace {

using framework::InsertRecord;
using framework::RequestCancelled;
using framework::RequestCompleted;

class VoidEntry : public HandcheckFixture {
  protected:
    // Ann's handcheck 777, posted and paid.
    void posted_handcheck() {
        (void)write_handcheck(1, 1, "777");
        ASSERT_EQ(post({1}), 99) << ::testing::PrintToString(session.message_transcript());
        ASSERT_EQ(paychecks().size(), 1u);
    }
    // Ann's and Bob's salary timesheets, posted and not paid yet.
    void posted_timesheets() {
        sample::SampleLine salary;
        salary.type = 6;
        salary.amount = Money("2000.00");
        ASSERT_NE(sample::write_timesheet(1, 1, kCheckPeriodEnd, {salary}), 0u);
        salary.amount = Money("1500.00");
        ASSERT_NE(sample::write_timesheet(1, 2, kCheckPeriodEnd, {salary}), 0u);
        ASSERT_EQ(post({1}), 99) << ::testing::PrintToString(session.message_transcript());
        ASSERT_EQ(paychecks().size(), 2u);
    }
    void void_check_through_form(const char* employee, const char* check) {
        session.next_window("UpdateVoidCheck", [=](WindowDriver& w) {
            w.type("?PRTH:EMPLOYEEID", employee)
                .type("?PRTH:CHECKNO", check)
                .type("?PRTH:VOIDREASON", "Lost");
            EXPECT_NE(w.text("?CHECKDESCRIPTION").find("net pay"), std::string::npos)
                << w.text("?CHECKDESCRIPTION");
            w.press("?OK");
        });
        ASSERT_EQ(open("UpdateVoidCheck", InsertRecord), RequestCompleted);
    }
};

TEST_F(VoidEntry, ASingleCheckVoidedThroughTheFormIsReversedToTheCent) {
    posted_handcheck();
    use_batch(2);
    void_check_through_form("1", "777");
    const auto voids = entries(2);
    ASSERT_EQ(voids.size(), 1u);
    EXPECT_EQ(voids[0].TYPE.clip(), "V");
    EXPECT_EQ(voids[0].CheckNo.clip(), "777");
    EXPECT_EQ(voids[0].VOIDTYPE.clip(), "B");
    EXPECT_EQ(voids[0].VOIDREASON.clip(), "Lost");
    EXPECT_EQ(voids[0].NETPAY.value(), Money("1697.00"));
    EXPECT_EQ(voids[0].CHECKDATE, make_date(6, 15, 2024));

    ASSERT_EQ(post({2}), 99) << ::testing::PrintToString(session.message_transcript());
    ASSERT_EQ(paychecks().size(), 2u);
    expect_all_reversed();
}

TEST_F(VoidEntry, ASecondVoidOfTheSameCheckIsRefused) {
    posted_handcheck();
    use_batch(2);
    void_check_through_form("1", "777");
    const auto refused = [this](const char* text) {
        use_batch(3);
        session.expect_message(text, "&OK");
        session.next_window("UpdateVoidCheck", [](WindowDriver& w) {
            w.type("?PRTH:EMPLOYEEID", "1").type("?PRTH:CHECKNO", "777").press("?OK");
            EXPECT_TRUE(w.is_open());
            w.press("?CANCEL");
        });
        EXPECT_EQ(open("UpdateVoidCheck", InsertRecord), RequestCancelled);
        EXPECT_TRUE(entries(3).empty());
    };
    // while the first void waits in its batch, and once it is posted
    refused("Paycheck 777 is already being voided in batch 2.");
    ASSERT_EQ(post({2}), 99);
    refused("Paycheck 777 is already voided.");
    // a check that was never posted
    use_batch(3);
    session.expect_message("Paycheck to void not found (employee 1, check 999).", "&OK");
    session.next_window("UpdateVoidCheck", [](WindowDriver& w) {
        w.type("?PRTH:EMPLOYEEID", "1").type("?PRTH:CHECKNO", "999").press("?OK").press("?CANCEL");
    });
    EXPECT_EQ(open("UpdateVoidCheck", InsertRecord), RequestCancelled);
    EXPECT_EQ(paychecks().size(), 2u);
}

TEST_F(VoidEntry, AReadOnlyUserCannotEnterAVoid) {
    posted_handcheck();
    PRREADONLY = 1;
    session.expect_message("Insufficient Access", "&OK");
    session.next_window("UpdateVoidCheck", [](WindowDriver& w) {
        w.type("?PRTH:EMPLOYEEID", "1").type("?PRTH:CHECKNO", "777").press("?OK").press("?CANCEL");
    });
    EXPECT_EQ(open("UpdateVoidCheck", InsertRecord), RequestCancelled);
    EXPECT_TRUE(entries(1).empty());
}

TEST_F(VoidEntry, ACheckOnlyVoidListsThePaycheckAgainAndAFullOneRecreatesTheTimesheet) {
    posted_timesheets();
    pay_run(5001);
    use_batch(2);
    // Ann's check only; Bob's in full, his timesheet back in batch 3 (after one mistyped batch)
    session.next_window("UpdateVoidCheck", [](WindowDriver& w) {
        w.type("?PRTH:EMPLOYEEID", "1").type("?PRTH:CHECKNO", "5001").choose("?PRTH:VOIDTYPE", "Check Only");
        w.press("?OK");
    });
    ASSERT_EQ(open("UpdateVoidCheck", InsertRecord), RequestCompleted);
    session.expect_message("Batch 9 does not exist.", "&OK");
    session.next_window("UpdateVoidCheck", [](WindowDriver& w) {
        w.type("?PRTH:EMPLOYEEID", "2")
            .type("?PRTH:CHECKNO", "5002")
            .type("?PRTH:VOIDBATCH", "9")
            .press("?OK");
        EXPECT_TRUE(w.is_open());
        w.type("?PRTH:VOIDBATCH", "3").press("?OK");
    });
    ASSERT_EQ(open("UpdateVoidCheck", InsertRecord), RequestCompleted);
    const auto voids = entries(2);
    ASSERT_EQ(voids.size(), 2u);
    EXPECT_EQ(voids[0].VOIDTYPE.clip(), "C");
    EXPECT_EQ(voids[1].VOIDTYPE.clip(), "B");
    EXPECT_EQ(voids[1].VOIDBATCH, 3);

    ASSERT_EQ(post({2}), 99) << ::testing::PrintToString(session.message_transcript());
    // Ann: check and reversal cancel out, a copy waits to be paid with the same net
    Decimal ann_paid, ann_unpaid;
    int ann_copies = 0;
    for (const auto& p : paychecks())
        if (p.EmployeeID == 1) {
            if (p.Paid == 0) {
                ++ann_copies;
                ann_unpaid += p.NetPay.value();
                EXPECT_EQ(p.Voided, 0u);
            } else {
                ann_paid += p.NetPay.value();
            }
        }
    EXPECT_EQ(ann_copies, 1);
    EXPECT_EQ(ann_paid, Decimal(0));
    EXPECT_GT(ann_unpaid, Decimal(0));
    // Bob: every figure back to 0, and his timesheet in batch 3 again
    Decimal bob;
    for (const auto& p : paychecks())
        if (p.EmployeeID == 2) bob += p.NetPay.value() + p.GrossPay.value() + p.Federal.value();
    EXPECT_EQ(bob, Decimal(0));
    const auto recreated = entries(3);
    ASSERT_EQ(recreated.size(), 1u);
    EXPECT_EQ(recreated[0].TYPE.clip(), "T");
    EXPECT_EQ(recreated[0].EmployeeID, 2u);
}

TEST_F(VoidEntry, AWholePaycheckRunIsVoidedAndReversedToTheCent) {
    posted_timesheets();
    pay_run(5001);
    use_batch(2);
    session.expect_message("Void Paycheck Run", "&Yes");
    session.next_window("SelectCheckRunForVoiding", [](WindowDriver& w) {
        ASSERT_EQ(w.rows("?LIST:RUNS"), 1);
        EXPECT_EQ(w.cell("?LIST:RUNS", 1, 3), "2");
        w.select_row("?LIST:RUNS", 1).type("?VOIDREASON", "Wrong rates").press("?VOIDRUN");
    });
    EXPECT_EQ(open("SelectCheckRunForVoiding"), RequestCompleted);
    const auto voids = entries(2);
    ASSERT_EQ(voids.size(), 2u);
    for (const auto& v : voids) {
        EXPECT_EQ(v.TYPE.clip(), "V");
        EXPECT_EQ(v.VOIDREASON.clip(), "Wrong rates");
    }
    EXPECT_EQ(voids[0].CheckNo.clip(), "5001");
    EXPECT_EQ(voids[1].CheckNo.clip(), "5002");

    ASSERT_EQ(post({2}), 99) << ::testing::PrintToString(session.message_transcript());
    ASSERT_EQ(paychecks().size(), 4u);
    expect_all_reversed();

    // the run is gone from the picker; nothing is entered twice
    session.next_window("SelectCheckRunForVoiding", [](WindowDriver& w) {
        EXPECT_EQ(w.rows("?LIST:RUNS"), 0);
        w.press("?CANCEL");
    });
    EXPECT_EQ(open("SelectCheckRunForVoiding"), RequestCancelled);
}

TEST_F(VoidEntry, UnpaidPostedTimesheetsAreVoidedAndReversedToTheCent) {
    posted_timesheets();
    use_batch(2);
    session.next_window("SelectTimesheetToVoid", [](WindowDriver& w) {
        ASSERT_EQ(w.rows("?LIST:TIMESHEETS"), 2);
        w.press("?DASTAGALL");
        EXPECT_TRUE(w.marked("?LIST:TIMESHEETS", 1));
        EXPECT_TRUE(w.marked("?LIST:TIMESHEETS", 2));
        w.press("?OK");
    });
    EXPECT_EQ(open("SelectTimesheetToVoid"), RequestCompleted);
    EXPECT_EQ(TAGQUE.records(), 2u);
    auto voids = entries(2);
    ASSERT_EQ(voids.size(), 2u);
    for (const auto& v : voids) EXPECT_EQ(v.TYPE.clip(), "S");

    // opened again, the batch's voids are tagged; untagging one takes its entry away
    session.next_window("SelectTimesheetToVoid", [](WindowDriver& w) {
        ASSERT_EQ(w.rows("?LIST:TIMESHEETS"), 2);
        EXPECT_TRUE(w.marked("?LIST:TIMESHEETS", 2));
        w.select_row("?LIST:TIMESHEETS", 2).press("?DASTAG");
        EXPECT_FALSE(w.marked("?LIST:TIMESHEETS", 2));
        w.press("?OK");
    });
    EXPECT_EQ(open("SelectTimesheetToVoid"), RequestCompleted);
    voids = entries(2);
    ASSERT_EQ(voids.size(), 1u);
    EXPECT_EQ(voids[0].VOIDTRANSID, static_cast<std::uint32_t>(paychecks()[0].TransID));

    // another batch does not list what this one voids
    use_batch(3);
    session.next_window("SelectTimesheetToVoid", [](WindowDriver& w) {
        EXPECT_EQ(w.rows("?LIST:TIMESHEETS"), 1);
        w.press("?CANCEL");
    });
    EXPECT_EQ(open("SelectTimesheetToVoid"), RequestCancelled);

    ASSERT_EQ(post({2}), 99) << ::testing::PrintToString(session.message_transcript());
    // Ann's paycheck and its reversal close each other, both paid; Bob's stays to be paid
    Decimal ann_net;
    for (const auto& p : paychecks())
        if (p.EmployeeID == 1) {
            ann_net += p.NetPay.value();
            EXPECT_EQ(p.Paid, 1);
            EXPECT_NE(p.Voided, 0u);
        } else {
            EXPECT_EQ(p.Paid, 0);
            EXPECT_EQ(p.Voided, 0u);
        }
    EXPECT_EQ(ann_net, Decimal(0));
    EXPECT_EQ(paychecks().size(), 3u);

    // voided once: the list no longer offers it
    use_batch(3);
    session.next_window("SelectTimesheetToVoid", [](WindowDriver& w) {
        ASSERT_EQ(w.rows("?LIST:TIMESHEETS"), 1);
        EXPECT_EQ(w.cell("?LIST:TIMESHEETS", 1, 1), "2");
        w.press("?CANCEL");
    });
    EXPECT_EQ(open("SelectTimesheetToVoid"), RequestCancelled);
}

// Sums of the employee's paid, unvoided paychecks of 2024, worked from the paychecks themselves.
struct PaidSums {
    Decimal gross, federal, ss, ss_employer, medicare, ss_wages, mc_wages, futa, tier2, tier2_employer,
        state_tax, state_wages, suta_wages, local_tax, local_wages, dues;
};

PaidSums paid_sums(std::uint32_t employee, const std::vector<PRTransRecord>& all) {
    PaidSums s;
    for (const auto& p : all) {
        if (p.EmployeeID != employee || p.Paid != 1 || p.Voided != 0) continue;
        s.gross += p.GrossPay.value();
        s.federal += p.Federal.value();
        s.ss += p.SSWithheld.value();
        s.ss_employer += p.SSAccrued.value();
        s.medicare += p.MCWithheld.value();
        s.ss_wages += p.SSWages.value();
        s.mc_wages += p.MCWages.value();
        s.futa += p.FedUnemp.value();
        s.tier2 += p.T2WITHHELD.value();
        s.tier2_employer += p.T2ACCRUED.value();
        s.state_tax += p.State.value();
        s.state_wages += p.StateWages.value();
        s.suta_wages += p.SUTAWages.value();
        s.local_tax += p.Local.value();
        s.local_wages += p.LocWages.value();
        auto& ded = Access_PRTDed();
        ded.Clear();
        PRTRD.TRANSID = static_cast<std::uint32_t>(p.TransID);
        ded.Set(PRTRD_KEYTRANSID, PRTRD_KEYTRANSID);
        while (ded.Next() == Level::Benign && PRTRD.TRANSID == static_cast<std::uint32_t>(p.TransID))
            s.dues += PRTRD.AMOUNT.value();
    }
    return s;
}

Decimal figure(data::FileManager& file, const char* name) {
    const auto v = file.Get(name);
    return v ? v->as_decimal() : Decimal{};
}

// Two weeks paid for Ann (California, Los Angeles) and Bob (union dues); Ann's first check
// voided check-only and reissued, Bob's second voided in full: every year-to-date figure
// afterwards is the sum of the paychecks still paid, for a regular and a railroad company.
TEST_F(VoidEntry, AVoidTakesTheCheckOutOfEveryYearToDateFigure) {
    for (const bool railroad : {false, true}) {
        SCOPED_TRACE(railroad ? "railroad" : "regular");
        if (railroad) {
            auto& sys = Access_Systems();
            sys.Set();
            ASSERT_EQ(sys.Next(), Level::Benign);
            SYS.PAYROLLTYPE = 1;
            SYS.T2Deduct = "2110";
            SYS.T2Accrual = "2110";
            ASSERT_EQ(sys.Update(), Level::Benign);
            auto& y = Access_PRTAXYR();
            y.Set();
            ASSERT_EQ(y.Next(), Level::Benign);
            PRTY.T2EMPLERATE = Money("4.9");
            PRTY.T2EMPLRRATE = Money("13.1");
            PRTY.T2EMPLELIMIT = Money("125100");
            PRTY.T2EMPLRLIMIT = Money("125100");
            ASSERT_EQ(y.Update(), Level::Benign);
        }
        const std::uint32_t ann = railroad ? 3 : 1, bob = railroad ? 4 : 2;
        if (railroad) {
            ASSERT_TRUE(sample::write_employee({ann, "Ann Rail"}));
            ASSERT_TRUE(sample::write_employee({bob, "Bob Rail"}));
        }
        PREmpDRecord dues;
        dues.EmployeeID = bob;
        dues.DedNumber = 2;
        dues.RATE = 25.0;
        PRED = dues;
        ASSERT_EQ(Access_PREmpD().TryInsert(), Level::Benign);
        const int first = railroad ? 6001 : 5001;
        for (int week = 0; week < 2; ++week) {
            sample::SampleLine city;
            city.type = 6;
            city.amount = Money("2000.00");
            city.state = "CA";
            city.locality = "LA";
            sample::SampleLine plain = city;
            plain.amount = Money("1500.00");
            plain.state = "TX";
            plain.locality = "";
            const Day end = kCheckPeriodEnd - 7 + 7 * week;
            ASSERT_NE(sample::write_timesheet(1, ann, end, {city}), 0u);
            ASSERT_NE(sample::write_timesheet(1, bob, end, {plain}), 0u);
            ASSERT_EQ(post({1}), 99) << ::testing::PrintToString(session.message_transcript());
            pay_run(first + 2 * week);
        }
        use_batch(2);
        session.next_window("UpdateVoidCheck", [&](WindowDriver& w) {
            w.type("?PRTH:EMPLOYEEID", std::to_string(ann))
                .type("?PRTH:CHECKNO", std::to_string(first))
                .choose("?PRTH:VOIDTYPE", "Check Only");
            w.press("?OK");
        });
        ASSERT_EQ(open("UpdateVoidCheck", InsertRecord), RequestCompleted);
        session.next_window("UpdateVoidCheck", [&](WindowDriver& w) {
            w.type("?PRTH:EMPLOYEEID", std::to_string(bob)).type("?PRTH:CHECKNO", std::to_string(first + 3));
            w.press("?OK");
        });
        ASSERT_EQ(open("UpdateVoidCheck", InsertRecord), RequestCompleted);
        ASSERT_EQ(post({2}), 99) << ::testing::PrintToString(session.message_transcript());
        pay_run(first + 4);

        const auto all = paychecks();
        for (const std::uint32_t employee : {ann, bob}) {
            SCOPED_TRACE("employee " + std::to_string(employee));
            const PaidSums s = paid_sums(employee, all);
            EXPECT_FALSE(s.gross.is_zero());
            EXPECT_EQ(railroad, !s.tier2.is_zero());
            auto& pr = Access_PRPrior();
            pr.Clear();
            PRP.EmployeeID = employee;
            PRP.EarningsYear = 2024;
            ASSERT_EQ(pr.TryFetch(PRP_KEYEMPLOYEEYEAR), Level::Benign);
            const std::pair<const char*, Decimal> prior[] = {
                {"YTDFedGrossUser", s.gross},    {"YTDFedTaxUser", s.federal},
                {"YTDSocialSecurityUser", s.ss}, {"YTDSocialSecurityEmplr", s.ss_employer},
                {"YTDMedicareUser", s.medicare}, {"YTDSSWAGEUser", s.ss_wages},
                {"YTDMCWAGEUser", s.mc_wages},   {"YTDFUTA", s.futa},
                {"YTDTier2EmpleUser", s.tier2},  {"YTDTier2EmplrUser", s.tier2_employer},
                {"Q2FedGross", s.gross},         {"Q2Tier2Emple", s.tier2},
            };
            for (const auto& [name, sum] : prior) EXPECT_EQ(figure(pr, name), sum) << name;

            Decimal state_tax, state_wages, suta_wages, local_tax, local_wages, dues_year;
            auto& ps = Access_PRPriorS();
            ps.Clear();
            PRPS.EmployeeID = employee;
            ps.Set(PRPS_KEYEMPLOYEEYEAR, PRPS_KEYEMPLOYEEYEAR);
            while (ps.Next() == Level::Benign && PRPS.EmployeeID == employee) {
                state_tax += PRPS.YTDStateTaxUser.value();
                state_wages += PRPS.YTDStateGrossUser.value();
                suta_wages += PRPS.YTDUnemploymentWagesUser.value();
            }
            auto& pl = Access_PRPriorL();
            pl.Clear();
            PRPL.EmployeeID = employee;
            pl.Set(PRPL_KEYEMPLOYEELOCALITYYEAR, PRPL_KEYEMPLOYEELOCALITYYEAR);
            while (pl.Next() == Level::Benign && PRPL.EmployeeID == employee) {
                local_tax += PRPL.YTDLocalTaxUser.value();
                local_wages += PRPL.YTDLocalGrossUser.value();
            }
            auto& pd = Access_PRPriorD();
            pd.Clear();
            PRPD.EmployeeID = employee;
            pd.Set(PRPD_KEYEMPLOYEEYEAR, PRPD_KEYEMPLOYEEYEAR);
            while (pd.Next() == Level::Benign && PRPD.EmployeeID == employee)
                dues_year += PRPD.YEARUSER.value();
            EXPECT_EQ(state_tax, s.state_tax);
            EXPECT_EQ(state_wages, s.state_wages);
            EXPECT_EQ(suta_wages, s.suta_wages);
            EXPECT_EQ(local_tax, s.local_tax);
            EXPECT_EQ(local_wages, s.local_wages);
            EXPECT_EQ(dues_year, s.dues);
        }
    }
}

}  // namespace
}  // namespace qal::timesheets::testing
