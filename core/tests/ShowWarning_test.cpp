#include "core/ShowWarning.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/OpenDataFile.h"
#include "platform/data/error_manager.h"
#include "platform/data/errors.h"
#include "platform/runtime/scripted_messages.h"
#include "platform/runtime/session.h"

namespace qal::core {
namespace {

class WarningTest : public ::testing::Test {
  protected:
    void SetUp() override {
        data::error_manager().SetHaltHook([this](std::string_view t) { halts_.emplace_back(t); });
        data::set_error(data::kFileNotFound, "PRState");
        error_ = data::warning_error_text();
    }
    void TearDown() override {
        data::error_manager().SetHaltHook({});
        data::clear_error();
    }
    ScriptedMessages session_;
    SessionScope scope_{session_};
    std::vector<std::string> halts_;
    std::string error_;
};

struct Case {
    int code;
    const char* name;
    const char* second;
    const char* answer;
    const char* caption;
    std::string text;  // {e} stands for the error text
    Icon icon;
    unsigned buttons;
    unsigned default_button;
    int result;
    const char* halt;
};

std::string with_error(std::string text, const std::string& error) {
    const auto at = text.find("{e}");
    if (at != std::string::npos) text.replace(at, 3, error);
    return text;
}

TEST_F(WarningTest, CodesShowTheirTextCaptionAndButtons) {
    constexpr unsigned YN = BUTTON_YES | BUTTON_NO, YNC = BUTTON_YES | BUTTON_NO | BUTTON_CANCEL;
    const Case cases[] = {
        {1, "PRState  ", "", "OK", "Invalid File",
         "Error: ({e}) accessing PRState.  Press OK to end this application.", Icon::Exclamation, BUTTON_OK,
         BUTTON_OK, 1, "Invalid File!"},
        {2, "PRState", "", "No", "Invalid Key",
         "PRState key file is invalid.  Do you want to rebuild the key?", Icon::Question, YN, BUTTON_YES, 4,
         "Invalid Key!"},
        {2, "PRState", "", "Yes", "Invalid Key",
         "PRState key file is invalid.  Do you want to rebuild the key?", Icon::Question, YN, BUTTON_YES, 2,
         nullptr},
        {5, "PRState", "", "OK", "File Creation Error",
         "Error: ({e}) opening created file:PRState.  Press OK to end this application.", Icon::Exclamation,
         BUTTON_OK, BUTTON_OK, 1, "File Creation Error!"},
        {7, "", "", "OK", "", "Unable to read keyed record.  Error: {e}.  Insert Aborted", Icon::Exclamation,
         BUTTON_OK, BUTTON_OK, 1, nullptr},
        {10, "Rate", "0 and 100", "OK", "Range Error", "The value of Rate must be between 0 and 100.",
         Icon::Exclamation, BUTTON_OK, BUTTON_OK, 1, nullptr},
        {16, "", "", "Cancel", "Record Update Error",
         "An error was experienced changing this record.  Do you want to try to save again?",
         Icon::Exclamation, YNC, BUTTON_CANCEL, 64, nullptr},
        {22, "PREmp", "", "OK", "File Creation Not Allowed",
         "The File PREmpwas not found, and creation of the file is not allowed.  Press OK to end this "
         "application.",
         Icon::Exclamation, BUTTON_OK, BUTTON_OK, 1, "File Creation Error!"},
        {24, "PRE:KEYID", "", "OK", "Duplicate Key Error",
         "Adding this record creates a duplicate entry for the key:PRE:KEYID", Icon::Exclamation, BUTTON_OK,
         BUTTON_OK, 1, nullptr},
        {25, "", "", "Retry", "Auto Increment Error",
         "Attempts to automatically number this record have failed.  Error: {e}.", Icon::Exclamation,
         BUTTON_RETRY | BUTTON_CANCEL, BUTTON_CANCEL, 16, nullptr},
        {29, "Down", "", "Yes", "End of File Error",
         "The end of the viewed file was encountered.  Do you want to start again from the beginning?",
         Icon::Question, YN, BUTTON_YES, 2, nullptr},
        {29, "down", "", "No", "Beginning of File Error",
         "The beginning of the viewed file was encountered.  Do you want to start again from the end of the "
         "file?",
         Icon::Question, YN, BUTTON_YES, 4, nullptr},
        {31, "Put", "PRBatch", "OK", "Process PUT Error",
         "An error was experienced when making changes to the PRBatch file.  Error: {e}", Icon::Exclamation,
         BUTTON_OK, BUTTON_OK, 1, nullptr},
        {31, "Delete", "PRBatch", "OK", "Process DELETE Error",
         "An error was experienced when deleting a record from the PRBatch file.  Error: {e}",
         Icon::Exclamation, BUTTON_OK, BUTTON_OK, 1, nullptr},
        {33, "", "", "Yes", "Update Cancelled", "Do you want to save the changes to this record?",
         Icon::Question, YNC, BUTTON_NO, 2, nullptr},
        {34, "Post", "PRTimHd", "OK", "Transaction Framing Error",
         "Error: ({e}) attempting to frame the post transaction on PRTimHd.  Post transaction cancelled.",
         Icon::Exclamation, BUTTON_OK, BUTTON_OK, 0, nullptr},
        {35, "PRLimits", "", "OK", "Record Retrieval Error",
         "Error: ({e}) attempting to access a record from the PRLimits file.  Returning to previous window.",
         Icon::Exclamation, BUTTON_OK, BUTTON_OK, 0, nullptr},
        {36, "", "", "OK", "View Open Error",
         "Error: ({e}) attempting to open the current VIEW. Filter and Range Limits ignored.",
         Icon::Exclamation, BUTTON_OK, BUTTON_OK, 0, nullptr},
        {37, "", "", "No", "Record Added",
         "This record has been added to the file. Do you want to add another record?", Icon::Question, YN,
         BUTTON_YES, 4, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        session_.clear();
        halts_.clear();
        session_.expect("", std::string(c.answer));
        EXPECT_EQ(ShowWarning(c.code, c.name, c.second), c.result);
        const auto seen = session_.seen();
        ASSERT_EQ(seen.size(), 1u);
        const MessageRequest& m = seen[0];
        EXPECT_EQ(m.caption, c.caption);
        EXPECT_EQ(m.text, with_error(c.text, error_));
        EXPECT_EQ(m.icon, c.icon);
        EXPECT_EQ(m.buttons, c.buttons);
        EXPECT_EQ(m.default_button, c.default_button);
        EXPECT_EQ(halts_, c.halt ? std::vector<std::string>{c.halt} : std::vector<std::string>{});
    }
}

TEST_F(WarningTest, RecordChangedByAnotherStationHasItsOwnText) {
    session_.always("Update Operation Error", "OK");
    data::set_error(data::kRecordChanged, "PREmp");
    ShowWarning(15, "PREmp");
    data::set_error(data::kAccessDenied, "PREmp");
    const std::string error = data::warning_error_text();
    ShowWarning(15, "PREmp");
    ASSERT_EQ(session_.seen().size(), 2u);
    EXPECT_EQ(session_.seen()[0].text, "This record was changed by another station.");
    EXPECT_EQ(session_.seen()[1].text,
              "An error (" + error +
                  ") was experienced when attempting to update a record from the file.  "
                  "Probable Cause: PREmp.");
}

TEST_F(WarningTest, UnknownCodesShowNothing) {
    EXPECT_EQ(ShowWarning(0), 0);
    EXPECT_EQ(ShowWarning(39, "x"), 0);
    EXPECT_TRUE(session_.seen().empty());
}

TEST_F(WarningTest, LowerLayersReachTheWarningsThroughTheErrorManager) {
    session_.always("View Open Error", "OK");
    data::error_manager().SetWarningHook(ShowWarning);
    data::error_manager().Warn(36);
    EXPECT_EQ(session_.seen().size(), 1u);
}

// A data file whose opens answer the error codes given, one per open.
class FakeFile final : public DataFileAccess {
  public:
    explicit FakeFile(std::vector<int> opens, int create = 0, int rebuild = 0)
        : opens_(std::move(opens)), create_(create), rebuild_(rebuild) {}
    std::string Name() const override { return "PRState"; }
    void Open(int mode) override {
        modes.push_back(mode);
        const int code = next_ < opens_.size() ? opens_[next_++] : 0;
        set(code);
    }
    void SendOption(std::string_view option) override { options.emplace_back(option); }
    void Create() override {
        ++created;
        set(create_);
    }
    void RebuildKeys() override {
        ++rebuilt;
        set(rebuild_);
    }
    std::vector<int> modes;
    std::vector<std::string> options;
    int created = 0, rebuilt = 0;

  private:
    static void set(int code) {
        if (code)
            data::set_error(code, "PRState");
        else
            data::clear_error();
    }
    std::vector<int> opens_;
    std::size_t next_ = 0;
    int create_, rebuild_;
};

TEST_F(WarningTest, OpenDataFilePaths) {
    struct OpenCase {
        const char* what;
        std::vector<int> opens;
        int create_result, rebuild_result;
        std::uint8_t create;
        bool must_exist, shared;
        const char* answer;  // to "Invalid Key"; every other message is answered OK
        std::vector<std::string> captions;
        std::vector<std::string> halts;
        int opens_made, created, rebuilt;
    };
    const OpenCase cases[] = {
        {"opens", {0}, 0, 0, 0, false, true, "OK", {}, {}, 1, 0, 0},
        {"already open", {52}, 0, 0, 0, false, false, "OK", {}, {}, 1, 0, 0},
        {"locked, then free", {32, 0}, 0, 0, 0, false, false, "OK", {}, {}, 2, 0, 0},
        {"missing, created", {2, 0}, 0, 0, 1, false, true, "OK", {}, {}, 2, 1, 0},
        {"missing, not to be created",
         {2},
         0,
         0,
         0,
         false,
         false,
         "OK",
         {"File Creation Error"},
         {"File Creation Error!"},
         1,
         0,
         0},
        {"missing, must exist",
         {2},
         0,
         0,
         1,
         true,
         false,
         "OK",
         {"File Access Error"},
         {"Disk Error"},
         1,
         0,
         0},
        {"creation fails",
         {2},
         5,
         0,
         1,
         false,
         false,
         "OK",
         {"File Creation Error"},
         {"File Creation Error!"},
         1,
         1,
         0},
        {"created file will not open",
         {2, 5},
         0,
         0,
         1,
         false,
         false,
         "OK",
         {"File Creation Error"},
         {"File Creation Error!"},
         2,
         1,
         0},
        {"bad declaration", {47}, 0, 0, 0, false, false, "OK", {"Invalid File"}, {"Invalid File!"}, 1, 0, 0},
        {"keys rebuilt", {46, 0}, 0, 0, 0, false, false, "Yes", {"Invalid Key"}, {}, 2, 0, 1},
        {"keys not rebuilt", {46}, 0, 0, 0, false, false, "No", {"Invalid Key"}, {"Invalid Key!"}, 1, 0, 0},
        {"rebuild fails",
         {46},
         0,
         90,
         0,
         false,
         false,
         "Yes",
         {"Invalid Key", "Key Rebuild Error"},
         {"Error Rebuilding Key!"},
         1,
         0,
         1},
        {"rebuilt file will not open",
         {46, 5},
         0,
         0,
         0,
         false,
         false,
         "Yes",
         {"Invalid Key", "File Access Error"},
         {"Disk Error"},
         2,
         0,
         1},
        {"denied", {5}, 0, 0, 0, false, false, "OK", {"File Access Error"}, {"Disk Error"}, 1, 0, 0},
    };
    for (const OpenCase& c : cases) {
        SCOPED_TRACE(c.what);
        session_.clear();
        halts_.clear();
        session_.always("Invalid Key", std::string(c.answer));
        session_.always("", "OK");
        FakeFile f(c.opens, c.create_result, c.rebuild_result);
        OpenDataFile(f, c.create, c.must_exist, 0, c.shared);
        std::vector<std::string> captions;
        for (const auto& m : session_.seen()) captions.push_back(m.caption);
        EXPECT_EQ(captions, c.captions);
        EXPECT_EQ(halts_, c.halts);
        EXPECT_EQ(static_cast<int>(f.modes.size()), c.opens_made);
        EXPECT_EQ(f.created, c.created);
        EXPECT_EQ(f.rebuilt, c.rebuilt);
        for (int mode : f.modes) EXPECT_EQ(mode, c.shared ? kSharedOpenMode : 0);
        EXPECT_EQ(f.options, c.opens.front() == 32 ? std::vector<std::string>{"Recover=10"}
                                                   : std::vector<std::string>{});
    }
}

TEST_F(WarningTest, MissingFileTextNamesTheRuntimeError) {
    session_.always("File Creation Error", "OK");
    FakeFile f({2});
    OpenDataFile(f, 0, false, 0, false);
    const auto seen = session_.seen();
    ASSERT_EQ(seen.size(), 1u);
    const std::string& text = seen[0].text;
    EXPECT_EQ(text.rfind("Error: (", 0), 0u);
    EXPECT_NE(text.find(" (2)) creating PRState.  Press OK to end this application."), std::string::npos);
}

}  // namespace
}  // namespace qal::core
