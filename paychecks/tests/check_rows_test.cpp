// The check-print rows and their writer: long check numbers, the magnetic line, row types,
// deduction, fringe and pay-line slots, history copies, and runs kept apart.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "core/AttachmentFiles.h"
#include "paychecks/PaycheckModule.h"
#include "paychecks/rows/CheckPrintRows.h"
#include "platform/data/database.h"
#include "platform/data/errors.h"
#include "platform/data/globals.h"
#include "platform/data/records/GLBank.h"
#include "platform/data/records/GLMaster.h"
#include "platform/data/records/PRCDETAIL.h"
#include "platform/data/records/PRCHist.h"
#include "platform/data/records/PRCPrint.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PRDetail.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PREmpD.h"
#include "platform/data/records/PRPrior.h"
#include "platform/data/records/PRPriorD.h"
#include "platform/data/records/PRTDed.h"
#include "platform/data/records/PRTOTRAN.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/PRTimeOff.h"
#include "platform/data/records/PRTrans.h"
#include "platform/data/records/PRUnTran.h"
#include "platform/data/records/Systems.h"
#include "platform/data/records/UserFile.h"
#include "platform/runtime/files.h"
#include "platform/runtime/ini_file.h"
#include "testing/module/fresh_company.h"
#include "testing/module/server_stations.h"
#include "testing/temp_folder.h"

namespace qal {
// GoogleTest finds this by argument-dependent lookup, which is why it stands in qal and not in the
// test's own namespace. A failed comparison then shows the amount as text instead of raw bytes.
inline void PrintTo(const Decimal& d, std::ostream* os) {
    *os << d.to_string();
}
}  // namespace qal

namespace qal::paychecks {
namespace {

using data::Level;

// Amounts are made from text, so an expected 807.16 is exact and carries no binary rounding.
Decimal D(const char* s) {
    return Decimal::from_text(s);
}

// ----- rules without data files -----

struct LongNumberCase {
    const char* number;
    const char* long_number;
};
// Zeros are put in front until there are six characters: 807 gets three, 807164 is full already.
// The count is of characters and not of digits, so DD12 gets two.
constexpr LongNumberCase kLongNumbers[] = {
    {"807", "000807"}, {"80716", "080716"}, {"807164", "807164"}, {"7", "000007"}, {"DD12", "00DD12"},
};

// The stub's name line carries no number for an employee without one, full or masked.
TEST(CheckRowRules, TheNameLineOfAnEmployeeWithoutANumberHasNone) {
    // PRE is a global record that NameNumberLine reads besides its arguments, so it is emptied
    // before the test and again after it. An SSN of 0 stands for no number.
    PRE = PREmpRecord{};
    PRE.EmployeeID = 12;
    // The second argument chooses the display: 1 prints the number in full, 2 prints only its last
    // four digits. Without a number both give the same line, with no blanks left at its end.
    EXPECT_EQ(NameNumberLine("Maria Hernandez", 1), "(12) Maria Hernandez");
    EXPECT_EQ(NameNumberLine("Maria Hernandez", 2), "(12) Maria Hernandez");
    // The number is held as an integer, so its leading zero is lost; printing fills it to nine
    // digits again, 012-34-5678.
    PRE.SSN = 12345678;
    EXPECT_EQ(NameNumberLine("Maria Hernandez", 1), "(12) Maria Hernandez  012-34-5678");
    EXPECT_EQ(NameNumberLine("Maria Hernandez", 2), "(12) Maria Hernandez  XXX-XX-5678");
    PRE = PREmpRecord{};
}

TEST(CheckRowRules, LongCheckNumberFillsToSixDigitsOnlyShortNumbers) {
    for (const auto& c : kLongNumbers) EXPECT_EQ(LongCheckNumber(c.number), c.long_number) << c.number;
}

TEST(CheckRowRules, MagneticLineCarriesNumberRoutingAndRightAlignedAccount) {
    // The account is set to the right in fourteen places: 9999999 has seven digits, so seven
    // blanks stand before it. Fourteen digits leave no blank, and fifteen are printed whole, which
    // makes the line one longer.
    EXPECT_EQ(MicrLine("099999", "123456780", "9999999"), "C099999C A123456780A       9999999C");
    EXPECT_EQ(MicrLine("000807", "021000021", "12345678901234"), "C000807C A021000021A12345678901234C");
    EXPECT_EQ(MicrLine("000807", "021000021", "123456789012345"), "C000807C A021000021A123456789012345C");
}

struct StockCase {
    const char* format;
    const char* layout;
    bool micr;
};
// The letter M after the number or name marks magnetic stock, in either case and with or without
// brackets behind it. The word Magnetic alone does not: Magnetic-C is plain. For Vellumark the
// code says nothing, so the layout's file name decides between 6139M.lay and 6139.lay.
constexpr StockCase kStocks[] = {
    {"6185M(b)", "", true},           {"6185(b)", "", false},           {"6185m", "", true},
    {"Magnetic-C", "", false},        {"Magnetic-M", "", true},         {"MagneticMB", "", true},
    {"Vellumark", "6139M.lay", true}, {"Vellumark", "6139.lay", false},
};

TEST(CheckRowRules, MagneticStockIsKnownByItsCodeOrLayout) {
    for (const auto& c : kStocks)
        EXPECT_EQ(IsMicrStock(c.format, c.layout), c.micr) << c.format << " " << c.layout;
}

// ----- the writer on a fresh company -----

class CheckRows : public qal::testing::ModuleTest {
  protected:
    // Brings the global state that the writer reads to a known start: both modules reset, no
    // forced paychecks, and one Systems row with the company's name. INIPATH points at the test's
    // own folder, so a set-up file written there affects this test alone. ACCOUNTFIELD names the
    // same account that add_bank stores.
    CheckRows() {
        ResetPaycheckModule();
        ResetCheckRowsModule();
        INIPATH = company.folder().string();
        ACCOUNTFIELD = "1000";
        FORCEPAYCHECKS = 0;
        // Chooses what CREATEPRCPRINT builds. These tests use 0 for the checks in PayListQueue, 1
        // for the alignment sample and 3 for the instant check of a handcheck.
        DECIMALVARIABLE = Decimal(0);
        Access_PRCPrint().Open();
        Access_PRCHist().Open();
        SYS = SystemsRecord{};
        SYS.COMPANYNAME = "Test Company";
        // EXPECT and not ASSERT: a fatal assertion returns from its function, which a constructor
        // does not allow.
        EXPECT_EQ(Access_Systems().TryInsert(), Level::Benign);
    }
    // Puts back the globals that single tests change, such as UseTimeOffPlans and
    // GLOBALREPORTLIMIT. Doing it here covers a test that an ASSERT ended early, so the next test
    // does not inherit its settings.
    ~CheckRows() override {
        Access_PRCPrint().Close();
        Access_PRCHist().Close();
        ResetPaycheckModule();
        ResetCheckRowsModule();
        DECIMALVARIABLE = Decimal(0);
        ReportFilter = "";
        UseTimeOffPlans = 0;
        GLOBALREPORTLIMIT = 0;
    }

