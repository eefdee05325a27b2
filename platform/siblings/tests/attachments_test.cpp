// Attachments: their files stored beside the company database, the attachment and note forms.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <thread>

#include "platform/data/database.h"
#include "platform/data/globals.h"
#include "platform/data/records/Images.h"
#include "platform/data/records/Notes.h"
#include "platform/framework/globals.h"
#include "platform/framework/scripted_session.h"
#include "platform/runtime/datetime.h"
#include "platform/runtime/files.h"
#include "platform/runtime/procedures.h"
#include "platform/runtime/whole_file.h"
#include "platform/siblings/attachment_store.h"
#include "platform/siblings/stand_ins.h"
#include "testing/killed_writer.h"
#include "testing/plant_file.h"
#include "testing/temp_folder.h"

namespace qal::siblings {
namespace {

using framework::WindowDriver;
namespace fs = std::filesystem;

class AttachmentsTest : public ::testing::Test {
  protected:
    AttachmentsTest() : scope_(session) {
        register_stand_ins();
        SignIn who;
        who.user_id = "ADM";
        who.company_id = "TEST";
        who.data_path = (folder / "company").string();
        (void)make_folder(who.data_path);
        EXPECT_EQ(sign_in(who), 0);
    }
    ~AttachmentsTest() override { data::close_thread_connection(); }
    void TearDown() override {
        for (const auto& p : session.problems()) ADD_FAILURE() << p;
        for (const auto& e : session.unused_expectations()) ADD_FAILURE() << "not asked: " << e;
    }
    void call(const char* name) { (void)ProcedureTable::instance().call(name); }
    int open(const char* name, int request) {
        framework::global_request() = request;
        (void)ProcedureTable::instance().call(name);
        return framework::global_response();
    }
    std::string source(const std::string& name, const std::string& bytes) {
        const std::string p = (folder / name).string();
        EXPECT_TRUE(qal::testing::plant_file(p, bytes).ok());
        return p;
    }
    // An employee's attachment row naming the file, its content stored.
    std::uint32_t attach(const std::string& file) {
        IMG = ImagesRecord{};
        EXPECT_EQ(Access_Images().PrimeRecord(), data::Level::Benign);
        IMG.Type = "PREmp";
        IMG.NUMERICID = 7;
        IMG.CAPTION = "Licence scan";
        IMG.FILENAME = file;
        EXPECT_EQ(Access_Images().TryInsert(), data::Level::Benign);
        call("STOREIMAGEFILE");
        return IMG.RECORDID;
    }
    std::string extracted(std::uint32_t record) {
        IMG.RECORDID = record;
        EXPECT_EQ(Access_Images().TryFetch(IMG_KEYRECORDID), data::Level::Benign);
        call("EXTRACTIMAGEFILE");
        return PDFFILENAME.empty() ? std::string("(none)") : read_binary(PDFFILENAME).bytes;
    }
    // Files in the attachment folder other than the stored contents.
    std::vector<std::string> strays() const {
        std::vector<std::string> out;
        std::error_code ec;
        for (const auto& e : fs::directory_iterator(AttachmentFolder(), ec))
            if (e.is_regular_file() && e.path().filename().string().size() != 8)
                out.push_back(e.path().filename().string());
        return out;
    }

