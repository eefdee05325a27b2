// The single-day, other-pay and deduction line forms, opened by name as the timesheet form opens
// them: what each writes to PRTimDet, what it refuses, and the windows it opens by name.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/data/records/ARInvC.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PROther.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/Systems.h"
#include "platform/runtime/procedures.h"
#include "timesheets/TimesheetModule.h"
#include "timesheets/tests/line_fixture.h"
#include "timesheets/tests/line_keys.h"

namespace qal::timesheets::testing {
namespace {

using framework::ChangeRecord;
using framework::DeleteRecord;
using framework::InsertRecord;
using framework::RequestCancelled;
using framework::RequestCompleted;

// Windows of other subsystems the forms open by name, answered by the tests.
std::map<std::string, std::function<void()>>& stand_ins() {
    static std::map<std::string, std::function<void()>> s;
    return s;
}
std::vector<std::string>& called() {
    static std::vector<std::string> c;
    return c;
}
constexpr const char* kStandIns[] = {"UpdateSpecialPay", "RetrieveCommission"};
template <int N>
Value stand_in(std::span<const Value>) {
    called().push_back(kStandIns[N]);
    if (auto it = stand_ins().find(kStandIns[N]); it != stand_ins().end()) it->second();
    return Value();
}

class LineFormsTest : public LineFixture {
  protected:
    LineFormsTest() {
        stand_ins().clear();
        called().clear();
        TimesheetModule().ALLOWOVERTIME = 0;
        PRD = PRDedRecord{};
        PRD.DEDNUMBER = 3;
        PRD.Description = "Uniforms";
        EXPECT_EQ(Access_PRDed().TryInsert(), Level::Benign);
        // the module's own windows of these names step aside while the tests answer for them
        auto& table = ProcedureTable::instance();
        for (const char* name : kStandIns)
            if (auto entry = table.find(name)) {
                own_.push_back(*entry);
                table.remove(name);
            }
    }
    ~LineFormsTest() override {
        TimesheetModule().ALLOWOVERTIME = 0;
        auto& table = ProcedureTable::instance();
        for (const char* name : kStandIns) table.remove(name);
        for (auto& entry : own_) table.add(entry);
        stand_ins().clear();
    }
    std::vector<ProcedureEntry> own_;
    static void add_stand_ins() {
        auto& table = ProcedureTable::instance();
        table.add({kStandIns[0], ProcedureKind::Window, "", &stand_in<0>});
        table.add({kStandIns[1], ProcedureKind::Window, "", &stand_in<1>});
    }

    // Opens a line form as the timesheet form's list does: for a change or delete, on the line.
    int open_form(const char* procedure, int request, std::uint32_t detail = 0) {
        if (detail) {
            PRTD = PRTimDetRecord{};
            PRTD.DetailID = detail;
            EXPECT_EQ(Access_PRTimDet().TryFetch(PRTD_KEYDETAILID), Level::Benign);
        }
        return open(procedure, request);
    }