    // The third bank line is left blank in each bank made here, which gives the city line a place
    // to go. An ASSERT failing in this helper ends only the helper; the test itself goes on.
    static void add_bank(const char* line1 = "First National", const char* line2 = "",
                         const char* city = "Austin") {
        GLBK = GLBankRecord{};
        GLBK.Account = "1000";
        GLBK.BankLine1 = line1;
        GLBK.BankLine2 = line2;
        GLBK.BankLine3 = "";
        GLBK.City = city;
        GLBK.State = "TX";
        GLBK.ZIP = "78701";
        GLBK.RoutingNumber = "111000025";
        GLBK.BankAccount = "9999999";
        ASSERT_EQ(Access_GLBank().TryInsert(), Level::Benign);
    }
    // A full direct deposit needs both flags: direct says that the employee has one, full that it
    // takes the whole net pay. With both 0 the employee gets a paper check.
    static void add_employee(std::uint32_t id, std::uint8_t direct = 0, std::uint8_t full = 0) {
        PRE = PREmpRecord{};
        PRE.EmployeeID = id;
        PRE.FirstName = "Ann";
        PRE.LastName = "Able";
        PRE.DirectDeposit = direct;
        PRE.DirectDepositFullAmt = full;
        ASSERT_EQ(Access_PREmp().TryInsert(), Level::Benign);
    }
    // A check image of employee 1 paying `net` out of `gross`.
    static CheckImage image_of(const char* gross, const char* net, const char* number = "807") {
        CheckImage image;
        image.EmployeeID = 1;
        image.CheckNumber = number;
        image.FullName = "Ann Able";
        image.WTD[Taxable] = D(gross);
        // The year to date equals this check's gross, as on the first check of a year.
        image.YTD[Taxable] = D(gross);
        image.WTD[NetPay] = D(net);
        return image;
    }
    // The row takes its RunID from the module, so the run is set before the call. Tests that write
    // twice give the second row run 2 and can then read it alone with rows(2).
    static void write(CheckImage image, std::uint32_t run = 1) {
        CheckRowsModule().CheckPrintRunID = run;
        ASSERT_EQ(WriteCheckPrintRow(image), 0);
    }
    // Reads one run's rows in key order. Afterwards the global PRCP holds whatever was read last,
    // which may be a row of another run, so a test that needs a certain row in the buffer must
    // assign it.
    static std::vector<PRCPrintRecord> rows(std::uint32_t run = 1) {
        std::vector<PRCPrintRecord> out;
        auto& f = Access_PRCPrint();
        // Clearing has to come before the run is set, or it would wipe the key value that Set
        // starts from.
        f.Clear();
        PRCP.RunID = run;
        // Set only finds the starting place and does not limit the reading; the RunID test in the
        // loop is what stops at the next run.
        f.Set(PRCP_KEYRUNID, PRCP_KEYRUNID);
        while (f.Next() == Level::Benign && PRCP.RunID == run) out.push_back(PRCP);
        return out;
    }
    // Reads the whole history by its own row id, whatever the run, so a count taken from it covers
    // each run the test has written or built.
    static std::vector<PRCHistRecord> history() {
        std::vector<PRCHistRecord> out;
        auto& f = Access_PRCHist();
        f.Set(PRCH_KEYPRCHID);
        while (f.Next() == Level::Benign) out.push_back(PRCH);
        return out;
    }
};

TEST_F(CheckRows, ACheckRowHasItsNumbersBankBlockMagneticLineAndWords) {
    // The second line is passed blank and add_bank blanks the third, so two lines are free for the
    // city.
    add_bank("First National", "", "Austin");
    add_employee(1);
    write(image_of("1000.00", "807.16"));
    const auto r = rows();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].Type.clip(), "P");
    EXPECT_EQ(r[0].CheckNumber.clip(), "807");
    EXPECT_EQ(r[0].LongCheckNumber.clip(), "000807");
    EXPECT_EQ(r[0].BankLine1.clip(), "First National");
    // The second and third lines are blank: the third takes the city line, the second stays blank.
    EXPECT_EQ(r[0].BankLine2.clip(), "");
    EXPECT_EQ(r[0].BankLine3.clip(), "Austin, TX  78701");
    EXPECT_EQ(r[0].BankLine4.clip(), "");
    EXPECT_EQ(r[0].ABARouting.clip(), "111000025");
    EXPECT_EQ(r[0].MICRLine.clip(), "C000807C A111000025A       9999999C");
    EXPECT_EQ(r[0].NetAmountInWords.clip(), "Eight Hundred Seven and 16/100 Dollars");
    EXPECT_EQ(r[0].NonNegotiable.clip(), "");
    EXPECT_EQ(r[0].NetPayWTD, D("807.16"));
    EXPECT_EQ(r[0].Reserved, 0);
    EXPECT_EQ(r[0].RunID, 1u);
    EXPECT_EQ(r[0].UserID.clip(), "ADM");
}

TEST_F(CheckRows, AFullDirectDepositIsAVoucherAndNoNetPayIsAVoidRow) {
    add_bank();
    add_employee(1, 1, 1);
    write(image_of("500.00", "400.00"));
    add_employee(2);
    // No gross and no net pay: such a check is still written, but with type V and without the
    // non-negotiable text that a voucher carries.
    CheckImage zero = image_of("0.00", "0.00");
    zero.EmployeeID = 2;
    write(zero);
    const auto r = rows();
    ASSERT_EQ(r.size(), 2u);
    EXPECT_EQ(r[0].Type.clip(), "D");
    EXPECT_EQ(r[0].NonNegotiable.clip(), "**** Non-Negotiable ****");
    EXPECT_EQ(r[0].NetAmountInWords.clip(), "Non-Negotiable Direct Deposit Voucher For:");
    EXPECT_EQ(r[1].Type.clip(), "V");
    EXPECT_EQ(r[1].NonNegotiable.clip(), "");

    // Forced paychecks print the deposit as a check.
    FORCEPAYCHECKS = 1;
    // The same employee and amounts as the voucher above, under run 2, so that the changed type
    // can come only from FORCEPAYCHECKS.
    write(image_of("500.00", "400.00"), 2);
    EXPECT_EQ(rows(2).at(0).Type.clip(), "P");
}

TEST_F(CheckRows, FrenchChecksWordTheAmountInFrenchAndVouchersKeepTheirHeading) {
    // The language is looked up in this file in the INIPATH folder, so it has to be there before
    // the first row is written.
    ASSERT_TRUE(
        put_ini("Dornvale Tarnock", "Check Language", "French", join_path(INIPATH, "TarnockSetup.ini")).ok());
    add_bank();
    add_employee(1);
    write(image_of("1500.00", "1281.05"));
    EXPECT_EQ(rows().at(0).NetAmountInWords.clip(), "Mille deux cent quatre-vingt-un et 05/100 dollars");
    EXPECT_EQ(DECIMALVARIABLE, Decimal(0));  // the build's mode is back at once

    add_employee(2, 1, 1);
    CheckImage voucher = image_of("100.00", "80.00");
    voucher.EmployeeID = 2;
    write(voucher, 2);
    const auto r = rows(2);
    EXPECT_EQ(r.at(0).Type.clip(), "D");
    // The voucher heading stays English under the French setting; only an amount that is put into
    // words is translated.
    EXPECT_EQ(r.at(0).NetAmountInWords.clip(), "Non-Negotiable Direct Deposit Voucher For:");
    EXPECT_EQ(r.at(0).BankLine1.clip(), "First National");
}

// Makes count deductions named D1, D2 and so on. DEDUCTIONYTD holds what was withheld before this
// check, and the writer adds the current amount: 100.00 + 10.00 prints as 110.00. Gross and net
// stay the same whatever the count, so the deduction total can be seen to come from the queue and
// not from gross less net.
CheckImage with_deductions(int count, const char* current = "10.00") {
    CheckImage image;
    image.EmployeeID = 1;
    image.CheckNumber = "1001";
    image.WTD[Taxable] = D("2000.00");
    image.YTD[Taxable] = D("20000.00");
    image.WTD[NetPay] = D("1000.00");
    for (int i = 1; i <= count; ++i) {
        DeductionEntry d;
        d.DEDUCTIONTYPE = "T";
        d.DEDUCTIONID = i;
        d.DEDUCTIONNAME = "D" + std::to_string(i);
        d.DEDUCTIONWTD = D(current);
        d.DEDUCTIONYTD = D("100.00");
        image.DeductionQueue.push_back(d);
    }
    return image;
}

