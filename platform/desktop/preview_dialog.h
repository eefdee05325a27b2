#pragma once
// The report previewer on screen: the pages drawn from their page files by the report engine's
// page player, zoom, paging, and the report's choices (print, export, PDF, e-mail) as buttons.
#include <QtCore/QTemporaryDir>
#include <QtWidgets/QDialog>

#include "platform/report/previewer.h"

class QComboBox;
class QLabel;
class QPushButton;
class QScrollArea;

namespace qal::desktop {

class PreviewDialog final : public QDialog {
  public:
    PreviewDialog(const report::PreviewRequest& request, QWidget* parent = nullptr);
    report::PreviewAnswer answer() const { return answer_; }
    int page() const { return page_; }  // 1-based
    int pages() const;
    void show_page(int page);
    void set_zoom(int percent);

  protected:
    void keyPressEvent(QKeyEvent* e) override;

  private:
    void draw();
    const report::PreviewRequest& request_;
    report::PreviewAnswer answer_;
    int page_ = 1;
    int zoom_ = 100;
    QTemporaryDir dir_;
    QLabel* image_ = nullptr;
    QLabel* where_ = nullptr;
    QComboBox* zoom_box_ = nullptr;
    QScrollArea* scroll_ = nullptr;
    QPushButton *first_ = nullptr, *previous_ = nullptr, *next_ = nullptr, *last_ = nullptr;
};

}  // namespace qal::desktop
