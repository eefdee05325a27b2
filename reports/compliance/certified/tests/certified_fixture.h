#pragma once
// A company for the certified definitions: jobs with their certification fields (the job-cost
// module's rows), deductions, and definitions added through the product's own form.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/data/globals.h"
#include "platform/data/records/JCHeader.h"
#include "platform/data/records/LimList.h"
#include "platform/data/records/PRDed.h"
#include "platform/data/records/PRLimits.h"
#include "platform/data/records/UserFile.h"
#include "platform/framework/window_driver.h"
#include "platform/runtime/datetime.h"
#include "platform/siblings/stand_ins.h"
#include "testing/module/fresh_company.h"

namespace qal::reports::compliance::certified::testing {

using framework::WindowDriver;

struct JobRow {
    const char* id;
    const char* name;
    std::uint8_t certified = 1;
    std::uint8_t manual = 1;
    std::int16_t number = 0;
};

class CertifiedTest : public qal::testing::ModuleTest {
  protected:
    CertifiedTest() {
        siblings::register_stand_ins();
        GLO.PRINTPREVIEW = 1;
        JOBSEARCHQ.free();
    }
    ~CertifiedTest() override {
        PRREADONLY = 0;
        JOBSEARCHQ.free();
        RXQUEUE.free();
    }

    static void add_job(const JobRow& j) {
        Access_JCHeader().Clear();
        JCH.JOBID = j.id;
        JCH.JOBNAME = j.name;
        JCH.Certified = j.certified;
        JCH.ManualPayrollNumber = j.manual;
        JCH.PayrollNumber = j.number;
        JCH.Active = 1;
        ASSERT_EQ(Access_JCHeader().TryInsert(), data::Level::Benign);
    }
    static std::int16_t payroll_number(const char* job) {
        JCH.JOBID = job;
        EXPECT_EQ(Access_JCHeader().TryFetch(JCH_KEYJOBID), data::Level::Benign);
        return JCH.PayrollNumber;
    }
    static void add_deduction(std::uint16_t number, const char* description, std::uint8_t accrual = 0) {
        Access_PRDed().Clear();
        PRD.DEDNUMBER = number;
        PRD.Description = description;
        PRD.ACCRUAL = accrual;
        ASSERT_EQ(Access_PRDed().TryInsert(), data::Level::Benign);
    }
    static void add_user(const char* id) {
        Access_UserFile().Clear();
        USR.USERID = id;
        ASSERT_EQ(Access_UserFile().TryInsert(), data::Level::Benign);
    }

    // A definition added through the form: the title typed, then the script, then OK.
    std::uint32_t add_definition(const std::string& title, framework::ScriptedSession::Handler script = {}) {
        session.next_window("UpdateCertifiedLimits", [title, script](WindowDriver& d) {
            d.type("?PRLIM:REPORTTITLE", title);
            if (script) script(d);
            d.press("?OK");
        });
        EXPECT_EQ(open("UpdateCertifiedLimits", framework::InsertRecord), framework::RequestCompleted);
        return stored(title).LimitID;
    }
    static PRLimitsRecord stored(const std::string& title) {
        Access_PRLimits().Set(PRLIM_KEYLIMITID);
        while (Access_PRLimits().Next() == data::Level::Benign)
            if (PRLIM.ReportTitle.clip() == title) return PRLIM;
        return PRLimitsRecord{};
    }
    static bool load(std::uint32_t id) {
        PRLIM.LimitID = id;
        return Access_PRLimits().TryFetch(PRLIM_KEYLIMITID) == data::Level::Benign;
    }
    static void add_list_row(std::uint32_t id, const char* list, const char* text) {
        Access_LimList().Clear();
        ASSERT_EQ(Access_LimList().TryPrimeAutoInc(), data::Level::Benign);
        LL.LimitsFile = "PRLimits";
        LL.LimitID = id;
        LL.ListName = list;
        LL.String = text;
        ASSERT_EQ(Access_LimList().TryInsert(), data::Level::Benign);
    }
    static int list_rows(std::uint32_t id) {
        int n = 0;
        Access_LimList().Set(LL_KEYRECORDID);
        while (Access_LimList().Next() == data::Level::Benign)
            if (LL.LimitsFile == "PRLimits" && LL.LimitID == id) ++n;
        return n;
    }
};

}  // namespace qal::reports::compliance::certified::testing
