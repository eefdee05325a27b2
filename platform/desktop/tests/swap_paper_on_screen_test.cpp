// The paper-swap window of a check run on screen: asked for check stock, then for plain paper,
// each time it shows only its own sentences (a control the window hides stays hidden, even on a
// row it shares with one it shows), each on a row of its own, wrapping within the screen.
#include <QtWidgets/QLabel>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

#include "paychecks/PaycheckModule.h"
#include "platform/desktop/tests/on_screen.h"
#include "testing/module/fresh_company.h"

namespace qal::desktop::testing {
namespace {

class SwapPaperOnScreen : public OnScreen<qal::testing::ModuleTest> {
  protected:
    ~SwapPaperOnScreen() override { paychecks::ResetPaycheckModule(); }
};

bool shown(WindowView& view, const char* control) {
    QWidget* w = view.widget_of(control);
    return w && w->isVisible();
}

QRect place_of(WindowView& view, const char* control) {
    QWidget* w = view.widget_of(control);
    return w ? QRect(w->mapTo(&view, QPoint(0, 0)), w->size()) : QRect();
}

TEST_F(SwapPaperOnScreen, EachSwapShowsOnlyItsOwnSentencesWithinTheScreen) {
    struct Swap {
        const char* kind;
        std::vector<const char*> says, not_says;
    };
    const Swap kSwaps[] = {
        {"C", {"?CHECKS1", "?CHECKS2", "?CHECKS3"}, {"?PAPER1", "?PAPER2", "?PAPER3", "?ALIGNMENT"}},
        {"P", {"?PAPER1", "?PAPER2", "?PAPER3"}, {"?CHECKS1", "?CHECKS2", "?CHECKS3", "?ALIGNMENT"}},
    };
    for (const auto& swap : kSwaps) {
        paychecks::PaycheckModule().PaperKind = swap.kind;
        steps["SwapPaperWindow"] = [&](WindowView& view) {
            QApplication::processEvents();
            for (const char* c : swap.says) EXPECT_TRUE(shown(view, c)) << swap.kind << " " << c;
            for (const char* c : swap.not_says) EXPECT_FALSE(shown(view, c)) << swap.kind << " " << c;
            // one sentence to a row, read one after the other
            for (std::size_t i = 0; i < swap.says.size(); ++i)
                for (std::size_t j = i + 1; j < swap.says.size(); ++j) {
                    const QRect a = place_of(view, swap.says[i]), b = place_of(view, swap.says[j]);
                    EXPECT_TRUE(a.bottom() < b.top() || b.bottom() < a.top())
                        << swap.kind << ": " << swap.says[i] << " and " << swap.says[j] << " share a row";
                }
            // in the order they are read, each across the window rather than in a narrow column
            for (std::size_t i = 1; i < swap.says.size(); ++i)
                EXPECT_LT(place_of(view, swap.says[i - 1]).top(), place_of(view, swap.says[i]).top())
                    << swap.kind << ": " << swap.says[i] << " before " << swap.says[i - 1];
            for (const char* c : swap.says)
                EXPECT_GT(place_of(view, c).width(), view.width() / 2) << swap.kind << ": " << c;
            EXPECT_LE(view.width(), 1366) << swap.kind;
            for (auto* scroll : view.findChildren<QScrollArea*>())
                EXPECT_EQ(scroll->horizontalScrollBar()->maximum(), 0) << swap.kind << ": scrolls sideways";
            click(view, "?CONTINUE");
        };
        run_on_screen("SwapPaperWindow");
    }
}

}  // namespace
}  // namespace qal::desktop::testing
