// The W-2 preview of one employee and year: the boxes from the figures in force, hand-typed box 12
// and box 14 entries kept between previews, the state order, the employee's own options, Cancel.
#include <gtest/gtest.h>

#include <span>

#include "platform/data/globals.h"
#include "platform/data/records/POLIMITS.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PRLocal.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRPriorD.h"
#include "platform/data/records/PRPriorL.h"
#include "platform/data/records/PRPriorS.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/Systems.h"
#include "platform/data/records/UserFile.h"
#include "platform/framework/window_driver.h"
#include "platform/runtime/procedures.h"
#include "testing/module/fresh_company.h"

namespace qal::employees {
namespace {

using data::Level;
using framework::WindowDriver;

Decimal D(const char* s) {
    return Decimal::from_text(s);
}

// The wage bases the set-up module answers, for the years these tests use.
Value SSLimit(std::span<const Value> args) {
    const long long year = args.empty() ? 0 : args[0].as_int();
    return Value(year == 2024 ? 168600LL : year == 2025 ? 176100LL : 0LL);
}

struct Deduction {
    std::uint16_t number;
    const char* code;
    const char* employer_code;
    const char* box14;
    const char* year;
    const char* match = "0";
    std::uint8_t exempt_fed = 0;
    std::uint8_t section125 = 0;
    const char* description = "Deduction";
    std::uint8_t accrual = 0;
};

class W2PreviewTest : public qal::testing::ModuleTest {
  protected:
    void SetUp() override {
        // Another suite of this binary may have left its own wage bases registered.
        ProcedureTable::instance().remove("GETSSLIMIT");
        ProcedureTable::instance().add({"GETSSLIMIT", ProcedureKind::Function, "(USHORT)", &SSLimit});
        SYS = SystemsRecord{};
        SYS.COMPANYNAME = "Stone Builders";
        SYS.ADDRESS1 = "9 Quarry Rd";
        SYS.CITY = "Akron";
        SYS.STATE = "OH";
        SYS.ZIP = "44308";
        SYS.FedTaxID = "34-1234567";
        ASSERT_EQ(Access_Systems().TryInsert(), Level::Benign);
        USR = UserFileRecord{};
        USR.USERID = UserID;
        USR.ShowPayInfo = 1;
        ASSERT_EQ(Access_UserFile().TryInsert(), Level::Benign);
        PRE = PREmpRecord{};
        PRE.EmployeeID = 7;
        PRE.FirstName = "Mary";
        PRE.Middle = " Jane";
        PRE.LastName = "Stone";
        PRE.SSN = 12345678;
        PRE.Address1 = "1 Main St";
        PRE.City = "Cleveland";
        PRE.State = "OH";
        PRE.Zip = "44101";
        ASSERT_EQ(Access_PREmp().TryInsert(), Level::Benign);
    }