TEST_F(CheckRows, DeductionsBeyondTwelveGoToTheOverflowSlotMore) {
    add_employee(1);
    write(with_deductions(13));
    auto r = rows();
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].DeductionName12.clip(), "D12");
    EXPECT_EQ(r[0].Deduction12WTD, D("10.00"));
    EXPECT_EQ(r[0].Deduction12YTD, D("110.00"));
    // With thirteen deductions one is left over after the twelve numbered slots. The overflow slot
    // is called MORE. even when it holds a single deduction.
    EXPECT_EQ(r[0].DeductionNameOther.clip(), "MORE.");
    EXPECT_EQ(r[0].OtherDeductionsWTD, D("10.00"));
    EXPECT_EQ(r[0].OtherDeductionsYTD, D("110.00"));
    EXPECT_EQ(r[0].TotalDeductionsWTD, D("130.00"));
    EXPECT_EQ(r[0].TotalDeductionsYTD, D("130.00"));

    write(with_deductions(14), 2);
    r = rows(2);
    // D13 and D14 are added together here: 2 x 10.00 for this check and 2 x 110.00 for the year.
    EXPECT_EQ(r[0].OtherDeductionsWTD, D("20.00"));
    EXPECT_EQ(r[0].OtherDeductionsYTD, D("220.00"));
}

TEST_F(CheckRows, ShownFringesAndPriorOnlyDeductionsTakeSlotsWithoutChangingTheTotal) {
    add_employee(1);
    CheckImage image = with_deductions(1, "0.00");  // prior amount only: still a slot
    // Three entries of type Z follow, each of 5.00, which differ in their id and in the mark
    // before the name. All three are printed in slots, but of their 15.00 only 5.00 reaches the
    // deduction total.
    DeductionEntry cash;
    cash.DEDUCTIONTYPE = "Z";
    cash.DEDUCTIONID = 0;
    cash.DEDUCTIONNAME = "*Cash ";
    cash.DEDUCTIONWTD = D("5.00");
    DeductionEntry paid = cash;
    paid.DEDUCTIONID = 3;
    paid.DEDUCTIONNAME = "^HW";
    DeductionEntry dues = cash;
    dues.DEDUCTIONID = 4;
    dues.DEDUCTIONNAME = "*Vac";
    image.DeductionQueue.push_back(cash);
    image.DeductionQueue.push_back(paid);
    image.DeductionQueue.push_back(dues);
    write(image);
    const auto r = rows().at(0);
    EXPECT_EQ(r.DeductionName1.clip(), "D1");
    EXPECT_EQ(r.Deduction1WTD, D("0.00"));
    // Nothing is withheld now, so the year to date is the prior 100.00 alone. An entry with either
    // amount is enough to take a slot.
    EXPECT_EQ(r.Deduction1YTD, D("100.00"));
    EXPECT_EQ(r.DeductionName2.clip(), "*Cash");
    EXPECT_EQ(r.DeductionName3.clip(), "^HW");
    EXPECT_EQ(r.DeductionName4.clip(), "*Vac");
    EXPECT_EQ(r.TotalDeductionsWTD, D("5.00"));  // only the taxable union fringe counts
}

TEST_F(CheckRows, MagneticStockFoldsTheDeductionsFromTheEighthIntoTheOverflowSlot) {
    add_employee(1);
    // The format is read from PaycheckModule() while the row is written, so it is set before
    // write().
    PaycheckModule().CheckFormat = "6185M(b)";
    write(with_deductions(9));
    auto r = rows().at(0);
    EXPECT_EQ(r.DeductionName9.clip(), "D9");  // the numbered slots stay
    EXPECT_EQ(r.DeductionNameOther.clip(), "MORE.");
    // D8 and D9 are folded together: 2 x 10.00 and 2 x 110.00. They also keep their numbered
    // slots, so adding the overflow slot to those slots would count them twice.
    EXPECT_EQ(r.OtherDeductionsWTD, D("20.00"));
    EXPECT_EQ(r.OtherDeductionsYTD, D("220.00"));

    write(with_deductions(8), 2);
    r = rows(2).at(0);
    // When only the eighth deduction is folded, the slot shows its own name; MORE. appears here
    // once there are two.
    EXPECT_EQ(r.DeductionNameOther.clip(), "D8");
    EXPECT_EQ(r.OtherDeductionsWTD, D("10.00"));
    EXPECT_EQ(r.OtherDeductionsYTD, D("110.00"));
}

TEST_F(CheckRows, OnlyTheFirstEightFringesAreShown) {
    add_employee(1);
    CheckImage image = image_of("100.00", "90.00");
    // Ten entries are offered for eight places. The ninth and tenth are dropped without an
    // overflow slot, unlike the deductions.
    for (int i = 1; i <= 10; ++i) {
        FringeEntry f;
        f.DESCRIPTION = "Fringe " + std::to_string(i);
        f.FRINGEWTD = D("1.00");
        f.FRINGEYTD = D("9.00");
        image.FringeQueue.push_back(f);
    }
    write(image);
    const auto r = rows().at(0);
    EXPECT_EQ(r.Fringe1Name.clip(), "Fringe 1");
    EXPECT_EQ(r.Fringe8Name.clip(), "Fringe 8");
    // A fringe's year to date is printed as given: 9.00 and not 9.00 + 1.00, whereas a deduction's
    // current amount is added to its prior one.
    EXPECT_EQ(r.Fringe8YTD, D("9.00"));
    EXPECT_EQ(r.Fringe9Name.clip(), "");
}

// Hours, rate and pay are given separately and not checked against each other, so a test can
// choose a pay that makes the lines agree or disagree with the check's gross.
RateEntry pay_line(const char* hours, const char* rate, const char* pay, const char* text = "Regular") {
    RateEntry e;
    e.HOURS = D(hours);
    e.RATE = D(rate);
    e.PAY = D(pay);
    e.TYPE = text;
    return e;
}

TEST_F(CheckRows, FivePayLinesWithEqualGrossGetTheFourTotalLines) {
    add_employee(1);
    CheckImage image = image_of("500.00", "400.00");
    // The pay lines are not part of the image: they wait in the module's RateQueue until the row
    // is written. The rates go in from 1 to 5, which is the reverse of the printed order.
    for (int i = 1; i <= 5; ++i)
        CheckRowsModule().RateQueue.push_back(
            pay_line("10.00", std::to_string(i).c_str(), (std::to_string(10 * i) + ".00").c_str()));
    // 10 + 20 + 30 + 40 + 50 = 150: the check's gross differs, so Other Pay shows the rest.
    write(image);
    auto r = rows().at(0);
    EXPECT_EQ(r.RateDefinition1.clip(), "Regular");
    EXPECT_EQ(r.Rate1, D("5.000"));  // the highest hours, then the highest rate first
    EXPECT_EQ(r.RateDefinition6.clip(), "Other Pay:");
    // The lines come to 150.00 and the gross is 500.00, so the line that makes up the difference
    // shows 350.00. It comes before the totals and pushes them down by one.
    EXPECT_EQ(r.Pay6, D("350.00"));
    EXPECT_EQ(r.RateDefinition7.clip(), "------------------------TOTALS------------------------");
    EXPECT_EQ(r.RateDefinition8.clip(), "Gross Earnings");
    EXPECT_EQ(r.Pay8, D("500.00"));
    EXPECT_EQ(r.RateDefinition9.clip(), "Total Deducted");
    // Gross less net, 500.00 - 400.00. The image has no deductions in its queue, so the figure
    // cannot come from there.
    EXPECT_EQ(r.Pay9, D("100.00"));
    EXPECT_EQ(r.RateDefinition10.clip(), "Net Earnings");
    EXPECT_EQ(r.Pay10, D("400.00"));

    // The queue is shared state; without clearing it the second check would print ten pay lines
    // instead of five.
    CheckRowsModule().RateQueue.clear();
    CheckImage equal = image_of("150.00", "120.00");
    for (int i = 1; i <= 5; ++i)
        CheckRowsModule().RateQueue.push_back(
            pay_line("10.00", std::to_string(i).c_str(), (std::to_string(10 * i) + ".00").c_str()));
    write(equal, 2);
    r = rows(2).at(0);
    EXPECT_EQ(r.RateDefinition6.clip(), "------------------------TOTALS------------------------");
    EXPECT_EQ(r.RateDefinition7.clip(), "Gross Earnings");
    // The hours of all pay lines, 5 x 10.00, stand beside the gross.
    EXPECT_EQ(r.Hours7, D("50.00"));
    EXPECT_EQ(r.Pay7, D("150.00"));
    EXPECT_EQ(r.RateDefinition8.clip(), "Total Deducted");
    EXPECT_EQ(r.Pay8, D("30.00"));
    EXPECT_EQ(r.RateDefinition9.clip(), "Net Earnings");
    EXPECT_EQ(r.Pay9, D("120.00"));
}

