#pragma once
// The employee form's tabs: the entry wizard's paging, the help topic of each tab, the attachment
// preview and the photo's fitting, and what a change of tab or of the focus does (the lists part
// calls these from its hooks).
#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/framework/control.h"

namespace qal::employees {

class UpdatePREmp;

inline constexpr int kEmployeeTabs = 10;
inline constexpr int kAttachmentsTab = 10;
inline constexpr int kFederalTab = 5;

// Help topic of tab 1 to 10, as each tab opens it.
std::string_view EmployeeTabHelpTopic(int tab);

// Where Back and Next lead in the wizard. `hidden(n)` tells whether tab n is hidden.
struct WizardStep {
    int tab = 1;           // the tab to show
    bool refused = false;  // every tab that way is hidden: the button is disabled, nothing moves
};
WizardStep WizardBack(int current, const std::function<bool(int)>& hidden);
WizardStep WizardNext(int current, int last, const std::function<bool(int)>& hidden);

// The compiled-in picture for an attachment's type; empty for a picture file shown as itself.
std::string_view AttachmentTypeIcon(std::string_view image_type);

// A picture fitted into a frame without being enlarged: reduced to the frame's height, then to its
// width, keeping its proportions, and centred where it is smaller. `frame.h` is the usable height.
framework::Rect FitPicture(int width, int height, const framework::Rect& frame);

// The tab and focus behaviour of the form.
class EmployeeTabs {
  public:
    explicit EmployeeTabs(UpdatePREmp& form) : form_(form) {}

    // The wizard frame on or off (the ?ENTRYWIZARD switch): the first page either way.
    void SetEntryWizard();
    // ?BACK and ?NEXT; true when the event is handled and ends.
    int take_back();
    int take_next();
    void show_wizard_tab();
    // ?HELP: the tab's topic, then help opens.
    void take_help();
    // A change of tab, before the framework.
    void tab_changed();
    // Focus arriving on a control, before the framework; Notify ends the event.
    int take_selected_before(int control);
    // A new highlighted attachment: the preview shows its icon or the picture.
    void show_attachment_preview(bool has_rows);
    // The preview fitted into its frame; the click region follows it.
    void FitAttachmentImage();
    // The photo fitted into the box it had when the window opened; its working copy removed.
    void FitEmployeePhoto();
    // The two state move buttons only beside two or more states.
    void ShowStateMoveButtons(int state_rows);

  private:
    bool tab_hidden(int tab) const;
    UpdatePREmp& form_;
};

}  // namespace qal::employees
