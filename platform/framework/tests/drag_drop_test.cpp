// Drops: Ctrl copies where a plain drop moves, and files from the desktop land where they are taken.
#include <gtest/gtest.h>

#include <memory>

#include "platform/framework/drag_drop.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/framework/queue_list.h"
#include "platform/framework/scripted_session.h"

namespace qal::framework {
namespace {

using K = ControlKind;

// Crews onto a job: a plain drop moves the crew, Ctrl+drop copies it; files dropped onto the job
// list or the window are attached.
class CrewBoard final : public WindowManager {
  public:
    explicit CrewBoard(bool window_takes_files) : WindowManager("CrewBoard") {
        window_.title = "Crews";
        window_.add(K::List, "?CREWS").drag_ids = {"Crew"};
        window_.add(K::List, "?JOB").drop_ids = {"Crew", FileDropId};
        window_.add(K::List, "?NOTES");
        if (window_takes_files) window_.drop_ids = {FileDropId};
        crews = std::make_unique<QueueList>(*this, "?CREWS");
        job = std::make_unique<QueueList>(*this, "?JOB");
        for (const char* c : {"Framers", "Roofers"}) crews->add({{Value(c)}, {}});
    }
    int take_event() override {
        if (event() == event::Drop && drop_id() == "Crew") {
            const int from = crews->selected();
            job->add({{crews->at(from).values[0]}, {}});
            if (drop_effect() == DropEffect::Move) crews->remove(from);
            return Benign;
        }
        if (event() == event::Drop && drop_id() == FileDropId) {
            for (const auto& f : dropped_files())
                attached += (attached.empty() ? "" : ",") + f + (field() ? "@job" : "@window");
            return Benign;
        }
        return WindowManager::take_event();
    }
    std::unique_ptr<QueueList> crews, job;
    std::string attached;
};

std::string rows(const WindowDriver& d, std::string_view list) {
    std::string out;
    for (int r = 1; r <= d.rows(list); ++r) out += (r > 1 ? "|" : "") + d.cell(list, r, 1);
    return out;
}

struct DropCase {
    const char* name;
    int keys;
    const char* crews;
    const char* job;
};

class DragTest : public ::testing::TestWithParam<DropCase> {};

TEST_P(DragTest, KeysDecideMoveOrCopy) {
    const auto& c = GetParam();
    CrewBoard w(false);
    ScriptedSession session;
    session.on_window("CrewBoard", [&](WindowDriver& d) {
        d.drag("?CREWS", 1, "?JOB", 0, c.keys);
        EXPECT_EQ(rows(d, "?CREWS"), c.crews);
        EXPECT_EQ(rows(d, "?JOB"), c.job);
        d.drag("?CREWS", 1, "?NOTES", 0, c.keys);  // takes no crews: nothing happens
        EXPECT_EQ(rows(d, "?CREWS"), c.crews);
        d.close();
    });
    SessionScope scope(session);
    w.run();
    EXPECT_EQ(key_state(), 0);  // held only for the drop
}

INSTANTIATE_TEST_SUITE_P(Cases, DragTest,
                         ::testing::Values(DropCase{"PlainMoves", 0, "Roofers", "Framers"},
                                           DropCase{"CtrlCopies", key::Ctrl, "Framers|Roofers", "Framers"},
                                           DropCase{"ShiftMoves", key::Shift, "Roofers", "Framers"},
                                           DropCase{"CtrlShiftCopies", key::Ctrl | key::Shift,
                                                    "Framers|Roofers", "Framers"}),
                         [](const auto& info) { return std::string(info.param.name); });

struct FileCase {
    const char* name;
    bool window_takes;
    const char* target;
    const char* attached;
};

class FileDropTest : public ::testing::TestWithParam<FileCase> {};

TEST_P(FileDropTest, FilesLandWhereTheyAreTaken) {
    const auto& c = GetParam();
    CrewBoard w(c.window_takes);
    ScriptedSession session;
    session.on_window("CrewBoard", [&](WindowDriver& d) {
        d.drop_files(c.target, {"/tmp/a.pdf", "/tmp/b.txt"});
        d.close();
    });
    SessionScope scope(session);
    w.run();
    EXPECT_EQ(w.attached, c.attached);
    EXPECT_TRUE(dropped_files().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FileDropTest,
    ::testing::Values(FileCase{"OntoAList", false, "?JOB", "/tmp/a.pdf@job,/tmp/b.txt@job"},
                      FileCase{"OntoTheWindow", true, "", "/tmp/a.pdf@window,/tmp/b.txt@window"},
                      FileCase{"WindowTakesNone", false, "", ""},
                      FileCase{"ListTakesNone", true, "?NOTES", ""}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace qal::framework