TEST_F(CheckRows, SevenPayLinesEndWithAnUnlabelledTotalAndTenHaveNoTotals) {
    add_employee(1);
    CheckImage image = image_of("70.00", "60.00");
    for (int i = 1; i <= 7; ++i) CheckRowsModule().RateQueue.push_back(pay_line("1.00", "10", "10.00"));
    CheckRowsModule().RateQueue.back().MATCH = 1;
    write(image);
    auto r = rows().at(0);
    EXPECT_EQ(r.RateDefinition7.clip(), "Regular (Match)");
    EXPECT_EQ(r.RateDefinition8.clip(), "------------------------TOTALS------------------------");
    // After seven lines the three labelled totals give way to one line under the heading, with the
    // sums 7 x 1.00 hours and 7 x 10.00 pay but no text.
    EXPECT_EQ(r.RateDefinition9.clip(), "");
    EXPECT_EQ(r.Hours9, D("7.00"));
    EXPECT_EQ(r.Pay9, D("70.00"));

    CheckRowsModule().RateQueue.clear();
    for (int i = 1; i <= 10; ++i) CheckRowsModule().RateQueue.push_back(pay_line("1.00", "10", "10.00"));
    write(image_of("100.00", "90.00"), 2);
    r = rows(2).at(0);
    EXPECT_EQ(r.RateDefinition10.clip(), "Regular");
    // Ten pay lines leave out even the heading: the line after them is blank and its pay is zero.
    EXPECT_EQ(r.RateDefinition11.clip(), "");
    EXPECT_EQ(r.Pay11, D("0.00"));
}

TEST_F(CheckRows, PrevailingWageLinesFollowThePayLinesUnderTheirJob) {
    add_employee(1);
    CheckImage image = image_of("100.00", "90.00");
    // 8.00 hours at 12.50 are exactly the gross of 100.00. No Other Pay line appears, and that
    // fixes the places of the lines checked below.
    CheckRowsModule().RateQueue.push_back(pay_line("8.00", "12.5", "100.00"));
    PrevailingWageEntry reg;
    reg.JOBID = 1234;
    reg.CERTID = "CARP";
    reg.DESCRIPTION = "Carpenter";
    reg.TYPE = "Reg";
    reg.RATE = D("45.50");
    reg.FRINGE = D("12.25");
    PrevailingWageEntry ovt = reg;
    ovt.TYPE = "Ovt";
    ovt.RATE = D("68.25");
    ovt.FRINGE = D("0");
    // Overtime is queued first on purpose: the row prints the regular rate before it, so the order
    // of the queue does not matter.
    image.PrevailingWageQueue = {ovt, reg};
    write(image);
    const auto r = rows().at(0);
    // Line 1 pay, line 2 TOTALS, 3-5 Gross/Deducted/Net, one blank, then the wages.
    EXPECT_EQ(r.RateDefinition6.clip(), "");
    EXPECT_EQ(r.RateDefinition7.clip(), "Job 1234 Prevailing Wage Rates:");
    EXPECT_EQ(r.RateDefinition8.clip(), "- Carpenter Reg 45.50 +12.25 FR");
    // A fringe of zero leaves out the whole "+ FR" part instead of printing +0.00.
    EXPECT_EQ(r.RateDefinition9.clip(), "- Carpenter Ovt 68.25");
}

TEST_F(CheckRows, EveryRowIsCopiedToTheHistoryWithItsOwnRowId) {
    add_bank();
    add_employee(1);
    write(image_of("100.00", "90.00", "807"));
    write(image_of("200.00", "180.00", "808"));
    const auto r = rows();
    const auto h = history();
    ASSERT_EQ(r.size(), 2u);
    ASSERT_EQ(h.size(), 2u);
    // Both lists run in the order of writing, so row i of the run and row i of the history belong
    // to the same check.
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(h[i].CheckNumber.clip(), r[i].CheckNumber.clip());
        EXPECT_EQ(h[i].MICRLine.clip(), r[i].MICRLine.clip());
        EXPECT_EQ(h[i].NetPayWTD, r[i].NetPayWTD);
        EXPECT_EQ(h[i].NetAmountInWords.clip(), r[i].NetAmountInWords.clip());
        EXPECT_EQ(h[i].RunID, r[i].RunID);
        EXPECT_EQ(h[i].Reserved, 0);
        EXPECT_NE(h[i].PRCHID, 0u);
    }
}

TEST_F(CheckRows, TheVacationLineShowsTheHoursLeftAfterThisCheck) {
    add_employee(1);
    PRE.EmployeeID = 1;
    // The employee is fetched before the change, so that the update keeps the other fields that
    // add_employee stored.
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), Level::Benign);
    // 40 hours earned less the 8.00 of this check leave the 32 that the line shows.
    PRE.VacEarned = 40.0;
    PRE.WTDVacHours = D("8.00");
    ASSERT_EQ(Access_PREmp().TryUpdate(), Level::Benign);
    SYS.PRVACATIONONSTUB = 1;
    SYS.VacationTitle = "Vacation";
    // The user's message goes into the same field as the vacation line: first the message, then
    // five blanks, then the hours.
    PaycheckModule().USERMESSAGE = "Safety first";
    ASSERT_EQ(Access_Systems().TryUpdate(), Level::Benign);
    write(image_of("100.00", "90.00"));
    const auto r = rows().at(0);
    EXPECT_EQ(r.VacationSickMessage.clip(), "Vacation Hours Remaining: 32");
    EXPECT_EQ(r.PaycheckMessage.clip(), "Safety first     Vacation Hours Remaining: 32");
}

TEST_F(CheckRows, AReplacementCheckShowsTheYearToDateBeforeItself) {
    add_employee(1);
    PaycheckModule().ReplacementPDFRun = 1;
    CheckImage image = image_of("500.00", "400.00");
    // The row is expected to show 10500.00 - 500.00 = 10000.00; printing the posted figure would
    // count this check in the amount before it.
    image.YTD[Taxable] = D("10500.00");  // the posted year to date already holds this check
    write(image);
    EXPECT_EQ(rows().at(0).TaxableYTD, D("10000.00"));
}

