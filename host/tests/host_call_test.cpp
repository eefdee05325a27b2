// The host's call, end to end: a script file opens, drives and closes windows of a list and a
// form over a data file, answers the messages, and the call prints what the windows showed.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>

#include "platform/data/database.h"
#include "platform/data/field_table.h"
#include "platform/data/file_manager.h"
#include "platform/data/records/UserFile.h"
#include "platform/framework/browse_list.h"
#include "platform/framework/keys.h"
#include "platform/framework/update_form.h"
#include "platform/framework/window_registry.h"
#include "qalpr/host_script.h"
#include "testing/temp_folder.h"

namespace qal::host {
namespace {

using framework::ControlKind;

struct NoteRecord {
    std::uint32_t ID = 0;
    FixedString<20> Text;
};
data::FileManager& Access_Note();
constexpr data::FieldDef Note_fields[] = {
    data::field<&NoteRecord::ID>("ID", data::FieldType::ULong),
    data::field<&NoteRecord::Text>("Text", data::FieldType::Text, 20),
};
constexpr data::KeyPart Note_key_id[] = {{0, false}};
constexpr data::KeyDef Note_keys[] = {{"KEYID", Note_key_id, data::kUnique | data::kAutoNumber}};
constexpr data::FileDef Note_file{"Note",      "NOT", Note_fields, Note_keys, data::record_ops<NoteRecord>(),
                                  &Access_Note};
constexpr data::Key NOT_KEYID{&Note_file, 0};
thread_local NoteRecord NOT;
data::FileManager& Access_Note() {
    thread_local data::FileManager m(Note_file, &NOT, "Note", "NOT");
    return m;
}

constexpr framework::ControlSpec kBrowse[] = {{ControlKind::List, "?BROWSE:1"},
                                              {ControlKind::Button, "?INSERT"},
                                              {ControlKind::Button, "?CHANGE"},
                                              {ControlKind::Button, "?DELETE"},
                                              {ControlKind::Button, "?CLOSE"}};
class BrowseNotes final : public framework::WindowManager {
  public:
    BrowseNotes() : WindowManager("BrowseNotes") {
        window_.title = "Notes";
        window_.add_controls(kBrowse);
        control("?BROWSE:1").columns = {{.heading = "Note", .picture = "@s20"}};
        list_ = std::make_unique<framework::BrowseList>(*this, "?BROWSE:1", Access_Note(), NOT_KEYID);
        list_->add_fields({{"NOT:Text"}});
        list_->set_update_controls("?INSERT", "?CHANGE", "?DELETE");
        list_->set_update_number(1);
        set_update(1, "UpdateNote");
        set_close_control("?CLOSE");
    }

