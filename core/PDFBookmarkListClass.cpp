/*
 * Keeps bookmarks as a flat list with levels and turns it into a tree when Apply runs. Apply keeps
 * a stack of open groups, one for each depth on the way to the current entry, and works out from
 * it the parent and the relation each insertion needs. The order of the list is therefore the
 * order of the tree.
 */
#include "core/PDFBookmarkListClass.h"

#include <cstdlib>

#include "core/PDFToolsClass.h"
#include "platform/components/pdf_tools_lib.h"

namespace qal::core {

namespace lib = qal::components;

namespace {
// Counted in char units of the string, so in UTF-8 text an accented letter takes more than one.
constexpr std::size_t kTitleMax = 512;
}

void PDFBookmarkListClass::SetDefaults(std::int32_t value, const std::array<double, 5>& reals) {
    default_value_ = value;
    default_reals_ = reals;
}

void PDFBookmarkListClass::Add(std::string_view title, std::int32_t level, std::int32_t page) {
    Entry e;
    e.title = std::string(title.substr(0, kTitleMax));
    e.level = level;
    e.values[3] = default_value_;
    e.values[4] = 62;
    e.page = page;
    e.reals = default_reals_;
    entries_.push_back(std::move(e));
}

void PDFBookmarkListClass::Set(int number, std::int32_t page, std::optional<std::string_view> title) {
    if (number < 1 || number > Count()) return;
    Entry& e = entries_[static_cast<std::size_t>(number - 1)];
    // Page 0 marks an entry that has not been placed, so this one is filled in directly.
    if (e.page == 0) {
        if (title) e.title = std::string(title->substr(0, kTitleMax));
        e.page = page;
        return;
    }
    // The copy is made before push_back, which may move the vector's storage and leave e dangling.
    // It keeps the level and goes to the end of the list, so its parent is decided by the entries
    // before it there.
    Entry copy = e;
    if (title) copy.title = std::string(title->substr(0, kTitleMax));
    copy.page = page;
    entries_.push_back(std::move(copy));
}

void PDFBookmarkListClass::Apply(PDFToolsClass& document) const {
    if (!document.Begin()) return;
    lib::PXCp_Handle doc = document.Handle();
    document.Answer(lib::PXCp_BMDeleteAllItems(doc), true);

    struct Group {
        std::int32_t parent = 0;
        std::int32_t previous = 0;  // the item inserted last in this group, 0 = none yet
    };
    // With levels 1, 2, 2, 1 the first item A opens the top group; the second pushes a group under
    // A and becomes its first child; the third is that group's last child; the fourth pops back
    // and follows A at the top.
    std::vector<Group> groups;
    int depth = 0;
    std::int32_t last_item = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        int d = std::abs(e.level);
        if (d == 0) break;  // a level of 0 ends the tree
        if (groups.empty()) {
            // The first entry sets the base depth, so a list that starts at level 2 still starts
            // at the top of the tree.
            groups.push_back({0, 0});
            depth = d;
        }
        // A jump from 1 to 3 pushes two groups under the same item, so that two pops lead back to
        // level 1.
        for (; d > depth; ++depth) groups.push_back({last_item, 0});
        // The bottom group is never popped, which keeps groups.back() valid below.
        for (; d < depth && groups.size() > 1; --depth) groups.pop_back();
        Group& g = groups.back();

        // A following level of 0 also counts as an end, as it is less than any d that gets here.
        bool group_ends = i + 1 == entries_.size() || std::abs(entries_[i + 1].level) < d;
        std::int32_t relation;
        if (g.previous == 0)
            relation = g.parent == 0 ? lib::PXCP_BM_FIRST : lib::PXCP_BM_FIRST_CHILD;
        else
            relation = group_ends ? lib::PXCP_BM_LAST_CHILD : g.previous;

        lib::PXCp_BookmarkRecord r;
        r.text_kind = document.WideTexts() ? 126 : 125;
        r.title = e.title;
        for (std::size_t k = 0; k < 5; ++k) r.values[k] = e.values[k];
        r.page = e.page - 1;
        for (std::size_t k = 0; k < 5; ++k) r.reals[k] = e.reals[k];
        r.extra[0] = e.extra[0];
        r.extra[1] = e.extra[1];
        std::int32_t item = 0;
        std::int32_t answer = lib::PXCp_BMInsertItem(doc, g.parent, relation, &item, r);
        document.Answer(answer, answer >= 0);
        // After a failure the group still points at its last good item, so later siblings and
        // children attach to that one.
        if (answer < 0) continue;
        g.previous = item;
        last_item = item;
    }
}

}  // namespace qal::core