TEST_F(CheckRows, TheAlignmentSampleIsOneNineFilledRowOnTheSampleBank) {
    DECIMALVARIABLE = Decimal(1);
    // The build takes a run number of its own, so the rows are looked up by the number it leaves
    // in CheckPrintRunID.
    CREATEPRCPRINT();
    EXPECT_EQ(PaycheckModule().CheckFormat.clip(), "Vellumark");
    const auto r = rows(CheckRowsModule().CheckPrintRunID);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].Type.clip(), "P");
    EXPECT_EQ(r[0].CheckNumber.clip(), "99999");
    EXPECT_EQ(r[0].BankLine1.clip(), "First Bogus Bank");
    EXPECT_EQ(r[0].BankAccount.clip(), "9999999");
    // The five-digit 99999 gets one zero in front to fill the six places of the magnetic line.
    EXPECT_EQ(r[0].MICRLine.clip(), "C099999C A123456780A       9999999C");
    EXPECT_EQ(r[0].Address3.clip(), "City, ST  99999-9999");
    EXPECT_EQ(r[0].Deduction12WTD, D("99.99"));
    // The sample's current 99.99 on top of a prior 999.99.
    EXPECT_EQ(r[0].Deduction12YTD, D("1099.98"));
    EXPECT_EQ(r[0].Rate9, D("11.000"));  // equal hours: the highest rate first
    EXPECT_EQ(r[0].Rate1, D("99.000"));
    EXPECT_EQ(r[0].TaxableWTD, D("99999.99"));
}

TEST_F(CheckRows, TheCompanyBlockAndHeadingAreMadeForTheFormats) {
    // Set without a key followed by Next loads the company's one row. It must be in the buffer
    // before its fields are changed and updated.
    Access_Systems().Set();
    ASSERT_EQ(Access_Systems().Next(), Level::Benign);
    SYS.COMPANYNAME = "Tarn Builders";
    SYS.ADDRESS1 = "9 Quarry Rd";
    SYS.STATE = "OR";
    SYS.ZIP = "97201";
    SYS.PHONE = "503-555-0100";
    SYS.FedTaxID = "93-1234567";
    ASSERT_EQ(Access_Systems().TryUpdate(), Level::Benign);
    // Style 2 puts the name and the address block in capitals and the word PHONE before the
    // number. The heading has the name in capitals too, but keeps the address as it was typed.
    PaycheckModule().CompanyLineStyle = 2;
    DECIMALVARIABLE = Decimal(1);  // the sample on the designed layout fills the block
    CREATEPRCPRINT();
    // A reference and not a copy: the checks after the second build read through it and have to
    // see the new values.
    const auto& m = CheckRowsModule();
    EXPECT_EQ(m.CompanyName.clip(), "TARN BUILDERS");
    EXPECT_EQ(m.CompanyLine[0].clip(), "9 QUARRY RD");
    EXPECT_EQ(m.CompanyLine[1].clip(), "OR  97201");  // no second line, no city
    EXPECT_EQ(m.CompanyLine[2].clip(), "PHONE  503-555-0100");
    EXPECT_EQ(m.CompanyHeading.clip(), "TARN BUILDERS (93-1234567)   9 Quarry Rd, OR 97201");

    // A stock that prints no company block leaves it blank.
    PaycheckModule().CheckFormat = "6100";
    CREATEPRCPRINT();
    // The first build had filled the block, so finding it blank shows that a build clears it and
    // does not only skip it.
    EXPECT_EQ(m.CompanyName.clip(), "");
    EXPECT_EQ(m.CompanyLine[0].clip(), "");
}

TEST_F(CheckRows, TwoRunsKeepTheirRowsAndABuildRemovesOnlyItsOwnPreviousRun) {
    add_bank();
    add_employee(1);
    // Another station's run, with a detail row.
    write(image_of("100.00", "90.00", "500"), 77);
    PRCD = PRCDETAILRecord{};
    // Ties the detail row to the print row of run 77. A build that removed the other station's
    // rows would take this one along, and the record count below would show it.
    PRCD.PRCPID = rows(77).at(0).PRCPID;
    ASSERT_EQ(Access_PRCDETAIL().TryInsert(), Level::Benign);
    CheckRowsModule().CheckPrintRunID = 0;  // this thread has built nothing yet

    DECIMALVARIABLE = Decimal(1);
    CREATEPRCPRINT();
    const std::uint32_t first = CheckRowsModule().CheckPrintRunID;
    // The new number lies above the 77 already in the file, so two stations' runs cannot share
    // one.
    EXPECT_GT(first, 77u);
    EXPECT_EQ(rows(first).size(), 1u);

    // This thread's next build removes its first run, never the other station's.
    CREATEPRCPRINT();
    const std::uint32_t second = CheckRowsModule().CheckPrintRunID;
    EXPECT_NE(second, first);
    EXPECT_TRUE(rows(first).empty());
    EXPECT_EQ(rows(second).size(), 1u);
    EXPECT_EQ(rows(77).size(), 1u);
    EXPECT_EQ(Access_PRCDETAIL().Records(), 1);
    // One copy from run 77 and one from each of the two builds, although the first build's print
    // row is gone.
    EXPECT_EQ(history().size(), 3u);  // the history only grows
}

}  // namespace
}  // namespace qal::paychecks