    static std::uint32_t add_line(std::uint8_t type, const char* amount, std::uint8_t commission = 0) {
        auto& f = Access_PRTimDet();
        EXPECT_EQ(f.PrimeRecord(), Level::Benign);
        PRTD.TIMESHEETID = 1;
        PRTD.EmployeeID = 7;
        PRTD.RecordType = type;
        PRTD.Date = kLinePeriodEnd;
        PRTD.AMOUNT = Decimal::from_text(amount);
        PRTD.COMMISSION = commission;
        PRTD.Description = "Existing";
        EXPECT_EQ(f.TryInsert(), Level::Benign);
        return PRTD.DetailID;
    }
    static std::optional<PRTimDetRecord> only_line() {
        std::optional<PRTimDetRecord> found;
        int n = 0;
        auto& f = Access_PRTimDet();
        f.Set();
        while (f.Next() == Level::Benign) {
            found = PRTD;
            ++n;
        }
        EXPECT_LE(n, 1);
        return n == 1 ? found : std::nullopt;
    }
    static int lines() {
        int n = 0;
        auto& f = Access_PRTimDet();
        f.Set();
        while (f.Next() == Level::Benign) ++n;
        return n;
    }
    // A commission of the timesheet's invoices, marked for a line or free.
    static void add_commission(std::uint32_t id, const char* amount, std::uint32_t line,
                               std::uint8_t paid = 0) {
        ARIC = ARInvCRecord{};
        ARIC.CommissionID = id;
        ARIC.TIMHDID = line ? 1 : 0;
        ARIC.TimDetID = line;
        ARIC.AMOUNTTOPAY = Decimal::from_text(amount);
        ARIC.Paid = paid;
        EXPECT_EQ(Access_ARInvC().TryInsert(), Level::Benign);
    }
    static ARInvCRecord commission(std::uint32_t id) {
        auto& f = Access_ARInvC();
        f.Set();
        while (f.Next() == Level::Benign)
            if (ARIC.CommissionID == id) return ARIC;
        ADD_FAILURE() << "no commission " << id;
        return {};
    }
};

// ----- single day -----

TEST_F(LineFormsTest, SingleDayLineIsWrittenWithEarningsToTheCent) {
    session.next_window("UpdatePRTimDetDaily", [](WindowDriver& w) {
        EXPECT_EQ(w.text("?PRTD:REGRATE"), "20.0000");
        w.choose("?PRTD:DETAILTYPE", "G/L Account").type("?PRTD:GLACCOUNT", "10000000");
        w.type("?PRTD:REGHOURS", "7.5").type("?PRTD:REGRATE", "20.3333");
        w.press("?OK");
    });
    EXPECT_EQ(open_form("UpdatePRTimDetDaily", InsertRecord), RequestCompleted);
    const auto line = only_line();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->RecordType, 1);
    EXPECT_EQ(line->TIMESHEETID, 1u);
    EXPECT_EQ(line->EmployeeID, 7u);
    EXPECT_EQ(line->BATCHID, 1);
    EXPECT_EQ(line->Date, kLinePeriodEnd);
    EXPECT_EQ(line->GLAccount.clip(), "10000000");
    EXPECT_EQ(line->REGEARNINGS.value(), Decimal::from_text("152.50"));  // 152.49975
    EXPECT_EQ(line->WCID.clip(), "5403");                                // the employee's codes
    EXPECT_EQ(TimesheetModule().TotalsStale, 1);
}

TEST_F(LineFormsTest, SingleDayLineRefusesABadDistributionAndCancelLeavesNothing) {
    TimesheetModule().AddAnotherLine = 1;
    session.expect_message("Invalid GL Account Entered", BUTTON_OK);
    session.expect_message("Invalid Cost Code", BUTTON_OK);
    session.next_window("UpdatePRTimDetDaily", [](WindowDriver& w) {
        w.choose("?PRTD:DETAILTYPE", "G/L Account");
        PRTD.GLAccount = "99990000";  // an account not on file, past its picker
        w.type("?PRTD:REGHOURS", "8").press("?OK");
        EXPECT_TRUE(w.is_open());
        w.choose("?PRTD:DETAILTYPE", "Job").type("?PRTD:JOBID", "100000").type("?PRTD:COSTCODE", "999");
        EXPECT_TRUE(w.is_open());
        w.press("?CANCEL");
    });
    EXPECT_EQ(open_form("UpdatePRTimDetDaily", InsertRecord), RequestCancelled);
    EXPECT_EQ(lines(), 0);
    EXPECT_EQ(TimesheetModule().AddAnotherLine, 0);
    EXPECT_EQ(TimesheetModule().TotalsStale, 0);
}

TEST_F(LineFormsTest, SingleDayLineNeedsItsDate) {
    session.expect_message("Date Required", BUTTON_OK);
    session.next_window("UpdatePRTimDetDaily", [](WindowDriver& w) {
        w.choose("?PRTD:DETAILTYPE", "G/L Account").type("?PRTD:GLACCOUNT", "10000000");
        w.type("?PRTD:DATE", "").type("?PRTD:REGHOURS", "8").press("?OK");
        EXPECT_TRUE(w.is_open());
        w.type("?PRTD:DATE", "12/31/2026").press("?OK");
    });
    EXPECT_EQ(open_form("UpdatePRTimDetDaily", InsertRecord), RequestCompleted);
    ASSERT_TRUE(only_line());
    EXPECT_EQ(only_line()->Date, make_date(12, 31, 2026));
}

TEST_F(LineFormsTest, SingleDayLineShowsTheHoursAlreadyEnteredOnItsDate) {
    const std::uint32_t other = add_line(1, "0");
    PRTD.REGHOURS = 6;
    EXPECT_EQ(Access_PRTimDet().TryUpdate(), Level::Benign);
    session.next_window("UpdatePRTimDetDaily", [](WindowDriver& w) {
        EXPECT_EQ(w.rows("?DUPELIST"), 2);
        EXPECT_EQ(w.text("?TOTALDUPEHOURS"), "6.00");
        w.type("?PRTD:REGHOURS", "3");
        EXPECT_EQ(w.text("?TOTALDUPEHOURS"), "9.00");
        EXPECT_EQ(w.cell("?DUPELIST", 1, 2), "3.00");
        w.press("?CANCEL");
    });
    EXPECT_EQ(open_form("UpdatePRTimDetDaily", InsertRecord), RequestCancelled);
    EXPECT_EQ(lines(), 1);
    (void)other;
}

TEST_F(LineFormsTest, SingleDayVacationBeyondTheAccruedHoursIsAskedFirst) {
    TimesheetModule().VACATIONPAY = "10000000";
    PRE.VacType = "H";
    PRE.VacEarned = 4;
    ASSERT_EQ(Access_PREmp().TryUpdate(), Level::Benign);
    SYS = SystemsRecord{};
    SYS.VacationTitle = "Vacation";
    SYS.VacationPay = "10000000";
    ASSERT_EQ(Access_Systems().TryInsert(), Level::Benign);
    session.expect_message(
        "This employee has only 4 hours of Vacation accrued.  Are you sure|you want to save this "
        "timesheet with 8 hours of Vacation?",
        BUTTON_NO);
    session.expect_message("Confirm Vacation Overcharge", BUTTON_YES);
    session.next_window("UpdatePRTimDetDaily", [](WindowDriver& w) {
        w.choose("?PRTD:DETAILTYPE", "G/L Account").type("?PRTD:GLACCOUNT", "1000");
        EXPECT_EQ(w.text("?PRTD:GLACCOUNT"), "10000000");
        w.type("?PRTD:REGHOURS", "8").press("?OK");
        EXPECT_TRUE(w.is_open());
        w.press("?OK");
    });
    EXPECT_EQ(open_form("UpdatePRTimDetDaily", InsertRecord), RequestCompleted);
    ASSERT_TRUE(only_line());
    EXPECT_EQ(only_line()->REGEARNINGS.value(), Decimal(160));
}

TEST_F(LineFormsTest, OvertimeAndPremiumEntriesFollowTheBatch) {
    struct Case {
        std::uint8_t allow;
        std::uint8_t track;
        bool overtime, premium_shown, premium;
    };
    for (const Case c : {Case{0, 1, false, true, false}, Case{1, 1, true, true, false},
                         Case{2, 1, true, true, true}, Case{2, 0, true, false, false}}) {
        TimesheetModule().ALLOWOVERTIME = c.allow;
        TRACKPREMIUM = c.track;
        session.next_window("UpdatePRTimDetDaily", [c](WindowDriver& w) {
            EXPECT_EQ(w.enabled("?PRTD:OVTHOURS"), c.overtime) << int(c.allow);
            EXPECT_EQ(w.visible("?PRTD:PREMIUMHOURS"), c.premium_shown) << int(c.allow);
            EXPECT_EQ(w.enabled("?PRTD:PREMIUMHOURS"), c.premium) << int(c.allow);
            w.press("?CANCEL");
        });
        EXPECT_EQ(open_form("UpdatePRTimDetDaily", InsertRecord), RequestCancelled);
    }
    TRACKPREMIUM = 0;
}

TEST_F(LineFormsTest, ChangeRewritesTheLineAndOvertimeIsPaidAtItsRate) {
    TimesheetModule().ALLOWOVERTIME = 1;
    const std::uint32_t id = add_line(1, "0");
    session.next_window("UpdatePRTimDetDaily", [](WindowDriver& w) {
        w.choose("?PRTD:DETAILTYPE", "Job").type("?PRTD:JOBID", "100000").type("?PRTD:COSTCODE", "101");
        w.type("?PRTD:REGHOURS", "8").type("?PRTD:OVTHOURS", "1.25").type("?PRTD:OVTRATE", "30.5");
        w.press("?OK");
    });
    EXPECT_EQ(open_form("UpdatePRTimDetDaily", ChangeRecord, id), RequestCompleted);
    const auto line = only_line();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->DetailID, id);
    EXPECT_EQ(line->JobID.clip(), "100000");
    EXPECT_EQ(line->CostCode.clip(), "101L");
    EXPECT_EQ(line->OVTEARNINGS.value(), Decimal::from_text("38.13"));  // 38.125
    EXPECT_EQ(line->REGEARNINGS.value(), Decimal::from_text("160.00"));
}

