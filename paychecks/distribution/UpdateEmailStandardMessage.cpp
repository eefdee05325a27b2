// "Customize Email Message Template": the company's vendor payment notice in six blocks kept in
// Notes ("APEmail"), merge fields put into the block last entered, a sample with the tokens'
// sample values, and the default texts on request. OK stores every block; Cancel stores nothing.
#include <memory>

#include "core/ProcedureRegistration.h"
#include "paychecks/distribution/EmailRecipients.h"
#include "paychecks/run/PaycheckRunWindow.h"
#include "platform/data/error_manager.h"
#include "platform/data/globals.h"
#include "platform/data/records/Notes.h"
#include "platform/framework/binding.h"
#include "platform/framework/event.h"
#include "platform/framework/keys.h"
#include "platform/framework/queue_list.h"
#include "platform/runtime/message.h"

namespace qal::paychecks {

namespace {

using namespace framework;
using K = ControlKind;
using data::Level;

struct Block {
    const char* control;
    const char* prompt;
    std::size_t width;  // as edited here
};
// In the order of the window, of the stored parts and of the composed message.
constexpr Block kBlocks[6] = {
    {"?LOC:GREETING", "Greeting:", 100},
    {"?LOC:MESSAGE1", "Message Before Detail:", 500},
    {"?LOC:TRADEDETAIL", "Trade Invoice Detail:", 500},
    {"?LOC:SUBDETAIL", "Subcontract Invoice Detail:", 500},
    {"?LOC:MESSAGE2", "Message After Detaill:", 500},
    {"?LOC:MESSAGE3", "Signature:", 500},
};

constexpr ControlSpec kControls[] = {
    {K::Box, "?BOX1"},
    {K::Prompt, "?LOC:GREETING:PROMPT", "Greeting:"},
    {K::Entry, "?LOC:GREETING", "", "", "@s100"},
    {K::Prompt, "?LOC:MESSAGE1:PROMPT", "Message Before Detail:"},
    {K::Text, "?LOC:MESSAGE1", "", "", "@s500"},
    {K::Prompt, "?LOC:TRADEDETAIL:PROMPT", "Trade Invoice Detail:"},
    {K::Text, "?LOC:TRADEDETAIL", "", "", "@s500"},
    {K::Prompt, "?LOC:SUBDETAIL:PROMPT", "Subcontract Invoice Detail:"},
    {K::Text, "?LOC:SUBDETAIL", "", "", "@s500"},
    {K::Prompt, "?LOC:MESSAGE2:PROMPT", "Message After Detaill:"},
    {K::Text, "?LOC:MESSAGE2", "", "", "@s500"},
    {K::Prompt, "?LOC:MESSAGE3:PROMPT", "Signature:"},
    {K::Text, "?LOC:MESSAGE3", "", "", "@s500"},
    {K::Prompt, "?FIELDLIST:PROMPT", "Add Merge Field"},
    {K::List, "?FIELDLIST"},
    {K::Prompt, "?SAMPLE:PROMPT", "Sample Message:", "", "", "?SAMPLEMESSAGEPROMPT"},
    {K::Text, "?SAMPLEMESSAGEPROMPT", "Sample message Goes Here"},
    {K::Button, "?DEFAULT", "Restore Default Message"},
    {K::Button, "?OKBUTTON", "&OK"},
    {K::Button, "?CANCELBUTTON", "&Cancel"},
};

}  // namespace

class UpdateEmailStandardMessage final : public PaycheckRunWindow {
  public:
    UpdateEmailStandardMessage() : PaycheckRunWindow("UpdateEmailStandardMessage", "P600$WINDOW") {
        window_.title = "Customize Email Message Template";
        window_.icon = "ap.ico";
        window_.add_controls(kControls);
        for (int i = 0; i < 6; ++i) control(kBlocks[i].control).bind(bind(texts_[i]));
        control("?SAMPLEMESSAGEPROMPT").bind(bind(sample_));
        control("?FIELDLIST").columns = {{.heading = "", .width = 80, .picture = "@s20"}};
        fields_ = std::make_unique<QueueList>(*this, "?FIELDLIST");
        set_cancel("?CANCELBUTTON");
        press_on_key(key::F10, "?OKBUTTON");
    }