namespace qal::paychecks {
namespace {

// The instant check of a handcheck and the stub lists of posted paychecks, on records written
// here row by row.
class CheckImages : public CheckRows {
  protected:
    // Adds to the company of CheckRows a user who may see confidential data and employee 12. The
    // user is ADM, the name that the rows carry as their UserID.
    CheckImages() {
        USR = UserFileRecord{};
        USR.USERID = "ADM";
        USR.ViewConfidential = 1;
        EXPECT_EQ(Access_UserFile().TryInsert(), Level::Benign);
        PRE = PREmpRecord{};
        PRE.EmployeeID = 12;
        PRE.FirstName = "Maria";
        PRE.Middle = "Luisa";
        // Long enough for the built name to pass 30 characters. FullName is deliberately different
        // from the parts, so a test can tell which of the two was printed.
        PRE.LastName = "Hernandez-Castellanos";
        PRE.Suffix = "Jr.";
        PRE.FullName = "Maria Hernandez";
        PRE.SSN = 12345678;  // eight digits: shown with a leading zero
        PRE.Address1 = "1 Main St";
        PRE.City = "Austin";
        PRE.State = "TX";
        PRE.Zip = "78701";
        EXPECT_EQ(Access_PREmp().TryInsert(), Level::Benign);
    }
    // Changes the company's display of the number and leaves the rest of the Systems row alone by
    // loading it first.
    static void company_shows_ssn(std::uint8_t display) {
        Access_Systems().Set();
        ASSERT_EQ(Access_Systems().Next(), Level::Benign);
        SYS.SSONCHECK = display;
        ASSERT_EQ(Access_Systems().TryUpdate(), Level::Benign);
    }
    // Adds a line to timesheet 900, the one add_handcheck creates. Overtime is paid at 1.5 times
    // and premium time at twice the rate. The amount is passed in and not worked out from the
    // hours, so it has to be chosen to suit the test.
    static void add_handcheck_line(const char* reg, const char* ovt, const char* prem, double rate,
                                   const char* amount) {
        ASSERT_EQ(Access_PRTimDet().PrimeRecord(), Level::Benign);
        PRTD.TIMESHEETID = 900;
        PRTD.REGHOURS = D(reg);
        PRTD.OVTHOURS = D(ovt);
        PRTD.PREMIUMHOURS = D(prem);
        PRTD.REGRATE = rate;
        PRTD.OVTRATE = rate * 1.5;
        PRTD.PREMIUMRATE = rate * 2;
        PRTD.REGEARNINGS = D(reg) * Decimal::from_double(rate, 2);
        PRTD.AMOUNT = D(amount);
        ASSERT_EQ(Access_PRTimDet().TryInsert(), Level::Benign);
    }
    // The four withholdings are 80.00, 49.60, 11.60 and 4.00, together 145.20, which is the
    // deduction total the printed row must show.
    static void add_handcheck(const char* number) {
        PRTH = PRTimHdRecord{};
        PRTH.TimesheetID = 900;
        PRTH.EmployeeID = 12;
        PRTH.CheckNo = number;
        PRTH.CHECKDATE = make_date(3, 15, 2024);
        PRTH.ENDDATE = make_date(3, 9, 2024);
        PRTH.NETPAY = D("700.00");
        PRTH.FEDERAL = D("80.00");
        PRTH.SOCSEC = D("49.60");
        PRTH.MEDICARE = D("11.60");
        PRTH.SDI = D("4.00");
        ASSERT_EQ(Access_PRTimHd().TryInsert(), Level::Benign);
    }
    // GLOBALREPORTLIMIT carries the timesheet's number and 3 selects the instant check; both are
    // read by the build and set before it. If no row was made, an empty record comes back, so the
    // caller's checks fail instead of reading past the end.
    static PRCPrintRecord instant() {
        GLOBALREPORTLIMIT = 900;
        DECIMALVARIABLE = Decimal(3);
        CREATEPRCPRINT();
        const auto r = rows(CheckRowsModule().CheckPrintRunID);
        EXPECT_EQ(r.size(), 1u);
        return r.empty() ? PRCPrintRecord{} : r[0];
    }
};

TEST_F(CheckImages, AHandcheckPrintsAtOnceWithItsHoursLinesAndPriorFigures) {
    company_shows_ssn(1);
    add_handcheck("7");
    add_handcheck_line("8", "2", "1", 20.0, "800.00");
    PRP = PRPriorRecord{};
    PRP.EmployeeID = 12;
    // The same year as the check date; the build takes its year from that date, and these prior
    // amounts are added to the check's own.
    PRP.EarningsYear = 2024;
    PRP.YTDFedGrossUser = D("5000.00");
    PRP.YTDFedTaxUser = D("500.00");
    ASSERT_EQ(Access_PRPrior().PrimeAutoInc(), Level::Benign);
    ASSERT_EQ(Access_PRPrior().TryInsert(), Level::Benign);

    const PRCPrintRecord r = instant();
    // A handcheck's number is filled to five digits, so 7 prints as 00007.
    EXPECT_EQ(r.CheckNumber.clip(), "00007");
    EXPECT_EQ(r.Type.clip(), "P");
    EXPECT_EQ(PaycheckModule().CheckRunYear, 2024);
    EXPECT_EQ(r.CheckDate, make_date(3, 15, 2024));
    EXPECT_EQ(r.PeriodEndDate, make_date(3, 9, 2024));
    EXPECT_EQ(r.FullName.clip(), "Maria L. Hernandez-Castellano,");  // cut at 30
    EXPECT_EQ(r.EmpNameNumberSSN.clip(), "(12) Maria Hernandez  012-34-5678");
    EXPECT_EQ(r.Address2.clip(), "Austin, TX  78701");
    // 8 regular, 2 overtime and 1 premium: 8 regular and 3 overtime hours, premium 0.
    EXPECT_EQ(r.RegularHoursWTD, D("8.00"));
    EXPECT_EQ(r.OvertimeHoursWTD, D("3.00"));
    EXPECT_EQ(r.PremiumHoursWTD, D("0.00"));
    // The premium hour is counted as overtime in the hours above, but it keeps a pay line of its
    // own.
    EXPECT_EQ(r.RateDefinition3.clip(), "Premium Time");
    EXPECT_EQ(r.Hours3, D("1.00"));
    EXPECT_EQ(r.TaxableWTD, D("800.00"));
    // The prior 5000.00 plus this check's 800.00; the tax below goes the same way, 500.00 + 80.00.
    EXPECT_EQ(r.TaxableYTD, D("5800.00"));
    EXPECT_EQ(r.FedTaxYTD, D("580.00"));
    // Social security and Medicare are printed as one figure: 49.60 + 11.60.
    EXPECT_EQ(r.FicaWTD, D("61.20"));
    EXPECT_EQ(r.DeductionName1.clip(), "SDI");
    EXPECT_EQ(r.Deduction1WTD, D("4.00"));
    EXPECT_EQ(r.TotalDeductionsWTD, D("145.20"));  // the four taxes and the disability withholding
}

TEST_F(CheckImages, WithoutTheUsersRightTheNameNumberLineIsBlankAndFiveRatesAreListed) {
    Access_UserFile().Set();
    ASSERT_EQ(Access_UserFile().Next(), Level::Benign);
    USR.ViewConfidential = 0;
    ASSERT_EQ(Access_UserFile().TryUpdate(), Level::Benign);
    add_handcheck("80716");
    // Six rates, one more than the instant check lists. They are taken in the order entered: 11 to
    // 15 get lines and 16 does not.
    for (int rate = 11; rate <= 16; ++rate)
        add_handcheck_line("1", "0", "0", rate, (std::to_string(rate) + ".00").c_str());
    add_handcheck_line("2", "0", "0", 0.0, "0.00");  // hours without a rate: no line of their own
    const PRCPrintRecord r = instant();
    EXPECT_EQ(r.CheckNumber.clip(), "80716");
    EXPECT_EQ(r.EmpNameNumberSSN.clip(), "");
    EXPECT_EQ(r.RateDefinition5.clip(), "Regular Time");
    // Six lines of one hour and the two hours without a rate.
    EXPECT_EQ(r.RegularHoursWTD, D("8.00"));
    // The sixth rate's hours and pay still count: the grid's Other Pay line holds them.
    EXPECT_EQ(r.RateDefinition6.clip(), "Other Pay:");
    // The six lines pay 81.00 and the five listed ones 65.00, which leaves 16.00.
    EXPECT_EQ(r.Pay6, D("16.00"));
}

struct PrintedLine {
    std::string text;
    Decimal hours, rate, pay;
};

// The pay lines of the row in the buffer, as printed.
std::vector<PrintedLine> printed_lines() {
    std::vector<PrintedLine> out;
    auto& f = Access_PRCPrint();
    for (int n = 1; n <= kPayLines; ++n) {
        const std::string i = std::to_string(n);
        // The numbered fields are reached by name, as in RateDefinition1 or Hours1, so one loop
        // covers all kPayLines lines.
        const std::string text = clip(f.Get("RateDefinition" + i)->as_text());
        if (text.empty()) continue;
        out.push_back({text, f.Get("Hours" + i)->as_decimal(), f.Get("Rate" + i)->as_decimal(),
                       f.Get("Pay" + i)->as_decimal()});
    }
    return out;
}

// Posts an unpaid paycheck for employee 12 and returns its TransID, which ties the hours,
// deductions and fringes to it. The gross is not compared with the hours added later.
std::int32_t add_paycheck(const char* gross, const char* net, const char* eic) {
    EXPECT_EQ(Access_PRTrans().PrimeRecord(), Level::Benign);
    PRTR.EmployeeID = 12;
    PRTR.GrossPay = D(gross);
    PRTR.FedWages = D(gross);
    PRTR.NetPay = D(net);
    PRTR.EICPayment = D(eic);
    PRTR.Paid = 0;
    PRTR.PeriodEndDate = make_date(3, 9, 2024);
    EXPECT_EQ(Access_PRTrans().TryInsert(), Level::Benign);
    return PRTR.TransID;
}

// Adds an account line to the paycheck. The account decides the label on the stub, and the
// overtime rate is 1.5 times the regular one, so hours at 20.0 give overtime at 30.
void add_hours(std::int32_t trans, const char* account, const char* reg, double rate, const char* ovt = "0") {
    ASSERT_EQ(Access_PRDetail().PrimeRecord(), Level::Benign);
    PRDET.TransID = trans;
    PRDET.EmployeeID = 12;
    PRDET.RecordType = 1;
    PRDET.DetailType = "G/L Account";
    PRDET.GLAccount = account;
    PRDET.RegHours = D(reg);
    PRDET.RegRate = rate;
    PRDET.RegEarnings = D(reg) * Decimal::from_double(rate, 2);
    PRDET.OvtHours = D(ovt);
    PRDET.OvtRate = rate * 1.5;
    PRDET.OvtEarnings = D(ovt) * Decimal::from_double(rate * 1.5, 2);
    ASSERT_EQ(Access_PRDetail().TryInsert(), Level::Benign);
}

TEST_F(CheckImages, TheStubListsMergeRatesLabelTimeOffAndAddCreditsCashFringesAndUnheldDeductions) {
    Access_Systems().Set();
    ASSERT_EQ(Access_Systems().Next(), Level::Benign);
    // Hours charged to this account are labelled with the vacation title instead of Regular.
    SYS.VacationPay = "6100";
    SYS.VacationTitle = "Vacation";
    SYS.PRCheckStubFlags = 1;  // distribution lines on the stub
    ASSERT_EQ(Access_Systems().TryUpdate(), Level::Benign);
    GLM = GLMasterRecord{};
    // Only 6000 gets a description; 6100 has no master row, which tests the distribution line
    // without one.
    GLM.Account = "6000";
    GLM.Description = "Wages";
    ASSERT_EQ(Access_GLMaster().TryInsert(), Level::Benign);
    PRE.EmployeeID = 12;
    ASSERT_EQ(Access_PREmp().TryFetch(PRE_KEYEMPLOYEEID), Level::Benign);
    PRE.DirectDeposit = 2;  // pre-notification: the deposit comes back on paper
    // The employee's own setting: 2 masks the number on the stub, and the company's setting is not
    // touched in this test.
    PRE.SSONCHECK = 2;
    ASSERT_EQ(Access_PREmp().TryUpdate(), Level::Benign);
    // Deduction 7 is the direct deposit and 8 an ordinary one. Each needs the definition and also
    // the employee's own record.
    for (const auto& [number, abbreviation, deposit] :
         {std::tuple{7, "DD", 1}, std::tuple{8, "Uniform", 0}}) {
        PRD = PRDedRecord{};
        PRD.DEDNUMBER = static_cast<std::uint16_t>(number);
        PRD.Abbreviation = abbreviation;
        PRD.DIRECTDEPOSIT = static_cast<std::uint8_t>(deposit);
        ASSERT_EQ(Access_PRDed().TryInsert(), Level::Benign);
        ASSERT_EQ(Access_PREmpD().PrimeRecord(), Level::Benign);
        PRED.EmployeeID = 12;
        PRED.DedNumber = static_cast<std::uint16_t>(number);
        ASSERT_EQ(Access_PREmpD().TryInsert(), Level::Benign);
    }
    ASSERT_EQ(Access_PRPriorD().PrimeRecord(), Level::Benign);
    PRPD.EmployeeID = 12;
    // The prior 50.00 belongs to deduction 8, which this paycheck does not withhold, so it is the
    // only source of that deduction's year to date.
    PRPD.DedNumber = Decimal(8);
    PRPD.EARNINGSYEAR = 2024;
    PRPD.YEARUSER = D("50.00");
    ASSERT_EQ(Access_PRPriorD().TryInsert(), Level::Benign);

    const std::int32_t a = add_paycheck("920.00", "700.00", "10.00");
    add_hours(a, "6000", "8", 20.0);
    add_hours(a, "6000", "8", 20.0);  // the same rate: one line
    add_hours(a, "6000", "4", 25.0);  // another rate: a second Regular line
    add_hours(a, "6100", "8", 20.0, "2");
    ASSERT_EQ(Access_PRDetail().PrimeRecord(), Level::Benign);
    PRDET.TransID = a;
    PRDET.EmployeeID = 12;
    PRDET.RecordType = 3;
    PRDET.Description = "Bonus";  // no amount: still a line
    ASSERT_EQ(Access_PRDetail().TryInsert(), Level::Benign);
    PRTRD = PRTDedRecord{};
    PRTRD.TRANSID = static_cast<std::uint32_t>(a);
    PRTRD.DEDNUMBER = 7;
    PRTRD.AMOUNT = D("100.00");
    ASSERT_EQ(Access_PRTDed().TryInsert(), Level::Benign);
    ASSERT_EQ(Access_PRUnTran().PrimeRecord(), Level::Benign);
    PRUNTR.TRANSID = static_cast<std::uint32_t>(a);
    PRUNTR.EMPLOYEEID = 12;
    PRUNTR.PAIDBY = "Employer";
    PRUNTR.CASH = 1;
    // The stub gets its rate from the amount and the hours: 5.00 over 2.00 hours prints as 2.5.
    PRUNTR.REGULARHOURS = D("2.00");
    PRUNTR.AMOUNT = D("5.00");
    ASSERT_EQ(Access_PRUnTran().TryInsert(), Level::Benign);
    // A second unpaid paycheck of the same employee, with nothing but a credit. The queue entry
    // names only the first one, yet this 10.00 joins the check's net pay and prints as a second
    // credit line.
    add_paycheck("0.00", "10.00", "10.00");

    auto& run = PaycheckModule();
    PayListEntry entry;
    entry.EmployeeID = 12;
    entry.TransID = a;
    run.PayListQueue.add(entry);
    run.CheckPrintMode = "Checks";
    // The row shows the number filled to 00041, while the paycheck is stamped with the plain 41.
    run.FIRSTCHECK = Decimal(41);
    run.CHECKDATE = make_date(3, 15, 2024);
    run.CheckRunYear = 2024;
    DECIMALVARIABLE = Decimal(0);
    CREATEPRCPRINT();

    const auto r = rows(CheckRowsModule().CheckPrintRunID);
    ASSERT_EQ(r.size(), 1u);
    // rows() read on past this row or to the end, so the row is put back into the buffer for
    // printed_lines().
    PRCP = r[0];
    EXPECT_EQ(r[0].CheckNumber.clip(), "00041");
    EXPECT_EQ(r[0].EmpNameNumberSSN.clip(), "(12) Maria L. Hernandez-Castellano,  XXX-XX-5678");
    EXPECT_EQ(r[0].NetPayWTD, D("810.00"));  // 700 + the 100.00 deposit back on paper + 10
    const auto lines = printed_lines();
    // Finds a line by text and rate together, since one text can stand at several rates. It gives
    // null when there is none, so the ASSERT before each use is what keeps the access valid.
    auto line = [&](const char* text, const char* rate) -> const PrintedLine* {
        for (const auto& l : lines)
            if (l.text == text && l.rate == D(rate)) return &l;
        return nullptr;
    };
    ASSERT_TRUE(line("Regular", "20"));
    // The two lines of 8 hours at 20.0 print as one: 16.00 hours and 320.00.
    EXPECT_EQ(line("Regular", "20")->hours, D("16.00"));
    EXPECT_EQ(line("Regular", "20")->pay, D("320.00"));
    ASSERT_TRUE(line("Regular", "25"));
    ASSERT_TRUE(line("Vacation Pay", "20"));
    // Overtime on the vacation account has its own line because of its rate, 20.0 x 1.5.
    ASSERT_TRUE(line("Vacation Pay", "30"));
    EXPECT_EQ(line("Vacation Pay", "30")->hours, D("2.00"));
    ASSERT_TRUE(line("Bonus", "0"));
    EXPECT_EQ(line("Bonus", "0")->pay, D("0.00"));
    ASSERT_TRUE(line("Cash Fringe", "2.5"));
    EXPECT_EQ(line("Cash Fringe", "2.5")->pay, D("5.00"));
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const PrintedLine& l) { return l.text == "Earned Income Credit Payment"; }),
              2);

    // The deposit deduction was moved back into pay and the paycheck stamped.
    PRTR.TransID = a;
    ASSERT_EQ(Access_PRTrans().TryFetch(PRTR_KEYTRANSID), Level::Benign);
    // 700.00 plus the returned 100.00. The second paycheck's 10.00 is on the printed check but not
    // in this record.
    EXPECT_EQ(PRTR.NetPay, D("800.00"));
    EXPECT_EQ(PRTR.Paid, 2);
    EXPECT_EQ(PRTR.CheckNo.clip(), "41");
    PRTRD.TRANSID = static_cast<std::uint32_t>(a);
    PRTRD.DEDNUMBER = 7;
    ASSERT_EQ(Access_PRTDed().TryFetch(PRTRD_KEYTRANSDED), Level::Benign);
    // The deposit's row stays in the file with its amount set to zero; it is not deleted.
    EXPECT_EQ(PRTRD.AMOUNT, D("0.00"));
    // A deduction not withheld on this check still shows its year to date.
    EXPECT_EQ(r[0].DeductionName1.clip(), "Unifor");
    EXPECT_EQ(r[0].Deduction1WTD, D("0.00"));
    EXPECT_EQ(r[0].Deduction1YTD, D("50.00"));

    // One distribution line per detail line of the run, by employee and date.
    const auto& detail = CheckRowsModule().StubDetailQueue;
    // Four account lines and the bonus. The two equal lines at 20.0 stay apart here, although they
    // share one pay line on the stub.
    ASSERT_EQ(detail.size(), 5u);
    EXPECT_EQ(detail[0].DISTRIBUTION.clip(), "Account 6000 (Wages)");
    EXPECT_EQ(detail[0].REGHOURS, D("8.00"));
    EXPECT_EQ(detail[3].DISTRIBUTION.clip(), "Account 6100");  // an account without a description
    EXPECT_EQ(detail[3].OVTHOURS, D("2.00"));
    EXPECT_EQ(detail[4].DISTRIBUTION.clip(), "");  // a line of no known type
}

