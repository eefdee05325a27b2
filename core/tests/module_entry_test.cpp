#include "core/module_entry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/components/net_trace.h"
#include "platform/data/globals.h"
#include "platform/framework/save_messages.h"
#include "platform/runtime/files.h"
#include "platform/runtime/scripted_messages.h"
#include "platform/runtime/threads.h"
#include "platform/siblings/sibling_entries.h"
#include "testing/plant_file.h"
#include "testing/temp_folder.h"

namespace qal::core {
namespace {

const std::vector<std::string> kOrder{"QALDATA", "QALMISC", "QALM2", "QALJC",
                                      "QALAP",   "QALAR",   "QALEQ", "QALGL"};

std::vector<std::string> expected(const std::string& entry) {
    std::vector<std::string> out;
    for (const auto& s : kOrder) out.push_back(s + ":" + entry);
    return out;
}

class ModuleEntryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        siblings::register_sibling_entries();
        siblings::clear_sibling_entry_calls();
        context.current_folder = dir.path().string();
        context.command_line = {"qalpr"};
    }
    void TearDown() override { components::set_net_trace_file(process_module().settings().log_file); }

    std::vector<std::string> calls() const {
        std::vector<std::string> out;
        for (const auto& c : siblings::sibling_entry_calls()) out.push_back(c.entry);
        return out;
    }

    qal::testing::TempFolder dir;
    LoadContext context;
};

TEST_F(ModuleEntryTest, InitWithNullsKeepsTheOwnManagersAndPassesNullsOn) {
    ModuleEntry m;
    m.Load(context);
    ErrorManager* own_errors = m.errors();
    IniManager* own_ini = m.ini();
    ASSERT_NE(own_errors, nullptr);
    ASSERT_NE(own_ini, nullptr);
    EXPECT_EQ(own_ini->file(), ".\\qalpr.INI");

    EXPECT_EQ(m.Init(nullptr, nullptr), 0);
    EXPECT_EQ(m.errors(), own_errors);
    EXPECT_EQ(m.ini(), own_ini);
    EXPECT_EQ(calls(), expected("INIT"));
    for (const auto& c : siblings::sibling_entry_calls()) {
        EXPECT_EQ(c.errors, 0);
        EXPECT_EQ(c.ini, 0);
    }
}

TEST_F(ModuleEntryTest, HostManagersReplaceTheOwnAndASecondInitChangesNothing) {
    ModuleEntry m;
    m.Load(context);
    ErrorManager host_errors;
    IniManager host_ini;
    ErrorManager* given = nullptr;
    set_file_errors_hook([&given](ErrorManager* e) { given = e; });
    m.Init(&host_errors, &host_ini);
    set_file_errors_hook({});
    EXPECT_EQ(m.errors(), &host_errors);
    EXPECT_EQ(m.ini(), &host_ini);
    EXPECT_EQ(given, &host_errors);
    ASSERT_EQ(siblings::sibling_entry_calls().size(), 8u);
    EXPECT_EQ(siblings::sibling_entry_calls()[0].errors, reinterpret_cast<long long>(&host_errors));
    EXPECT_EQ(siblings::sibling_entry_calls()[7].ini, reinterpret_cast<long long>(&host_ini));

    siblings::clear_sibling_entry_calls();
    ErrorManager other;
    m.Init(&other, nullptr);
    EXPECT_EQ(m.errors(), &host_errors);
    EXPECT_TRUE(calls().empty());
}

TEST_F(ModuleEntryTest, KillCallsTheSiblingsInStartUpOrderOnce) {
    ModuleEntry m;
    m.Load(context);
    m.Init(nullptr, nullptr);
    siblings::clear_sibling_entry_calls();
    m.Kill();
    m.Kill();
    EXPECT_EQ(calls(), expected("KILL"));
    EXPECT_NE(m.errors(), nullptr);  // the module's own objects stay until unload
    EXPECT_NE(m.ini(), nullptr);
}

TEST_F(ModuleEntryTest, KillBeforeInitAndInitAfterwardsBothRun) {
    ModuleEntry m;
    m.Load(context);
    m.Kill();
    m.Init(nullptr, nullptr);
    m.Init(nullptr, nullptr);
    m.Kill();
    std::vector<std::string> want = expected("KILL");
    for (const auto& s : expected("INIT")) want.push_back(s);
    EXPECT_EQ(calls(), want);
    EXPECT_TRUE(m.initialised());
    EXPECT_TRUE(m.killed());
}

TEST_F(ModuleEntryTest, InitAfterInitAndKillDoesNothing) {
    ModuleEntry m;
    m.Load(context);
    m.Init(nullptr, nullptr);
    m.Kill();
    siblings::clear_sibling_entry_calls();
    m.Init(nullptr, nullptr);
    m.Kill();
    EXPECT_TRUE(calls().empty());
}

TEST_F(ModuleEntryTest, UnloadClearsTheReferences) {
    ModuleEntry m;
    m.Load(context);
    m.Init(nullptr, nullptr);
    m.Unload();
    EXPECT_EQ(m.errors(), nullptr);
    EXPECT_EQ(m.ini(), nullptr);
    EXPECT_FALSE(m.loaded());
}

