#pragma once
#include "FollowAnchors.h"
#include "model/Build.h"
#include "model/Catalogue.h"
#include "model/Int16.h"
#include <string_view>

namespace vorlentia {

// A real control on a preview form, placed in the form's client area.
class PreviewControl {
  public:
    virtual ~PreviewControl() = default;
    virtual void SetLeft(Int16 left) = 0;
    virtual void SetTop(Int16 top) = 0;
    virtual void SetHeight(Int16 height) = 0;
    virtual void SetWidth(Int16 width) = 0;
    // The caption of a button, check box, radio button or label, the contents of
    // an edit; a list box and a shape show no text. Latin-1 bytes.
    virtual void SetText(std::string_view text) = 0;
    // The control's keys, after its text: insensitive, it takes neither input
    // nor the focus; a button's mnemonic (a place in its text, -1 for none)
    // activates it with Alt, and its role binds Return or Escape in the form.
    virtual void SetKeys(bool sensitive, int mnemonic, ButtonRole role) = 0;
    // The control follows these anchors from its laid-out place when the form
    // is larger than the layout area; only a control anchored other than left
    // and top is told.
    virtual void Anchor(Anchors anchors, ControlBox laidOut) = 0;
};

// A top-level form that owns its controls; hidden until shown.
class PreviewForm {
  public:
    virtual ~PreviewForm() = default;
    // A control of that kind with its new-control size, owned by the form and
    // shown inside it.
    virtual PreviewControl& MakeControl(ClassId kind) = 0;
    // Shows the form without making it modal: it comes to the front and the call
    // returns at once.
    virtual void Show() = 0;
};

// Makes preview forms for the main window, which owns every one of them.
class ControlFactory {
  public:
    virtual ~ControlFactory() = default;
    // A new hidden form of that outer size, frame and caption included: the
    // layout area's size, from which its anchored controls follow a resize.
    virtual PreviewForm& MakeForm(int outerWidth, int outerHeight) = 0;
};

} // namespace vorlentia
