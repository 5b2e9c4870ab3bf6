/*
 * Runs a written Athena dialog in a shell titled resize-check and reports on
 * stdout, after each resize of its Form (the first at the size the dialog
 * gives it), what the X server shows:
 *   size <width> <height>
 *   control <number> <x> <y> <outer width> <outer height>   each control, in order
 *   done
 * Built from the directory that holds dialog.c.
 */
#include "dialog.c"

#include <stdio.h>

static XtAppContext app;
static Widget form;
static XtIntervalId pending;
static int scheduled;

static void Report(XtPointer client, XtIntervalId *id)
{
    WidgetList children;
    Cardinal count, i;
    Window root;
    int x, y;
    unsigned int width, height, border, depth;
    scheduled = 0;
    XSync(XtDisplay(form), False);
    XGetGeometry(XtDisplay(form), XtWindow(form), &root, &x, &y, &width, &height, &border, &depth);
    printf("size %u %u\n", width, height);
    XtVaGetValues(form, XtNchildren, &children, XtNnumChildren, &count, NULL);
    /* The first child is the corner that keeps the Form's size. */
    for (i = 1; i < count; ++i) {
        XGetGeometry(XtDisplay(form), XtWindow(children[i]), &root, &x, &y, &width, &height,
                     &border, &depth);
        printf("control %u %d %d %u %u\n", i, x, y, width + 2 * border, height + 2 * border);
    }
    printf("done\n");
    fflush(stdout);
}

/* Reports once the resizes of a burst have settled. */
static void Resized(Widget w, XtPointer client, XEvent *event, Boolean *go_on)
{
    if (event->type != ConfigureNotify)
        return;
    if (scheduled)
        XtRemoveTimeOut(pending);
    pending = XtAppAddTimeOut(app, 100, Report, NULL);
    scheduled = 1;
}

int main(int argc, char **argv)
{
    Widget shell;
    Arg args[1];
    shell = XtOpenApplication(&app, "Dialog", NULL, 0, &argc, argv, Fallback_Resources,
                              applicationShellWidgetClass, NULL, 0);
    XtSetArg(args[0], XtNborderWidth, 0);
    form = XtCreateManagedWidget("father", formWidgetClass, shell, args, 1);
    Creation_Widget(form);
    XtVaSetValues(shell, XtNtitle, "resize-check", NULL);
    XtAddEventHandler(form, StructureNotifyMask, False, Resized, NULL);
    XtRealizeWidget(shell);
    pending = XtAppAddTimeOut(app, 100, Report, NULL);
    scheduled = 1;
    XtAppMainLoop(app);
    return 0;
}