TEST_F(LineFormsTest, ReadOnlyUsersWriteAndDeleteNothing) {
    PRREADONLY = 1;
    const std::uint32_t id = add_line(5, "10");
    struct Case {
        const char* form;
        const char* entry;
    };
    for (const Case c :
         {Case{"UpdatePRTimDetDaily", "?PRTD:REGHOURS"}, Case{"UpdatePRTimDetOther", "?PRTD:DESCRIPTION"},
          Case{"UpdatePRTimDetDeduct", "?PRTD:DESCRIPTION"}}) {
        const char* form = c.form;
        session.expect_message("Insufficient Access", BUTTON_OK);
        session.next_window(form, [c](WindowDriver& w) {
            w.type(c.entry, "9").press("?OK");
            EXPECT_TRUE(w.is_open());
            w.press("?CANCEL");
        });
        EXPECT_EQ(open_form(form, ChangeRecord, id), RequestCancelled) << form;
        session.expect_message("Insufficient Access", BUTTON_OK);
        EXPECT_EQ(open_form(form, DeleteRecord, id), RequestCancelled) << form;
    }
    const auto line = only_line();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->Description.clip(), "Existing");
    EXPECT_TRUE(line->REGHOURS.is_zero());
}

// ----- deductions -----

TEST_F(LineFormsTest, DeductionLineTakesTheDeductionsName) {
    session.next_window("UpdatePRTimDetDeduct", [](WindowDriver& w) {
        w.type("?PRTD:DEDNUMBER", "3");
        EXPECT_EQ(w.text("?PRTD:DESCRIPTION"), "Uniforms");
        w.type("?PRTD:AMOUNT", "25.5").press("?OK");
    });
    EXPECT_EQ(open_form("UpdatePRTimDetDeduct", InsertRecord), RequestCompleted);
    const auto line = only_line();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->RecordType, 5);
    EXPECT_EQ(line->DEDNUMBER, 3u);
    EXPECT_EQ(line->Description.clip(), "Uniforms");
    EXPECT_EQ(line->AMOUNT.value(), Decimal::from_text("25.50"));
    EXPECT_EQ(line->TIMESHEETID, 1u);
}

