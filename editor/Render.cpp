#include "Render.h"
#include "RasterCull.h"
#include "model/Text.h"
#include <vector>

namespace vorlentia {

namespace {

// One line per item from the widget's top: its caption or the text with the item number, then
// the item bitmap over the start of it. The lines are those the items are
// counted by.
void DrawItemList(Canvas& canvas, const Build& widget) {
    const Int16 line = LineHeight(canvas);
    const Int16 items = ItemCount(widget, line);
    const Picture picture =
        widget.WidgetClass == ClassId::CheckBox ? Picture::Check : Picture::Radio;
    Int16 y = widget.Top;
    for (int i = 0; i < items; ++i) {
        const Int16 item = Wrap16(i);
        canvas.TextOut(Add16(widget.Left, 5), y,
                       HasOwnCaption(widget, item) ? widget.Items[static_cast<std::size_t>(i)]
                                                   : Cut255(widget.Text + Decimal(i)));
        canvas.Draw(widget.Left, y, picture);
        y = Add16(y, line);
    }
}

// The bitmap stretched over the rectangle with the text centred on top; the
// fixed 4 lifts the text by about half a line whatever the font.
void DrawStretched(Canvas& canvas, const Build& widget) {
    const Picture picture =
        widget.WidgetClass == ClassId::Button ? Picture::Button : Picture::Drawing;
    canvas.StretchDraw(widget.Left, widget.Top, Add16(widget.Left, widget.Width),
                       Add16(widget.Top, widget.Height), picture);
    const Int16 y = Sub16(Add16(Div16(widget.Height, 2), widget.Top), 4);
    canvas.CentredTextOut(Add16(Div16(widget.Width, 2), widget.Left), y, widget.Text);
}

void Frame(Canvas& canvas) {
    canvas.Rectangle(0, 0, canvas.Width(), canvas.Height());
}

} // namespace

void DrawWidget(Canvas& canvas, const Build& widget) {
    if (IsItemList(widget))
        DrawItemList(canvas, widget);
    else
        DrawStretched(canvas, widget);
}

void EraseWidget(Canvas& canvas, const Build& widget) {
    canvas.SetPenColor(White);
    canvas.Rectangle(widget.Left, widget.Top, Add16(widget.Left, widget.Width),
                     Add16(widget.Top, widget.Height));
    canvas.SetPenColor(Black);
}

// An empty list asks nothing of the canvas, which may make its raster when
// first asked.
void RedrawAll(Canvas& canvas, const WidgetList& widgets) {
    if (widgets.Count() == 0)
        return;
    const RasterCull cull(canvas);
    for (const Build& widget : widgets.All())
        if (cull.MayDraw(widget))
            DrawWidget(canvas, widget);
}

// The pen is black between the paint routines, so a widget passed over leaves
// it as erasing it would.
void ClearCanvas(Canvas& canvas, const WidgetList& widgets) {
    Frame(canvas);
    const RasterCull cull(canvas);
    for (const Build& widget : widgets.All())
        if (cull.MayErase(widget))
            EraseWidget(canvas, widget);
}

// A large layout is read once: the widgets that may show are picked out for
// both passes.
void ClearAndRedrawAll(Canvas& canvas, const WidgetList& widgets) {
    Frame(canvas);
    const RasterCull cull(canvas);
    std::vector<const Build*> erased;
    std::vector<const Build*> drawn;
    for (const Build& widget : widgets.All()) {
        if (cull.MayErase(widget))
            erased.push_back(&widget);
        if (cull.MayDraw(widget))
            drawn.push_back(&widget);
    }
    for (const Build* widget : erased)
        EraseWidget(canvas, *widget);
    for (const Build* widget : drawn)
        DrawWidget(canvas, *widget);
}

} // namespace vorlentia
