#pragma once
// The payroll processing window's tests: a fresh company with user ADM signed in, a scripted
// session, and the forms of other subsystems answered by recording stand-ins: each test says
// what a form answers and reads which forms were called with which request.
#include <cstdint>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/data/file_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/NetUser.h"
#include "platform/data/records/PRBatch.h"
#include "platform/data/records/PREmp.h"
#include "platform/data/records/PRTimDet.h"
#include "platform/data/records/PRTimHd.h"
#include "platform/data/records/PRTimHdJ.h"
#include "platform/data/records/UserFile.h"
#include "platform/framework/globals.h"
#include "platform/runtime/procedures.h"
#include "platform/siblings/stand_ins.h"
#include "testing/module/fresh_company.h"
#include "timesheets/TimesheetGlobals.h"

namespace qal::timesheets::testing {

using framework::WindowDriver;

struct NewBatch {
    std::uint16_t id = 0;
    std::uint32_t sort = 0;
    const char* description = "";
    const char* owner = "ADM";
    std::uint8_t secure = 0;
    const char* in_use = "";
    std::uint8_t repeating = 0;
    std::uint8_t reinsert = 0;
};

struct FormCall {
    std::string procedure;
    int request = 0;
    std::string batch_in_use;  // PRB:INUSE of the highlighted batch as the form saw it
};

// The forms and windows of other subsystems this window opens.
struct StandIn {
    const char* name;
    ProcedureKind kind;
};
inline constexpr StandIn kStandIns[] = {{"UpdatePRTimHd", ProcedureKind::Form},
                                        {"UpdatePRTimHdJob", ProcedureKind::Form},
                                        {"UpdateVoidCheck", ProcedureKind::Form},
                                        {"UpdatePRHCheckHd", ProcedureKind::Form},
                                        {"SelectTimesheetToVoid", ProcedureKind::Window},
                                        {"ConfirmConvert", ProcedureKind::Window},
                                        {"SelectEQBatch", ProcedureKind::List},
                                        {"POSTINGCONTROL", ProcedureKind::Process},
                                        {"AttachPaycheckPDFs", ProcedureKind::Window},
                                        {"REFRESHFEDTAXTABLES", ProcedureKind::Process},
                                        {"PREPOSTBACKUP", ProcedureKind::Process},
                                        {"SelectVoidType", ProcedureKind::Window},
                                        {"SelectCheckRunForVoiding", ProcedureKind::Window},
                                        {"ImportTimeBrowse", ProcedureKind::Window},
                                        {"ImportCheckBrowse", ProcedureKind::Window},
                                        {"ExportTimesheets", ProcedureKind::Process},
                                        {"ExportPaychex", ProcedureKind::Process},
                                        {"ExportADP", ProcedureKind::Process},
                                        {"BrowseTimeProofLimits", ProcedureKind::List},
                                        {"PLAYTRAINING", ProcedureKind::Function},
                                        {"SENDTO_WINDOW", ProcedureKind::Window}};

// A cell's text without the blanks its picture pads it with.
inline std::string trimmed(std::string s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

class BatchFixture : public qal::testing::ModuleTest {
  protected:
    BatchFixture() {
        GLO = SuiteSettings{};
        siblings::register_stand_ins();
        auto& table = ProcedureTable::instance();
        calls().clear();
        answers().clear();
        for (const auto& s : kStandIns) {
            if (auto saved = table.find(s.name)) saved_.push_back(*saved);
            table.remove(s.name);
        }
        add_stand_ins(std::make_index_sequence<std::size(kStandIns)>{});
        add_user();
    }
    ~BatchFixture() override {
        auto& table = ProcedureTable::instance();
        for (const auto& s : kStandIns) table.remove(s.name);
        for (const auto& e : saved_) table.add(e);
        PRREADONLY = 0;
        EXECPR = 0;
        GLO = SuiteSettings{};
        TAGQUE.free();
        DECIMALVARIABLE = Decimal(0);
        HeldBatchID = 0;
        RefreshBatchList = 0;
        PayPeriodEndDate = 0;
        MENUPASS = 0;
        POSTTYPE = 0;
    }

    static std::vector<FormCall>& calls() {
        static std::vector<FormCall> c;
        return c;
    }
    // What a stand-in does when called (by procedure name); none answers cancelled.
    static std::map<std::string, std::function<int(int)>>& answers() {
        static std::map<std::string, std::function<int(int)>> a;
        return a;
    }
    template <int N>
    static Value stand_in(std::span<const Value>) {
        const std::string name = kStandIns[N].name;
        const int request = framework::global_request();
        calls().push_back({name, request, PRB.INUSE.clip()});
        const auto it = answers().find(name);
        framework::global_response() =
            it != answers().end() ? it->second(request) : framework::RequestCancelled;
        return Value(framework::global_response());
    }
    template <std::size_t... I>
    static void add_stand_ins(std::index_sequence<I...>) {
        (ProcedureTable::instance().add(
             {kStandIns[I].name, kStandIns[I].kind, "", &stand_in<static_cast<int>(I)>}),
         ...);
    }
    std::vector<std::string> called() const {
        std::vector<std::string> out;
        for (const auto& c : calls()) out.push_back(c.procedure);
        return out;
    }

    static void add_user(const char* id = "ADM", bool rates = true, bool handchecks = true,
                         bool voids = true) {
        USR = UserFileRecord{};
        USR.USERID = id;
        USR.ViewWageRatesRight = rates ? 1 : 0;
        USR.HandcheckRight = handchecks ? 1 : 0;
        USR.VoidRight = voids ? 1 : 0;
        USR.PostTimesheetsRight = 1;
        auto& f = Access_UserFile();
        if (f.TryFetch(USR_KEYUSERID) == data::Level::Benign) {
            USR.ViewWageRatesRight = rates ? 1 : 0;
            USR.HandcheckRight = handchecks ? 1 : 0;
            USR.VoidRight = voids ? 1 : 0;
            ASSERT_EQ(f.TryUpdate(), data::Level::Benign);
        } else {
            ASSERT_EQ(f.TryInsert(), data::Level::Benign);
        }
    }
    static void add_batch(const NewBatch& b) {
        PRB = PRBatchRecord{};
        PRB.BatchID = b.id;
        PRB.SortID = b.sort ? b.sort : b.id;
        PRB.Description = b.description;
        PRB.UserID = b.owner;
        PRB.Secure = b.secure;
        PRB.INUSE = b.in_use;
        PRB.REPEATING = b.repeating;
        PRB.REINSERT = b.reinsert;
        ASSERT_EQ(Access_PRBatch().TryInsert(), data::Level::Benign);
    }
    static std::optional<PRBatchRecord> batch(std::uint16_t id) {
        PRB.BatchID = id;
        if (Access_PRBatch().TryFetch(PRB_KEYBATCHID) != data::Level::Benign) return std::nullopt;
        return PRB;
    }
    static void add_employee(std::uint32_t id, const char* last, const char* first, const char* middle = "",
                             const char* suffix = "", const char* preferred = "", std::uint8_t status = 1,
                             std::uint8_t executive = 0) {
        PRE = PREmpRecord{};
        PRE.EmployeeID = id;
        PRE.LastName = last;
        PRE.FirstName = first;
        PRE.Middle = middle;
        PRE.Suffix = suffix;
        PRE.PreferredName = preferred;
        PRE.FullName = std::string(first) + " " + last;
        PRE.Status = status;
        PRE.Executive = executive;
        ASSERT_EQ(Access_PREmp().TryInsert(), data::Level::Benign);
    }
    static void add_timesheet(std::uint32_t id, std::uint32_t batch, std::uint32_t employee,
                              const char* type = "T", std::uint8_t instant_checks = 0) {
        PRTH = PRTimHdRecord{};
        PRTH.TimesheetID = id;
        PRTH.BatchID = BatchText(batch);
        PRTH.EmployeeID = employee;
        PRTH.TYPE = type;
        PRTH.ENDDATE = 80000;
        PRTH.INSTANTCHECK = instant_checks;
        ASSERT_EQ(Access_PRTimHd().TryInsert(), data::Level::Benign);
    }
    static std::uint32_t add_line(std::uint32_t timesheet, std::uint8_t type, std::uint32_t job_header = 0,
                                  const char* reg = "0", const char* ovt = "0", const char* prem = "0") {
        auto& f = Access_PRTimDet();
        EXPECT_EQ(f.PrimeRecord(), data::Level::Benign);
        PRTD.TIMESHEETID = timesheet;
        PRTD.RecordType = type;
        PRTD.JOBTIMESHEETID = job_header;
        PRTD.REGHOURS = Decimal::from_text(reg);
        PRTD.OVTHOURS = Decimal::from_text(ovt);
        PRTD.PREMIUMHOURS = Decimal::from_text(prem);
        EXPECT_EQ(f.TryInsert(), data::Level::Benign);
        return PRTD.DetailID;
    }
    static void sign_in_elsewhere(const char* user) {
        NET = NetUserRecord{};
        NET.USERID = user;
        NET.COMPANYID = COMPANYID.clip();
        ASSERT_EQ(Access_NetUser().TryInsert(), data::Level::Benign);
    }
    static long timesheets_in(std::uint32_t batch) {
        long n = 0;
        auto& f = Access_PRTimHd();
        f.Set();
        while (f.Next() == data::Level::Benign)
            if (PRTH.BatchID.clip() == BatchText(batch)) ++n;
        return n;
    }

  private:
    std::vector<ProcedureEntry> saved_;
};

}  // namespace qal::timesheets::testing