TEST_F(CheckImages, TimeOffKeptByTypeLabelsItsPayLinesAndFillsTheRowsTimeOffFigures) {
    // With the plans on, the label comes from the time-off type whose account matches the hours,
    // here 6200, and not from the vacation account of the Systems row.
    UseTimeOffPlans = 1;
    PRTO = PRTimeOffRecord{};
    PRTO.RECORDID = 1;
    PRTO.Description = "Holiday";
    PRTO.GLAccount = "6200";
    ASSERT_EQ(Access_PRTimeOff().TryInsert(), Level::Benign);
    const std::int32_t a = add_paycheck("160.00", "150.00", "0.00");
    add_hours(a, "6200", "8", 20.0);
    PRTOT = PRTOTRANRecord{};
    PRTOT.TRANSID = static_cast<std::uint32_t>(a);
    // Ties the hours to the Holiday type. The row has no field named for that type, and the 8.00
    // hours and 160.00 appear in its vacation figures.
    PRTOT.TIMEOFFID = 1;
    PRTOT.HOURS = D("8.00");
    PRTOT.AMOUNT = D("160.00");
    ASSERT_EQ(Access_PRTOTRAN().PrimeAutoInc(), Level::Benign);
    ASSERT_EQ(Access_PRTOTRAN().TryInsert(), Level::Benign);

    auto& run = PaycheckModule();
    PayListEntry entry;
    // No TransID is given: the employee's paycheck is found without it.
    entry.EmployeeID = 12;
    run.PayListQueue.add(entry);
    run.CheckPrintMode = "All";
    run.FIRSTCHECK = Decimal(100);
    run.CheckRunYear = 2024;
    DECIMALVARIABLE = Decimal(0);
    CREATEPRCPRINT();
    UseTimeOffPlans = 0;
    const auto r = rows(CheckRowsModule().CheckPrintRunID);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(r[0].RateDefinition1.clip(), "Holiday Pay");
    EXPECT_EQ(r[0].VacationHrsWTD, D("8.00"));
    EXPECT_EQ(r[0].VacationWTD, D("160.00"));
    EXPECT_EQ(r[0].SickWTD, D("0.00"));
}

