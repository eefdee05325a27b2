/*
 * Declares the object that holds one PDF run: its public fields are at once the settings the
 * setters write and the state the generation reads. The usual order is Construct, then Init, Open
 * or Start, then the setters, Generate and finally Reset. Setters called before Start are mostly
 * lost, because Start puts the defaults back. While a run is active, another Start has no effect
 * until Reset ends it.
 */
#pragma once
// Turns a report's page files into PDF files behind a "Generating PDF" status window, with the
// output settings of one run (file name, paper, compression, document information, viewer
// settings, protection, lists of bookmarks, watermarks and annotations).
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/PDFAnnotationListClass.h"
#include "core/PDFBookmarkListClass.h"
#include "core/PDFPageMarkReader.h"
#include "core/PDFWatermarkListClass.h"

namespace qal::report {
class Report;
}

namespace qal::core {

class PDFReportGenerator {
  public:
    struct FontEntry {
        std::string name;  // up to 128
        std::uint8_t mode = 0;
    };
    // Not touched by Start or Reset, so a signature set for one run stays in force for the next
    // until the owner changes it.
    struct Signing {
        int mode = 0;  // 0 none, 1 certificate, 2 PFX file
        int certificate = 0;
        std::string pfx_file, pfx_password;
        int page = 1;
        double rect[4] = {0, 0, 0, 0};
        std::string texts[4];
        int final_value = 0;
    };
    // Like the signing data, this outlives Reset and has to be switched off by hand.
    struct Overlay {
        bool on = false;
        std::string file;      // up to 521
        std::string password;  // up to 128
        int mode = 0;
        int value = 0;
    };

    PDFReportGenerator();
    virtual ~PDFReportGenerator();
    // The lists and the mark reader each have one owner, so a generator cannot be copied.
    PDFReportGenerator(const PDFReportGenerator&) = delete;
    PDFReportGenerator& operator=(const PDFReportGenerator&) = delete;

    // Creates only the mark reader. It must come before prefixes are added through page_marks,
    // which is null until then.
    void Construct();
    void Destruct();
    void Kill() { Reset(); }

    void Init(report::Report& report, std::string_view file_name, std::string_view default_folder);
    void Init(bool landscape, std::string_view file_name, std::string_view default_folder);
    void Open(std::string_view file_name, std::string_view default_folder);
    // The temporary folder is used when the flag is set and also when the given folder is blank.
    void Start(std::string_view file_name, std::string_view default_folder, bool use_temp_folder);
    void Reset();

    void SetPaper(int paper, int unit, std::optional<int> landscape, double width, double height);
    void SetCompression(int enabled, int c1, int c2, int c3, int c4, int c5, int c6);
    void SetLinkAnalyzer(int on) { link_analyzer = on; }
    void SetSpecVersion(int version, int revision);
    void SetPageLayout(int value) { page_layout = value; }
    void SetPageMode(int value) { page_mode = value; }
    void SetViewerPreferences(int flags) { viewer_preferences = flags; }
    // Calling this or the next four setters without an argument clears the setting.
    void SetAuthor(std::optional<std::string_view> text = std::nullopt);
    void SetTitle(std::optional<std::string_view> text = std::nullopt);
    void SetSubject(std::optional<std::string_view> text = std::nullopt);
    void SetCreator(std::optional<std::string_view> text = std::nullopt);
    void SetKeywords(std::optional<std::string_view> text = std::nullopt);
    void SetOpenAfter(int open, std::optional<std::string_view> program = std::nullopt);
    bool SetFileName(std::string_view name);

    virtual void SetAnnotationDefaults(int v1, int v2, int v3, int v4, int v5, int v6, int v7);
    virtual bool Hook() { return false; }
    // Page files in page order; all callers pass showStatus 1, batchSize 0, pagesPerFile 0.
    virtual bool Generate(const std::vector<std::string>& page_queue, bool show_status = true,
                          int batch_size = 0, int pages_per_file = 0);

    int PageFileCount() const;
    std::string GetPageFile(int n) const;

    // Settings.
    bool active = false;
    int landscape = 0;
    int compression_on = 0;
    // These starting values are repeated in Defaults(), as are the version numbers below; change
    // both places together, or a new object and a reset one will differ.
    std::array<int, 6> compression{0, 0, 65535, 50, 65535, 65535};
    int link_analyzer = 0;
    int protection_type = 0;
    std::string protection_password1, protection_password2;  // up to 128 each
    int spec_version = 20, spec_revision = 1;
    int page_layout = 0, page_mode = 0, viewer_preferences = 0;
    std::string file_name;  // up to 260
    std::string author, creator, subject, title;
    std::string keywords;  // up to 1,023
    int protection_permissions = 0, protection_level = 0;
    int paper = 0;
    int paper_unit = 0;
    double paper_width = 0, paper_height = 0;
    bool open_after = false;
    std::string viewer_program;
    // Used only for a file name that brings no folder of its own.
    std::string default_folder;
    // Null before Start and after Reset, like the watermark and annotation lists, so test it
    // before use.
    std::unique_ptr<PDFBookmarkListClass> bookmarks;
    std::unique_ptr<PDFWatermarkListClass> watermarks;
    bool font_embedding = false;
    int embedding_option1 = 0, embedding_option2 = 0;
    bool clear_no_embed_list = false;
    std::vector<FontEntry> fonts;
    std::unique_ptr<PDFAnnotationListClass> annotations;
    Signing signing;
    Overlay overlay;
    // Start empties this list, so names supplied by a caller must be added after it. When it is
    // not empty, Generate accepts an empty file name.
    std::vector<std::string> output_names;
    std::vector<std::string> generated_files;
    // Survives Reset with its prefixes and marks, and is freed only by Destruct.
    std::unique_ptr<PDFPageMarkReader> page_marks;
    // Open clears this flag, so set it after Open or Init. Start by itself leaves it as it was.
    bool split_at_marks = false;

  private:
    void Defaults();
    void DisposeLists();
};

}  // namespace qal::core

namespace qal::core {
// Makes the report run's PDFs with the generator (the standard report sequence).
void install_report_pdf_generator();
void remove_report_pdf_generator();
}  // namespace qal::core
