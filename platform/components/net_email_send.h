#pragma once
// NETEMAILSEND: the SMTP sender a window owns. Per-message properties are set, SENDMAIL queues a
// copy of the message and returns; a worker thread sends the queue one message at a time, so the
// window never waits on the network. Completions are handed back on the window's own thread by
// TAKEEVENT (called on every window event): MESSAGESENT for a message the server took, ERRORTRAP
// for one it did not. A message counts in QueuedCount() until its completion has been reported.
//
// The server's certificate is always verified. The property that would switch the checks off
// (OptionsDontCheckCertificate) is accepted for the callers' sake and ignored; the company's own
// CA file, when it names one, is given in CAFile.
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

#include "platform/components/smtp_client.h"

namespace qal::components {

class NetEmailSend {
  public:
    NetEmailSend() = default;
    ~NetEmailSend();
    NetEmailSend(const NetEmailSend&) = delete;
    NetEmailSend& operator=(const NetEmailSend&) = delete;

    // ----- per-message properties -----
    std::string Server;
    std::uint16_t Port = 25;
    std::string AuthUser;
    std::string AuthPassword;
    bool SSL = false;  // implicit TLS
    bool StartTLS = false;
    bool OptionsDontCheckCertificate = false;  // ignored: certificates are always checked
    std::string CAFile;
    std::string From;
    std::string ToList;
    std::string CcList;
    std::string BccList;
    std::string Subject;
    std::string AttachmentList;  // full paths joined by ","
    std::string EmbedList;       // not used by this sender
    std::string TextEncoding = "7bit";
    std::string HtmlEncoding = "quoted-printable";
    bool SuppressErrorMsgs = true;  // the sender never shows messages itself

    // Why the last SENDMAIL was refused ("" when none), as the window checks before sending; a
    // message that fails on the way is reported through ERRORTRAP and leaves this alone.
    std::string Error() const;

    void INIT();
    // Sets the message text: plain text, or HTML when html is true.
    void SetText(const std::string& text, bool html = false);
    // Queues the message made of the current properties; false (with Error()) when refused.
    bool SENDMAIL();
    int QueuedCount() const;
    // Delivers finished messages to the callbacks, on the caller's thread.
    void TAKEEVENT();
    // Stops the worker; messages not yet sent are dropped without callbacks.
    void KILL();
    // Waits (for tests and the stand-in client) until everything queued has finished; false on timeout.
    bool WaitIdle(int milliseconds);

    struct Sent {
        MailMessage message;
        std::string error;  // empty for a message sent
    };
    std::function<void(const Sent&)> MESSAGESENT;
    std::function<void(const std::string& error_text, const std::string& function_name)> ERRORTRAP;

  private:
    void worker();

    struct Job {
        SmtpServer server;
        MailMessage message;
    };
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> queue_;
    std::deque<Sent> done_;
    int in_flight_ = 0;  // queued + being sent + finished but not reported
    bool busy_ = false;
    bool stop_ = false;
    std::thread thread_;
    std::string error_;
    std::string text_;
    std::string html_;
};

}  // namespace qal::components
