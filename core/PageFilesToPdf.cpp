#include "core/PageFilesToPdf.h"

#include <algorithm>
#include <cstdio>

#include "core/PDFReportGenerator.h"
#include "core/PDFToolsClass.h"
#include "platform/runtime/files.h"
#include "platform/runtime/text.h"

namespace qal::core {

namespace {

std::string numbered(int n, int digits) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%0*d", digits, n);
    return buf;
}

}  // namespace

PageFilesToPdf::PageFilesToPdf(PDFReportGenerator& generator, std::span<const std::string> page_queue,
                               int batch_size, int pages_per_file, int digits)
    : g_(generator),
      queue_(page_queue),
      batch_size_(batch_size),
      pages_per_file_(pages_per_file),
      digits_(digits) {
    output_ = long_path(g_.file_name);
    base_name_ = split_path(output_).name;
}

void PageFilesToPdf::NameOutput(std::string_view name) {
    const PathParts parts = split_path(output_);
    output_ = parts.folder + std::string(name) + parts.extension;
}

std::string PageFilesToPdf::TempPdfName() const {
    // The name stays reserved on disk until the file is written over it.
    return long_path(unique_temp_file("pdf", ".pdf"));
}

bool PageFilesToPdf::CollectPages() {
    merge_.Start(false);
    first_ = position_;
    count_ = 0;
    sizes_.clear();
    if (g_.page_marks) g_.page_marks->ClearMarks();
    const std::size_t limit = pages_per_file_ > 0 ? static_cast<std::size_t>(pages_per_file_) : queue_.size();
    std::string file_mark;
    int k = 0;
    while (count_ < limit) {
        if (position_ >= queue_.size()) {
            if (g_.split_at_marks && !file_mark.empty()) output_ = long_path(file_mark);
            break;
        }
        const std::string file = long_path(trim(queue_[position_++]));
        ++k;
        PageSize p;
        if (g_.paper != 0) {
            p.width = g_.paper_width;
            p.height = g_.paper_height;
            p.landscape = g_.landscape != 0;
        }
        if (g_.page_marks) (void)g_.page_marks->ReadWmfPageSize(file, k, p.width, p.height);
        if (g_.split_at_marks && g_.page_marks) {
            std::string text = g_.page_marks->SplitText();
            if (!text.empty() && text[0] == 'I') {
                const long n = static_cast<long>(text_number(text.substr(1)).to_int64());
                text = n >= 1 && n <= static_cast<long>(g_.output_names.size())
                           ? g_.output_names[static_cast<std::size_t>(n - 1)]
                           : std::string();
            } else if (!text.empty() && text[0] == 'F') {
                text = text.substr(1);
            }
            if (count_ == 0) {
                file_mark = text;
            } else if (text != file_mark) {
                output_ = long_path(file_mark);
                --position_;
                break;
            }
        }
        if (sizes_.empty() || !(sizes_.back().second == p)) sizes_.emplace_back(count_, p);
        ++count_;
    }
    if (batch_size_ > PagesOfFile()) batch_size_ = PagesOfFile();
    if (pages_per_file_ != 0 && count_ > 0) {
        ++file_counter_;
        if (!g_.output_names.empty()) {
            const std::size_t i = static_cast<std::size_t>(file_counter_ - 1);
            if (i < g_.output_names.size()) output_ = long_path(g_.output_names[i]);
        } else {
            NameOutput(base_name_ + "_" + numbered(file_counter_, digits_));
        }
    }
    return count_ > 0;
}

const PageFilesToPdf::PageSize& PageFilesToPdf::SizeOf(std::size_t index) const {
    const auto after = std::upper_bound(sizes_.begin(), sizes_.end(), index,
                                        [](std::size_t i, const auto& run) { return i < run.first; });
    return std::prev(after)->second;
}

bool PageFilesToPdf::Direct() const {
    const bool one_batch = batch_size_ <= 0 || batch_size_ >= PagesOfFile();
    const bool marks = g_.page_marks && !g_.page_marks->Marks().empty();
    const bool lists = (g_.bookmarks && g_.bookmarks->Count() > 0) ||
                       (g_.watermarks && g_.watermarks->Count() > 0) ||
                       (g_.annotations && g_.annotations->Count() > 0);
    return one_batch && !marks && !lists && !g_.overlay.on && g_.protection_type == 0 &&
           g_.signing.mode == 0 && g_.page_layout == 0 && g_.page_mode == 0 && g_.viewer_preferences == 0 &&
           (g_.spec_version == 0x14 || g_.spec_version == 0x15);
}

