#include "core/ShowLaunchError.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/runtime/launch.h"
#include "platform/runtime/scripted_messages.h"
#include "platform/runtime/session.h"

namespace qal::core {
namespace {

struct Fixture {
    std::vector<LaunchRequest> requests;
    int answer = LAUNCH_OK;
    ScriptedMessages session;
};

void run(Fixture& f, std::string_view target) {
    LauncherScope launcher([&f](const LaunchRequest& r) {
        f.requests.push_back(r);
        LaunchResult res;
        res.code = f.answer;
        return res;
    });
    SessionScope scope(f.session);
    ShowLaunchError(0, target);
}

TEST(ShowLaunchError, SuccessShowsNothingAndTrailingBlanksAreCut) {
    Fixture f;
    run(f, "/tmp/no-such-folder/report.pdf   ");
    ASSERT_EQ(f.requests.size(), 1u);
    EXPECT_EQ(f.requests[0].kind, LaunchRequest::Kind::OpenDocument);
    EXPECT_EQ(f.requests[0].argv, std::vector<std::string>{"/tmp/no-such-folder/report.pdf"});
    EXPECT_TRUE(f.session.seen().empty());
}

TEST(ShowLaunchError, FailureShowsItsTextAndTheTarget) {
    struct Case {
        int code;
        const char* text;
    };
    constexpr Case kCases[] = {
        {31, "No program associated with this file"},
        {2, "File not found"},
        {3, "Path not found"},
        {0, "Out of memory or file is corrupt when running program"},
        {16, "This program is already running and can only have one instance running"},
    };
    for (const Case& c : kCases) {
        Fixture f;
        f.answer = c.code;
        f.session.expect(c.text, BUTTON_OK);
        run(f, "/data/stub.xyz ");
        ASSERT_EQ(f.session.seen().size(), 1u) << c.code;
        const MessageRequest m = f.session.seen()[0];
        EXPECT_EQ(m.text, std::string(c.text) + "\r\n/data/stub.xyz");
        EXPECT_EQ(m.caption, "");
        EXPECT_EQ(m.icon, Icon::None);
        EXPECT_EQ(m.buttons, BUTTON_OK);
    }
}

TEST(ShowLaunchError, CodesWithoutATextPassInSilence) {
    for (int code : {1, 4, 7, 32}) {
        Fixture f;
        f.answer = code;
        run(f, "https://www.example.com/");
        EXPECT_TRUE(f.session.seen().empty()) << code;
    }
}

TEST(ShowLaunchError, AProgramIsNeverStartedNorOpened) {
    for (const char* program : {"/bin/true", "/usr/bin/env"}) {
        Fixture f;
        f.session.expect("is a program, not a document", BUTTON_OK);
        run(f, program);
        EXPECT_TRUE(f.requests.empty()) << program;
    }
}

// A web page is https alone: any other address a setting may hold is refused, naming the setting,
// and nothing is started.
TEST(OpenWebPage, OnlyAnHttpsAddressReachesTheBrowser) {
    struct Case {
        const char* address;
        bool opened;
    } const cases[] = {
        {"https://www.eftps.gov", true},
        {"HTTPS://www.eftps.gov/eftps/  ", true},
        {"http://www.eftps.gov", false},
        {"file:///etc/passwd", false},
        {"/bin/sh", false},
        {"-x", false},
        {"javascript:alert(1)", false},
        {"https://a b", false},
        {"https://", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        std::vector<LaunchRequest> requests;
        LauncherScope launcher([&](const LaunchRequest& r) {
            requests.push_back(r);
            return LaunchResult{};
        });
        ScriptedMessages session;
        if (!c.opened) session.expect("EFTPSAddress", BUTTON_OK);
        SessionScope scope(session);
        EXPECT_EQ(OpenWebPage(c.address, "EFTPSAddress"), c.opened);
        if (c.opened) {
            ASSERT_EQ(requests.size(), 1u);
            EXPECT_EQ(requests[0].kind, LaunchRequest::Kind::OpenDocument);
            EXPECT_EQ(requests[0].argv.size(), 1u);
        } else {
            EXPECT_TRUE(requests.empty());
        }
        EXPECT_TRUE(session.unused().empty());
    }
}

}  // namespace
}  // namespace qal::core
