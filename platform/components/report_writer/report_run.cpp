#include "platform/components/report_writer/report_run.h"

#include <cctype>
#include <optional>
#include <variant>
#include <vector>

#include "platform/components/report_writer/runtime_report.h"
#include "platform/report/picture_text.h"
#include "platform/report/report.h"
#include "platform/runtime/message.h"

namespace qal::rw {
namespace {

bool same_name(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// Where a value comes from: a bound name, or an expression over the bound names.
struct Source {
    std::string name;
    std::optional<Expression> expression;
};

struct Figures {
    std::int64_t count = 0;
    Decimal sum;
    std::optional<Value> min;
    std::optional<Value> max;
};

struct Total {
    TotalKind kind = TotalKind::None;
    int scope = -1;  // group level whose start resets it; -1: the whole report
    std::size_t source = 0;
    Figures now;
    Figures before;  // before the last row added

    void reset() { now = before = Figures{}; }
    void add(const Value& v) {
        before = now;
        ++now.count;
        now.sum += v.as_decimal();
        if (!now.min || compare(v, *now.min) < 0) now.min = v;
        if (!now.max || compare(v, *now.max) > 0) now.max = v;
    }
    Value value(bool without_last) const {
        const Figures& f = without_last ? before : now;
        switch (kind) {
            case TotalKind::Sum:
                return Value(f.sum);
            case TotalKind::Count:
                return Value(static_cast<long long>(f.count));
            case TotalKind::Min:
                return f.min.value_or(Value());
            case TotalKind::Max:
                return f.max.value_or(Value());
            case TotalKind::Average:
                return f.count == 0 ? Value(0) : Value(f.sum / Decimal(f.count));
            case TotalKind::None:
                break;
        }
        return Value();
    }
};

// A field object as it prints: its source, picture and total.
struct FieldPrint {
    const LayoutObject* object = nullptr;
    std::size_t source = 0;
    std::string picture;
    int total = -1;  // index into totals, or -1
    bool page_footer = false;
};

}  // namespace

struct ReportRun::State {
    explicit State(RuntimeReport& w) : writer(w), layout(w.layout()) {}

    RuntimeReport& writer;
    const Layout& layout;
    std::string error;
    std::vector<Source> sources;
    std::vector<FieldPrint> fields;
    std::vector<Total> totals;
    std::vector<std::size_t> breaks;  // source of each group's break value, outermost first
    std::vector<std::string> group_fields;
    std::unique_ptr<report::Report> report;
    // The row being placed is counted already; a page that ends before it is placed totals without it.
    bool row_pending = false;

    bool fail(std::string why) {
        if (error.empty()) error = std::move(why);
        return false;
    }

    // A source for a name or "=expression"; false (with the message) when the expression is bad.
    bool source_of(const std::string& text, const std::string& what, std::size_t& out) {
        Source s;
        if (!text.empty() && text.front() == '=') {
            auto compiled = Expression::compile(std::string_view(text).substr(1));
            if (auto* e = std::get_if<ExpressionError>(&compiled))
                return fail(what + ": " + e->message + ":|" + text);
            s.expression = std::move(std::get<Expression>(compiled));
        } else {
            s.name = text;
        }
        sources.push_back(std::move(s));
        out = sources.size() - 1;
        return true;
    }

    Value value_of(std::size_t i) const {
        const Source& s = sources[i];
        const Bindings& b = writer.bound();
        if (s.expression) {
            auto v = s.expression->evaluate(b);
            if (auto* value = std::get_if<Value>(&v)) return std::move(*value);
            return Value();
        }
        return b.lookup(s.name).value_or(Value());
    }

    std::string field_text(std::size_t i) {
        const FieldPrint& f = fields[i];
        const Value v = f.total >= 0
                            ? totals[static_cast<std::size_t>(f.total)].value(f.page_footer && row_pending)
                            : value_of(f.source);
        // A blank text stays blank under a number's picture (a figure withheld is no zero).
        const bool blank = v.is_text() && v.as_text().empty();
        std::string text = f.picture.empty() || blank ? v.as_text() : report::picture_text(v, f.picture);
        writer.process_trailing_text(*f.object, text);
        return text;
    }

