/*
 * The Mrm main program, run on a compiled module in a shell titled
 * resize-check, reporting on stdout after each resize of the window (the first
 * at the size the module gives it) what the X server shows:
 *   size <width> <height>                                   the window's
 *   control <number> <x> <y> <outer width> <outer height>   each control, in order
 *   done
 * where an item of a box is a control of its own, placed in the dialog.
 * Built with -I<the folder of uil_main.c>; the module's procedures come from a
 * stubs file linked beside it.
 */
#include <X11/Intrinsic.h>

/* The program's own start, with its shell caught before it is realised. */
static void CatchShell(Widget shell);
#define XtRealizeWidget(shell) (CatchShell(shell), XtRealizeWidget(shell))
#include "uil_main.c"
#undef XtRealizeWidget

#include <stdio.h>

static Widget father, dialog;
static XtIntervalId pending;
static int scheduled;

static void Outer(Widget widget, int* x, int* y, unsigned* width, unsigned* height) {
    Window root;
    unsigned border, depth;
    XGetGeometry(XtDisplay(widget), XtWindow(widget), &root, x, y, width, height, &border, &depth);
    *width += 2 * border;
    *height += 2 * border;
}

static void Report(XtPointer client, XtIntervalId* id) {
    WidgetList controls, items;
    Cardinal count, itemCount, i, j, number = 0;
    int x, y, boxX, boxY;
    unsigned width, height;
    (void)client;
    (void)id;
    scheduled = 0;
    XSync(XtDisplay(dialog), False);
    Outer(father, &x, &y, &width, &height);
    printf("size %u %u\n", width, height);
    XtVaGetValues(dialog, XmNchildren, &controls, XmNnumChildren, &count, NULL);
    for (i = 0; i < count; ++i) {
        Outer(controls[i], &boxX, &boxY, &width, &height);
        if (!XmIsRowColumn(controls[i])) {
            printf("control %u %d %d %u %u\n", number++, boxX, boxY, width, height);
            continue;
        }
        XtVaGetValues(controls[i], XmNchildren, &items, XmNnumChildren, &itemCount, NULL);
        for (j = 0; j < itemCount; ++j) {
            Outer(items[j], &x, &y, &width, &height);
            printf("control %u %d %d %u %u\n", number++, boxX + x, boxY + y, width, height);
        }
    }
    printf("done\n");
    fflush(stdout);
}

/* Reports once the resizes of a burst have settled. */
static void Resized(Widget w, XtPointer client, XEvent* event, Boolean* more) {
    (void)w;
    (void)client;
    (void)more;
    if (event->type != ConfigureNotify)
        return;
    if (scheduled)
        XtRemoveTimeOut(pending);
    pending = XtAppAddTimeOut(XtWidgetToApplicationContext(dialog), 100, Report, NULL);
    scheduled = 1;
}

static void CatchShell(Widget shell) {
    WidgetList children;
    Cardinal count;
    XtVaGetValues(shell, XmNchildren, &children, XmNnumChildren, &count, NULL);
    father = children[0];
    XtVaGetValues(father, XmNchildren, &children, XmNnumChildren, &count, NULL);
    dialog = children[0];
    XtVaSetValues(shell, XmNtitle, "resize-check", NULL);
    XtAddEventHandler(father, StructureNotifyMask, False, Resized, NULL);
    pending = XtAppAddTimeOut(XtWidgetToApplicationContext(dialog), 100, Report, NULL);
    scheduled = 1;
}