TEST_F(LineFormsTest, DeductionLineRefusesAnUnknownDeductionAndNoAmount) {
    session.expect_message("Invalid Deduction", BUTTON_OK);
    session.expect_message("Amount Required", BUTTON_OK);
    session.next_window("UpdatePRTimDetDeduct", [](WindowDriver& w) {
        w.press("?OK");
        EXPECT_TRUE(w.is_open());
        w.type("?PRTD:DEDNUMBER", "3").press("?OK");
        EXPECT_TRUE(w.is_open());
        w.type("?PRTD:AMOUNT", "-4").press("?OK");
    });
    EXPECT_EQ(open_form("UpdatePRTimDetDeduct", InsertRecord), RequestCompleted);
    const auto line = only_line();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->AMOUNT.value(), Decimal::from_text("-4"));
}

TEST_F(LineFormsTest, DeleteAsksAndMarksTheTotalsStale) {
    const std::uint32_t id = add_line(5, "10");
    session.expect_message("Confirm Delete", BUTTON_NO);
    EXPECT_EQ(open_form("UpdatePRTimDetDeduct", DeleteRecord, id), RequestCancelled);
    EXPECT_EQ(lines(), 1);
    EXPECT_EQ(TimesheetModule().TotalsStale, 0);
    session.expect_message("Confirm Delete", BUTTON_YES);
    EXPECT_EQ(open_form("UpdatePRTimDetDeduct", DeleteRecord, id), RequestCompleted);
    EXPECT_EQ(lines(), 0);
    EXPECT_EQ(TimesheetModule().TotalsStale, 1);
}

// ----- other pay -----

