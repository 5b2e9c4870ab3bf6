/*
 * Builds a dialog written by Vorlentia (File > Output MOTIF) against today's
 * Motif. The generated file carries no include lines and uses a few names
 * of its own; this header supplies the headers and maps the names:
 *
 *   gcc -std=c99 -Wall -I<this directory> -include vorlentia_motif.h \
 *       dialog.c main.c -lXm -lXt -lX11
 *
 * The generated file itself stays as written. main.c includes this header
 * too, for the declaration of Creation_Widget.
 *
 * Beyond the names, the header's XtManagechild captions and places the items
 * of check boxes and radio buttons as the layout's preview shows them, and
 * the controls are stacked as in the layout, each later one over the earlier
 * ones. Items stand one canvas text line apart: 16 pixels, or another height
 * given as -DVORLENTIA_TEXT_HEIGHT=<the layout's textHeight>.
 */
#ifndef VORLENTIA_MOTIF_H
#define VORLENTIA_MOTIF_H

#include <stdint.h>
#include <stdio.h>

#include <Xm/DrawingA.h>
#include <Xm/Label.h>
#include <Xm/List.h>
#include <Xm/PushB.h>
#include <Xm/RowColumn.h>
#include <Xm/Text.h>
#include <Xm/TextF.h>
#include <Xm/ToggleB.h>
#include <Xm/Xm.h>

/* Resources */
#define XmX XmNx
#define XmY XmNy
#define XmWidth XmNwidth
#define XmHeight XmNheight
#define XmNActiveCallback XmNactivateCallback
#define XmNCallback XmNvalueChangedCallback

/* XmToggleButtonWidgetClass is a type in <Xm/ToggleB.h>, so it may only
   name the class record once that header is read. */
#define XmToggleButtonWidgetClass xmToggleButtonWidgetClass

/* Functions */
#define XtManagechild Vorlentia_Manage
#define XmCreateEdit XmCreateTextField
#define XmCreateListBox XmCreateList
#define XmCreateCheckBox XmCreateToggleButton

/* The callbacks are registered under their own signatures (the list box's
   differs from XtCallbackProc), and the items with their number as client
   data, which the callbacks read back with (int) client. */
#define XtAddCallback(widget, name, callback, client)                                              \
    XtAddCallback((widget), (name), (XtCallbackProc)(callback), (XtPointer)(intptr_t)(client))
#pragma GCC diagnostic ignored "-Wpointer-to-int-cast"

/* The canvas text height of the layout (its file's "textHeight"): a check
   box's or radio button's items stand one such line apart. */
#ifndef VORLENTIA_TEXT_HEIGHT
#define VORLENTIA_TEXT_HEIGHT 16
#endif

/* Item j of n is captioned as the layout's preview captions it: the box's
   text (its name) and j, cut at 255 characters; the last one the text alone. */
static inline XmString Vorlentia_ItemCaption(Widget box, Cardinal item, Cardinal items) {
    char caption[256];
    if (item + 1 == items)
        return XmStringCreateLocalized(XtName(box));
    snprintf(caption, sizeof caption, "%s%u", XtName(box), item);
    return XmStringCreateLocalized(caption);
}

/* A box keeps the layout's size and puts its items one text line apart from
   its top, as the canvas draws them, at the preview's item size (97 x 17, a
   radio item 113 x 17), instead of packing them with its own margins and
   spacing. The preview puts each one line lower, which in a box of the
   layout's size would hide the last. The file creates all items before it
   manages their box, so their number is known here. */
static inline void Vorlentia_PlaceItems(Widget box) {
    WidgetList items;
    Cardinal count, i;
    Boolean radio;
    XtVaGetValues(box, XmNchildren, &items, XmNnumChildren, &count, XmNradioBehavior, &radio, NULL);
    XtVaSetValues(box, XmNpacking, XmPACK_NONE, XmNresizeWidth, False, XmNresizeHeight, False,
                  NULL);
    for (i = 0; i < count; ++i) {
        XmString caption = Vorlentia_ItemCaption(box, i, count);
        XtVaSetValues(items[i], XmNlabelString, caption, XmNrecomputeSize, False, XmNx, 0, XmNy,
                      (int)(i * VORLENTIA_TEXT_HEIGHT), XmNwidth, radio ? 113 : 97, XmNheight, 17,
                      NULL);
        XmStringFree(caption);
    }
}

/* Xt makes the windows of a parent's children last one first, so an earlier
   control covers a later one; once the parent is mapped, its children are
   raised in list order, so that each later control lies on top, as in the
   layout. */
static inline void Vorlentia_Restack(Widget parent, XtPointer client, XEvent* event,
                                     Boolean* more) {
    WidgetList children;
    Cardinal count, i;
    (void)client;
    (void)more;
    if (event->type != MapNotify)
        return;
    XtVaGetValues(parent, XmNchildren, &children, XmNnumChildren, &count, NULL);
    for (i = 0; i < count; ++i)
        if (XtIsWidget(children[i])) /* a gadget has no window of its own */
            XRaiseWindow(XtDisplay(parent), XtWindow(children[i]));
}

/* XtManagechild of the file. Registering the same handler again only keeps it. */
static inline void Vorlentia_Manage(Widget widget) {
    if (XmIsRowColumn(widget))
        Vorlentia_PlaceItems(widget);
    XtAddEventHandler(XtParent(widget), StructureNotifyMask, False, Vorlentia_Restack, NULL);
    XtManageChild(widget);
}

/* A button's mnemonic activates it with Alt from any control of its dialog,
   outside a menu too: a UIL module gives the button an accelerator, and every
   widget of the dialog takes on the accelerators of all of them here. A dialog
   without mnemonics is left as it is. */
static inline void Vorlentia_InstallMnemonics(Widget widget, Widget dialog) {
    WidgetList children;
    Cardinal count = 0, i;
    XtInstallAllAccelerators(widget, dialog);
    if (!XtIsComposite(widget))
        return;
    XtVaGetValues(widget, XmNchildren, &children, XmNnumChildren, &count, NULL);
    for (i = 0; i < count; ++i)
        if (XtIsWidget(children[i]))
            Vorlentia_InstallMnemonics(children[i], dialog);
}

void Creation_Widget(Widget father);

#endif
