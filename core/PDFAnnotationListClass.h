/*
 * Declares the list that holds annotations until Apply writes them into a document. One Annotation
 * structure serves all kinds, with the kind deciding which of its fields are read. Placements
 * refer to annotations by number, counted from 1, so the two vectors have to stay in step.
 */
#pragma once
// Annotations and actions to put on a finished document, and placements of them on further pages
// (made from page marks).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace qal::core {

class PDFToolsClass;

class PDFAnnotationListClass {
  public:
    // AddOne switches on these values, so a new kind needs a case there as well as its own Add
    // method.
    enum Kind : int { Annot3D = 1, GotoAction = 2, LaunchAction = 3, LineAnnot = 4, Link = 5, TextAnnot = 6 };
    using Appearance = std::array<std::int32_t, 7>;
    // In order: opacity (0 to 255), colour, flags, border width, border style and two further
    // values handed on unchanged.
    static constexpr Appearance kDefaultAppearance{255, 0xFF0000, 0, 1, 4, 0, 0};

    struct Annotation {
        int kind = TextAnnot;
        std::int32_t page = 0;         // -1 the last page; 0 placed by page marks only
        std::array<double, 4> rect{};  // x, y, width, height in points
        Appearance appearance = kDefaultAppearance;
        std::string title, contents, target, file, parameters;
        // When true, an empty parameter text is sent, whatever parameters holds.
        bool no_parameters = false;
        // The target page counts from 1; the view number is passed on as it is.
        std::int32_t target_page = 1, view = 0;
        std::array<double, 4> line{};  // x1, y1, x2, y2
        std::int32_t start_style = 0, end_style = 0;
        std::int32_t icon = 0;
    };
    // A further appearance of an annotation, with its own page and, if wanted, its own corner.
    struct Placement {
        int number = 0;
        std::int32_t page = 0;
        // Zero means the annotation's own coordinate is used, so a placement can't ask for exactly
        // 0.
        double x = 0, y = 0;
    };

    virtual ~PDFAnnotationListClass() = default;

    virtual int Add3DAnnotation(std::int32_t page, const std::array<double, 4>& rect, std::string file);
    virtual int AddGotoAction(std::int32_t page, const std::array<double, 4>& rect, std::int32_t target_page,
                              std::int32_t view);
    virtual int AddLaunchAction(std::int32_t page, const std::array<double, 4>& rect, std::string file,
                                std::string parameters, bool no_parameters);
    virtual int AddLineAnnotation(std::int32_t page, const std::array<double, 4>& rect, std::string title,
                                  std::string contents, const std::array<double, 4>& line,
                                  std::int32_t start_style, std::int32_t end_style);
    virtual int AddLink(std::int32_t page, const std::array<double, 4>& rect, std::string target);
    virtual int AddTextAnnotation(std::int32_t page, const std::array<double, 4>& rect, std::string title,
                                  std::string contents, std::int32_t icon);

    void SetDefaults(const Appearance& values) { defaults_ = values; }
    const Appearance& Defaults() const { return defaults_; }
    void Place(int number, std::int32_t page, double x, double y);
    int Count() const { return static_cast<int>(annotations_.size()); }
    const std::vector<Placement>& Placements() const { return placements_; }
    void Apply(PDFToolsClass& document) const;
    void Dispose();

  private:
    int AddEntry(Annotation a);
    void AddOne(PDFToolsClass& document, const Annotation& a, std::int32_t page) const;
    // Set on the document as a whole at the start of Apply, before the first annotation is added.
    Appearance defaults_ = kDefaultAppearance;
    std::vector<Annotation> annotations_;
    // Each number here was within 1 to Count() when stored, and Apply indexes annotations_ with it
    // unchecked.
    std::vector<Placement> placements_;
};

}  // namespace qal::core
