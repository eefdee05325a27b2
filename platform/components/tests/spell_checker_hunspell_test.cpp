// F7 over hunspell: the words it does not know, through a window and the scripted session.
#include <gtest/gtest.h>

#include "platform/components/spell_checker_hunspell.h"
#include "platform/framework/keys.h"
#include "platform/framework/scripted_session.h"
#include "platform/framework/window_manager.h"

namespace qal::components {
namespace {

TEST(HunspellChecker, FindsMisspelledWordsAndSkipsNumbers) {
    auto checker = make_hunspell_checker();
    ASSERT_TRUE(checker) << "the en_US dictionary is missing (hunspell-en-us)";
    struct Case {
        const char* text;
        std::vector<std::string> unknown;
    };
    const Case cases[] = {
        {"The employee's overtime hours", {}},
        {"Payrol adjustmnt for week 12", {"Payrol", "adjustmnt"}},
        {"Job 4711A, cost code 02-100", {}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(checker->unknown_words(c.text), c.unknown) << c.text;
    EXPECT_FALSE(make_hunspell_checker("/nonexistent"));
}

TEST(HunspellChecker, F7OffersTheFocusedEntryAndTakesTheCorrection) {
    ASSERT_TRUE(install_hunspell_checker());
    EXPECT_FALSE(framework::spell_checker_loaded());  // not at start: at the first F7
    framework::WindowManager w("UpdateNote");
    w.window().add(framework::ControlKind::Entry, "?MEMO").picture = "@s40";
    framework::ScriptedSession session;
    session.on_spelling(std::string("Overtime adjustment"));
    session.on_window("UpdateNote", [](framework::WindowDriver& d) {
        d.type("?MEMO", "Overtime adjustmnt").focus("?MEMO").press_key(framework::key::F7);
        EXPECT_EQ(d.text("?MEMO"), "Overtime adjustment");
        d.close();
    });
    SessionScope scope(session);
    w.run();
    EXPECT_TRUE(session.unused_expectations().empty());
    EXPECT_TRUE(framework::spell_checker_loaded());
    framework::set_spell_checker(nullptr);
}

}  // namespace
}  // namespace qal::components
