// The paper prompt, the voucher prompt and the alignment check.
#include "core/AccessRights.h"
#include "paychecks/tests/paycheck_fixture.h"

namespace qal::paychecks::testing {
namespace {

class PaperPromptsTest : public PaycheckFixture {
  protected:
    void swap_paper(const char* kind, std::uint8_t alignment = 0) {
        auto& m = PaycheckModule();
        m.PaperKind = kind;
        m.AlignmentRun = alignment;
        m.CheckRunCancelled = 1;
        (void)open("SwapPaperWindow");
    }
};

struct PaperCase {
    const char* kind;
    std::uint8_t alignment;
    const char* title;
    std::vector<const char*> shown;
};

TEST_F(PaperPromptsTest, EachKindShowsItsOwnTitleAndTexts) {
    const PaperCase cases[] = {
        {"C", 0, "Switch to Check Stock!", {"?CHECKS1", "?CHECKS2", "?CHECKS3"}},
        {"P", 0, "Switch to Plain Paper!", {"?PAPER1", "?PAPER2", "?PAPER3"}},
        {"P", 1, "Switch to Plain Paper?", {"?ALIGNMENT", "?PAPER2", "?PAPER3"}},
        {"X", 0, "Swap Paper", {}},
    };
    constexpr const char* kTexts[] = {"?CHECKS1", "?CHECKS2", "?CHECKS3", "?ALIGNMENT",
                                      "?PAPER1",  "?PAPER2",  "?PAPER3"};
    for (const auto& c : cases) {
        session.next_window("SwapPaperWindow", [&](WindowDriver& w) {
            EXPECT_EQ(w.title(), c.title);
            for (const char* t : kTexts) {
                const bool expected = std::find_if(c.shown.begin(), c.shown.end(), [&](const char* s) {
                                          return std::string(s) == t;
                                      }) != c.shown.end();
                EXPECT_EQ(w.visible(t), expected) << c.kind << " " << t;
            }
            w.press("?CONTINUE");
        });
        swap_paper(c.kind, c.alignment);
        EXPECT_EQ(PaycheckModule().CheckRunCancelled, 0) << c.kind;
    }
}

TEST_F(PaperPromptsTest, CancelAndTheCloseBoxLeaveTheRunCancelled) {
    session.next_window("SwapPaperWindow", [](WindowDriver& w) { w.press("?CANCEL"); });
    swap_paper("C");
    EXPECT_EQ(PaycheckModule().CheckRunCancelled, 1);
    session.next_window("SwapPaperWindow", [](WindowDriver& w) { w.close(); });
    swap_paper("C");
    EXPECT_EQ(PaycheckModule().CheckRunCancelled, 1);
}

TEST_F(PaperPromptsTest, BlankPaperWithoutANumberStaysOpenThenTakesTheNumber) {
    auto& m = PaycheckModule();
    m.VOUCHERPAPER = "Blank";
    m.VOUCHERNUMBER = 0;
    m.FIRSTCHECK = 5001;
    m.CheckRunCancelled = 1;
    session.next_window("DDepPaperWindow", [](WindowDriver& w) {
        w.press("?CONTINUE");
        EXPECT_TRUE(w.is_open());
        EXPECT_EQ(w.window().focus(), w.window().number("?VOUCHERNUMBER"));
        w.type("?VOUCHERNUMBER", "500").press("?CONTINUE");
        EXPECT_FALSE(w.is_open());
    });
    (void)open("DDepPaperWindow");
    EXPECT_EQ(m.CheckRunCancelled, 0);
    EXPECT_EQ(m.VoucherPrefix.clip(), "DD");
    EXPECT_EQ(Decimal(m.FIRSTCHECK), Decimal(500));
}

TEST_F(PaperPromptsTest, VouchersOnCheckStockHideTheNumberAndKeepTheCheckNumbers) {
    auto& m = PaycheckModule();
    m.VOUCHERPAPER = "Blank";
    m.VOUCHERNUMBER = 0;
    m.FIRSTCHECK = 5001;
    m.VoucherPrefix = "DD";
    session.next_window("DDepPaperWindow", [](WindowDriver& w) {
        w.choose("?VOUCHERPAPER", "Print on Check Stock");
        for (const char* c : {"?NUMBERPROMPT", "?DDPROMPT", "?VOUCHERNUMBER", "?VOUCHERCOMPANYADDRESS"})
            EXPECT_FALSE(w.visible(c)) << c;
        w.press("?CONTINUE");
    });
    (void)open("DDepPaperWindow");
    EXPECT_EQ(m.VOUCHERPAPER.clip(), "Check");
    EXPECT_EQ(m.VoucherPrefix.clip(), "");
    EXPECT_EQ(Decimal(m.FIRSTCHECK), Decimal(5001));
}

TEST_F(PaperPromptsTest, AlignmentCheckPrintsOneSampleOnTheCompanyFormat) {
    auto& m = PaycheckModule();
    m.CheckFormat = "6139";
    m.FIRSTCHECK = 5001;
    session.next_window("SwapPaperWindow", [](WindowDriver& w) {
        EXPECT_EQ(w.title(), "Switch to Check Stock!");
        w.press("?CONTINUE");
    });
    session.next_window("SwapPaperWindow", [](WindowDriver& w) {
        EXPECT_EQ(w.title(), "Switch to Plain Paper?");
        w.press("?CONTINUE");
    });
    (void)ProcedureTable::instance().call("PRINTALIGNMENTPRCHECK");
    EXPECT_EQ(called(), (std::vector<std::string>{"PrintPR6100", "CREATEPRCPRINT"}));
    EXPECT_EQ(stand_in_calls().at(1).decimal, 1);
    EXPECT_EQ(m.AlignmentRun, 0);
    EXPECT_TRUE(file_exists(check_file("Paycheck #5001.pdf")));
}

TEST_F(PaperPromptsTest, AlignmentCancelledAtTheCheckStockPrintsNothing) {
    session.next_window("SwapPaperWindow", [](WindowDriver& w) { w.press("?CANCEL"); });
    (void)ProcedureTable::instance().call("PRINTALIGNMENTPRCHECK");
    EXPECT_TRUE(called().empty());
    EXPECT_EQ(PaycheckModule().AlignmentRun, 0);
    EXPECT_EQ(session.windows().size(), 1u);
}

TEST_F(PaperPromptsTest, AlignmentRefusesAReadOnlyUser) {
    PRREADONLY = 1;
    session.expect_message("read only privileges", BUTTON_OK);
    (void)ProcedureTable::instance().call("PRINTALIGNMENTPRCHECK");
    EXPECT_TRUE(called().empty());
}

}  // namespace
}  // namespace qal::paychecks::testing
