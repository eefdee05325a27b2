#include "platform/components/net_email_send.h"

#include <chrono>
#include <sstream>

namespace qal::components {

namespace {

std::vector<std::string> split_paths(const std::string& list) {
    std::vector<std::string> out;
    std::string part;
    std::istringstream in(list);
    while (std::getline(in, part, ',')) {
        while (!part.empty() && part.back() == ' ') part.pop_back();
        while (!part.empty() && part.front() == ' ') part.erase(part.begin());
        if (!part.empty()) out.push_back(part);
    }
    return out;
}

}  // namespace

NetEmailSend::~NetEmailSend() {
    KILL();
}

std::string NetEmailSend::Error() const {
    std::lock_guard lock(mutex_);
    return error_;
}

void NetEmailSend::INIT() {
    std::lock_guard lock(mutex_);
    error_.clear();
    if (!thread_.joinable()) {
        stop_ = false;
        thread_ = std::thread([this] { worker(); });
    }
}

void NetEmailSend::SetText(const std::string& text, bool html) {
    if (html)
        html_ = text;
    else
        text_ = text;
}

bool NetEmailSend::SENDMAIL() {
    Job job;
    job.server.host = Server;
    job.server.port = Port;
    job.server.user = AuthUser;
    job.server.password = AuthPassword;
    job.server.implicit_tls = SSL;
    job.server.starttls = StartTLS;
    job.server.ca_file = CAFile;
    job.message.from = From;
    job.message.to = ToList;
    job.message.cc = CcList;
    job.message.bcc = BccList;
    job.message.subject = Subject;
    job.message.text = text_;
    job.message.html = html_;
    job.message.attachments = split_paths(AttachmentList);
    job.message.text_encoding = TextEncoding;
    std::lock_guard lock(mutex_);
    if (!thread_.joinable()) {
        error_ = "The mail sender was not started.";
        return false;
    }
    error_.clear();
    queue_.push_back(std::move(job));
    ++in_flight_;
    wake_.notify_one();
    return true;
}

int NetEmailSend::QueuedCount() const {
    std::lock_guard lock(mutex_);
    return in_flight_;
}

void NetEmailSend::TAKEEVENT() {
    for (;;) {
        Sent sent;
        {
            std::lock_guard lock(mutex_);
            if (done_.empty()) return;
            sent = std::move(done_.front());
            done_.pop_front();
        }
        // Still counted while its completion is reported.
        if (sent.error.empty()) {
            if (MESSAGESENT) MESSAGESENT(sent);
        } else if (ERRORTRAP) {
            ERRORTRAP(sent.error, "SENDMAIL");
        }
        std::lock_guard lock(mutex_);
        --in_flight_;
        idle_.notify_all();
    }
}

void NetEmailSend::KILL() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
        in_flight_ -= static_cast<int>(queue_.size() + done_.size());
        queue_.clear();
        done_.clear();
        wake_.notify_all();
    }
    if (thread_.joinable()) thread_.join();
    std::lock_guard lock(mutex_);
    in_flight_ = 0;
    busy_ = false;
}

bool NetEmailSend::WaitIdle(int milliseconds) {
    std::unique_lock lock(mutex_);
    return idle_.wait_for(lock, std::chrono::milliseconds(milliseconds),
                          [this] { return queue_.empty() && !busy_; });
}

void NetEmailSend::worker() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
        if (stop_) return;
        Job job = std::move(queue_.front());
        queue_.pop_front();
        busy_ = true;
        lock.unlock();
        const SmtpResult r = send_mail(job.server, job.message);
        lock.lock();
        busy_ = false;
        if (stop_) return;
        done_.push_back(
            {std::move(job.message), r.ok ? std::string() : (r.error.empty() ? "Sending failed." : r.error)});
        idle_.notify_all();
    }
}

}  // namespace qal::components
