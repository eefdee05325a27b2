#include "platform/runtime/message.h"

#include <gtest/gtest.h>

#include <thread>

#include "platform/runtime/scripted_messages.h"
#include "platform/runtime/session.h"
#include "platform/runtime/threads.h"

namespace qal {
namespace {

TEST(Message, WithoutSessionIsUnexpected) {
    try {
        message("Batch 12 is in use", "Batch In Use", Icon::Question, BUTTON_YES | BUTTON_NO);
        FAIL() << "no exception";
    } catch (const UnexpectedInteraction& e) {
        EXPECT_NE(std::string(e.what()).find("Batch In Use"), std::string::npos);
        EXPECT_NE(std::string(e.what()).find("Batch 12 is in use"), std::string::npos);
    }
}

TEST(Message, ScriptedAnswersByNumberOrLabel) {
    ScriptedMessages script;
    script.expect("Batch In Use", "yes")
        .expect("delete this record", BUTTON_NO)
        .expect("Print Checks", "&Later")
        .expect("Save", "Save & Close");
    SessionScope scope(script);

    EXPECT_EQ(message("Batch 12 is in use by ABC.|Proceed?", "Batch In Use", Icon::Question,
                      BUTTON_YES | BUTTON_NO),
              BUTTON_YES);
    EXPECT_EQ(message("Are you sure you want to DELETE this record?", "Confirm", Icon::Question,
                      BUTTON_YES | BUTTON_NO | BUTTON_CANCEL),
              BUTTON_NO);
    EXPECT_EQ(message("Print now?", "Print Checks", Icon::Question, std::string("&Now|&Later|&Cancel")), 2u);
    EXPECT_EQ(message("Keep changes?", "Save", Icon::Question, std::string("&Save && Close|&Discard")), 1u);
    EXPECT_TRUE(script.unused().empty());
    EXPECT_EQ(script.transcript(),
              (std::vector<std::string>{"Batch In Use: Batch 12 is in use by ABC.|Proceed?",
                                        "Confirm: Are you sure you want to DELETE this record?",
                                        "Print Checks: Print now?", "Save: Keep changes?"}));
    const auto seen = script.seen();
    EXPECT_EQ(seen[0].lines(), (std::vector<std::string>{"Batch 12 is in use by ABC.", "Proceed?"}));
    EXPECT_EQ(seen[2].custom, (std::vector<std::string>{"&Now", "&Later", "&Cancel"}));
    EXPECT_EQ(seen[2].default_button, 1u);
    EXPECT_EQ(seen[1].default_button, unsigned{BUTTON_YES});  // the first button offered
}

TEST(Message, ExpectationsAreUsedOnceUnlessRepeated) {
    ScriptedMessages script;
    script.expect("Warning", BUTTON_OK).always("Notice", "OK");
    SessionScope scope(script);
    EXPECT_EQ(message("one", "Warning"), BUTTON_OK);
    EXPECT_THROW(message("two", "Warning"), UnexpectedInteraction);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(message("again", "Notice"), BUTTON_OK);
    EXPECT_EQ(script.seen().size(), 5u);  // the unexpected one is recorded too
}

TEST(Message, AnswersThatAreNoButtonAreRefused) {
    ScriptedMessages script;
    script.always("flags", BUTTON_CANCEL).always("custom", 3u).always("label", "Maybe");
    SessionScope scope(script);
    EXPECT_THROW(message("flags", "", Icon::None, BUTTON_YES | BUTTON_NO), UnexpectedInteraction);
    EXPECT_THROW(message("custom", "", Icon::None, std::string("&A|&B")), UnexpectedInteraction);
    EXPECT_THROW(message("label", "", Icon::None, BUTTON_OK), UnexpectedInteraction);
}

TEST(Message, ButtonLabels) {
    MessageRequest m;
    m.buttons = BUTTON_YES | BUTTON_NO | BUTTON_CANCEL;
    EXPECT_EQ(button_labels(m), (std::vector<std::string>{"Yes", "No", "Cancel"}));
    EXPECT_EQ(button_answer(m, "CANCEL"), unsigned{BUTTON_CANCEL});
    EXPECT_EQ(button_answer(m, "OK"), 0u);
    m.custom = {"&Print", "Pre&view"};
    EXPECT_EQ(button_labels(m), (std::vector<std::string>{"Print", "Preview"}));
    EXPECT_EQ(button_answer(m, "preview"), 2u);
    EXPECT_EQ(strip_access_key("A&&B &C"), "A&B C");
}

TEST(Message, SessionIsPerThreadAndScoped) {
    ScriptedMessages outer, inner;
    outer.always("", "OK");
    inner.always("", "OK");
    {
        SessionScope a(outer);
        {
            SessionScope b(inner);
            message("to inner");
        }
        message("to outer");
        // Another thread has no session of its own.
        std::thread([] { EXPECT_THROW(message("lost"), UnexpectedInteraction); }).join();
        // A thread started by the runtime answers to its starter's session.
        start_thread([] { message("from worker"); }).join();
        beep();
    }
    EXPECT_EQ(inner.transcript(), std::vector<std::string>{": to inner"});
    EXPECT_EQ(outer.transcript(), (std::vector<std::string>{": to outer", ": from worker"}));
    EXPECT_EQ(outer.beeps(), 1);
    EXPECT_THROW(message("after"), UnexpectedInteraction);
}

}  // namespace
}  // namespace qal