  private:
    std::unique_ptr<framework::BrowseList> list_;
};

constexpr framework::ControlSpec kForm[] = {{ControlKind::Entry, "?NOT:TEXT", "", "", "@s20"},
                                            {ControlKind::Button, "?OK"},
                                            {ControlKind::Button, "?CANCEL"}};
constexpr framework::FormField kFields[] = {{"?NOT:TEXT", "NOT:Text"}};
class UpdateNote final : public framework::UpdateForm {
  public:
    UpdateNote() : UpdateForm("UpdateNote", Access_Note()) {
        window_.title = "Note Entry";
        window_.add_controls(kForm);
        bind_fields(kFields);
        set_ok("?OK");
        set_cancel("?CANCEL");
    }
};

const RegisterProcedure r1{
    {"BrowseNotes", ProcedureKind::List, "", &framework::window_procedure<BrowseNotes>}};
const RegisterProcedure r2{{"UpdateNote", ProcedureKind::Form, "", &framework::window_procedure<UpdateNote>}};

class HostCallTest : public ::testing::Test {
  protected:
    // The company's one user, ADM.
    HostCallTest() {
        EXPECT_EQ(data::open_company(folder_.path().string()).code, 0);
        USR = UserFileRecord{};
        USR.USERID = "ADM";
        EXPECT_EQ(Access_UserFile().TryInsert(), data::Level::Benign);
        data::close_thread_connection();
    }
    // Runs the call with the script; out and err as printed.
    int call(const std::string& script, const std::string& procedure = "BrowseNotes",
             const std::string& user = "ADM") {
        const auto path = folder_ / "script.txt";
        std::ofstream(path) << script;
        std::FILE* o = std::tmpfile();
        std::FILE* e = std::tmpfile();
        const int rc = call_procedure({folder_.path().string(), procedure, {}, path.string(), user}, o, e);
        out = slurp(o);
        err = slurp(e);
        return rc;
    }
    static std::string slurp(std::FILE* f) {
        std::string s;
        std::rewind(f);
        for (int c; (c = std::fgetc(f)) != EOF;) s += static_cast<char>(c);
        std::fclose(f);
        return s;
    }
    std::string notes() {
        EXPECT_EQ(data::open_company(folder_.path().string()).code, 0);
        std::string s;
        auto& f = Access_Note();
        f.Set(NOT_KEYID);
        while (f.Next() == data::Level::Benign) s += (s.empty() ? "" : "|") + clip(NOT.Text.str());
        data::close_thread_connection();
        return s;
    }
    qal::testing::TempFolder folder_;
    std::string out, err;
};

TEST_F(HostCallTest, ScriptAddsChangesAndDeletesThroughTheWindows) {
    const int rc = call(R"(# two notes, one renamed, one deleted
window BrowseNotes
  press ?INSERT
  press ?INSERT
  select ?BROWSE:1 = first
  press ?CHANGE
  expect ?BROWSE:1 = 
  select ?BROWSE:1 row 2
  key Delete
  close
end
next window UpdateNote
  type ?NOT:TEXT = first
  press ?OK
next window Note Entry
  type ?NOT:TEXT = second
  press ?OK
next window UpdateNote
  expect ?NOT:TEXT = first
  type ?NOT:TEXT = renamed
  press ?OK
answer delete the highlighted = Yes
)");
    EXPECT_EQ(rc, 0) << err;
    EXPECT_EQ(err, "");
    EXPECT_EQ(notes(), "renamed");
    EXPECT_NE(out.find("window: BrowseNotes \"Notes\""), std::string::npos) << out;
    EXPECT_NE(out.find("window: UpdateNote \"Note Entry\"\n  ?NOT:TEXT = renamed"), std::string::npos) << out;
    EXPECT_NE(out.find("message: Confirm Delete: Are you sure"), std::string::npos) << out;
    EXPECT_NE(out.find("  ?BROWSE:1: 1 row\n    1: renamed\n"), std::string::npos) << out;
}

TEST_F(HostCallTest, FailuresNameTheLineOrTheQuestion) {
    struct Case {
        const char* script;
        const char* error;
    };
    const Case cases[] = {
        {"window BrowseNotes\n  press ?INSERT\n  close\n",
         "asked what the script does not answer: unexpected window: UpdateNote"},
        {"window BrowseNotes\n  expect ?BROWSE:1 = x\n", "?BROWSE:1 shows '', expected 'x'"},
        {"window BrowseNotes\n  press ?NOSUCH\n", "line 2:"},
        {"window BrowseNotes\n", "window left open: BrowseNotes"},
        {"window BrowseNotes\n  wave ?OK\n", "line 2: unknown step 'wave'"},
        {"press ?OK\n", "line 1: unknown line"},
        {"window BrowseNotes\n  key F13\n", "line 2: unknown key 'F13'"},
        {"preview X = shred\n", "line 1: a preview is answered with"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(call(c.script), 1) << c.script;
        EXPECT_NE(err.find(c.error), std::string::npos) << c.script << "\n" << err;
    }
}

TEST_F(HostCallTest, OnlyAUserOfTheCompanyIsSignedIn) {
    for (const char* user : {"ZZZ", "ADMX", ""}) {
        EXPECT_EQ(call("window BrowseNotes\n  close\n", "BrowseNotes", user), 1) << user;
        EXPECT_EQ(err, "qalpr: user " + std::string(user) + " is not a user of the company in " +
                           folder_.path().string() + "\n");
        EXPECT_EQ(out, "") << user;  // nothing was opened
    }
    EXPECT_EQ(call("window BrowseNotes\n  close\n"), 0) << err;
}

TEST(HostScriptKeys, KeysByName) {
    EXPECT_EQ(key_code("F10"), framework::key::F10);
    EXPECT_EQ(key_code("ctrl+enter"), framework::key::Ctrl + framework::key::Enter);
    EXPECT_EQ(key_code("Shift+Alt+M"), framework::key::ShiftAltM);
    EXPECT_EQ(key_code("Ctrl+'"), std::nullopt);
}

}  // namespace
}  // namespace qal::host