    // The federal record of the year, stored and read back into the buffer as the caller has it.
    template <class Fill>
    static void prior(std::uint16_t year, Fill fill) {
        PRP = PRPriorRecord{};
        ASSERT_EQ(Access_PRPrior().TryPrimeAutoInc(), Level::Benign);
        PRP.EmployeeID = 7;
        PRP.EarningsYear = year;
        fill(PRP);
        ASSERT_EQ(Access_PRPrior().TryInsert(), Level::Benign);
        reload_prior(year);
    }
    static void reload_prior(std::uint16_t year = 2025) {
        PRP = PRPriorRecord{};
        PRP.EmployeeID = 7;
        PRP.EarningsYear = year;
        ASSERT_EQ(Access_PRPrior().TryFetch(PRP_KEYEMPLOYEEYEAR), Level::Benign);
    }
    static void deduction(const Deduction& d, std::uint16_t year = 2025) {
        const PREmpRecord employee = PRE;
        PRD = PRDedRecord{};
        PRD.DEDNUMBER = d.number;
        PRD.Description = d.description;
        PRD.BOX12CODE = d.code;
        PRD.BOX12EMPLOYERCODE = d.employer_code;
        PRD.Box14Description = d.box14;
        PRD.Box14EmployerDescription = d.box14;
        PRD.EXEMPTFEDTAX = d.exempt_fed;
        PRD.SECTION125 = d.section125;
        PRD.ACCRUAL = d.accrual;
        ASSERT_EQ(Access_PRDed().TryInsert(), Level::Benign);
        ASSERT_EQ(Access_PREmpD().PrimeRecord(), Level::Benign);
        PRED.EmployeeID = 7;
        PRED.DedNumber = d.number;
        ASSERT_EQ(Access_PREmpD().TryInsert(), Level::Benign);
        ASSERT_EQ(Access_PRPriorD().PrimeRecord(), Level::Benign);
        PRPD.EmployeeID = 7;
        PRPD.DedNumber = Decimal(d.number);
        PRPD.EARNINGSYEAR = year;
        PRPD.YEAR = PRPD.YEARUSER = D(d.year);
        PRPD.MATCHYEAR = PRPD.MATCHYEARUSER = D(d.match);
        ASSERT_EQ(Access_PRPriorD().TryInsert(), Level::Benign);
        PRE = employee;
    }
    // A state of the employee with its figures of 2025 (none when wages is null).
    static std::uint32_t state(const char* id, const char* wages, const char* exempt = "0",
                               const char* tax = "0", const char* sdi = "0") {
        EXPECT_EQ(Access_PREmpS().PrimeRecord(), Level::Benign);
        PRES.EmployeeID = 7;
        PRES.StateID = id;
        EXPECT_EQ(Access_PREmpS().TryInsert(), Level::Benign);
        const std::uint32_t record = PRES.RECORDID;
        PRS = PRStateRecord{};
        PRS.StateID = id;
        PRS.TaxID = std::string(id) + "-EMPLOYER";
        (void)Access_PRState().TryInsert();
        if (wages) {
            EXPECT_EQ(Access_PRPriorS().PrimeRecord(), Level::Benign);
            PRPS.EmployeeID = 7;
            PRPS.StateID = id;
            PRPS.EarningsYear = 2025;
            PRPS.YTDStateGross = PRPS.YTDStateGrossUser = D(wages);
            PRPS.YTDStateNonTaxableDed = PRPS.YTDStateNonTaxableDedUser = D(exempt);
            PRPS.YTDStateTax = PRPS.YTDStateTaxUser = D(tax);
            PRPS.YTDDisability = PRPS.YTDDisabilityUser = D(sdi);
            EXPECT_EQ(Access_PRPriorS().TryInsert(), Level::Benign);
        }
        return record;
    }
    static void local(const char* id, const char* name, bool box14, const char* gross, const char* exempt,
                      const char* tax) {
        PRLO = PRLocalRecord{};
        PRLO.LocalID = id;
        PRLO.LocalName = name;
        PRLO.W2BOX14 = box14 ? 1 : 0;
        ASSERT_EQ(Access_PRLocal().TryInsert(), Level::Benign);
        ASSERT_EQ(Access_PRPriorL().PrimeRecord(), Level::Benign);
        PRPL.EmployeeID = 7;
        PRPL.LocalityID = id;
        PRPL.EarningsYear = 2025;
        PRPL.YTDLocalGrossUser = D(gross);
        PRPL.YTDLocalNonTaxableDedUser = D(exempt);
        PRPL.YTDLocalTaxUser = D(tax);
        ASSERT_EQ(Access_PRPriorL().TryInsert(), Level::Benign);
    }
    static std::uint32_t sort_of(std::uint32_t record) {
        PRES = PREmpSRecord{};
        PRES.RECORDID = record;
        EXPECT_EQ(Access_PREmpS().TryFetch(PRES_KEYRECORDID), Level::Benign);
        return PRES.SortID;
    }
    static POLIMITSRecord settings() {
        POL = POLIMITSRecord{};
        POL.Report = "Employee W2 Settings";
        POL.ReportTitle = "7";
        EXPECT_EQ(Access_POLIMITS().TryFetch(POL_KEYREPORT), Level::Benign);
        return POL;
    }
    int preview(std::function<void(WindowDriver&)> handler) {
        session.next_window("UpdatePRPriorW2", std::move(handler));
        return open("UpdatePRPriorW2");
    }
    // "code amount" of each box 12 row shown, blank rows left out.
    static std::vector<std::string> box12(WindowDriver& w) {
        std::vector<std::string> out;
        for (const char* r : {"A", "B", "C", "D"}) {
            const std::string code = w.text(std::string("?BOX12") + r + "CODE");
            if (!code.empty()) out.push_back(code + " " + w.text(std::string("?BOX12") + r + "AMOUNT"));
        }
        return out;
    }
    static std::vector<std::string> list(WindowDriver& w, const char* control, int columns) {
        std::vector<std::string> out;
        for (int r = 1; r <= w.rows(control); ++r) {
            std::string line;
            for (int c = 1; c <= columns; ++c) line += (c > 1 ? "|" : "") + w.cell(control, r, c);
            out.push_back(line);
        }
        return out;
    }
};

TEST_F(W2PreviewTest, IdentificationBoxesAndTheWageBoxes) {
    const struct Case {
        const char* what;
        std::uint16_t year;
        const char *gross, *other, *ss_wages, *ss_tips, *non_ss, *mc_wages, *non_mc, *medicare_limit;
        std::uint8_t deduct_non_ss, include_nontax, deduct_non_mc;
        const char *box1, *box3, *box5;
    } cases[] = {
        {"Social Security capped at the 2025 base", 2025, "200000", "0", "200000", "0", "0", "200000", "0",
         "0", 1, 0, 1, "198,000.00", "176,100.00", "200,000.00"},
        {"tips out of box 3, non-SS pay added back", 2025, "100000", "700", "100000", "1000", "500", "100000",
         "100", "0", 0, 1, 0, "98,700.00", "99,500.00", "100,100.00"},
        {"no wage base outside the table", 2030, "200000", "0", "200000", "0", "0", "200000", "0",
         "999999.99", 1, 0, 1, "198,000.00", "200,000.00", "200,000.00"},
        {"a Medicare limit caps box 5", 2025, "300000", "0", "1000", "0", "0", "300000", "100", "250000", 1,
         0, 0, "298,000.00", "1,000.00", "250,000.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(Access_PRPrior().Empty(), Level::Benign);
        ASSERT_EQ(Access_PRPriorD().Empty(), Level::Benign);
        ASSERT_EQ(Access_PRDed().Empty(), Level::Benign);
        ASSERT_EQ(Access_PREmpD().Empty(), Level::Benign);
        ASSERT_EQ(Access_POLIMITS().Empty(), Level::Benign);
        Access_Systems().Set();
        ASSERT_EQ(Access_Systems().Next(), Level::Benign);
        SYS.MedicareWageLimit = D(c.medicare_limit);
        ASSERT_EQ(Access_Systems().TryUpdate(), Level::Benign);
        deduction({1, "D", "", "", "2000", "0", 1}, c.year);
        prior(c.year, [&](PRPriorRecord& r) {
            r.YTDFedGrossUser = D(c.gross);
            r.YTDOtherPayUser = D(c.other);
            r.YTDSSWAGEUser = D(c.ss_wages);
            r.YTDSSTipsUser = D(c.ss_tips);
            r.YTDNonSSUser = D(c.non_ss);
            r.YTDMCWAGEUser = D(c.mc_wages);
            r.YTDNonMCUser = D(c.non_mc);
        });
        ASSERT_EQ(Access_POLIMITS().PrimeRecord(), Level::Benign);
        POL.Report = "Employee W2 Settings";
        POL.ReportTitle = "7";
        POL.DeductNonSS = c.deduct_non_ss;
        POL.IncludeNonTaxInBox1 = c.include_nontax;
        POL.DeductNonMC = c.deduct_non_mc;
        POL.PrintDeductionsInBox12 = 1;
        ASSERT_EQ(Access_POLIMITS().TryInsert(), Level::Benign);
        EXPECT_EQ(preview([&](WindowDriver& w) {
                      EXPECT_EQ(w.title(), "W-2 Preview");
                      EXPECT_EQ(w.text("?LOC:SSN"), "012-34-5678");
                      EXPECT_EQ(w.text("?LOC:FIRSTMIDDLE"), "Mary J.");
                      EXPECT_EQ(w.text("?EMPLOYERADDRESS3"), "Akron, OH  44308");
                      EXPECT_EQ(w.text("?EMPLOYERADDRESS4"), "");
                      EXPECT_EQ(w.text("?FEDWAGES"), c.box1);
                      EXPECT_EQ(w.text("?SSWAGES"), c.box3);
                      EXPECT_EQ(w.text("?MCWAGES"), c.box5);
                      w.press("?CLOSE");
                  }),
                  framework::RequestCompleted);
    }
}

// An employer accrual was never in gross, so its exemption from federal tax leaves box 1 alone.
TEST_F(W2PreviewTest, OnlyEmployeeDeductionsReduceBox1) {
    deduction({1, "D", "", "", "20000", "0", 1, 0, "401(k)"});
    deduction({2, "", "", "", "3000", "0", 1, 1, "Section 125"});
    deduction({3, "W", "", "", "1000", "0", 1, 0, "Employer HSA", 1});
    prior(2025, [](PRPriorRecord& r) {
        r.YTDFedGrossUser = D("200000");
        r.YTDSSWAGEUser = D("176100");
        r.YTDMCWAGEUser = D("200000");
    });
    EXPECT_EQ(preview([](WindowDriver& w) {
                  EXPECT_EQ(w.text("?FEDWAGES"), "177,000.00");
                  w.press("?CLOSE");
              }),
              framework::RequestCompleted);
}

TEST_F(W2PreviewTest, AUserWhoMayNotSeePayGetsAMaskedNumber) {
    USR.ShowPayInfo = 0;
    ASSERT_EQ(Access_UserFile().TryFetch(USR_KEYUSERID), Level::Benign);
    USR.ShowPayInfo = 0;
    ASSERT_EQ(Access_UserFile().TryUpdate(), Level::Benign);
    prior(2025, [](PRPriorRecord&) {});
    preview([](WindowDriver& w) {
        EXPECT_EQ(w.text("?LOC:SSN"), "***-**-****");
        w.press("?CLOSE");
    });
}

TEST_F(W2PreviewTest, Box12CodesAndBox14RowsWithTheKeptEntries) {
    deduction({1, "D", "", "", "1000.00", "0", 1});
    deduction({2, "D", "", "", "500.00"});
    deduction({3, "14", "", "Union Dues", "300.00"});
    deduction({4, "N", "", "", "50.00"});
    deduction({5, "", "W", "", "0", "200.00"});
    deduction({6, "", "", "", "0", "0", 0, 1, "Cafeteria plan"});
    state("CA", "1000", "0", "10", "100.00");
    local("CLE", "Cleveland", true, "1000", "0", "200.00");
    prior(2025, [](PRPriorRecord& r) {
        r.YTDFedGrossUser = D("40000");
        r.YTDOVERTIMEAMOUNTUser = D("80");
        r.W212aCode = "AA";
        r.W212aAmount = D("12");
        r.W214Desc = "Overtime";  // the same as a computed row, typed by hand: kept
        r.W214Amount = D("5");
        r.W214Desc3 = "Parking";
        r.W214Amount3 = D("40");
        r.W28 = D("33.10");
    });
    ASSERT_EQ(Access_POLIMITS().PrimeRecord(), Level::Benign);
    POL.Report = "Employee W2 Settings";
    POL.ReportTitle = "7";
    POL.PrintDeductionsInBox12 = 1;
    POL.Include125 = 1;
    ASSERT_EQ(Access_POLIMITS().TryInsert(), Level::Benign);

    preview([](WindowDriver& w) {
        EXPECT_EQ(w.text("?FEDWAGES"), "39,000.00");
        EXPECT_EQ(box12(w), (std::vector<std::string>{"D 1,500.00", "W 200.00", "AA 12.00"}));
        EXPECT_TRUE(w.window().control("?BOX12ACODE").read_only);
        EXPECT_FALSE(w.window().control("?BOX12CCODE").read_only);
        EXPECT_EQ(list(w, "?BOX14LIST", 2),
                  (std::vector<std::string>{"Overtime|80.00", "Union Dues|300.00", "Cafeteria plan|",
                                            "CA SDI|100.00", "Cleveland|200.00"}));
        EXPECT_EQ(w.text("?LOC:BOX14DESC1"), "Overtime");
        EXPECT_EQ(w.text("?LOC:BOX14AMOUNT1"), "5.00");
        EXPECT_EQ(w.text("?LOC:BOX14DESC2"), "Parking");
        w.type("?BOX12DCODE", "dd").type("?BOX12DAMOUNT", "7.5");
        // Turning the deductions off moves the kept entries up, editable.
        w.check("?LOC:PRINTDEDUCTIONSINBOX12", false);
        EXPECT_EQ(box12(w), (std::vector<std::string>{"AA 12.00", "DD 7.50"}));
        EXPECT_FALSE(w.window().control("?BOX12ACODE").read_only);
        w.check("?LOC:PRINTDEDUCTIONSINBOX12", true);
        EXPECT_EQ(box12(w), (std::vector<std::string>{"D 1,500.00", "W 200.00", "AA 12.00", "DD 7.50"}));
        w.type("?LOC:BOX14AMOUNT2", "45");
        w.press("?CLOSE");
    });
    EXPECT_EQ(PRP.W212aCode.clip(), "AA");
    EXPECT_EQ(PRP.W212bCode.clip(), "DD");
    EXPECT_EQ(PRP.W212bAmount, D("7.5"));
    EXPECT_EQ(PRP.W214Desc.clip(), "Overtime");
    EXPECT_EQ(PRP.W214Desc2.clip(), "Parking");
    EXPECT_EQ(PRP.W214Amount2, D("45"));
    EXPECT_EQ(PRP.W214Desc3.clip(), "");
    EXPECT_EQ(PRP.W28, D("33.10"));
    EXPECT_EQ(settings().Include125, 1);
}

// Box 13 "Retirement plan" shows what the W-2 prints: an elective deferral in box 12 checks it
// whatever the employee's own mark (IRS General Instructions for Forms W-2 and W-3, box 13); without
// one the mark decides and may be changed.
TEST_F(W2PreviewTest, Box13IsCheckedByAnElectiveDeferralOrElseByTheEmployeesMark) {
    deduction({1, "D", "", "", "1000.00"});
    prior(2025, [](PRPriorRecord& r) { r.YTDFedGrossUser = D("40000"); });
    ASSERT_EQ(PRE.W213b, 0);
    preview([](WindowDriver& w) {
        EXPECT_EQ(box12(w), (std::vector<std::string>{"D 1,000.00"}));
        EXPECT_TRUE(w.checked("?PRE:W213B"));
        EXPECT_FALSE(w.enabled("?PRE:W213B"));
        // Without the deductions in box 12 nothing elective is left: the mark, off, decides.
        w.check("?LOC:PRINTDEDUCTIONSINBOX12", false);
        EXPECT_FALSE(w.checked("?PRE:W213B"));
        EXPECT_TRUE(w.enabled("?PRE:W213B"));
        w.check("?LOC:PRINTDEDUCTIONSINBOX12", true);
        EXPECT_TRUE(w.checked("?PRE:W213B"));
        w.press("?CLOSE");
    });
    // The computed check is not stored as the employee's own mark.
    EXPECT_EQ(PRE.W213b, 0);
}

TEST_F(W2PreviewTest, KeptEntriesBeyondRowDAreShownAndKept) {
    for (std::uint16_t n = 1; n <= 4; ++n)
        deduction({n, n == 1 ? "A" : n == 2 ? "B" : n == 3 ? "C" : "D", "", "", "10"});
    prior(2025, [](PRPriorRecord& r) {
        r.W212aCode = "E";
        r.W212aAmount = D("9");
    });
    preview([](WindowDriver& w) {
        EXPECT_EQ(box12(w), (std::vector<std::string>{"A 10.00", "B 10.00", "C 10.00", "D 10.00"}));
        EXPECT_EQ(list(w, "?BOX12MORE", 2), (std::vector<std::string>{"E|9.00"}));
        w.check("?LOC:DEDUCTNONSS", true);  // a recomputation keeps it too
        EXPECT_EQ(list(w, "?BOX12MORE", 2), (std::vector<std::string>{"E|9.00"}));
        w.press("?CLOSE");
    });
    EXPECT_EQ(PRP.W212aCode.clip(), "E");
    EXPECT_EQ(PRP.W212aAmount, D("9"));
}

TEST_F(W2PreviewTest, StatesShowInTheEmployeesOrderAndMove) {
    const auto ca = state("CA", "50000", "2000", "1500");
    const auto nv = state("NV", nullptr);  // no figures this year: kept in the order, not listed
    const auto orr = state("OR", "10000", "0", "400");
    prior(2025, [](PRPriorRecord&) {});
    preview([](WindowDriver& w) {
        EXPECT_EQ(list(w, "?STATELIST", 4), (std::vector<std::string>{"CA|CA-EMPLOYER|48,000.00|1,500.00",
                                                                      "OR|OR-EMPLOYER|10,000.00|400.00"}));
        EXPECT_TRUE(w.visible("?MOVESTATEDOWN"));
        w.select_row("?STATELIST", 1).press("?MOVESTATEDOWN");  // past NV: no change to see
        EXPECT_EQ(w.cell("?STATELIST", 1, 1), "CA");
        w.press("?MOVESTATEDOWN");
        EXPECT_EQ(w.cell("?STATELIST", 1, 1), "OR");
        EXPECT_EQ(w.selected_row("?STATELIST"), 2);
        w.press("?MOVESTATEDOWN");  // the last state stays
        w.press("?CLOSE");
    });
    EXPECT_EQ(sort_of(nv), 1u);
    EXPECT_EQ(sort_of(orr), 2u);
    EXPECT_EQ(sort_of(ca), 3u);
}

TEST_F(W2PreviewTest, OneStateHasNoMoveButtons) {
    state("CA", "50000");
    prior(2025, [](PRPriorRecord&) {});
    preview([](WindowDriver& w) {
        EXPECT_FALSE(w.visible("?MOVESTATEUP"));
        EXPECT_FALSE(w.visible("?MOVESTATEDOWN"));
        w.press("?CLOSE");
    });
}

TEST_F(W2PreviewTest, TheFirstPreviewMakesTheSettingsRowAndCloseKeepsTheOptions) {
    local("CLE", "Cleveland", false, "1000", "100", "25");
    prior(2025, [](PRPriorRecord&) {});
    preview([](WindowDriver& w) {
        EXPECT_EQ(w.rows("?LIST"), 0);
        w.check("?LOC:PRINTLOCALTAXINFO", true);
        EXPECT_EQ(list(w, "?LIST", 3), (std::vector<std::string>{"900.00|25.00|CLE"}));
        w.choose("?LOC:OVERRIDEDEFAULT", "Use the W-2 settings from this preview");
        w.press("?CLOSE");
    });
    const POLIMITSRecord s = settings();
    EXPECT_EQ(s.PrintDeductionsInBox12, 1);
    EXPECT_EQ(s.PrintLocalTaxInfo, 1);
    EXPECT_EQ(s.OverrideDefault, 1);
    EXPECT_EQ(s.DeductNonSS, 0);
}

TEST_F(W2PreviewTest, CancelKeepsNothingTyped) {
    prior(2025, [](PRPriorRecord& r) {
        r.W212aCode = "DD";  // not an elective deferral: box 13 stays the employee's own mark
        r.W212aAmount = D("12");
    });
    PRE.W213b = 0;
    EXPECT_EQ(preview([](WindowDriver& w) {
                  w.type("?PRP:W28", "10").type("?LOC:BOX14DESC1", "Parking").type("?LOC:BOX14AMOUNT1", "5");
                  w.check("?PRE:W213B", true).check("?LOC:DEDUCTNONMC", true);
                  w.type("?BOX12BCODE", "BB").type("?BOX12BAMOUNT", "3");
                  w.press("?CANCEL");
              }),
              framework::RequestCancelled);
    EXPECT_TRUE(PRP.W28.is_zero());
    EXPECT_EQ(PRP.W212aCode.clip(), "DD");
    EXPECT_EQ(PRP.W212bCode.clip(), "");
    EXPECT_EQ(PRP.W214Desc.clip(), "");
    EXPECT_EQ(PRE.W213b, 0);
    EXPECT_EQ(settings().DeductNonMC, 0);
}

}  // namespace
}  // namespace qal::employees
