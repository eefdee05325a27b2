#include "platform/report/report.h"
#include "platform/report/text_ink.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <map>
#include <optional>
#include <utility>

#include "platform/report/micr_glyphs.h"
#include "platform/report/page_files.h"
#include "platform/report/picture_file.h"
#include "platform/report/picture_text.h"
#include "platform/report/text_codec.h"
#include "platform/report/text_fit.h"
#include "platform/report/text_wrap.h"
#include "platform/report/wmf_writer.h"
#include "platform/runtime/message.h"

namespace qal::report {

namespace {

constexpr std::string_view kPageToken = "{n}";
constexpr std::string_view kPagesToken = "{m}";
constexpr Mils kCheckSize = 110;
// Room kept for the number of pages until it is known.
constexpr std::string_view kPagesPlaceholder = "     ";

void replace_all(std::string& s, std::string_view token, std::string_view with) {
    for (std::size_t at = s.find(token); at != std::string::npos; at = s.find(token, at + with.size()))
        s.replace(at, token.size(), with);
}

}  // namespace

// A picture file of an image control: made absolute (empty when there is no such file or it
// cannot be drawn), with its size in pixels.
struct PictureFile {
    std::string path;
    int width = 0;
    int height = 0;
};

// A text that names the number of pages, to be filled in once the last page is written.
struct PageCountPatch {
    std::size_t page_index;
    TextPlace place;
    std::string text;  // with the page number already in place
    Align align;
};

struct Report::PageState {
    WmfWriter writer;
    std::vector<PageCountPatch> patches;
    // Image controls' pictures by file name, read once a run.
    std::map<std::string, PictureFile> images;
    Mils page_width = 0;
    Mils page_height = 0;
};

namespace {

// A missing file is no picture to draw, as an image control without one; a file that cannot
// be drawn is named, once a run, and left out.
PictureFile picture_file(const std::string& name) {
    PictureFile file;
    std::error_code ec;
    if (name.empty() || !std::filesystem::is_regular_file(name, ec)) return file;
    const std::string path = std::filesystem::absolute(name, ec).string();
    const Picture picture = read_picture(path);
    if (!picture.ok()) {
        message(
            "The picture " + path + " cannot be drawn: " + picture.error + ".|The report goes on without it.",
            "Picture Not Drawn", Icon::Exclamation);
        return file;
    }
    return {path, picture.width, picture.height};
}

}  // namespace

Rect fitted(const Rect& box, int width, int height, Align align) {
    const double natural_w = double(width) * kMilsPerInch / kPicturePixelsPerInch;
    const double natural_h = double(height) * kMilsPerInch / kPicturePixelsPerInch;
    const double scale = std::min({1.0, box.w / natural_w, box.h / natural_h});
    const auto w = static_cast<Mils>(std::lround(natural_w * scale));
    const auto h = static_cast<Mils>(std::lround(natural_h * scale));
    const Mils x = align == Align::Right    ? box.right() - w
                   : align == Align::Center ? box.x + (box.w - w) / 2
                                            : box.x;
    return {x, box.y, w, h};
}

Report::Report(ReportLayout layout) : layout_(std::move(layout)), state_(std::make_unique<PageState>()) {
    for (Band& b : layout_.bands) {
        const Font& inherited = b.font ? *b.font : layout_.font;
        for (Control& c : b.controls)
            if (!c.own_font) c.font = inherited;
    }
    breaks_.resize(layout_.breaks.size());
    check_file_ = layout_check_file();
    if (!check_file_.empty()) check_layout();
    for (BreakGroup& g : layout_.breaks) {
        g.header = control_name(g.header);
        g.footer = control_name(g.footer);
        for (std::string& d : g.details) d = control_name(d);
    }
}

Report::~Report() = default;

void Report::check_layout(bool on) {
    if (!on)
        check_.reset();
    else if (!check_)
        check_ = std::make_unique<LayoutCheck>(layout_.title);
}

std::span<const LayoutFinding> Report::layout_findings() const {
    if (!check_) return {};
    return check_->findings();
}

void Report::add_layout_finding(LayoutFault fault, std::string_view band, std::string_view control,
                                std::string_view text) {
    if (check_) check_->add(fault, band, control, text);
}

bool Report::bind(std::string_view name, std::function<Value()> use) {
    Control* c = control(name);
    if (!c) return false;
    c->use = std::move(use);
    return true;
}

void Report::for_each_control(const std::function<void(Control&)>& f) {
    for (Band& b : layout_.bands)
        for (Control& c : b.controls) f(c);
}

void Report::set_page_file_namer(PageFileNamer namer) {
    namer_ = std::move(namer);
}
void Report::set_page_hook(PageHook hook) {
    hook_ = std::move(hook);
}

bool Report::in_group(const BreakGroup& g, const std::string& band) const {
    return std::find(g.details.begin(), g.details.end(), band) != g.details.end();
}

bool Report::print(std::string_view name) {
    Band* b = band(name);
    if (!b) {
        error_ = "no band named " + control_name(name);
        return false;
    }
    return print(*b);
}

bool Report::print(Band& band) {
    if (ended_ || failed_) return false;
    if (band.hide) return true;

    std::vector<std::size_t> levels;
    for (std::size_t i = 0; i < layout_.breaks.size(); ++i)
        if (in_group(layout_.breaks[i], band.name)) levels.push_back(i);
    std::vector<std::string> keys(levels.size());
    std::size_t changed = levels.size();
    for (std::size_t k = 0; k < levels.size(); ++k) {
        const BreakGroup& g = layout_.breaks[levels[k]];
        keys[k] = g.key ? g.key().as_text() : std::string();
        if (changed == levels.size() && (!breaks_[levels[k]].started || breaks_[levels[k]].key != keys[k]))
            changed = k;
    }
    for (std::size_t k = levels.size(); k-- > changed;) {
        BreakState& st = breaks_[levels[k]];
        if (st.started)
            if (Band* f = layout_.band(layout_.breaks[levels[k]].footer)) place(*f, &st.footer_texts);
        st.started = false;
    }
    for (std::size_t k = changed; k < levels.size(); ++k) {
        if (Band* h = layout_.band(layout_.breaks[levels[k]].header)) place(*h);
        breaks_[levels[k]] = {true, keys[k], {}};
    }

    place(band);
    for (std::size_t level : levels)
        if (Band* f = layout_.band(layout_.breaks[level].footer))
            breaks_[level].footer_texts = band_texts(*f);
    return !failed_;
}

std::vector<std::string> Report::band_texts(const Band& band) const {
    std::vector<std::string> texts;
    texts.reserve(band.controls.size());
    for (const Control& c : band.controls) {
        if (c.kind == ControlKind::Check)
            texts.emplace_back((c.use ? c.use().truthy() : c.checked) ? "1" : "");
        else if (c.kind == ControlKind::String && !c.page_number && !c.hide)
            texts.push_back(control_text(c));
        else
            texts.emplace_back();
    }
    return texts;
}

void Report::fail(std::string why) {
    if (failed_) return;
    failed_ = true;
    error_ = std::move(why);
}

bool Report::on_paper(const Band& band, const Control& c, const Rect& r) {
    const Mils left = std::min(r.x, r.right()), right = std::max(r.x, r.right());
    const Mils top = std::min(r.y, r.bottom()), bottom = std::max(r.y, r.bottom());
    if (left >= 0 && top >= 0 && right <= state_->page_width && bottom <= state_->page_height) return true;
    if (check_) {
        // Listed, and the report goes on to find the rest.
        check_->add(LayoutFault::PastPaperEdge, band.name, c.name.empty() ? "(background)" : c.name,
                    c.kind == ControlKind::String ? control_text(c) : c.text);
        return true;
    }
    fail("band " + band.name + " runs past the paper's edge at " +
         (c.name.empty() ? "its background" : c.name));
    return false;
}

void Report::new_page() {
    if (page_open_ && details_on_page_ > 0) end_page();
}

Mils Report::next_top() const {
    return page_open_ ? cy_ + row_h_ : layout_.body.y;
}

void Report::keep_room(Mils height) {
    if (page_open_ && details_on_page_ > 0 && cy_ + row_h_ + height > layout_.body.bottom()) end_page();
}

void Report::place(Band& band, const std::vector<std::string>* texts) {
    if (band.hide || failed_) return;
    if (band.page_before) new_page();
    const Rect& body = layout_.body;
    Mils w = band.at.w > 0 ? band.at.w : body.w;
    Mils h = band.at.h;
    if (h > 0 || w < body.w) {
        bool fresh = !page_open_;
        if (!page_open_) start_page();
        bool beside = cx_ > body.x && cx_ + w <= body.right();
        if (!beside) {
            cy_ += row_h_;
            cx_ = body.x;
            row_h_ = 0;
        }
        if (cy_ + h > body.bottom() && details_on_page_ > 0) {
            end_page();
            start_page();
            fresh = true;
        }
        // A section's rows continued on a new page stand under its heading again.
        if (Band* heading = running_heading_;
            fresh && heading && heading != &band && !heading->hide && heading->at.h > 0) {
            draw_band(*heading, cx_, cy_, nullptr);
            cy_ += heading->at.h;
            ++details_on_page_;
        }
        draw_band(band, cx_, cy_, texts);
        cx_ += w;
        row_h_ = std::max(row_h_, h);
        ++details_on_page_;
    }
    if (band.page_after && page_open_) end_page();
}

void Report::start_page() {
    ++page_;
    page_open_ = true;
    details_on_page_ = 0;
    cx_ = layout_.body.x;
    cy_ = layout_.body.y;
    row_h_ = 0;
    state_->page_width = layout_.page_width();
    state_->page_height = layout_.page_height();
    state_->writer.begin(state_->page_width, state_->page_height);
    if (check_) check_->start_page(page_);
    for (BandKind kind : {BandKind::Form, BandKind::Header})
        for (Band& b : layout_.bands)
            if (b.kind == kind && !b.hide) draw_band(b, b.at.x, b.at.y);
}

namespace {

// Writes the page over what the file holds, through fd when the file is open already. The namer
// has usually just made the file empty: opening it to be cut to nothing again would have the file
// system write it to disk when it is closed, page after page; a longer file left there is cut to
// the page afterwards.
bool write_page_file(const std::string& name, int fd, const std::vector<std::uint8_t>& bytes, bool& opened,
                     int& err) {
    if (fd < 0) fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
    if (fd < 0) {
        err = errno;
        return false;
    }
    opened = true;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    bool ok = done == bytes.size();
    if (!ok) err = errno ? errno : EIO;
    struct stat st {};
    if (ok && (::fstat(fd, &st) != 0 ||
               (st.st_size > static_cast<off_t>(done) && ::ftruncate(fd, static_cast<off_t>(done)) != 0))) {
        ok = false;
        err = errno;
    }
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    return ok;
}

}  // namespace

void Report::end_page() {
    for (Band& b : layout_.bands)
        if (b.kind == BandKind::Footer && !b.hide) draw_band(b, b.at.x, b.at.y);
    page_open_ = false;
    if (check_) check_->end_page();
    if (failed_) return;
    const std::vector<std::uint8_t>& bytes = state_->writer.finish();
    int err = 0;
    if (layout_.pages_in_one_file && !namer_) {
        if (!spill_ && !(spill_ = open_page_spill())) err = errno;
        std::string name = spill_ ? spill_page(spill_, bytes, err) : std::string();
        if (name.empty()) {
            fail(std::string("The report's page file could not be written: ") +
                 std::strerror(err ? err : EIO));
            return;
        }
        pages_.push_back(std::move(name));
        if (hook_) hook_(page_, pages_.back());
        return;
    }
    // A page of the report's own naming is written through the descriptor that made its file.
    std::string name;
    const int fd = namer_ ? -1 : open_unique_page_file(page_, name);
    if (namer_) name = namer_(page_);
    bool opened = false;
    const bool ok = !name.empty() && write_page_file(name, fd, bytes, opened, err);
    if (!ok) {
        std::error_code ec;
        if (opened) std::filesystem::remove(name, ec);
        fail("The page file " + (name.empty() ? std::string("(no name)") : name) +
             " could not be written: " + std::strerror(err ? err : EIO));
        return;
    }
    keep_page(name, bytes);
    pages_.push_back(std::move(name));
    if (hook_) hook_(page_, pages_.back());
}

namespace {

// Text of that colour as drawn on that background: kept while the two differ enough in
// brightness to read, else black or white, whichever stands out more.
Color readable_on(Color text, Color background) {
    if (background == kNoColor || text == kNoColor) return text;
    const auto brightness = [](Color c) { return 299 * red_of(c) + 587 * green_of(c) + 114 * blue_of(c); };
    const int t = brightness(text), b = brightness(background);
    if ((t > b ? t - b : b - t) >= 125000) return text;
    return b >= 127500 ? kBlack : kWhite;
}

}  // namespace

void Report::draw_band(Band& band, Mils x, Mils y, const std::vector<std::string>* texts) {
    if (failed_) return;
    if (band.background != kNoColor) {
        Mils w = band.kind == BandKind::Detail && band.at.w == 0 ? layout_.body.w : band.at.w;
        Rect r{x, y, w, band.at.h};
        if (!on_paper(band, Control{}, r)) return;
        state_->writer.rectangle(r, kNoColor, 0, band.background);
    }
    if (texts && texts->size() != band.controls.size()) texts = nullptr;
    // Shaded areas drawn so far: a text on one takes a colour that reads on it.
    std::vector<std::pair<Rect, Color>> shades;
    if (band.background != kNoColor) shades.push_back({{0, 0, 1 << 30, band.at.h}, band.background});
    for (std::size_t i = 0; i < band.controls.size(); ++i) {
        Control& c = band.controls[i];
        if (c.hide) continue;
        if (!on_paper(band, c, {x + c.at.x, y + c.at.y, c.at.w, c.at.h})) return;
        if ((c.kind == ControlKind::Box || c.kind == ControlKind::Ellipse) && c.fill != kNoColor)
            shades.push_back({c.at, c.fill});
        Color under = c.kind == ControlKind::String ? c.background : kNoColor;
        const Mils cx = c.at.x + c.at.w / 2, cy = c.at.y + c.at.h / 2;
        for (auto s = shades.rbegin(); under == kNoColor && s != shades.rend(); ++s)
            if (cx >= s->first.x && cx <= s->first.right() && cy >= s->first.y && cy <= s->first.bottom())
                under = s->second;
        const Color readable = readable_on(c.font.color, under);
        if (c.kind != ControlKind::String || readable == c.font.color) {
            draw_control(band, c, x, y, texts ? &(*texts)[i] : nullptr);
            continue;
        }
        const Color own = c.font.color;
        c.font.color = readable;
        draw_control(band, c, x, y, texts ? &(*texts)[i] : nullptr);
        c.font.color = own;
    }
}

std::string Report::control_text(const Control& c) const {
    if (c.page_number) {
        std::string s = c.text.empty() ? std::string(kPageToken) : c.text;
        replace_all(s, kPageToken,
                    c.picture.empty() ? std::to_string(page_) : picture_text(Value(page_), c.picture));
        return s;
    }
    if (c.use) return picture_text(c.use(), c.picture);
    return c.text;
}

namespace {

// A text bound to a record field prints whole by the fitting rule, unless it is one of a form's
// fixed-width fields, cut at its box on purpose; so does a fixed text given a smallest size.
bool fitted_by_rule(const Control& c) {
    return !c.may_cut && (c.use || c.smallest_points > 0);
}

}  // namespace

bool Report::holds_on_one_line(const Control& c) const {
    if (c.kind != ControlKind::String) return true;
    const std::string text = control_text(c);
    const Rect one_line{c.at.x, c.at.y, c.at.w, 0};
    const Mils x = c.align == Align::Right    ? one_line.right()
                   : c.align == Align::Center ? c.at.x + c.at.w / 2
                                              : c.at.x;
    const int smallest = !fitted_by_rule(c)      ? 0
                         : c.smallest_points > 0 ? c.smallest_points
                                                 : kSmallestBoundPoints;
    return fit_text(FontFaces::of_this_thread(), c.font, text, one_line, x, c.align, smallest, false).whole;
}

void Report::draw_fitted(const Band& band, Control& c, const std::string& text, const Rect& r, Mils tx) {
    const int smallest = !fitted_by_rule(c)      ? 0
                         : c.smallest_points > 0 ? c.smallest_points
                                                 : kSmallestBoundPoints;
    const FittedText fit =
        fit_text(FontFaces::of_this_thread(), c.font, text, r, tx, c.align, smallest, c.wrap);
    // The control drawn in the fitted face, its own again after.
    const bool refaced = !(fit.font == c.font);
    const Font laid_out = refaced ? std::exchange(c.font, fit.font) : Font{};
    const auto draw_line = [&](std::string_view line, Mils ty) {
        state_->writer.text(tx, ty, r, line, c.align, c.font);
        if (check_) check_->text(band.name, c, line, tx, ty, r, c.align);
    };
    if (fit.lines.empty()) draw_line(text, r.y);
    for (std::size_t i = 0; i < fit.lines.size(); ++i)
        draw_line(fit.lines[i], r.y + static_cast<Mils>(i) * fit.line_height);
    if (refaced) c.font = laid_out;
    if (c.wrap) {
        c.cut = !fit.whole;
        if (check_ && c.cut && !c.may_cut) check_->add(LayoutFault::TextCut, band.name, c.name, text);
    }
}

void Report::draw_control(const Band& band, Control& c, Mils x, Mils y, const std::string* frozen) {
    WmfWriter& w = state_->writer;
    Rect r{x + c.at.x, y + c.at.y, c.at.w, c.at.h};
    switch (c.kind) {
        case ControlKind::String: {
            std::string text = frozen && !c.page_number ? *frozen : control_text(c);
            if (check_ && !c.picture.empty() && !text.empty() &&
                text.find_first_not_of('#') == std::string::npos)
                check_->add(LayoutFault::FigureTooWide, band.name, c.name, text);
            if (c.background != kNoColor) w.rectangle(r, kNoColor, 0, c.background);
            if (micr::is_micr_font(c.font)) {
                // The magnetic line is drawn as outlines, at the standard pitch for its size; a
                // picture's padding does not move a right-aligned line.
                text.erase(text.find_last_not_of(' ') + 1);
                const Mils width = micr::advance(text, c.font.size);
                const Mils left = c.align == Align::Right    ? r.right() - width
                                  : c.align == Align::Center ? r.x + (r.w - width) / 2
                                                             : r.x;
                for (const micr::Outline& o : micr::outlines(text, left, r.y, c.font.size))
                    w.polygon(o, kNoColor, 0, c.font.color);
                break;
            }
            Mils tx = c.align == Align::Right ? r.right() : c.align == Align::Center ? r.x + r.w / 2 : r.x;
            if (!c.page_number && (c.wrap || fitted_by_rule(c))) {
                draw_fitted(band, c, text, r, tx);
                break;
            }
            bool counts_pages = c.page_number && text.find(kPagesToken) != std::string::npos;
            if (!counts_pages) {
                w.text(tx, r.y, r, text, c.align, c.font);
                if (check_) check_->text(band.name, c, text, tx, r.y, r, c.align);
                break;
            }
            std::string shown = text;
            replace_all(shown, kPagesToken, kPagesPlaceholder);
            TextPlace place = w.text(tx, r.y, r, shown, c.align, c.font);
            if (check_) check_->text(band.name, c, shown, tx, r.y, r, c.align);
            state_->patches.push_back({pages_.size(), place, std::move(text), c.align});
            break;
        }
        case ControlKind::Line:
            w.line(r.x, r.y, r.right(), r.bottom(), c.color, c.line_width);
            if (check_ && c.color != kNoColor) check_->rule(band.name, c, r.x, r.y, r.right(), r.bottom());
            break;
        case ControlKind::Box:
            w.rectangle(r, c.color, c.line_width, c.fill);
            if (check_ && c.color != kNoColor) check_->box_edges(band.name, c, r);
            break;
        case ControlKind::Ellipse:
            w.ellipse(r, c.color, c.line_width, c.fill);
            break;
        case ControlKind::Image: {
            // The page names the file; its pixels are read again when the pages are drawn.
            auto it = state_->images.find(c.image);
            if (it == state_->images.end()) it = state_->images.emplace(c.image, picture_file(c.image)).first;
            const PictureFile& p = it->second;
            if (p.path.empty()) break;
            const Rect drawn = c.fit == PictureFit::Fit ? fitted(r, p.width, p.height, c.align) : r;
            w.image_file(drawn, p.path);
            if (check_) check_->picture(band.name, c, drawn);
            break;
        }
        case ControlKind::Check: {
            Mils size = std::min(kCheckSize, r.h > 0 ? r.h : kCheckSize);
            Rect box{r.x, r.y, size, size};
            w.rectangle(box, c.color, 7, kWhite);
            if (check_ && c.color != kNoColor) check_->box_edges(band.name, c, box);
            bool checked = frozen ? !frozen->empty() : c.use ? c.use().truthy() : c.checked;
            if (checked) {
                w.line(box.x + size / 5, box.y + size / 2, box.x + size * 2 / 5, box.bottom() - size / 5,
                       c.color, 12);
                w.line(box.x + size * 2 / 5, box.bottom() - size / 5, box.right() - size / 5,
                       box.y + size / 5, c.color, 12);
            }
            if (!c.text.empty()) {
                Rect caption{r.x + size + 40, r.y, std::max<Mils>(0, r.w - size - 40), r.h};
                w.text(caption.x, caption.y, caption, c.text, Align::Left, c.font);
                if (check_)
                    check_->text(band.name, c, c.text, caption.x, caption.y, caption, Align::Left,
                                 LayoutFault::CaptionWithoutRoom);
            }
            break;
        }
    }
}

void Report::fill_page_counts() {
    std::string total = std::to_string(pages_.size());
    std::size_t open_index = static_cast<std::size_t>(-1);
    int fd = -1;
    auto close = [&] {
        if (fd >= 0 && ::close(fd) != 0)
            fail("The page file " + pages_[open_index] + " could not be completed: " + std::strerror(errno));
        fd = -1;
    };
    // The page's own patches, written to its file and then to the page kept of it.
    std::vector<std::pair<std::size_t, std::string>> written;
    auto written_to_kept = [&] {
        if (open_index < pages_.size())
            for (const auto& [offset, bytes] : written)
                patch_kept_page(pages_[open_index], offset,
                                {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
        written.clear();
    };
    for (const PageCountPatch& p : state_->patches) {
        if (p.page_index >= pages_.size()) continue;
        const bool spilled = spill_ && is_spilled_page(pages_[p.page_index]);
        if (!spilled && p.page_index != open_index) {
            close();
            written_to_kept();
            open_index = p.page_index;
            fd = ::open(pages_[p.page_index].c_str(), O_WRONLY | O_CLOEXEC);
            if (fd < 0)
                fail("The page file " + pages_[p.page_index] +
                     " could not be completed: " + std::strerror(errno));
        }
        if (!spilled && fd < 0) continue;
        std::string text = p.text;
        replace_all(text, kPagesToken, total);
        std::string bytes;
        if (p.place.utf8)
            bytes = text;
        else
            utf8_to_cp1252(text, bytes);
        const std::size_t length = p.place.length;
        bytes.resize(std::min(bytes.size(), length));
        std::size_t pad = length - bytes.size();
        // Padding goes where it does not move the visible text.
        std::size_t before = p.align == Align::Right ? pad : p.align == Align::Center ? pad / 2 : 0;
        bytes = std::string(before, ' ') + bytes + std::string(pad - before, ' ');
        if (spilled) {
            int err = 0;
            if (!patch_spilled_page(pages_[p.page_index], p.place.offset,
                                    {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()}, err))
                fail("The page file " + pages_[p.page_index] +
                     " could not be completed: " + std::strerror(err));
            continue;
        }
        if (::pwrite(fd, bytes.data(), bytes.size(), static_cast<off_t>(p.place.offset)) !=
            static_cast<ssize_t>(bytes.size()))
            fail("The page file " + pages_[p.page_index] +
                 " could not be completed: " + std::strerror(errno ? errno : EIO));
        else
            written.emplace_back(p.place.offset, std::move(bytes));
    }
    close();
    written_to_kept();
    state_->patches.clear();
}

bool Report::end_report() {
    if (ended_) return error_.empty();
    ended_ = true;
    if (check_ && !check_file_.empty() && failed_) {
        append_findings(check_file_, check_->findings());
        keep_findings(check_->findings());
    }
    if (failed_) return false;
    for (std::size_t k = layout_.breaks.size(); k-- > 0;) {
        if (!breaks_[k].started) continue;
        if (Band* f = layout_.band(layout_.breaks[k].footer)) place(*f, &breaks_[k].footer_texts);
        breaks_[k].started = false;
    }
    if (page_open_) end_page();
    if (!failed_) fill_page_counts();
    if (check_ && !check_file_.empty()) {
        append_findings(check_file_, check_->findings());
        keep_findings(check_->findings());
    }
    return error_.empty();
}

std::vector<std::string> Report::take_pages() {
    return std::exchange(pages_, {});
}

void Report::delete_page_files() {
    qal::report::delete_page_files(pages_);
    pages_.clear();
}

}  // namespace qal::report