    int init() override {
        Access_Notes().Open();
        if (EmailModule().TokenList.records() == 0) FillTokenList();
        for (const MessageToken& t : EmailModule().TokenList)
            fields_->add({{Value(t.LFQ_DISPLAYNAME.clip())}, {}});
        for (int i = 0; i < 6; ++i) texts_[i] = cut(ReadTemplatePart(kTemplateParts[i]), kBlocks[i].width);
        const int rc = PaycheckRunWindow::init();
        build_sample();
        return rc;
    }

    int take_accepted() override {
        for (int i = 0; i < 6; ++i) {
            if (is(kBlocks[i].control)) {
                window_.update();
                last_entered_ = i;
                build_sample();
                return Notify;
            }
        }
        if (is("?DEFAULT")) {
            for (int i = 0; i < 6; ++i) texts_[i] = cut(kTemplateParts[i].default_text, kBlocks[i].width);
            build_sample();
        } else if (is("?OKBUTTON")) {
            ok();
        } else {
            return PaycheckRunWindow::take_accepted();
        }
        return Notify;
    }

    int take_field_event() override {
        for (int i = 0; i < 6; ++i)
            if (is(kBlocks[i].control) && event() == event::Selected) last_entered_ = i;
        if (is("?FIELDLIST") && event() == event::NewSelection) add_merge_field(fields_->selected());
        return PaycheckRunWindow::take_field_event();
    }

  private:
    // The token goes in at the caret, which this framework keeps at the end of the text.
    void add_merge_field(int row) {
        if (last_entered_ < 0 || row < 1 || static_cast<std::size_t>(row) > EmailModule().TokenList.records())
            return;
        window_.update();
        const std::string token =
            EmailModule().TokenList.at(static_cast<std::size_t>(row)).LFQ_CODENAME.clip();
        const int i = last_entered_;
        texts_[i] = cut(texts_[i] + token, kBlocks[i].width);
        window_.display();
    }

    void build_sample() {
        window_.update();
        std::vector<std::pair<std::string, std::string>> values;
        for (const MessageToken& t : EmailModule().TokenList)
            values.emplace_back(t.LFQ_CODENAME.clip(), t.LFQ_SAMPLEVALUE.clip());
        std::string part[6];
        for (int i = 0; i < 6; ++i) part[i] = clip(SubstituteTokens(texts_[i], values));
        const std::string s = part[0] + "\r\n\r\n" + part[1] + "\r\n\r\n" + part[2] + "\r\n" + part[3] +
                              "\r\n\r\n" + part[4] + "\r\n\r\n" + part[5];
        sample_ = cut(s, 2000);
        window_.display();
    }

    void ok() {
        if (PRREADONLY) {
            message("User " + clip(UserID.clip()) + " has read only privileges|in the Payroll module.",
                    "Insufficient Access", Icon::Exclamation);
            return;
        }
        window_.update();
        auto& notes = Access_Notes();
        for (int i = 0; i < 6; ++i) {
            NOTE = NotesRecord{};
            NOTE.Filename = "APEmail";
            NOTE.EntityID = kTemplateParts[i].key;
            if (notes.TryFetch(NOTE_KEYENTITYID) == Level::Benign) {
                NOTE.NOTE = texts_[i];
                if (notes.TryUpdate() != Level::Benign) data::ShowFailure(data::error() + " Saving Notes");
            } else {
                notes.Clear();
                if (notes.TryPrimeAutoInc() != Level::Benign) {
                    data::ShowFailure(data::error() + " Saving Notes");
                    continue;
                }
                NOTE.Filename = "APEmail";
                NOTE.EntityID = kTemplateParts[i].key;
                NOTE.NOTE = texts_[i];
                if (notes.TryInsert() != Level::Benign) data::ShowFailure(data::error() + " Saving Notes");
            }
        }
        EmailModule().TemplateSaved = 1;
        close(RequestCompleted);
    }

    std::string texts_[6];
    std::string sample_;
    int last_entered_ = -1;
    std::unique_ptr<QueueList> fields_;
};

QALPR_WINDOW(UpdateEmailStandardMessage, Window);

}  // namespace qal::paychecks
