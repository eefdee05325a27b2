// The province form: names from the code, its one tax table and brackets, payments.
#include "setup/tests/state_fixture.h"

#include "platform/runtime/files.h"
#include "platform/siblings/stand_ins.h"

#include "platform/framework/keys.h"

namespace qal::setup::testing {
namespace {

// Exercises the province form, which unlike the state form works with a single tax table per
// province. Choosing a code fills in the name and creates the table header at once, so the tests
// check that a changed choice or a Cancel leaves no spare header or brackets. Other tests send the
// two rate lists to files and check the batch rule on OK. The helpers seed a time line without a
// rate and read it back, which shows whether saving the province passed its rate on.
class ProvinceTest : public StateTest {
  protected:
    // A workers-comp rate of the province and one unposted line of that class.
    static void add_line_for(const std::string& province) {
        add_wc(province, "W1", 1.5, 0);
        PRTD = PRTimDetRecord{};
        PRTD.WCState = province;
        PRTD.WCID = "W1";
        ASSERT_EQ(Access_PRTimDet().TryInsert(), data::Level::Benign);
    }
    // Set goes back to the start of the file, so Next reads the first line whatever was read
    // before. The answer -1 means no line, which keeps that case apart from a rate of 0.
    static double line_rate() {
        Access_PRTimDet().Set();
        return Access_PRTimDet().Next() == data::Level::Benign ? PRTD.WCEMPLRRATE : -1;
    }
};

TEST_F(ProvinceTest, ChoosingAProvinceNamesItAndMakesItsTable) {
    session.on_window("UpdatePRProvince", [](WindowDriver& f) {
        EXPECT_EQ(f.title(), "Adding a Province  (New)");
        // This first choice already makes a header for NT; the switch to PE below has to replace
        // it, or two tables would be left.
        f.choose("?PRS:STATEID", "NT");
        EXPECT_EQ(f.text("?PRS:STATENAME"), "Northwest Terr.");
        f.choose("?PRS:STATEID", "PE");
        EXPECT_EQ(f.text("?PRS:STATENAME"), "Prince Edward Island");
        f.press("?INSERTTAXTABLE").type("?EIP:1", "0").type("?EIP:2", "9.8").press_key(key::Enter);
        f.press("?INSERTTAXTABLE").type("?EIP:1", "49020").type("?EIP:2", "13.8").press_key(key::Enter);
        EXPECT_EQ(f.rows("?LIST:5"), 2);
        f.press("?OK");
    });
    EXPECT_EQ(open("UpdatePRProvince", InsertRecord), RequestCompleted);
    ASSERT_TRUE(load_state("PE"));
    EXPECT_EQ(PRS.StateName.clip(), "Prince Edward Island");
    EXPECT_EQ(rows(Access_PRTaxTbl()), 1);  // the NT header chosen first is gone
    PRTT.StateID = "PE";
    ASSERT_EQ(Access_PRTaxTbl().TryFetch(PRTT_KEYSTATEID), data::Level::Benign);
    EXPECT_EQ(PRTT.TableName.clip(), "Prince Edward Island");
    const auto id = std::to_string(PRTT.TABLEID);
    // Both brackets carry the id of the surviving header, so none is still tied to the table made
    // for NT.
    EXPECT_EQ(items(), (std::vector<std::string>{id + "/0/0/9.8", id + "/0/49020/13.8"}));
}

TEST_F(ProvinceTest, CancelledNewProvinceLeavesNoTableBehind) {
    session.on_window("UpdatePRProvince", [](WindowDriver& f) {
        f.choose("?PRS:STATEID", "ON");
        // By now both a header and a bracket exist for a province that is not saved, and Cancel
        // has to take back both.
        f.press("?INSERTTAXTABLE").type("?EIP:1", "0").type("?EIP:2", "5.05").press_key(key::Enter);
        f.press("?CANCEL");
    });
    EXPECT_EQ(open("UpdatePRProvince", InsertRecord), RequestCancelled);
    EXPECT_EQ(rows(Access_PRTaxTbl()), 0);
    EXPECT_TRUE(items().empty());
}

TEST_F(ProvinceTest, BothRateListsSendTheirRows) {
    add_state("MB", "Manitoba");
    add_wc("MB", "W1", 1, 0);
    add_lb("MB", "L1", 1, 0);
    ASSERT_TRUE(load_state("MB"));
    siblings::register_sendto_window();
    const auto folder = company.folder();
    // The two dialogs are told apart by their titles, so each list writes to its own file.
    session.on_file_dialog("Workers Comp Rates for Manitoba", (folder / "wc.csv").string());
    session.on_file_dialog("General Liability Rates for Manitoba", (folder / "lb.csv").string());
    session.on_window("UpdatePRProvince", [](WindowDriver& f) {
        f.choose("?CURRENTTAB", "?TAB4").press("?SENDTO");
        f.choose("?CURRENTTAB", "?TAB5").press("?SENDTO:2").press("?CANCEL");
    });
    open("UpdatePRProvince", ChangeRecord);
    // One rate was seeded per list, and the file holds two lines.
    EXPECT_EQ(read_lines((folder / "wc.csv").string()).lines.size(), 2u);
    EXPECT_EQ(read_lines((folder / "lb.csv").string()).lines.size(), 2u);
}

TEST_F(ProvinceTest, ChangeMakesAMissingTableAndChecksTheLiabilityBatch) {
    add_state("MB", "Manitoba");
    add_line_for("MB");
    ASSERT_TRUE(load_state("MB"));
    session.expect_message("Missing Batch Number", "OK");
    session.on_window("UpdatePRProvince", [](WindowDriver& f) {
        EXPECT_FALSE(f.enabled("?PRS:STATEID"));
        // The handler writes straight into the record buffer that the form edits, in place of
        // typing into the fields.
        PRS.LBVENDORID = 5;
        PRS.WCBATCH = 3;  // a batch without a vendor is accepted
        f.press("?OK");
        // The refused OK keeps the form open and puts the focus on the missing liability batch, so
        // the second OK can succeed once it is filled.
        EXPECT_EQ(f.window().focus(), f.window().number("?PRS:LBBATCH"));
        PRS.LBBATCH = 2;
        f.press("?OK");
    });
    EXPECT_EQ(open("UpdatePRProvince", ChangeRecord), RequestCompleted);
    // The province was seeded without a tax table, so this one was made by the form.
    EXPECT_EQ(rows(Access_PRTaxTbl()), 1);
    // The line was inserted without a rate, so 1.5 can only have come from the province's W1 rate.
    EXPECT_DOUBLE_EQ(line_rate(), 1.5);
}

}  // namespace
}  // namespace qal::setup::testing
