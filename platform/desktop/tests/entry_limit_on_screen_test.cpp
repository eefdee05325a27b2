// Typed past the bytes its field holds, an entry on screen stops taking letters where the next
// one would not fit whole (a "ü" is two bytes of UTF-8): the box shows what is saved.
#include <QtTest/QTest>
#include <QtWidgets/QLineEdit>

#include "platform/desktop/tests/desktop_fixture.h"
#include "platform/framework/binding.h"

namespace qal::desktop::testing {
namespace {

using K = framework::ControlKind;

constexpr framework::ControlSpec kNameControls[] = {
    {K::Prompt, "?LASTNAME:PROMPT", "Last Name"},
    {K::Entry, "?LASTNAME", "", "", "@s20"},
    {K::Prompt, "?CITY:PROMPT", "City"},
    {K::Entry, "?CITY", "", "", "@s12"},
    {K::Button, "?CLOSE", "&Close"},
};

TEST(EntryLimitOnScreen, TypingStopsAtTheLastLetterWhoseBytesFit) {
    AnsweringDesktop desktop;
    framework::WindowManager w("EntryLimitOnScreen");
    w.window().title = "Names";
    w.window().add_controls(kNameControls);
    w.set_close_control("?CLOSE");
    FixedString<20> last_name;
    FixedString<12> city;
    w.control("?LASTNAME").bind(framework::bind(last_name));
    w.control("?CITY").bind(framework::bind(city));
    struct Typed {
        const char* control;
        const char* typed;
        const char* kept;
    };
    // twenty letters ending in a two-byte "ü" (21 bytes); a city of two-byte letters (13 bytes)
    const Typed cases[] = {{"?LASTNAME", "Montgomery-Whitwortü", "Montgomery-Whitwort"},
                           {"?CITY", "Zürich-Nordü", "Zürich-Nord"}};
    desktop.on_shown([&](framework::WindowManager&, QWidget& widget) {
        auto& view = static_cast<WindowView&>(widget);
        for (const auto& c : cases) {
            auto* e = qobject_cast<QLineEdit*>(view.widget_of(c.control));
            ASSERT_NE(e, nullptr) << c.control;
            e->setFocus();
            for (const QChar ch : QString::fromUtf8(c.typed))  // as a keyboard types letters
                QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QString(ch), Qt::NoModifier);
            EXPECT_EQ(e->text().toStdString(), c.kept) << "shown as typed: " << c.typed;
            QTest::keyClick(e, Qt::Key_Return);
            EXPECT_EQ(e->text().toStdString(), c.kept) << "shown once taken: " << c.typed;
        }
        view.act([](framework::WindowDriver& d) { d.close(); });
    });
    SessionScope scope(desktop);
    w.run();
    EXPECT_EQ(last_name.str(), "Montgomery-Whitwort");
    EXPECT_EQ(city.str(), "Zürich-Nord");
}

}  // namespace
}  // namespace qal::desktop::testing
