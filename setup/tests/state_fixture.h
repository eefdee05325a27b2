/*
 * Tests derive from one fixture that registers scripted pickers, puts the global settings into a
 * known state and resets them when it is destroyed. Rows pass through global record buffers: a
 * helper fills a buffer such as PRS or PRTI and the matching Access_ object inserts it, or fetches
 * into it. The next call on the same record therefore replaces what the last one left there. A
 * failed ASSERT_EQ in an add helper ends that helper and not the test that called it.
 */
#pragma once
// A fresh company for the state, province and locality tests, with stand-ins for the pickers of
// other subsystems and siblings (answered by the script) and helpers that write and read rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ProcedureRegistration.h"
#include "platform/data/globals.h"
#include "platform/data/records/PREmpS.h"
#include "platform/data/records/PRLocal.h"
#include "platform/data/records/PRStLiab.h"
#include "platform/data/records/PRStWC.h"
#include "platform/data/records/PRState.h"
#include "platform/data/records/PRTaxItm.h"
#include "platform/data/records/PRTaxTbl.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/USERLOG.h"
#include "platform/framework/window_manager.h"
#include "platform/runtime/procedures.h"
#include "testing/module/fresh_company.h"

namespace qal::setup::testing {

using framework::WindowDriver;
using namespace qal::framework;

// A picker of another module: the script sets the chosen row and closes the window.
class StandInPicker final : public framework::WindowManager {
  public:
    explicit StandInPicker(std::string name) : WindowManager(std::move(name)) { window_.title = procedure(); }
};

// The name is a template argument because the procedure table takes a plain function pointer,
// which can carry no state. Each name gives its own function.
template <const char* Name>
Value RunStandIn(std::span<const Value>) {
    StandInPicker w(Name);
    // The result is stored globally and also returned, so a caller can read it either way.
    global_response() = w.run();
    return Value(global_response());
}

// These are named arrays because a string literal cannot be a template argument of pointer type.
inline constexpr char kGL[] = "BROWSEGLMASTER";
inline constexpr char kVendor[] = "BROWSEAPVENDOR";
inline constexpr char kBatch[] = "BROWSEAPBATCH";
inline constexpr char kBatchPR[] = "SelectAPBatchPR";
inline constexpr char kWC[] = "BrowsePRWC";
inline constexpr char kLiab[] = "BrowsePRLiab";

// The name in each entry and the one in its template argument must agree, since the window is
// created under the latter.
inline void RegisterStandIns() {
    auto& t = ProcedureTable::instance();
    t.add({kGL, ProcedureKind::Picker, "", &RunStandIn<kGL>});
    t.add({kVendor, ProcedureKind::Picker, "", &RunStandIn<kVendor>});
    t.add({kBatch, ProcedureKind::Picker, "", &RunStandIn<kBatch>});
    t.add({kBatchPR, ProcedureKind::Picker, "", &RunStandIn<kBatchPR>});
    t.add({kWC, ProcedureKind::Picker, "", &RunStandIn<kWC>});
    t.add({kLiab, ProcedureKind::Picker, "", &RunStandIn<kLiab>});
}

class StateTest : public qal::testing::ModuleTest {
  protected:
    // The base class sets up the company before these globals are assigned. Zero lets the form
    // save; the read-only test sets 1 after construction.
    explicit StateTest(const qal::testing::CompanyOptions& o = {}) : ModuleTest(o) {
        RegisterStandIns();
        SETUPREADONLY = 0;
        GLO.LOGUSERACTIVITY = 2;
        GLO.RECORDCOUNTS = 1;
    }
    // The globals outlive the test object, so a value such as SETUPREADONLY = 1 would otherwise
    // carry over into later tests.
    ~StateTest() override {
        SETUPREADONLY = 0;
        GLO = SuiteSettings{};
        COUNTRY.clear();
    }

