#pragma once
// The user's own folder of payroll PDFs: the application-data folder + "Dornvale/". Checks,
// vouchers and stubs are written there.
#include <string>

namespace qal::core {

std::string CheckFileFolder();

// For as long as it lives, CheckFileFolder() names folder instead (ending in "/"): a run whose
// formats write their fixed names there draws in a folder of its own and leaves the user's files
// as they are.
class CheckFolderScope {
  public:
    explicit CheckFolderScope(std::string folder);
    ~CheckFolderScope();
    CheckFolderScope(const CheckFolderScope&) = delete;
    CheckFolderScope& operator=(const CheckFolderScope&) = delete;

  private:
    std::string kept_;
};

// Where the employees' own W-2 PDFs are while the e-mail window mails them: the W-2 run's private
// folder for as long as a W2MailFolderScope names it (they hold SSNs and must not sit among the
// user's files, which copies and backups take), CheckFileFolder() otherwise.
std::string W2MailFolder();

class W2MailFolderScope {
  public:
    explicit W2MailFolderScope(std::string folder);
    ~W2MailFolderScope();
    W2MailFolderScope(const W2MailFolderScope&) = delete;
    W2MailFolderScope& operator=(const W2MailFolderScope&) = delete;

  private:
    std::string kept_;
};

}  // namespace qal::core