// Two stations of a server company, each with a folder of its own naming the one schema: the check
// language is the company's, so both print a check's amount in the same words; the station's own
// set-up file found before the server kept any is taken over once.
class CheckLanguageStations : public qal::testing::ModuleTest {
  protected:
    CheckLanguageStations() : ModuleTest({.postgres_url = qal::testing::test_server_url()}) {}
    void SetUp() override {
        // Without a server the test is skipped before the stations exist, which is why TearDown
        // asks is_set_up() before it goes to one.
        if (qal::testing::test_server_url().empty())
            GTEST_SKIP() << "QALPR_PG_URL is not set: no PostgreSQL server to test against";
        stations_.set_up(company.folder().string());
        station_a_ = stations_.a();
        ResetCheckRowsModule();
    }
    void TearDown() override {
        // Back to the first station before the base class cleans up, whichever folder the test
        // ended in.
        if (stations_.is_set_up()) at(station_a_);
        ResetCheckRowsModule();
        DECIMALVARIABLE = Decimal(0);
        ReportFilter = "";
        ModuleTest::TearDown();
    }
    static void at(const std::string& folder) { qal::testing::ServerStations::at(folder); }
    // The words the row writer puts on a check of net.
    static std::string words_of(const char* net) {
        // Only the net pay is filled, as the words need nothing else. LoadAmountInWords leaves its
        // text in the module, from where it is returned.
        CheckImage image;
        image.WTD[NetPay] = D(net);
        EXPECT_EQ(LoadAmountInWords(image), 0);
        return CheckRowsModule().AmountWords.clip();
    }

    qal::testing::ServerStations stations_;
    std::string station_a_;
};

TEST_F(CheckLanguageStations, EveryStationWordsTheChecksInTheCompanysLanguage) {
    ASSERT_TRUE(
        put_ini("Dornvale Tarnock", "Check Language", "French", join_path(station_a_, "TarnockSetup.ini"))
            .ok());
    const std::string b_file = join_path(stations_.b(), "TarnockSetup.ini");
    // The second station's file disagrees on purpose, so its words show whether the file or the
    // company's setting is used.
    ASSERT_TRUE(put_ini("Dornvale Tarnock", "Check Language", "English", b_file).ok());
    // The order matters: the first station reads the language before the server keeps one, so its
    // French becomes the company's.
    at(station_a_);
    EXPECT_EQ(words_of("1281.05"), "Mille deux cent quatre-vingt-un et 05/100 dollars");
    at(stations_.b());
    EXPECT_EQ(CompanyCheckLanguage(), "French");
    EXPECT_EQ(words_of("999999.99"),
              "Neuf cent quatre-vingt-dix-neuf mille neuf cent quatre-vingt-dix-neuf et 99/100 dollars");
    EXPECT_EQ(CheckRowsModule().CheckLanguage.clip(), "French");
    // A build reads the language once: a change made meanwhile is the next build's.
    {
        // Holds the language for as long as it lives. The change is written while it exists and so
        // has no effect on the words; the checks after the block see English.
        const CheckLanguageOfBuild build;
        ASSERT_TRUE(core::CompanySetupIni().write("Dornvale Tarnock", "Check Language", "English").ok());
        EXPECT_EQ(words_of("1281.05"), "Mille deux cent quatre-vingt-un et 05/100 dollars");
    }
    EXPECT_EQ(CompanyCheckLanguage(), "English");
    at(station_a_);
    // The first station's own file still says French, so this answer shows that the file is not
    // taken over a second time.
    EXPECT_EQ(CompanyCheckLanguage(), "English");
    // The station's own file is as it was.
    EXPECT_EQ(get_ini("Dornvale Tarnock", "Check Language", "", b_file), "English");
}

}  // namespace
}  // namespace qal::paychecks