TEST_F(LineFormsTest, OtherPayMakesItsBuiltInTypesAndTakesTheTypesDefaults) {
    session.next_window("UpdatePRTimDetOther", [](WindowDriver& w) {
        EXPECT_TRUE(w.visible("?SPECIALPAY"));
        EXPECT_FALSE(w.visible("?RETRIEVECOMMISSION"));
        w.choose("?PRTD:DETAILTYPE", "G/L Account").type("?PRTD:GLACCOUNT", "10000000");
        w.type("?PRO:DESCRIPTION", "Non-Taxable Other Pay");
        EXPECT_FALSE(w.checked("?TAXABLE"));
        EXPECT_FALSE(w.visible("?SPECIALPAY"));
        w.type("?PRTD:AMOUNT", "40").press("?OK");
    });
    EXPECT_EQ(open_form("UpdatePRTimDetOther", InsertRecord), RequestCompleted);
    int builtins = 0;
    std::uint32_t non_taxable = 0;
    auto& types = Access_PROther();
    types.Set();
    while (types.Next() == Level::Benign) {
        ++builtins;
        if (PRO.Description.clip() == "Non-Taxable Other Pay") non_taxable = PRO.RECORDID;
    }
    EXPECT_EQ(builtins, 5);
    const auto line = only_line();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->RecordType, 4);
    EXPECT_EQ(line->OTHERPAYID, non_taxable);
    EXPECT_EQ(line->Description.clip(), "Non-Taxable Other Pay");
    EXPECT_EQ(line->AMOUNT.value(), Decimal(40));
    EXPECT_EQ(line->WITHHOLDADDFED, 1);
    EXPECT_TRUE(line->State.clip().empty());  // no tax, no state
}

// Taxable other pay (a bonus, a commission) is taxed by the employee's cities as every other
// line is; non-taxable pay by none.
TEST_F(LineFormsTest, TaxableOtherPayTakesTheEmployeesLocalities) {
    PRE = PREmpRecord{};
    PRE.EmployeeID = 7;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), Level::Benign);
    PRE.DefaultLocality1 = "CLE";
    PRE.DefaultLocality2 = "CUY";
    ASSERT_EQ(Access_PREmp().TryUpdate(), Level::Benign);
    for (const bool taxable : {true, false}) {
        SCOPED_TRACE(taxable ? "taxable" : "non-taxable");
        session.next_window("UpdatePRTimDetOther", [taxable](WindowDriver& w) {
            w.choose("?PRTD:DETAILTYPE", "G/L Account").type("?PRTD:GLACCOUNT", "10000000");
            w.type("?PRTD:DESCRIPTION", "Bonus").check("?TAXABLE", taxable).type("?PRTD:AMOUNT", "1500");
            w.press("?OK");
        });
        EXPECT_EQ(open_form("UpdatePRTimDetOther", InsertRecord), RequestCompleted);
        const auto line = only_line();
        ASSERT_TRUE(line);
        EXPECT_EQ(line->Locality.clip(), taxable ? "CLE" : "");
        EXPECT_EQ(line->Locality2.clip(), taxable ? "CUY" : "");
        EXPECT_EQ(line->State.clip(), taxable ? "CA" : "");
        auto& det = Access_PRTimDet();
        det.Set();
        ASSERT_EQ(det.Next(), Level::Benign);
        ASSERT_EQ(det.Delete(), Level::Benign);
    }
}

TEST_F(LineFormsTest, OtherPayIsChargedSomewhereBeforeItIsWritten) {
    session.expect_message("Distribution Required", BUTTON_OK);
    session.next_window("UpdatePRTimDetOther", [](WindowDriver& w) {
        w.type("?PRTD:DESCRIPTION", "Bonus").type("?PRTD:AMOUNT", "75").press("?OK");
        EXPECT_TRUE(w.is_open());
        EXPECT_FALSE(only_line());
        w.choose("?PRTD:DETAILTYPE", "G/L Account").type("?PRTD:GLACCOUNT", "10000000").press("?OK");
    });
    EXPECT_EQ(open_form("UpdatePRTimDetOther", InsertRecord), RequestCompleted);
    const auto line = only_line();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->DETAILTYPE.clip(), "G/L Account");
    EXPECT_EQ(line->GLAccount.clip(), "10000000");
}

