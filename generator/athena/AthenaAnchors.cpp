/*
 * Generates the C code that lets anchored controls follow a resized Form: a helper for one axis, a
 * table of the controls whose sides differ from the default, and an event handler that works out
 * each one's new place from its row. HasAnchors decides whether the section is written, and
 * WriteAthenaCreation registers the handler under the same test, so the two must stay in step. The
 * handler's text is Handler plus a tail that carries the area's size.
 */
#include "AthenaSections.h"
#include "AthenaVariable.h"
#include <algorithm>

namespace vorlentia {

namespace {

// With neither side anchored, start 10 and length 20 in an area of 100 grown to 150 give shift =
// 40 * 50 + 100 = 2100; 2100 / 200 moves start by 10 to 20, so the centre goes from 20 of 100 to
// 30 of 150. The negative branch rounds down as well, where plain C division would cut toward
// zero.
constexpr std::string_view Follow =
    "/* XtConfigureWidget places a child as its parent does. */\n"
    "#include <X11/IntrinsicP.h>\n"
    "\n"
    "/* The controls anchored to other sides than the Form's left and top, each\n"
    "   with its outer place and size in the dialog area, its border, and the\n"
    "   sides it keeps its distances to: left, top, right, bottom. */\n"
    "struct Anchored {\n"
    "    Widget *widget;\n"
    "    int x, y, width, height, border;\n"
    "    int left, top, right, bottom;\n"
    "};\n"
    "\n"
    "/* One axis of a control laid out at start, length in a dialog area of the\n"
    "   given size, when the Form has that size: anchored to both sides it keeps\n"
    "   both distances and stretches, to the far side alone it keeps its distance\n"
    "   to that side, to neither its centre keeps its relative place (rounded to\n"
    "   the nearest pixel, a half up); below the area's size nothing moves. */\n"
    "static void FollowAxis(int *start, int *length, int nearSide, int farSide, int area,\n"
    "                       int size)\n"
    "{\n"
    "    long grown = size > area ? size - area : 0;\n"
    "    long shift;\n"
    "    if (nearSide && farSide) {\n"
    "        *length += grown;\n"
    "    } else if (farSide) {\n"
    "        *start += grown;\n"
    "    } else if (!nearSide) {\n"
    "        shift = (2L * *start + *length) * grown + area;\n"
    "        *start += shift >= 0 ? shift / (2L * area) : -((2L * area - 1 - shift) / (2L * "
    "area));\n"
    "    }\n"
    "}\n"
    "\n";

// The text stops inside the loop, and WriteAthenaAnchors adds the rest. The row is copied to
// locals, so each resize starts from the laid-out place and rounding does not add up.
constexpr std::string_view Handler =
    "\n"
    "/* The Form keeps each child where it was placed; once it has been resized\n"
    "   the anchored ones are placed anew, as Place does. */\n"
    "static void FollowAnchors(Widget form, XtPointer client, XEvent *event, Boolean *go_on)\n"
    "{\n"
    "    Cardinal i;\n"
    "    if (event->type != ConfigureNotify)\n"
    "        return;\n"
    "    for (i = 0; i < XtNumber(anchored); ++i) {\n"
    "        const struct Anchored *a = &anchored[i];\n"
    "        int x = a->x, y = a->y, width = a->width, height = a->height, border = a->border;\n";

} // namespace

bool HasAnchors(const AthenaDialog& dialog) {
    return std::ranges::any_of(dialog.Widgets(), [](const AthenaWidget& widget) {
        return !widget.Controls.empty() && widget.Controls.front().Anchored != DefaultAnchors;
    });
}

// The sizes are raised to at least 1 also because FollowAxis divides by twice the area.
void WriteAthenaAnchors(LineWriter& out, const AthenaDialog& dialog, ParentSize area) {
    if (!HasAnchors(dialog))
        return;
    // An X window covers at least one pixel each way.
    area = {std::max(area.Width, 1), std::max(area.Height, 1)};
    out.Add(Follow);
    out.Add("static const struct Anchored anchored[] = {\n");
    for (const AthenaWidget& widget : dialog.Widgets()) {
        for (std::size_t item = 0; item < widget.Controls.size(); ++item) {
            const PlannedControl& control = widget.Controls[item];
            const Anchors& sides = control.Anchored;
            if (sides == DefaultAnchors)
                continue;
            // The row holds the variable's address, as the Widget itself is known only once
            // Creation_Widget has run.
            out.Add("    {&", Variable{widget, static_cast<int>(item)}, ", ", control.Left, ", ",
                    control.Top, ", ", control.Width, ", ", control.Height, ", ",
                    control.Kind == ClassId::Label ? 0 : 1, ", ", int{sides.Left}, ", ",
                    int{sides.Top}, ", ", int{sides.Right}, ", ", int{sides.Bottom}, "},\n");
        }
    }
    out.Add("};\n");
    out.Add(Handler);
    // A control 2 pixels wide with a border of 1 would get width 0, which X refuses; without the
    // border it keeps its 2 pixels.
    out.Add("        FollowAxis(&x, &width, a->left, a->right, ", area.Width,
            ", event->xconfigure.width);\n"
            "        FollowAxis(&y, &height, a->top, a->bottom, ",
            area.Height,
            ", event->xconfigure.height);\n"
            "        if (width <= 2 || height <= 2)\n"
            "            border = 0;\n"
            "        if (width <= 0 || height <= 0)\n"
            "            width = height = 1;\n"
            "        XtConfigureWidget(*a->widget, x, y, width - 2 * border, height - 2 * border,\n"
            "                          border);\n"
            "    }\n"
            "}\n"
            "\n");
}

} // namespace vorlentia