    int group_of(const LayoutBand& b) const {
        if (b.kind != BandKind::GroupHeader && b.kind != BandKind::GroupFooter) return -1;
        for (std::size_t g = 0; g < group_fields.size(); ++g)
            if (same_name(group_fields[g], b.break_field)) return static_cast<int>(g);
        return -1;
    }

    static std::string engine_name(const LayoutBand& b) { return "?" + b.name; }

    bool add_object(report::Band& band, const LayoutBand& lb, const LayoutObject& o) {
        report::Control* c = nullptr;
        const std::string name = "?" + o.name;
        switch (o.kind) {
            case ObjectKind::Text:
                c = &band.string(name, o.at, writer.translate(o.text));
                break;
            case ObjectKind::Field: {
                FieldPrint f;
                f.object = &o;
                if (!source_of(o.text, "The field " + o.name, f.source)) return false;
                f.picture = o.picture;
                f.page_footer = lb.kind == BandKind::PageFooter;
                if (f.picture.empty() && !sources[f.source].expression)
                    if (const auto* d = writer.dictionary().field(o.text)) f.picture = d->picture;
                if (o.total != TotalKind::None) {
                    Total t;
                    t.kind = o.total;
                    t.scope = lb.kind == BandKind::GroupFooter || lb.kind == BandKind::GroupHeader
                                  ? group_of(lb)
                                  : -1;
                    t.source = f.source;
                    totals.push_back(std::move(t));
                    f.total = static_cast<int>(totals.size() - 1);
                }
                fields.push_back(f);
                const std::size_t index = fields.size() - 1;
                c = &band.string(name, o.at, "");
                c->bound([this, index] { return Value(field_text(index)); });
                break;
            }
            case ObjectKind::Line:
                c = &band.line(name, o.at, o.line_width);
                c->color = o.color;
                break;
            case ObjectKind::Box:
                c = &band.box(name, o.at, o.color, o.fill);
                c->line_width = o.line_width;
                break;
            case ObjectKind::Image: {
                LayoutObject copy = o;
                writer.set_image(copy);
                const std::string* file = writer.image_file(o.name);
                c = &band.image(name, o.at, file ? *file : std::string());
                if (!file) c->hide = true;
                break;
            }
        }
        c->aligned(o.align).with_font(o.font);
        if (writer.draw_barcode(o, *c)) c->hide = true;
        if (!writer.process_object(o, *c)) c->hide = true;
        return true;
    }

    bool build() {
        group_fields = layout.group_fields();
        for (const auto& g : group_fields) {
            std::size_t s = 0;
            if (!source_of(g, "The group break " + g, s)) return false;
            breaks.push_back(s);
        }
        report::ReportLayout rl;
        rl.title = layout.report_name;
        rl.paper = layout.page.paper;
        rl.paper_width = layout.page.width;
        rl.paper_height = layout.page.height;
        rl.orientation = layout.page.orientation;
        rl.font = layout.font;
        rl.copies = layout.copies;
        const Mils pw = rl.page_width(), ph = rl.page_height();
        const Mils width = pw - layout.page.left - layout.page.right;
        Mils head = 0, foot = 0;
        for (const auto& b : layout.bands) {
            if (b.kind == BandKind::PageHeader) head += b.height;
            if (b.kind == BandKind::PageFooter) foot += b.height;
        }
        rl.body = {layout.page.left, layout.page.top + head, width,
                   ph - layout.page.top - layout.page.bottom - head - foot};
        if (width <= 0 || rl.body.h <= 0)
            return fail("The page of the layout leaves no room for its detail bands.");
        // Reserve every control first: fields keep pointers to the layout's objects only.
        std::size_t field_count = 0;
        for (const auto& b : layout.bands)
            for (const auto& o : b.objects) field_count += o.kind == ObjectKind::Field ? 1 : 0;
        fields.reserve(field_count);
        Mils hy = layout.page.top, fy = ph - layout.page.bottom - foot;
        for (const auto& b : layout.bands) {
            report::Band* band = nullptr;
            if (b.kind == BandKind::PageHeader) {
                band = &rl.header({layout.page.left, hy, width, b.height}, engine_name(b));
                hy += b.height;
            } else if (b.kind == BandKind::PageFooter) {
                band = &rl.footer({layout.page.left, fy, width, b.height}, engine_name(b));
                fy += b.height;
            } else {
                band = &rl.detail(engine_name(b), b.height);
                band->page_before = b.page_before;
            }
            for (const auto& o : b.objects)
                if (!add_object(*band, b, o)) return false;
        }
        report = std::make_unique<report::Report>(std::move(rl));
        return true;
    }

