#pragma once
#include "preview/ControlFactory.h"
#include <QWidget>
#include <memory>
#include <vector>

class QScrollArea;

namespace vorlentia {

class QtPreviewControl final : public PreviewControl {
  public:
    QtPreviewControl(ClassId kind, QWidget& parent);
    void SetLeft(Int16 left) override;
    void SetTop(Int16 top) override;
    // A zero or negative size leaves the control there but empty: it covers no pixel.
    void SetHeight(Int16 height) override;
    void SetWidth(Int16 width) override;
    void SetText(std::string_view text) override;
    void SetKeys(bool sensitive, int mnemonic, ButtonRole role) override;

    const QWidget& Widget() const { return widget_; }

  private:
    ClassId kind_;
    QWidget& widget_;
    std::string text_;
};

// A top-level window owned by the main window: freed when the user closes it, or
// with the main window while still open. It scrolls by itself to reach every control.
class QtPreviewForm final : public QWidget, public PreviewForm {
  public:
    QtPreviewForm(QWidget& owner, int outerWidth, int outerHeight);
    ~QtPreviewForm() override;

    PreviewControl& MakeControl(ClassId kind) override;
    void Show() override;

  private:
    QSize Extent() const;

    QScrollArea* scrollArea_;
    QWidget* clientArea_;
    std::vector<std::unique_ptr<QtPreviewControl>> controls_;
};

} // namespace vorlentia
