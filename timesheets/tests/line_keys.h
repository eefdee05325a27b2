#pragma once
// The keys every line window shares with the module's other windows: the calculator key on a
// numeric entry (the result replaces it and is left in GCALCReturnField) and F7 on a text entry
// (the spell checker's correction replaces it).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/framework/calculator.h"
#include "platform/framework/keys.h"
#include "platform/framework/scripted_session.h"
#include "platform/framework/spell_check.h"
#include "platform/framework/window_driver.h"
#include "platform/runtime/text.h"

namespace qal::timesheets::testing {

// Knows every word but "teh".
class TehChecker final : public framework::SpellChecker {
  public:
    std::vector<std::string> unknown_words(const std::string& text) const override {
        if (text.find("teh") == std::string::npos) return {};
        return {"teh"};
    }
};

inline void expect_calculator_key(framework::ScriptedSession& s, framework::WindowDriver& w,
                                  const char* numeric) {
    s.on_calculator(Decimal::from_text("12.75"));
    w.focus(numeric).press_key(framework::key::Calculator);
    EXPECT_EQ(Decimal::from_text(clip(left_justify(w.text(numeric)))), Decimal::from_text("12.75"))
        << numeric;
    EXPECT_EQ(framework::GCALCReturnField, "12.75") << numeric;
}

inline void expect_spell_check_key(framework::ScriptedSession& s, framework::WindowDriver& w,
                                   const char* text) {
    framework::set_spell_checker(std::make_shared<TehChecker>());
    w.type(text, "teh job");
    s.on_spelling(std::string("the job"));
    w.focus(text).press_key(framework::key::F7);
    EXPECT_EQ(clip(w.text(text)), "the job") << text;
    framework::set_spell_checker(nullptr);
}

}  // namespace qal::timesheets::testing