TEST_F(LineFormsTest, OtherPayHoursAtARateGiveTheAmountToTheCent) {
    session.next_window("UpdatePRTimDetOther", [](WindowDriver& w) {
        w.choose("?PRTD:DETAILTYPE", "G/L Account").type("?PRTD:GLACCOUNT", "10000000");
        w.type("?PRTD:DESCRIPTION", "Travel").type("?PRTD:REGHOURS", "3").type("?SELECTEDRATE", "12.3456");
        EXPECT_EQ(w.text("?PRTD:AMOUNT"), "37.04");
        w.press("?OK");
    });
    EXPECT_EQ(open_form("UpdatePRTimDetOther", InsertRecord), RequestCompleted);
    const auto line = only_line();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->RecordType, 3);
    EXPECT_EQ(line->SPECIALTYPE.clip(), "N");
    EXPECT_EQ(line->AMOUNT.value(), Decimal::from_text("37.04"));
    // Taxable pay is taxed in the employee's states, at the state's unemployment rates.
    EXPECT_EQ(line->State.clip(), "CA");
    EXPECT_EQ(line->UnempState.clip(), "CA");
    EXPECT_EQ(line->UNEMPEMPLRRATE, 0.034);
    EXPECT_EQ(line->UNEMPEMPLERATE, 0.01);
}

TEST_F(LineFormsTest, SpecialPayEditsTheLineInPlaceAndMissingWindowsAnswerAsCancelled) {
    // not installed: nothing happens, the form stays usable
    session.next_window("UpdatePRTimDetOther", [](WindowDriver& w) {
        w.choose("?PRTD:DETAILTYPE", "G/L Account").type("?PRTD:GLACCOUNT", "10000000");
        w.type("?PRTD:AMOUNT", "100").press("?SPECIALPAY").press("?OK");
    });
    EXPECT_EQ(open_form("UpdatePRTimDetOther", InsertRecord), RequestCompleted);
    ASSERT_TRUE(only_line());
    EXPECT_EQ(only_line()->SPECIALTYPE.clip(), "N");

    add_stand_ins();
    stand_ins()["UpdateSpecialPay"] = [] { PRTD.SPECIALTYPE = "S"; };
    const std::uint32_t id = only_line()->DetailID;
    session.next_window("UpdatePRTimDetOther", [](WindowDriver& w) { w.press("?SPECIALPAY").press("?OK"); });
    EXPECT_EQ(open_form("UpdatePRTimDetOther", ChangeRecord, id), RequestCompleted);
    EXPECT_EQ(called(), std::vector<std::string>{"UpdateSpecialPay"});
    EXPECT_EQ(only_line()->SPECIALTYPE.clip(), "S");
}

TEST_F(LineFormsTest, CommissionLinePaysWhatIsMarkedForItAndClearingFreesIt) {
    add_stand_ins();
    // the retrieval marks two commissions for the line; a settled one never counts
    stand_ins()["RetrieveCommission"] = [] {
        const std::uint32_t line = PRTD.DetailID;
        const PRTimDetRecord kept = PRTD;
        add_commission(1, "120.10", line);
        add_commission(2, "30.05", line);
        add_commission(3, "99.00", line, 1);
        add_commission(4, "15.00", 0);
        PRTD = kept;
    };
    session.next_window("UpdatePRTimDetOther", [](WindowDriver& w) {
        w.choose("?PRTD:DETAILTYPE", "G/L Account").type("?PRTD:GLACCOUNT", "10000000");
        w.check("?PRTD:COMMISSION", true);
        EXPECT_TRUE(w.visible("?RETRIEVECOMMISSION"));
        EXPECT_FALSE(w.visible("?PRTD:TARGETNET"));
        EXPECT_FALSE(w.enabled("?PRTD:AMOUNT"));
        w.press("?RETRIEVECOMMISSION");
        EXPECT_EQ(w.text("?PRTD:AMOUNT"), "150.15");
        EXPECT_EQ(w.text("?PRTD:DESCRIPTION"), "Commission");
        w.press("?OK");
    });
    EXPECT_EQ(open_form("UpdatePRTimDetOther", InsertRecord), RequestCompleted);
    const auto line = only_line();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->COMMISSION, 1);
    EXPECT_EQ(line->AMOUNT.value(), Decimal::from_text("150.15"));
    EXPECT_EQ(commission(1).TimDetID, line->DetailID);

    // clearing the box frees the line's commissions at once (the settled one stays as it was);
    // cancelling the change gives the stored line its commissions back, as the line still pays them
    session.expect_message("Amount Required", BUTTON_OK);
    session.next_window("UpdatePRTimDetOther", [](WindowDriver& w) {
        w.check("?PRTD:COMMISSION", false);
        EXPECT_TRUE(w.enabled("?PRTD:AMOUNT"));
        EXPECT_EQ(w.text("?PRTD:AMOUNT"), "0.00");
        for (std::uint32_t id : {1u, 2u}) {
            const auto c = commission(id);
            EXPECT_EQ(c.TimDetID, 0u);
            EXPECT_EQ(c.TIMHDID, 0u);
            EXPECT_TRUE(c.AMOUNTTOPAY.is_zero());
        }
        w.press("?OK");
        EXPECT_TRUE(w.is_open());
        w.press("?CANCEL");
    });
    EXPECT_EQ(open_form("UpdatePRTimDetOther", ChangeRecord, line->DetailID), RequestCancelled);
    EXPECT_EQ(commission(1).TimDetID, line->DetailID);
    EXPECT_EQ(commission(1).AMOUNTTOPAY.value(), Decimal::from_text("120.10"));
    EXPECT_EQ(commission(2).TimDetID, line->DetailID);
    EXPECT_EQ(commission(3).TimDetID, line->DetailID);

    // confirmed, the cleared box frees them for good
    session.next_window("UpdatePRTimDetOther", [](WindowDriver& w) {
        w.check("?PRTD:COMMISSION", false).type("?PRTD:AMOUNT", "10").press("?OK");
    });
    EXPECT_EQ(open_form("UpdatePRTimDetOther", ChangeRecord, line->DetailID), RequestCompleted);
    for (std::uint32_t id : {1u, 2u}) EXPECT_EQ(commission(id).TimDetID, 0u);
    EXPECT_EQ(commission(3).TimDetID, line->DetailID);
}

