// Captions as the person reads them: "&&" shows one "&", a single "&" marks the access key and
// is not shown, and the access key still works.
#include <QtTest/QTest>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>

#include "platform/desktop/tests/desktop_fixture.h"
#include "platform/framework/window_manager.h"

namespace qal::desktop::testing {
namespace {

using K = framework::ControlKind;

constexpr framework::ControlSpec kCaptionControls[] = {
    {K::Group, "?DEDUCTIONGROUP", "Standard Deductions && Employer Accruals"},
    {K::String, "?TIERS", "Tiers I && II", "?DEDUCTIONGROUP"},
    {K::Prompt, "?HOURS:PROMPT", "&Hours && Units", "?DEDUCTIONGROUP"},
    {K::Entry, "?HOURS", "", "?DEDUCTIONGROUP", "@n5"},
    {K::Check, "?FICA", "Soc Sec && &Medicare", "?DEDUCTIONGROUP"},
    {K::Group, "?TOTALS", "&Totals"},
    {K::Prompt, "?NOTE", "Taxes && Fees"},
    {K::Button, "?CLOSE", "&Close"},
};

// What Qt draws of a caption that carries an access key: "&&" one "&", a single "&" nothing.
QString drawn_caption(const QString& caption) {
    QString out;
    for (int i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;
        out += caption[i];
    }
    return out;
}

// The text on screen of a widget that shows a caption.
QString shown_caption(QWidget* w) {
    if (auto* l = qobject_cast<QLabel*>(w)) return l->buddy() ? drawn_caption(l->text()) : l->text();
    if (auto* g = qobject_cast<QGroupBox*>(w)) return drawn_caption(g->title());
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return drawn_caption(b->text());
    return {};
}

TEST(DesktopCaptions, DoubleAmpersandsShowOneAndAccessKeysStillWork) {
    AnsweringDesktop desktop;
    framework::WindowManager w("DesktopCaptionsTest");
    w.window().title = "Captions";
    w.window().add_controls(kCaptionControls);
    w.set_close_control("?CLOSE");
    desktop.on_shown([&](framework::WindowManager&, QWidget& widget) {
        auto& view = static_cast<WindowView&>(widget);
        view.activateWindow();
        QApplication::setActiveWindow(&view);
        const struct {
            const char* control;
            const char* shown;
        } cases[] = {
            {"?DEDUCTIONGROUP", "Standard Deductions & Employer Accruals"},
            {"?TIERS", "Tiers I & II"},
            {"?HOURS:PROMPT", "Hours & Units"},
            {"?FICA", "Soc Sec & Medicare"},
            {"?TOTALS", "Totals"},
            {"?NOTE", "Taxes & Fees"},
            {"?CLOSE", "Close"},
        };
        for (const auto& c : cases) EXPECT_EQ(shown_caption(view.widget_of(c.control)), c.shown) << c.control;
        QTest::keyClick(&view, Qt::Key_H, Qt::AltModifier);  // the prompt's key: its entry
        EXPECT_EQ(QApplication::focusWidget(), view.widget_of("?HOURS"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::AltModifier);
        QTRY_VERIFY_WITH_TIMEOUT(!w.is_open(), 3000);
    });
    SessionScope scope(desktop);
    w.run();
}

}  // namespace
}  // namespace qal::desktop::testing
