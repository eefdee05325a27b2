#pragma once
// Rows the union, pay package and billing craft tests start from.
#include <string>

#include "platform/data/globals.h"
#include "platform/data/records/PRFringe.h"
#include "platform/data/records/PRUnDet.h"
#include "platform/data/records/PRUnHd.h"
#include "platform/data/records/PRUnTabl.h"
#include "platform/data/records/USERLOG.h"
#include "platform/data/records/UserFile.h"
#include "platform/siblings/job_cost_pickers.h"
#include "platform/siblings/stand_ins.h"
#include "testing/module/fresh_company.h"

namespace qal::setup::testing {

class UnionTest : public qal::testing::ModuleTest {
  protected:
    UnionTest() {
        siblings::register_stand_ins();
        siblings::register_job_cost_pickers();
    }
    ~UnionTest() override {
        SETUPREADONLY = PRREADONLY = EXECPR = 0;
        GLO = SuiteSettings{};
        ReportFilter = "";
    }

    static void add_user(std::uint8_t setup_right, std::uint8_t wage_right = 1,
                         std::uint8_t craft_right = 1) {
        USR = UserFileRecord{};
        USR.USERID = UserID.str();
        USR.UserName = "Ada Admin";
        USR.SetupChangeRight = setup_right;
        USR.ViewWageRatesRight = wage_right;
        USR.BillingCraftRight = craft_right;
        ASSERT_EQ(Access_UserFile().TryInsert(), data::Level::Benign);
    }
    static void add_union(std::uint16_t id, const char* name) {
        PRUH = PRUnHdRecord{};
        PRUH.UNIONID = id;
        PRUH.Description = name;
        ASSERT_EQ(Access_PRUnHd().TryInsert(), data::Level::Benign);
    }
    static void add_table(std::uint16_t id, const std::string& union_id, const char* name) {
        PRUT = PRUnTablRecord{};
        PRUT.TABLEID = id;
        PRUT.UNIONID = union_id;
        PRUT.Description = name;
        ASSERT_EQ(Access_PRUnTabl().TryInsert(), data::Level::Benign);
    }
    static void add_fringe(std::uint32_t id, const char* name, const char* paid_by = "Employer",
                           std::uint16_t ded = 0) {
        PRF = PRFringeRecord{};
        PRF.FRINGEID = id;
        PRF.Description = name;
        PRF.PAIDBY = paid_by;
        PRF.DEDNUMBER = ded;
        ASSERT_EQ(Access_PRFringe().TryInsert(), data::Level::Benign);
    }
    static void add_line(std::uint16_t table, std::uint16_t fringe, const char* type = "H",
                         double rate = 1.5) {
        PRUD = PRUnDetRecord{};
        PRUD.TABLEID = table;
        PRUD.FRINGEID = fringe;
        PRUD.TYPE = type;
        PRUD.RATE = rate;
        PRUD.PAIDBY = "Employer";
        ASSERT_EQ(Access_PRUnDet().TryInsert(), data::Level::Benign);
    }
    // "fringe:rate" of a table's lines, in key order.
    static std::string lines_of(std::uint16_t table) {
        std::string out;
        PRUD = PRUnDetRecord{};
        PRUD.TABLEID = table;
        Access_PRUnDet().Set(PRUD_KEYTABLEID, PRUD_KEYTABLEID);
        while (Access_PRUnDet().Next() == data::Level::Benign && PRUD.TABLEID == table)
            out +=
                (out.empty() ? "" : "|") + std::to_string(PRUD.FRINGEID) + ":" + Value(PRUD.RATE).as_text();
        return out;
    }
    static std::vector<std::string> log_actions() {
        std::vector<std::string> out;
        Access_USERLOG().Set(USL_KEYLOGID);
        while (Access_USERLOG().Next() == data::Level::Benign) out.push_back(USL.Action.clip());
        return out;
    }
};

}  // namespace qal::setup::testing
