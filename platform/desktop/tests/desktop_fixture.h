#pragma once
// The desktop under test: a DesktopSession whose messages and dialogs answer themselves (each
// message its default button, recorded), so windows run in an offscreen event loop while the
// test acts on them with real Qt events from the session's shown hook.
#include <gtest/gtest.h>

#include <QtGui/QImage>
#include <QtWidgets/QApplication>
#include <QtWidgets/QPushButton>

#include "platform/framework/popup_menu.h"

#include <cstdlib>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "platform/desktop/desktop_session.h"
#include "platform/desktop/window_view.h"
#include "platform/runtime/message.h"

// Failures show Qt's texts as text.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace qal::desktop::testing {

// Headless unless the person running the tests asked for a display (QT_QPA_PLATFORM=xcb).
inline const bool kOffscreen = (setenv("QT_QPA_PLATFORM", "offscreen", 0), true);

class AnsweringDesktop : public DesktopSession {
  public:
    std::vector<std::string> messages;
    std::vector<unsigned> answers;  // given first, in order; then each message's default
    unsigned answer_message(const MessageRequest& m) override {
        messages.push_back(m.caption + ": " + m.text);
        if (!answers.empty()) {
            const unsigned a = answers.front();
            answers.erase(answers.begin());
            return a;
        }
        if (!m.custom.empty()) return m.default_button ? m.default_button : 1;
        if (m.default_button) return m.default_button;
        for (unsigned b : {BUTTON_OK, BUTTON_CANCEL, BUTTON_NO, BUTTON_YES})
            if (m.buttons & b) return b;
        return BUTTON_OK;
    }
    std::optional<std::string> ask_file(const framework::FileDialogRequest&) override { return std::nullopt; }
    std::optional<long> ask_colour(const framework::ColourRequest&) override { return std::nullopt; }
    std::optional<framework::PrinterChoice> ask_printer(const framework::PrinterRequest&) override {
        return std::nullopt;
    }
    std::optional<Day> ask_date(const framework::DateRequest&) override { return std::nullopt; }
    std::vector<std::string> popups;  // each menu shown, its item names joined by "|"
    std::string ask_popup(const framework::PopupMenu& menu) override {
        std::string items;
        for (const auto& i : menu.items())
            if (!i.separator) items += (items.empty() ? "" : "|") + i.name;
        popups.push_back(items);
        return {};
    }
    std::optional<std::string> choose_save_file(const report::SaveFileQuestion&) override {
        return std::nullopt;
    }
    std::vector<std::string> previewed;  // the title of each preview asked for
    report::PreviewAnswer preview(const report::PreviewRequest& r) override {
        previewed.push_back(r.title);
        if (previews_on_screen) return DesktopSession::preview(r);
        return {};
    }
    bool previews_on_screen = false;
};

// How many colours a picture has, up to limit: one colour is an empty window.
inline int colours(const QImage& image, int limit = 3) {
    std::set<QRgb> seen;
    for (int y = 0; y < image.height(); y += 3)
        for (int x = 0; x < image.width(); x += 3) {
            seen.insert(image.pixel(x, y));
            if (static_cast<int>(seen.size()) >= limit) return limit;
        }
    return static_cast<int>(seen.size());
}

template <class W>
W* find(QWidget& in, const char* name) {
    return in.findChild<W*>(QString::fromLatin1(name));
}

}  // namespace qal::desktop::testing
