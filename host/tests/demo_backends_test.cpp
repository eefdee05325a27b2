// The demo run by the host on the embedded database and on a PostgreSQL server leaves the same
// company: every row of every file, field by field, times of day, the company folders' paths and
// the mail server's port aside. The two folders come from the host's demo tests
// (QALPR_DEMO_SQLITE, QALPR_DEMO_POSTGRES); skipped without a server.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/backend.h"
#include "platform/data/database.h"

namespace qal::host {
namespace {

std::string env(const char* name) {
    const char* v = std::getenv(name);
    return v ? v : "";
}

// A path an import definition keeps in two fields as one: where it is cut depends on the
// folder's length. Both backends' rows are joined alike, so rows of other kinds compare as before.
void join_continued_path(const data::FileDef& file, std::vector<std::string>& row) {
    if (std::string_view(file.name) != "PRLimits") return;
    std::size_t at = 0, first = row.size(), second = row.size(), width = 0;
    for (const data::FieldDef& f : file.fields) {
        if (std::string_view(f.name) == "W2Filename") first = at, width = f.size;
        if (std::string_view(f.name) == "Filename") second = at;
        at += static_cast<std::size_t>(f.dim);
    }
    if (first >= row.size() || second >= row.size() || row[second].empty()) return;
    // The first part as stored: filled to its width (a blank at the cut is the path's own).
    if (row[first].size() < width) row[first].resize(width, ' ');
    row[first] += row[second];
    row[second].clear();
}

// Every row of a file in row order, each field as text: a time of day as "time", the folder's
// path as "FOLDER", the demo's scratch folder of the company as "qalpr-demo-TAG", a loopback port (in
// a text or a field of its own) as "PORT".
std::vector<std::vector<std::string>> rows_of(data::Backend& b, const data::FileDef& file,
                                              const std::string& folder) {
    static const std::regex port(R"((127\.0\.0\.1|localhost):[0-9]+)");
    static const std::regex scratch(R"((qalpr-demo[-a-z]*)-[0-9a-f]{8}-)");
    // a run's own work folder, named anew by each run (the W-2 mail's attachments)
    static const std::regex run_folder(R"((payroll-work-[0-9]+/[-a-z0-9]+)-[A-Za-z0-9]{6}/)");
    const std::string absolute = std::filesystem::absolute(folder).lexically_normal().string();
    std::vector<std::vector<std::string>> out;
    data::Query q;
    q.file = &file;
    q.limit = 1000;
    std::unique_ptr<void, void (*)(void*)> record(file.ops.create(), file.ops.destroy);
    for (;;) {
        int seen = 0;
        std::int64_t last = 0;
        const data::Outcome o = b.select(q, [&](const data::RowReader& r) {
            ++seen;
            last = r.row_number(0);
            r.load(0, file, record.get());
            std::vector<std::string> row;
            for (const data::FieldDef& f : file.fields)
                for (int e = 0; e < f.dim; ++e) {
                    if (f.type == data::FieldType::Time) {
                        row.push_back("time");
                        continue;
                    }
                    if (std::string_view(f.name).ends_with("Port")) {  // the mail server the demo started
                        row.push_back("port");
                        continue;
                    }
                    row.push_back(f.codec->get(f.element(record.get(), e), f).as_text());
                }
            join_continued_path(file, row);
            for (std::string& text : row) {
                for (std::size_t at; (at = text.find(absolute)) != std::string::npos;)
                    text.replace(at, absolute.size(), "FOLDER");
                text = std::regex_replace(text, port, "$1:PORT");
                text = std::regex_replace(text, scratch, "$1-TAG-");
                text = std::regex_replace(text, run_folder, "$1-RUN/");
            }
            out.push_back(std::move(row));
            return true;
        });
        EXPECT_TRUE(o.ok()) << file.name << ": " << o.driver_message;
        if (!o.ok() || seen < q.limit) return out;
        q.position_row = last;
    }
}

// The name of the c-th value of a row ("Rates_2" for an array's second).
std::string field_name(const data::FileDef& file, std::size_t c) {
    for (const data::FieldDef& f : file.fields) {
        if (c < f.dim) return std::string(f.name) + (f.dim > 1 ? "_" + std::to_string(c + 1) : "");
        c -= f.dim;
    }
    return "?";
}

TEST(DemoOnBothBackends, LeavesTheSameRows) {
    if (env("QALPR_PG_URL").empty())
        GTEST_SKIP() << "QALPR_PG_URL is not set: no PostgreSQL server to test against";
    const std::string embedded = env("QALPR_DEMO_SQLITE"), server = env("QALPR_DEMO_POSTGRES");
    ASSERT_FALSE(embedded.empty() || server.empty()) << "the demo folders are not named";
    data::Outcome o;
    auto a = data::open_company_backend(embedded, o);
    ASSERT_TRUE(a) << embedded << ": " << o.driver_message;
    auto b = data::open_company_backend(server, o);
    ASSERT_TRUE(b) << server << ": " << o.driver_message;
    std::int64_t compared = 0;
    for (const data::FileDef* f : data::declared_files()) {
        ASSERT_TRUE(a->ensure_file(*f).ok() && b->ensure_file(*f).ok()) << f->name;
        const auto x = rows_of(*a, *f, embedded), y = rows_of(*b, *f, server);
        ASSERT_EQ(x.size(), y.size()) << f->name << ": rows on each backend";
        for (std::size_t r = 0; r < x.size(); ++r)
            for (std::size_t c = 0; c < x[r].size(); ++c)
                ASSERT_EQ(x[r][c], y[r][c]) << f->name << " row " << r + 1 << ": " << field_name(*f, c);
        compared += static_cast<std::int64_t>(x.size());
    }
    EXPECT_GT(compared, 1000) << "the demo left rows to compare";
}

}  // namespace
}  // namespace qal::host
