// "Update Default Values" of a weekly line and of a single detail line: codes validated against
// their files, insurance rates following codes and states, rate pictures by the state's method,
// pay rates from a certified craft, the special type "X" line, the locality pick held to the line's
// state and the read-only refusal.
#include <gtest/gtest.h>

#include "platform/data/records/PRCert.h"
#include "platform/data/records/PRLocal.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRWC.h"
#include "platform/runtime/procedures.h"
#include "timesheets/tests/line_fixture.h"

namespace qal::timesheets::testing {
namespace {

using namespace framework;

class DefaultValuesWindowTest : public LineFixture {
  protected:
    DefaultValuesWindowTest() {
        PRWC = PRWCRecord{};
        PRWC.WCID = "5403";
        EXPECT_EQ(Access_PRWC().TryInsert(), Level::Benign);
        PRWC.WCID = "9999";
        EXPECT_EQ(Access_PRWC().TryInsert(), Level::Benign);
        PRTempQ().ClearBuffer();
        TMPQ.QSTATE = "CA";
        TMPQ.QWCID = "5403";
        TMPQ.QWCSTATE = "CA";
        TMPQ.QWCEMPLRRATE = 4.25;
        TMPQ.QREGRATE = 20;
        TMPQ.QOVTRATE = 30;
        TMPQ.QPREMIUMRATE = 40;
    }
    ~DefaultValuesWindowTest() override {
        if (saved_) {
            ProcedureTable::instance().remove("BrowsePRLocal");
            ProcedureTable::instance().add(*saved_);
        }
    }
    // The locality picker answers with a locality of the given state.
    void pick_locality(const char* id, const char* state) {
        PRLO = PRLocalRecord{};
        PRLO.LocalID = id;
        PRLO.StateID = state;
        ASSERT_EQ(Access_PRLocal().TryInsert(), Level::Benign);
        auto& table = ProcedureTable::instance();
        if (auto e = table.find("BrowsePRLocal")) saved_ = *e;
        table.remove("BrowsePRLocal");
        picked() = id;
        table.add({"BrowsePRLocal", ProcedureKind::Picker, "", &locality_picker});
    }
    static std::string& picked() {
        static std::string id;
        return id;
    }
    static Value locality_picker(std::span<const Value>) {
        PRLO.LocalID = picked();
        Access_PRLocal().TryFetch(PRLO_KEYLOCALID);
        global_response() = RequestCompleted;
        return Value(RequestCompleted);
    }