TEST_F(LineFormsTest, ANewCommissionLineCancelledGivesItsCommissionsBack) {
    add_stand_ins();
    stand_ins()["RetrieveCommission"] = [] {
        const PRTimDetRecord kept = PRTD;
        add_commission(1, "80.00", kept.DetailID);
        PRTD = kept;
    };
    session.next_window("UpdatePRTimDetOther", [](WindowDriver& w) {
        w.check("?PRTD:COMMISSION", true).press("?RETRIEVECOMMISSION");
        EXPECT_EQ(w.text("?PRTD:AMOUNT"), "80.00");
        w.press("?CANCEL");
    });
    EXPECT_EQ(open_form("UpdatePRTimDetOther", InsertRecord), RequestCancelled);
    EXPECT_EQ(lines(), 0);
    EXPECT_EQ(commission(1).TimDetID, 0u);
    EXPECT_TRUE(commission(1).AMOUNTTOPAY.is_zero());
}

TEST_F(LineFormsTest, DeletingACommissionLineGivesItsCommissionsBack) {
    const std::uint32_t id = add_line(3, "50", 1);
    add_commission(1, "50.00", id);
    session.expect_message("Confirm Delete", BUTTON_YES);
    EXPECT_EQ(open_form("UpdatePRTimDetOther", DeleteRecord, id), RequestCompleted);
    EXPECT_EQ(lines(), 0);
    EXPECT_EQ(commission(1).TimDetID, 0u);
    EXPECT_EQ(commission(1).TIMHDID, 0u);
}

// The calculator key fills a numeric entry and F7 corrects a description, as in every window.
TEST_F(LineFormsTest, TheCalculatorKeyAndSpellCheckWorkInEachLineForm) {
    struct Case {
        const char* procedure;
        const char* numeric;
        const char* text;  // nullptr: the form has no free text
    };
    constexpr Case kCases[] = {{"UpdatePRTimDetDaily", "?PRTD:REGHOURS", nullptr},
                               {"UpdatePRTimDetOther", "?PRTD:AMOUNT", "?PRTD:DESCRIPTION"},
                               {"UpdatePRTimDetDeduct", "?PRTD:AMOUNT", "?PRTD:DESCRIPTION"}};
    for (const Case& c : kCases) {
        session.next_window(c.procedure, [this, &c](WindowDriver& w) {
            expect_calculator_key(session, w, c.numeric);
            if (c.text) expect_spell_check_key(session, w, c.text);
            w.press("?CANCEL");
        });
        EXPECT_EQ(open_form(c.procedure, InsertRecord), RequestCancelled) << c.procedure;
    }
    EXPECT_EQ(lines(), 0);
}

}  // namespace
}  // namespace qal::timesheets::testing