    qal::testing::TempFolder folder;
    framework::ScriptedSession session;
    SessionScope scope_;
};

TEST_F(AttachmentsTest, StoredExtractedAndRemovedBesideTheDatabase) {
    const std::string file = source("licence.pdf", "%PDF-1.4 licence");
    const auto id = attach(file);
    const std::string stored = StoredAttachment(id);
    ASSERT_FALSE(stored.empty());
    EXPECT_EQ(stored.rfind(join_path(DATAPATH, "Attachments"), 0), 0u);
    EXPECT_TRUE(file_exists(file));  // the person's own file stays where it was
    ASSERT_TRUE(remove_file(file).ok());

    EXPECT_EQ(extracted(id), "%PDF-1.4 licence");
    EXPECT_EQ(split_path(PDFFILENAME).extension, ".pdf");

    call("REMOVEIMAGEFILE");
    EXPECT_TRUE(StoredAttachment(id).empty());
    ASSERT_EQ(Access_Images().TryDelete(), data::Level::Benign);
    SweepRemovedAttachments();
    EXPECT_EQ(ExtractAttachment(id, "licence.pdf"), "");  // its row is gone
    EXPECT_TRUE(fs::is_empty(join_path(AttachmentFolder(), "Removed")));
    EXPECT_TRUE(strays().empty());
}

TEST_F(AttachmentsTest, ARemovalWhoseDeleteFailedKeepsTheFile) {
    const auto id = attach(source("licence.pdf", "licence"));
    const auto other = attach(source("w4.pdf", "w4"));
    IMG.RECORDID = id;
    ASSERT_EQ(Access_Images().TryFetch(IMG_KEYRECORDID), data::Level::Benign);
    call("REMOVEIMAGEFILE");
    // the row's delete does not happen; a later removal sweeps only what has no row
    IMG.RECORDID = other;
    ASSERT_EQ(Access_Images().TryFetch(IMG_KEYRECORDID), data::Level::Benign);
    call("REMOVEIMAGEFILE");
    ASSERT_EQ(Access_Images().TryDelete(), data::Level::Benign);
    SweepRemovedAttachments();
    EXPECT_EQ(extracted(id), "licence");
    EXPECT_FALSE(StoredAttachment(id).empty());  // back in its place
    EXPECT_FALSE(
        file_exists(join_path(join_path(AttachmentFolder(), "Removed"), "0000000" + std::to_string(other))));
}

// Stored contents sit beside the company's data, which copies and backups take: a store killed
// midway leaves the earlier content and nothing else there. Where the file system has no unnamed
// files it leaves an owner-only work file, which the next store of that row takes away.
TEST_F(AttachmentsTest, AStoreKilledMidwayLeavesTheEarlierContentAndNoWorkFile) {
    for (const bool named_only : {false, true}) {
        SCOPED_TRACE(named_only ? "named work files" : "by default");
        std::optional<NamedWorkFilesOnly> named;
        if (named_only) named.emplace();
        const auto id = attach(source("licence.pdf", "first"));
        const std::string big = source("scan.pdf", std::string(8192, 'x'));
        EXPECT_TRUE(qal::testing::killed_while_writing(1000, [&] { (void)StoreAttachment(id, big); }));
        EXPECT_EQ(read_binary(StoredAttachment(id)).bytes, "first");
        const std::vector<std::string> left = strays();
        struct stat st {};
        if (named_only) {
            ASSERT_EQ(left.size(), 1u);
            EXPECT_EQ(left.front().rfind(fs::path(StoredAttachment(id)).filename().string() + ".part-", 0),
                      0u)
                << left.front();
            ASSERT_EQ(::lstat(join_path(AttachmentFolder(), left.front()).c_str(), &st), 0);
            EXPECT_EQ(st.st_mode & 07777, 0600u);
            EXPECT_EQ(st.st_size, 1000);
        } else {
            EXPECT_TRUE(left.empty()) << left.front();
        }
        ASSERT_TRUE(StoreAttachment(id, source("again.pdf", "second")));
        EXPECT_EQ(read_binary(StoredAttachment(id)).bytes, "second");
        EXPECT_TRUE(strays().empty()) << strays().front();
        ASSERT_EQ(::lstat(StoredAttachment(id).c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0600u);
    }
}

TEST_F(AttachmentsTest, AMissingFileIsToldAndNothingStored) {
    session.expect_message("cannot be found", "OK");
    const auto id = attach((folder / "gone.pdf").string());
    EXPECT_TRUE(StoredAttachment(id).empty());
    EXPECT_EQ(extracted(id), "(none)");
}

TEST_F(AttachmentsTest, TheFormStoresANewFileOnlyWhenTheRowIsSaved) {
    const auto id = attach(source("licence.pdf", "first"));
    const std::string second = source("licence-2025.pdf", "second");
    session.expect_message("was changed by another station", "OK");
    session.next_window("UPDATEIMAGES", [&](WindowDriver& f) {
        EXPECT_EQ(f.title(), "Changing an Attachment");
        f.type("?IMG:FILENAME", second).type("?IMG:CAPTION", "Licence 2025");
        std::thread([id] {
            IMG.RECORDID = id;
            ASSERT_EQ(Access_Images().TryFetch(IMG_KEYRECORDID), data::Level::Benign);
            IMG.IMAGETYPE = "Scan";
            IMG.CAPTION = "Licence (theirs)";  // a field the clerk changes too
            EXPECT_EQ(Access_Images().TryUpdate(), data::Level::Benign);
            data::close_thread_connection();
        }).join();
        f.press("?OK");
        EXPECT_TRUE(f.is_open());
        f.press("?CANCEL");
    });
    EXPECT_EQ(open("UPDATEIMAGES", framework::ChangeRecord), framework::RequestCancelled);
    EXPECT_EQ(extracted(id), "first");  // the failed save kept the stored file
    EXPECT_TRUE(strays().empty());

    session.on_file_dialog("Choose the File to Attach", second);
    session.next_window("UPDATEIMAGES", [](WindowDriver& f) { f.press("?LOOKUPFILE").press("?OK"); });
    EXPECT_EQ(open("UPDATEIMAGES", framework::ChangeRecord), framework::RequestCompleted);
    EXPECT_EQ(extracted(id), "second");
    EXPECT_EQ(IMG.FILENAME.clip(), second);
}

TEST_F(AttachmentsTest, AddingAnAttachmentAndANoteKeepsTheirOwner) {
    const std::string file = source("photo.png", "png");
    IMG = ImagesRecord{};
    IMG.Type = "PREmp";
    IMG.NUMERICID = 7;
    session.next_window("UPDATEIMAGES", [&](WindowDriver& f) {
        EXPECT_EQ(f.title(), "Adding an Attachment");
        f.type("?IMG:FILENAME", file).type("?IMG:CAPTION", "Photo").press("?OK");
    });
    EXPECT_EQ(open("UPDATEIMAGES", framework::InsertRecord), framework::RequestCompleted);
    EXPECT_EQ(IMG.Type.clip(), "PREmp");
    EXPECT_EQ(IMG.NUMERICID, 7u);
    EXPECT_EQ(IMG.FILEDATE, today());
    EXPECT_EQ(extracted(IMG.RECORDID), "png");

    NOTE = NotesRecord{};
    NOTE.Filename = "PREmp";
    NOTE.EntityID = "7";
    session.next_window("UPDATENOTES", [](WindowDriver& f) {
        EXPECT_EQ(f.title(), "Adding a Note");
        f.type("?NOTE:HEADING", "Call back").type("?NOTE:NOTE", "About the licence").press("?OK");
    });
    EXPECT_EQ(open("UPDATENOTES", framework::InsertRecord), framework::RequestCompleted);
    EXPECT_EQ(NOTE.Filename.clip(), "PREmp");
    EXPECT_EQ(NOTE.EntityID.clip(), "7");
    EXPECT_EQ(NOTE.NOTE.clip(), "About the licence");
}

// Another local user plants the working-copy folder, open to all, with a link where the copy goes:
// the copy is made in a private folder instead and nothing is written through the link.
TEST_F(AttachmentsTest, AWorkingCopyIsNeverWrittenIntoAFolderSomeoneElsePlanted) {
    const auto id = attach(source("licence.pdf", "licence"));
    const fs::path tmp = folder / "tmp";
    fs::create_directories(tmp);
    struct TmpDir {
        std::string before;
        bool had;
        explicit TmpDir(const fs::path& p) : had(std::getenv("TMPDIR") != nullptr) {
            if (had) before = std::getenv("TMPDIR");
            ::setenv("TMPDIR", p.c_str(), 1);
        }
        ~TmpDir() { had ? (void)::setenv("TMPDIR", before.c_str(), 1) : (void)::unsetenv("TMPDIR"); }
    } tmpdir(tmp);
    const std::string victim = source("victim.txt", "root's own");
    char digits[16];
    std::snprintf(digits, sizeof digits, "%08u", id);
    const std::string name = std::string(digits) + "-licence.pdf";
    struct Planted {
        const char* what;
        bool other_owner;
        fs::perms mode;
    };
    for (const Planted p : {Planted{"someone else's folder", true, fs::perms::owner_all},
                            Planted{"a folder open to all", false, fs::perms::all}}) {
        SCOPED_TRACE(p.what);
        const fs::path planted = tmp / ("qalpr-attachments-" + std::to_string(::getuid()));
        fs::remove_all(planted);
        fs::create_directories(planted);
        fs::create_symlink(victim, planted / name);
        fs::create_symlink(victim, planted / (name + ".part"));
        fs::permissions(planted, p.mode);
        if (p.other_owner && ::getuid() == 0) {
            ASSERT_EQ(::lchown(planted.c_str(), 65534, 65534), 0);
        }
        if (p.other_owner && ::getuid() != 0) continue;  // only root can give a folder away

        EXPECT_EQ(extracted(id), "licence");
        EXPECT_EQ(read_binary(victim).bytes, "root's own");
        const fs::path copy(PDFFILENAME);
        EXPECT_NE(copy.parent_path(), planted);
        struct stat st {};
        ASSERT_EQ(::lstat(copy.parent_path().c_str(), &st), 0);
        EXPECT_EQ(st.st_uid, ::getuid());
        EXPECT_EQ(st.st_mode & 0777, 0700u);
        fs::remove_all(copy.parent_path());
    }
}

}  // namespace
}  // namespace qal::siblings

namespace qal::siblings {
namespace {

// Two sessions of one user (two stations, two companies) hold the same record ids: the copy one
// extracts is never another's to overwrite or remove.
TEST_F(AttachmentsTest, AnotherSessionsCopyOfTheSameRecordLeavesThisOneWhole) {
    const auto id = attach(source("licence.pdf", "ours"));
    EXPECT_EQ(extracted(id), "ours");
    const std::string mine = PDFFILENAME;
    ::fflush(nullptr);
    const pid_t other = ::fork();
    ASSERT_GE(other, 0);
    if (other == 0) {
        ASSERT_TRUE(qal::testing::plant_file(StoredAttachment(id), "theirs").ok());
        const std::string theirs = ExtractAttachment(id, "licence.pdf");
        const bool apart = !theirs.empty() && theirs != mine && read_binary(theirs).bytes == "theirs";
        (void)remove_file(theirs);
        ::_exit(apart ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(other, &status, 0), other);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(read_binary(mine).bytes, "ours");
    (void)remove_file(mine);
}

// What a killed session extracted goes with the next extraction.
TEST_F(AttachmentsTest, ACopyAKilledSessionLeftGoesWithTheNextExtraction) {
    const auto left = attach(source("payslip.pdf", "payslip"));
    const auto id = attach(source("licence.pdf", "licence"));
    const std::string told = (folder / "left.txt").string();
    ::fflush(nullptr);
    const pid_t killed = ::fork();
    ASSERT_GE(killed, 0);
    if (killed == 0) {
        const std::string copy = ExtractAttachment(left, "payslip.pdf");
        ::_exit(!copy.empty() && qal::testing::plant_file(told, copy).ok() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(killed, &status, 0), killed);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const std::string copy = read_binary(told).bytes;
    ASSERT_TRUE(file_exists(copy));
    EXPECT_EQ(extracted(id), "licence");
    EXPECT_FALSE(file_exists(copy)) << copy;
    (void)remove_file(PDFFILENAME);
}

}  // namespace
}  // namespace qal::siblings