  private:
    std::optional<ProcedureEntry> saved_;
};

TEST_F(DefaultValuesWindowTest, CodesAndStatesBringTheirRatesOrKeepThePreviousOnes) {
    add_state("NV", 0.02, 0, 3);
    add_wc("NV", "5403", 1.75, 0.25);
    session.next_window("UpdatePRTempQ2", [](WindowDriver& w) {
        EXPECT_EQ(w.title(), "Update Default Values");
        EXPECT_EQ(w.window().control("?WCEMPLRRATE").picture, "@n10.5~%~b");
        w.type("?WCID", "9999");  // no rates for it in CA: the old ones stay
        EXPECT_EQ(TMPQ.QWCEMPLRRATE, 4.25);
        w.type("?WCID", "5403").type("?WCSTATE", "NV");
        EXPECT_EQ(TMPQ.QWCEMPLRRATE, 1.75);
        EXPECT_EQ(w.window().control("?WCEMPLRRATE").picture, "@n$-10.5b");
        EXPECT_EQ(w.window().control("?LBEMPLRRATE").picture, "@n10.5~%~b");
        w.type("?UNEMPSTATE", "NV");
        EXPECT_EQ(TMPQ.QUNEMPEMPLRRATE, 0.02);
        w.type("?LIABID", "");  // a blank code opens no picker
        w.press("?OK");
    });
    EXPECT_EQ(open("UpdatePRTempQ2"), RequestCompleted);
}

TEST_F(DefaultValuesWindowTest, ACertifiedCraftSetsThePayRatesByTheCompanysSource) {
    PRC = PRCertRecord{};
    PRC.CertifiedID = "CARP";
    PRC.REGULARRATE = 18;  // below the employee's 20
    PRC.OVERTIMERATE = 45;
    PRC.PREMIUMRATE = 50;
    ASSERT_EQ(Access_PRCert().TryInsert(), Level::Benign);
    TimesheetModule().WageRateSource = "C";
    TMPQ.QREGRATE = 22;
    session.next_window("UpdatePRTempQ2", [](WindowDriver& w) {
        w.type("?CERTID", "CARP");
        EXPECT_EQ(TMPQ.QREGRATE, 22);  // not raised: left as the line had it
        EXPECT_EQ(TMPQ.QOVTRATE, 45);
        EXPECT_EQ(TMPQ.QPREMIUMRATE, 50);
        w.press("?OK");
    });
    open("UpdatePRTempQ2");

    TimesheetModule().WageRateSource = "J";
    PRE.DefaultUnion = 3;
    TMPQ.QCERTID = "";
    session.next_window("UpdatePRTempQ2", [](WindowDriver& w) {
        w.type("?CERTID", "");
        w.press("?OK");
    });
    open("UpdatePRTempQ2");
    EXPECT_EQ(TMPQ.QREGRATE, 20);
    EXPECT_EQ(TMPQ.QOVTRATE, 30);
    EXPECT_EQ(TMPQ.QFRTABLE, 3);
    EXPECT_EQ(TMPQ.QPREMIUMRATE, 50);
}

TEST_F(DefaultValuesWindowTest, ALocalityOfAnotherStateIsNotTakenFromThePicker) {
    pick_locality("RENO", "NV");
    session.expect_message("Locality RENO is not a locality of state CA.", BUTTON_OK);
    session.next_window("UpdatePRTempQ2", [](WindowDriver& w) {
        w.press("?CALLLOOKUP:LOCALITY");
        EXPECT_EQ(TMPQ.QLOCALITY.clip(), "");
        w.press("?OK");
    });
    open("UpdatePRTempQ2");
}

TEST_F(DefaultValuesWindowTest, ALocalityOfTheLinesStateIsTaken) {
    pick_locality("LA", "CA");
    session.next_window("UpdatePRTempQ2", [](WindowDriver& w) {
        w.press("?CALLLOOKUP:LOCALITY2");
        EXPECT_EQ(TMPQ.QLOCALITY2.clip(), "LA");
        w.press("?OK");
    });
    open("UpdatePRTempQ2");
}

TEST_F(DefaultValuesWindowTest, ASpecialTypeXDetailLineOnlyChangesItsWithholding) {
    PRTD = PRTimDetRecord{};
    PRTD.SPECIALTYPE = "X";
    PRTD.State = "CA";
    session.next_window("UpdatePRTimDetDaily2", [](WindowDriver& w) {
        EXPECT_TRUE(w.enabled("?STATE"));
        EXPECT_TRUE(w.visible("?WITHHOLDADDFED"));
        EXPECT_FALSE(w.enabled("?LOCALITY"));
        EXPECT_FALSE(w.enabled("?WCID"));
        EXPECT_FALSE(w.enabled("?LIABID"));
        w.check("?WITHHOLDADDSTATE", true);
        w.press("?OK");
    });
    open("UpdatePRTimDetDaily2");
    EXPECT_EQ(PRTD.WITHHOLDADDSTATE, 1);

    PRTD.SPECIALTYPE = "N";
    session.next_window("UpdatePRTimDetDaily2", [](WindowDriver& w) {
        EXPECT_FALSE(w.visible("?WITHHOLDADDFED"));
        EXPECT_TRUE(w.enabled("?WCID"));
        w.press("?OK");
    });
    open("UpdatePRTimDetDaily2");
}

TEST_F(DefaultValuesWindowTest, ReadOnlyUsersMayLookButNotConfirm) {
    PRREADONLY = 1;
    session.expect_message("Insufficient Access", BUTTON_OK);
    session.next_window("UpdatePRTempQ2", [](WindowDriver& w) {
        w.press("?OK");
        EXPECT_TRUE(w.is_open());
        PRREADONLY = 0;
        w.press("?OK");
    });
    open("UpdatePRTempQ2");
}

}  // namespace
}  // namespace qal::timesheets::testing

namespace qal::timesheets::testing {
namespace {

using namespace framework;

class DefaultValuesReadOnlyTest : public LineFixture {};

TEST_F(DefaultValuesReadOnlyTest, WhatAReadOnlyUserTypedIsPutBackWhenTheWindowCloses) {
    PRREADONLY = 1;
    PRTempQ().ClearBuffer();
    TMPQ.QSTATE = "CA";
    session.expect_message("Insufficient Access", BUTTON_OK);
    session.next_window("UpdatePRTempQ2", [](WindowDriver& w) {
        w.type("?STATE", "CA").type("?LABORCLASS", "JOURNEYMAN");
        w.press("?OK");
        w.close();
    });
    open("UpdatePRTempQ2");
    EXPECT_EQ(TMPQ.QLABORCLASS.clip(), "");
}

}  // namespace
}  // namespace qal::timesheets::testing
