// Files dropped from the desktop onto a list and onto the window itself reach the window as the
// framework's drops ("~FILE", the files, Ctrl for a copy); a control that takes no files gets none.
#include <QtCore/QMimeData>
#include <QtCore/QUrl>
#include <QtGui/QDropEvent>
#include <QtWidgets/QTableView>

#include "platform/desktop/tests/desktop_fixture.h"
#include "platform/framework/drag_drop.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/framework/window_manager.h"

namespace qal::desktop::testing {
namespace {

using framework::ControlKind;

class NoRows final : public framework::ListFeed {
  public:
    int row_count() const override { return 2; }
    std::string cell(int row, int) const override { return "row " + std::to_string(row); }
    bool marked(int) const override { return false; }
};

// A window with a list that takes files, one that does not, and files taken by the window.
class DropWindow final : public framework::WindowManager {
  public:
    DropWindow() : WindowManager("DesktopDropTest") {
        window_.title = "Drop files here";
        for (const char* name : {"?FILES", "?OTHER"}) {
            auto& list = window_.add(ControlKind::List, name);
            list.columns = {{"Name", 80}};
            list.feed = &rows_;
        }
        control("?FILES").drop_ids = {framework::FileDropId};
        control("?OTHER").drop_ids = {"FromList1"};
        window_.drop_ids = {framework::FileDropId};
        window_.add(ControlKind::Button, "?CLOSE", "&Close");
        set_close_control("?CLOSE");
    }
    int take_event() override {
        if (event() == framework::event::Drop) {
            std::string where = field() ? window_.control(field()).name() : "window";
            for (const auto& f : framework::dropped_files()) where += " " + f;
            if (framework::drop_effect() == framework::DropEffect::Copy) where += " copy";
            drops.push_back(where + " " + drop_id());
        }
        return WindowManager::take_event();
    }
    std::vector<std::string> drops;

  private:
    NoRows rows_;
};

QList<QUrl> urls(const QStringList& files) {
    QList<QUrl> out;
    for (const auto& f : files) out << QUrl::fromLocalFile(f);
    return out;
}

TEST(DesktopDrop, FilesDroppedOnAListOrTheWindowReachTheWindowAsDrops) {
    AnsweringDesktop desktop;
    desktop.on_shown([&](framework::WindowManager&, QWidget& widget) {
        auto& view = static_cast<WindowView&>(widget);
        // Qt delivers drops only from a drag in progress, so the view's drop entry stands for the event
        const auto& win = view.manager().window();
        EXPECT_TRUE(view.acceptDrops());
        EXPECT_TRUE(qobject_cast<QTableView*>(view.widget_of("?FILES"))->viewport()->acceptDrops());
        EXPECT_TRUE(view.drop_files(win.number("?FILES"), urls({"/tmp/a.pdf", "/tmp/b.png"}), {}));
        view.drop_files(win.number("?OTHER"), urls({"/tmp/c.pdf"}), {});  // takes rows, not files
        EXPECT_TRUE(view.drop_files(0, urls({"/tmp/d.txt"}), Qt::ControlModifier));
        view.act([](framework::WindowDriver& d) { d.press("?CLOSE"); });
    });
    SessionScope scope(desktop);
    DropWindow w;
    w.run();
    EXPECT_EQ(w.drops, (std::vector<std::string>{"?FILES /tmp/a.pdf /tmp/b.png ~FILE",
                                                 "window /tmp/d.txt copy ~FILE"}));
}

}  // namespace
}  // namespace qal::desktop::testing
