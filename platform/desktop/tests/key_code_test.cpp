// Qt's keys as the framework's key codes: F-keys, Enter, Esc, Insert, letters with Alt or Ctrl,
// Shift+Tab, and the date keys as their own characters.
#include <gtest/gtest.h>

#include "platform/desktop/window_view.h"
#include "platform/framework/keys.h"

namespace qal::desktop {
namespace {

namespace key = framework::key;

TEST(DesktopKeyCode, QtKeysBecomeTheFrameworksCodes) {
    const struct {
        int qt, mods, code;
    } cases[] = {
        {Qt::Key_F10, 0, key::F10},
        {Qt::Key_F2, 0, key::F2},
        {Qt::Key_F8, 0, key::Calculator},
        {Qt::Key_Return, 0, key::Enter},
        {Qt::Key_Enter, Qt::KeypadModifier, key::Enter},
        {Qt::Key_Escape, 0, key::Esc},
        {Qt::Key_Insert, 0, key::Insert},
        {Qt::Key_I, Qt::AltModifier, key::AltI},
        {Qt::Key_H, Qt::ControlModifier, key::CtrlH},
        {Qt::Key_M, Qt::ShiftModifier | Qt::AltModifier, key::ShiftAltM},
        {Qt::Key_Backtab, Qt::ShiftModifier, key::ShiftTab},
        {Qt::Key_Apostrophe, Qt::ControlModifier, key::CtrlApostrophe},
        {Qt::Key_Plus, Qt::ShiftModifier, '+'},
        {Qt::Key_Semicolon, 0, ';'},
        {Qt::Key_BracketRight, 0, ']'},
        {Qt::Key_T, 0, 'T'},
        {Qt::Key_Percent, 0, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(key_code(c.qt, c.mods), c.code) << std::hex << c.qt;
}

}  // namespace
}  // namespace qal::desktop
