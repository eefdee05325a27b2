#pragma once
// A fresh company with its payroll options record, a user with full rights, the sibling
// stand-ins registered and set-up logging on.
#include <string>
#include <vector>

#include "platform/data/globals.h"
#include "platform/data/records/GLMaster.h"
#include "platform/data/records/Systems.h"
#include "platform/data/records/USERLOG.h"
#include "platform/data/records/UserFile.h"
#include "platform/framework/keys.h"
#include "platform/framework/window_driver.h"
#include "platform/siblings/stand_ins.h"
#include "testing/module/fresh_company.h"

namespace qal::setup::testing {

using framework::WindowDriver;

class SetupOptionsTest : public qal::testing::ModuleTest {
  protected:
    SetupOptionsTest() {
        siblings::register_stand_ins();
        USR.USERID = "ADM";
        USR.UserName = "Alice Admin";
        USR.SetupChangeRight = 1;
        USR.ViewWageRatesRight = 1;
        EXPECT_EQ(Access_UserFile().TryInsert(), data::Level::Benign);
        Access_Systems().Clear();
        SYS.STATE = "TX";
        SYS.REGULARHOURLIMIT = Decimal(40);
        SYS.PRCheckStubFlags = 11;
        EXPECT_EQ(Access_Systems().TryInsert(), data::Level::Benign);
        for (const char* account : {"1000", "1010", "2100"}) add_account(account);
        GLO.LOGUSERACTIVITY = 2;
        GLO.VACATIONTITLE = "Vacation";
        GLO.SICKTITLE = "Sick";
        GLO.PENSIONTITLE = "Pension";
    }
    ~SetupOptionsTest() override {
        SETUPREADONLY = 0;
        GLO = {};
    }

    static void add_account(const std::string& account) {
        Access_GLMaster().Clear();
        GLM.Account = account;
        GLM.Description = "Account " + account;
        EXPECT_EQ(Access_GLMaster().TryInsert(), data::Level::Benign);
    }
    // The stored company record, read afresh.
    static SystemsRecord stored() {
        auto& f = Access_Systems();
        f.Set();
        EXPECT_EQ(f.Next(), data::Level::Benign);
        return SYS;
    }
    static std::vector<std::string> log_lines(const std::string& area = {}) {
        std::vector<std::string> out;
        auto& log = Access_USERLOG();
        log.Set(USL_KEYLOGID);
        while (log.Next() == data::Level::Benign)
            if (area.empty() || USL.Area.clip() == area) out.push_back(USL.Action.clip());
        return out;
    }
};

}  // namespace qal::setup::testing