void PageFilesToPdf::ConvertPage(int n) {
    if (n < 1 || n > PagesOfFile()) return;
    if (n == 1) direct_ = Direct();
    if (n == 1 || batch_size_ == 1 || (batch_size_ > 1 && n % batch_size_ == 1)) {
        batch_.Release();
        batch_.Create();
        if (direct_) {
            const std::string* info[] = {&g_.title, &g_.subject, &g_.author, &g_.keywords, &g_.creator};
            for (int kind = 0; kind < 5; ++kind) batch_.SetDocumentInfo(kind, *info[kind]);
            batch_.SetSpecVersion(g_.spec_version);
            if (batch_.StreamInto(trim(OutputName())) != 0) {
                result_ = false;
                batch_.Release();
                return;
            }
        }
        batch_.SetAnnotationDefaults(255, 0, 0, 0, 0, 0, 0);
        if (g_.compression_on != 0)
            batch_.SetCompression(1, g_.compression[0], g_.compression[1], g_.compression[2],
                                  g_.compression[3], g_.compression[4], g_.compression[5]);
        batch_.EnableLinkAnalyzer(g_.link_analyzer);
        if (g_.font_embedding) {
            batch_.SetEmbeddingOptions(g_.embedding_option1, g_.embedding_option2, 0);
            if (g_.clear_no_embed_list) batch_.ClearNoEmbedList();
            for (const auto& f : g_.fonts) batch_.SetFontEmbedding(f.name, f.mode);
        }
    }
    const std::size_t index = static_cast<std::size_t>(n - 1);
    const PageSize& p = SizeOf(index);
    const int images = batch_.AddImage(long_path(trim(queue_[first_ + index])));
    if (images == 0) {
        for (int i = 1; i <= batch_.ImageCount(); ++i) {
            // A page that cannot be made keeps its image off every other page.
            if (batch_.AddSizedPage(p.landscape ? 1 : 0, kUnitPoints, p.width, p.height, 0, 0) != 0) continue;
            const double w = p.landscape ? p.height : p.width;
            const double h = p.landscape ? p.width : p.height;
            batch_.PlaceImage(i, 0, 0, w, h);
            // A page drawn straight into the output that cannot be written ends the run there.
            if (batch_.EndPage() != 0 && direct_) {
                result_ = false;
                batch_.Release();
                return;
            }
        }
    }
    if (direct_ && n == PagesOfFile()) {
        // Written beside the output name and moved over it: complete or not there at all.
        result_ = batch_.Write(trim(OutputName()), false, 0) == 0;
        batch_.Release();
        return;
    }
    if (!direct_ && ((batch_size_ > 0 && n % batch_size_ == 0) || n == PagesOfFile())) {
        const std::string temp = TempPdfName();
        result_ = !temp.empty() && batch_.Write(temp, false, 0) == 0;
        if (result_)
            (void)merge_.AddFile(temp);
        else if (!temp.empty())
            (void)remove_file(temp);
        batch_.Release();
    }
}

void PageFilesToPdf::FinishFile() {
    if (direct_) {
        direct_ = false;
        if (result_) g_.generated_files.push_back(trim(OutputName()));
        return;
    }
    if (g_.page_marks) {
        for (const auto& m : g_.page_marks->Marks()) {
            switch (m.kind) {
                case PDFPageMarkReader::Bookmark:
                    if (g_.bookmarks) g_.bookmarks->Set(m.value, m.page, m.text);
                    break;
                case PDFPageMarkReader::Annotation:
                    if (g_.annotations) g_.annotations->Place(m.value, m.page, m.x, m.y);
                    break;
                case PDFPageMarkReader::Watermark:
                    if (g_.watermarks) g_.watermarks->Place(m.value, m.page);
                    break;
                default:
                    break;
            }
        }
    }
    const std::string output = trim(OutputName());
    const std::string joined = TempPdfName();
    result_ = !joined.empty() && merge_.MergePdfFiles(joined) == 0;
    if (result_) {
        PDFToolsClass tools;
        tools.Init();
        tools.Read(joined);
        tools.SetAuthor(g_.author);
        tools.SetCreator(g_.creator);
        tools.SetSubject(g_.subject);
        tools.SetTitle(g_.title);
        tools.SetKeywords(g_.keywords);
        tools.SetSpecVersion(g_.spec_version, 0);
        tools.SetPageLayout(g_.page_layout);
        tools.SetPageMode(g_.page_mode);
        tools.SetViewerPreferences(g_.viewer_preferences);
        if (g_.bookmarks && g_.bookmarks->Count() > 0) g_.bookmarks->Apply(tools);
        if (g_.watermarks && g_.watermarks->Count() > 0) g_.watermarks->Apply(tools);
        if (g_.annotations && g_.annotations->Count() > 0) g_.annotations->Apply(tools);
        if (g_.overlay.on)
            tools.PlaceContents(g_.overlay.file, std::string_view(g_.overlay.password), g_.overlay.mode,
                                g_.overlay.value);
        if (g_.protection_type != 0)
            tools.EnableSecurityEx(g_.protection_type, g_.protection_level, g_.protection_permissions,
                                   g_.protection_password2, g_.protection_password1);
        const auto& s = g_.signing;
        if (s.mode == 1)
            tools.SignWithCertificate(s.certificate, s.page, s.rect, s.texts[0], s.texts[1], s.texts[2],
                                      s.texts[3], s.final_value);
        else if (s.mode == 2)
            tools.SignWithPfxFile(s.pfx_file, s.pfx_password, s.page, s.rect, s.texts[0], s.texts[1],
                                  s.texts[2], s.texts[3], s.final_value);
        tools.Optimize(true, true, true);
        result_ = tools.Write(output, false, -1, 2, 1) == 0;
        tools.Kill();
    }
    if (!joined.empty()) (void)remove_file(joined);
    if (result_) g_.generated_files.push_back(output);
}

}  // namespace qal::core
