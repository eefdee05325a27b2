#pragma once
// Draws page files with cairo: onto any cairo context, into a PNG at a resolution, or as pages
// of a vector PDF with its fonts embedded.
#include <memory>
#include <span>
#include <string>

#include "platform/report/wmf_reader.h"

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;

namespace qal {
class WholeFile;
}

namespace qal::report {

struct RenderResult {
    bool ok = true;
    std::string error;
    int pages = 0;  // pages drawn
};

class PageRenderer {
  public:
    // OneByOne hands cairo every record on its own, as a raster target always gets them; by
    // default runs that paint alike go to a vector target together (see page_renderer.cpp).
    enum class Runs { Joined, OneByOne };
    explicit PageRenderer(Runs runs = Runs::Joined);
    ~PageRenderer();
    PageRenderer(const PageRenderer&) = delete;
    PageRenderer& operator=(const PageRenderer&) = delete;

    // Draws the page onto cr, whose user space is the page in points with the origin at its top
    // left corner.
    void draw(cairo_t* cr, const WmfPage& page);

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// A PDF surface whose bytes go to an opened WholeFile (owner-only, put in place when committed).
cairo_surface_t* pdf_surface_into(WholeFile& file, double width_pt, double height_pt);

RenderResult render_png(const std::string& page_file, const std::string& png_file, double dpi = 96);
// Files that are not page files are left out; the result says how many pages were drawn.
RenderResult render_pdf(std::span<const std::string> page_files, const std::string& pdf_file,
                        PageRenderer::Runs runs = PageRenderer::Runs::Joined);

}  // namespace qal::report