// A form's failed write through the module's warning table once the module has started.
TEST_F(ModuleEntryTest, FormWriteFailuresUseTheWarningTable) {
    struct NoRecord final : framework::FormRecord {
        std::string name() const override { return "PRState"; }
        std::vector<std::string> field_names() const override { return {}; }
        std::optional<Value> get(std::string_view) const override { return std::nullopt; }
        bool set(std::string_view, const Value&) override { return false; }
        void prime() override {}
        framework::SaveOutcome insert() override { return {}; }
        framework::SaveOutcome update() override { return {}; }
        framework::SaveOutcome remove() override { return {}; }
    } record;
    ScriptedMessages session;
    SessionScope scope(session);
    session.always("", "OK");
    ModuleEntry m;
    m.Load(context);
    framework::report_save_failure({framework::SaveResult::Duplicate, "PRS:KEYSTATEID"}, record,
                                   framework::WriteKind::Change);
    framework::report_save_failure({framework::SaveResult::ChangedByOther, "PRState"}, record,
                                   framework::WriteKind::Change);
    m.Unload();
    EXPECT_EQ(
        session.transcript(),
        (std::vector<std::string>{
            "Duplicate Key Error: Adding this record creates a duplicate entry for the key:PRS:KEYSTATEID",
            "Update Operation Error: This record was changed by another station."}));
}

TEST_F(ModuleEntryTest, SettingsMadeAtLoad) {
    context.current_folder = dir.path().string() + "/";
    ModuleEntry m;
    m.Load(context);
    EXPECT_EQ(m.settings().spell_language, "en_US");
    EXPECT_EQ(m.settings().auto_entry_store, dir.path().string() + "/EasyAutoEntry.db");
    EXPECT_EQ(auto_entry_store_name("/data/co"), "/data/co/EasyAutoEntry.db");
    EXPECT_TRUE(m.settings().spell_ini_file.ends_with("sol.ini"));
}

TEST_F(ModuleEntryTest, NetworkTraceFollowsTheCommandLine) {
    struct Case {
        std::vector<std::string> args;
        std::size_t lines;  // at load and unload together
    };
    const Case cases[] = {
        {{"qalpr"}, 0},
        {{"qalpr", "/netall"}, 7},
        {{"qalpr", "/nettalklog"}, 7},
        {{"qalpr", "/neterrors"}, 7},
        {{"qalpr", "/netall", "/netnolog"}, 0},
    };
    for (const Case& c : cases) {
        qal::testing::TempFolder folder;
        context.current_folder = folder.path().string();
        context.command_line = c.args;
        {
            ModuleEntry m;
            m.Load(context);
        }
        auto lines = read_lines((folder / "qalpr.log").string());
        EXPECT_EQ(lines.lines.size(), c.lines) << c.args.back();
        if (c.lines == 7) {
            EXPECT_EQ(lines.lines[0], "[Nettalk Template] NetTalk Template version 12.63");
            EXPECT_EQ(lines.lines[6], "[Nettalk Template] Closing Down NetTalk (Object) version 12.63");
        }
    }
}

// The module's own settings (the federal tables' Source among them) are the signed-in company's,
// not those of a "qalpr.INI" in whatever folder the process started in.
TEST_F(ModuleEntryTest, TheOwnIniIsTheCompanysOnceOneIsSignedIn) {
    ModuleEntry m;
    m.Load(context);
    const std::string here = current_folder();
    ASSERT_TRUE(set_current_folder(dir.path().string()).ok());
    ASSERT_TRUE(
        qal::testing::plant_file((dir / "qalpr.INI").string(), "[Federal Tax Refresh]\nSource=/elsewhere\n")
            .ok());
    (void)make_folder((dir / "company").string());
    const std::string company_ini = (dir / "company" / "qalpr.ini").string();
    ASSERT_TRUE(
        qal::testing::plant_file(company_ini, "[Federal Tax Refresh]\nSource=/company-source\n").ok());
    const std::string kept = INIPATH;
    INIPATH = company_ini;
    const std::string got = m.ini()->Fetch("Federal Tax Refresh", "Source");
    ASSERT_TRUE(m.ini()->Update("Federal Tax Refresh", "Checked", "1").ok());
    INIPATH = kept;
    ASSERT_TRUE(set_current_folder(here).ok());
    EXPECT_EQ(got, "/company-source");
    EXPECT_NE(read_binary(company_ini).bytes.find("Checked=1"), std::string::npos);
}

TEST_F(ModuleEntryTest, EveryStartedThreadHasItsOwnErrorStatus) {
    ModuleEntry m;
    m.Load(context);
    ErrorStatus* here = thread_error_status();
    ErrorStatus* there = nullptr;
    start_thread([&there] { there = thread_error_status(); }).join();
    EXPECT_NE(there, nullptr);
    EXPECT_NE(there, here);
}

TEST(ProcessModule, IsLoadedWithTheLibrary) {
    EXPECT_TRUE(process_module().loaded());
    EXPECT_NE(error_manager(), nullptr);
    EXPECT_NE(ini_manager(), nullptr);
}

}  // namespace
}  // namespace qal::core
