#pragma once
#include "preview/ControlFactory.h"
#include <QWidget>
#include <memory>
#include <optional>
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
    void Anchor(Anchors anchors, ControlBox laidOut) override;

    // Where its anchors put it in a client area of that size; a control anchored
    // left and top stays where it was set.
    void Follow(ParentSize area, ParentSize size);

    const QWidget& Widget() const { return widget_; }

  private:
    struct Anchoring {
        Anchors Sides;
        ControlBox LaidOut;
    };

    ClassId kind_;
    QWidget& widget_;
    std::string text_;
    std::optional<Anchoring> anchoring_;
};

// A top-level window owned by the main window: freed when the user closes it, or
// with the main window while still open. It scrolls by itself to reach every control.
// Made larger than the layout area, its anchored controls follow; below that
// size every control keeps its laid-out place.
class QtPreviewForm final : public QWidget, public PreviewForm {
  public:
    QtPreviewForm(QWidget& owner, int outerWidth, int outerHeight);
    ~QtPreviewForm() override;

    PreviewControl& MakeControl(ClassId kind) override;
    void Show() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QSize Extent() const;
    void PlaceAnchored();

    ParentSize area_;
    QScrollArea* scrollArea_;
    QWidget* clientArea_;
    std::vector<std::unique_ptr<QtPreviewControl>> controls_;
};

} // namespace vorlentia
