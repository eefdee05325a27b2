#pragma once
// The code-dictionary tests: a fresh company with user ADM signed in, a scripted session, and
// small helpers for the log and the user's rights.
#include <string>
#include <vector>

#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/APBATCH.h"
#include "platform/data/records/APVENDOR.h"
#include "platform/data/records/GLMaster.h"
#include "platform/data/records/USERLOG.h"
#include "platform/data/records/UserFile.h"
#include "platform/framework/globals.h"
#include "platform/runtime/procedures.h"
#include "testing/module/fresh_company.h"

namespace qal::setup::testing {

using framework::WindowDriver;

class DictionaryTest : public qal::testing::ModuleTest {
  protected:
    DictionaryTest() { GLO = SuiteSettings{}; }
    ~DictionaryTest() override {
        SETUPREADONLY = PRREADONLY = 0;
        GLO = SuiteSettings{};
        COUNTRY.clear();
    }
    static std::vector<std::string> log_actions() {
        std::vector<std::string> out;
        Access_USERLOG().Set(USL_KEYLOGID);
        while (Access_USERLOG().Next() == data::Level::Benign) out.push_back(USL.Action.clip());
        return out;
    }
    // Ledger accounts, payables vendors and batches the lookups find without a picker.
    static void add_accounts(std::initializer_list<const char*> accounts) {
        for (const char* a : accounts) {
            GLM = GLMasterRecord{};
            GLM.Account = a;
            ASSERT_EQ(Access_GLMaster().TryInsert(), data::Level::Benign);
        }
    }
    static void add_vendor_and_batch(std::uint32_t vendor, std::uint16_t batch) {
        APV = APVENDORRecord{};
        APV.VendorID = vendor;
        ASSERT_EQ(Access_APVENDOR().TryInsert(), data::Level::Benign);
        APB = APBATCHRecord{};
        APB.BATCHID = batch;
        ASSERT_EQ(Access_APBATCH().TryInsert(), data::Level::Benign);
    }
    // The signed-in user's row with one right set.
    static void add_user(std::uint8_t UserFileRecord::*right = nullptr, std::uint8_t value = 1) {
        USR = UserFileRecord{};
        USR.USERID = UserID.str();
        if (right) USR.*right = value;
        ASSERT_EQ(Access_UserFile().TryInsert(), data::Level::Benign);
    }
};

}  // namespace qal::setup::testing