    void print_kind(BandKind kind, int group = -1) {
        for (const auto& b : layout.bands) {
            if (b.kind != kind || group_of(b) != group) continue;
            if (!writer.process_band(b)) continue;
            if (report::Band* band = report->band(engine_name(b))) report->print(*band);
        }
    }

    // The group headers from level `from` in, with the detail bands: they start a page together.
    Mils kept_height(std::size_t from) const {
        Mils h = 0;
        for (const auto& b : layout.bands) {
            const int g = group_of(b);
            if ((b.kind == BandKind::GroupHeader && g >= static_cast<int>(from)) ||
                b.kind == BandKind::Detail)
                h += b.height;
        }
        return h;
    }

    void process() {
        RuntimeReport& w = writer;
        const std::size_t levels = breaks.size();
        std::vector<std::string> keys(levels);
        bool any = false;
        while (!report->failed()) {
            w.next_record();
            if (w.FETCHERRORCODE != 0) break;
            ++w.RECORDCOUNTER;
            w.save_record();
            std::size_t changed = any ? levels : 0;
            std::vector<std::string> now(levels);
            for (std::size_t g = 0; g < levels; ++g) {
                now[g] = value_of(breaks[g]).as_text();
                if (changed == levels && now[g] != keys[g]) changed = g;
            }
            if (any && changed < levels) {
                w.restore_previous();
                for (std::size_t g = levels; g-- > changed;)
                    print_kind(BandKind::GroupFooter, static_cast<int>(g));
                w.restore_record();
            }
            if (!any) print_kind(BandKind::ReportHeader);
            if (changed < levels) report->keep_room(kept_height(changed));
            for (std::size_t g = changed; g < levels; ++g) {
                for (auto& t : totals)
                    if (t.scope == static_cast<int>(g)) t.reset();
                print_kind(BandKind::GroupHeader, static_cast<int>(g));
            }
            keys = std::move(now);
            for (auto& t : totals) t.add(value_of(t.source));
            row_pending = true;
            print_kind(BandKind::Detail);
            row_pending = false;
            any = true;
        }
        if (any && !report->failed()) {
            w.restore_record();
            for (std::size_t g = levels; g-- > 0;) print_kind(BandKind::GroupFooter, static_cast<int>(g));
            print_kind(BandKind::ReportFooter);
        }
        report->end_report();
    }
};

ReportRun::ReportRun(RuntimeReport& writer) : s_(std::make_unique<State>(writer)) {}
ReportRun::~ReportRun() = default;

const std::string& ReportRun::error() const {
    return s_->error;
}

bool ReportRun::run() {
    RuntimeReport& w = s_->writer;
    w.RECORDCOUNTER = 0;
    w.FETCHERRORCODE = 0;
    if (!s_->build()) {
        message(s_->error, NLS("Report", "", "Caption", "ProcessData"), Icon::Hand);
        return false;
    }
    w.open_view();
    w.REPORT = s_->report.get();
    w.open_output();
    s_->process();
    bool ok = true;
    if (s_->report->failed()) {
        ok = s_->fail("The report could not be made: " + s_->report->error());
        s_->report->delete_page_files();
        message(s_->error, NLS("Report", "", "Caption", "ProcessData"), Icon::Hand);
    }
    w.PRINTPREVIEWQUEUE = s_->report->take_pages();
    w.preview_report();
    w.close_view();
    w.close_output();
    w.REPORT = nullptr;
    return ok;
}

}  // namespace qal::rw