    // PRS still holds the new row afterwards, so a test can set more fields and call TryUpdate at
    // once.
    static void add_state(const std::string& id, const std::string& name) {
        PRS = PRStateRecord{};
        PRS.StateID = id;
        PRS.StateName = name;
        ASSERT_EQ(Access_PRState().TryInsert(), data::Level::Benign);
    }
    // Clearing the buffer first keeps fields of an earlier state from passing for fetched ones. On
    // success PRS holds the stored row, ready for a form opened with ChangeRecord.
    static bool load_state(const std::string& id) {
        PRS = PRStateRecord{};
        PRS.StateID = id;
        return Access_PRState().TryFetch(PRS_KEYSTATEID) == data::Level::Benign;
    }
    static void add_wc(const std::string& state, const std::string& code, double employer, double employee) {
        PRSW = PRStWCRecord{};
        PRSW.STATEID = state;
        PRSW.WCID = code;
        PRSW.EMPLOYERRATE = employer;
        PRSW.EMPLOYEERATE = employee;
        ASSERT_EQ(Access_PRStWC().TryInsert(), data::Level::Benign);
    }
    // A second row for the same state and class is refused as a duplicate, which the demo test
    // uses to make a step fail.
    static void add_lb(const std::string& state, const std::string& code, double employer, double employee) {
        PRSL = PRStLiabRecord{};
        PRSL.STATEID = state;
        PRSL.LBID = code;
        PRSL.EMPLOYERRATE = employer;
        PRSL.EMPLOYEERATE = employee;
        ASSERT_EQ(Access_PRStLiab().TryInsert(), data::Level::Benign);
    }
    // PrimeRecord comes before the fields are set, and the id is read from the buffer after the
    // insert. The checks are EXPECT_EQ because ASSERT_EQ does not compile in a function that
    // returns a value.
    static std::uint16_t add_table(const std::string& state, const std::string& name) {
        auto& t = Access_PRTaxTbl();
        EXPECT_EQ(t.PrimeRecord(), data::Level::Benign);
        PRTT.StateID = state;
        PRTT.TableName = name;
        EXPECT_EQ(t.TryInsert(), data::Level::Benign);
        return PRTT.TABLEID;
    }
    // For a locality's row pass table 0 and the locality's id; items() tells the two kinds apart
    // by a zero TableID.
    static void add_item(std::uint16_t table, const char* minimum, double rate, int type = 0,
                         const char* amount = "0", const std::string& local = "") {
        PRTI = PRTaxItmRecord{};
        PRTI.TableID = table;
        PRTI.Minimum = Decimal::from_text(minimum);
        PRTI.RATE = rate;
        PRTI.Type = static_cast<std::uint8_t>(type);
        PRTI.AMOUNT = Decimal::from_text(amount);
        PRTI.LOCALID = local;
        ASSERT_EQ(Access_PRTaxItm().TryInsert(), data::Level::Benign);
    }
    // "table/type/minimum/rate" of every PRTaxItm row, or "local:..." of locality rows.
    static std::vector<std::string> items() {
        std::vector<std::string> out;
        auto& f = Access_PRTaxItm();
        f.Set();
        while (f.Next() == data::Level::Benign)
            out.push_back((PRTI.TableID ? std::to_string(PRTI.TableID) : "local:" + PRTI.LOCALID.clip()) +
                          "/" + std::to_string(PRTI.Type) + "/" + PRTI.Minimum.to_string() + "/" +
                          real_to_text(PRTI.RATE));
        return out;
    }
    // Counts the whole file, whatever state the rows belong to.
    static long rows(data::FileManager& f) { return static_cast<long>(f.Records()); }
    static std::vector<std::string> log_actions() {
        std::vector<std::string> out;
        // Reads in log id order, so tests can compare the whole list with the entries they expect.
        Access_USERLOG().Set(USL_KEYLOGID);
        while (Access_USERLOG().Next() == data::Level::Benign) out.push_back(USL.Action.clip());
        return out;
    }
};

}  // namespace qal::setup::testing
