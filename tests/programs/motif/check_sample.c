/*
 * Runs the generated sample dialog and checks, once it is realised, that each
 * widget sits where the layout put it, each item shows the preview's caption
 * at the preview's size, and later widgets lie over earlier ones. Built with
 * the companion header:
 *   gcc -std=c99 -Wall -Werror -include vorlentia_motif.h check_sample.c
 * from the directory that holds dialog.c and expected.h.
 */
#include <Xm/BulletinB.h>
#include <stdio.h>
#include <string.h>

#include "dialog.c"

/* Compares the live widgets of a dialog with the tables in expected.h. The dialog is created
   inside a bulletin board, realised and its events drained before positions, captions and stacking
   are read back through Xt and Xlib. Mismatches are printed and added to failures, mostly without
   stopping, so one run can show several; the total decides the exit status. */
struct Expected {
    const char* className;
    Widget* widget;
    int x, y, width, height;
    int items; /* -1: no items */
};
/* Rows are filled by position, so the field order must match what expected.h holds. Here x and y
   count from the item's box, not from father. A last row with a NULL item ends the loop in main
   and keeps the table from being empty when a layout has no items. */
struct ExpectedItem {
    Widget* item;
    const char* caption;
    int x, y, width, height;
};
#include "expected.h"

static int failures;

static void Check(const char* what, const struct Expected* e, int got, int want) {
    if (got != want) {
        fprintf(stderr, "%s %s: %d, expected %d\n", e->className, what, got, want);
        ++failures;
    }
}

static void Settle(XtAppContext app, Widget any) {
    /* The round trip makes the server handle every request sent so far, so the events these cause
       have arrived before the loop drains the queue. */
    XSync(XtDisplay(any), False);
    while (XtAppPending(app))
        XtAppProcessEvent(app, XtIMAll);
}

/* A scrolled text is placed and stacked through the scrolled window around it. */
static Widget Placed(const struct Expected* e) {
    return strcmp(e->className, "EditMultiLine") == 0 ? XtParent(*e->widget) : *e->widget;
}

static void CheckGeometry(Widget father, const struct Expected* e) {
    Widget placed = Placed(e);
    Position x, y;
    Dimension width, height;
    Cardinal children;
    if (XtParent(placed) != father) {
        fprintf(stderr, "%s is not a child of father\n", e->className);
        ++failures;
        /* Positions are relative to the parent, so under another parent the comparisons below
           would mean nothing. */
        return;
    }
    XtVaGetValues(placed, XmNx, &x, XmNy, &y, XmNwidth, &width, XmNheight, &height, XmNnumChildren,
                  &children, NULL);
    Check("x", e, x, e->x);
    Check("y", e, y, e->y);
    Check("width", e, width, e->width);
    Check("height", e, height, e->height);
    /* An expected 0 still demands an empty box, while -1 skips the test: a widget that cannot hold
       children has no such resource and leaves the variable unset. */
    if (e->items >= 0)
        Check("items", e, (int)children, e->items);
    /* Asks the widget itself, not the scrolled window around it, so a text left unmanaged inside a
       managed window is still noticed. */
    if (!XtIsManaged(*e->widget) || !XtIsRealized(*e->widget)) {
        fprintf(stderr, "%s is not managed and realised\n", e->className);
        ++failures;
    }
}

static void CheckItem(const struct ExpectedItem* e) {
    XmString label;
    char* caption = NULL;
    Position x, y;
    Dimension width, height;
    XtVaGetValues(*e->item, XmNlabelString, &label, XmNx, &x, XmNy, &y, XmNwidth, &width, XmNheight,
                  &height, NULL);
    /* Turns the compound string back into plain bytes for strcmp. Both this text and the label
       handed out by XtVaGetValues belong to the caller, hence the two frees at the end. */
    caption =
        (char*)XmStringUnparse(label, NULL, XmCHARSET_TEXT, XmCHARSET_TEXT, NULL, 0, XmOUTPUT_ALL);
    if (strcmp(caption, e->caption) != 0) {
        fprintf(stderr, "item %s: caption %s\n", e->caption, caption);
        ++failures;
    }
    if (x != e->x || y != e->y || width != e->width || height != e->height) {
        fprintf(stderr, "item %s: %d,%d %dx%d, expected %d,%d %dx%d\n", e->caption, x, y, width,
                height, e->x, e->y, e->width, e->height);
        ++failures;
    }
    XtFree(caption);
    XmStringFree(label);
}

/* The father's child windows, bottom first, hold the widgets in list order. */
static void CheckStacking(Widget father) {
    Window root, parent, *windows;
    unsigned int count, w;
    size_t i = 0;
    XQueryTree(XtDisplay(father), XtWindow(father), &root, &parent, &windows, &count);
    /* The index advances only when the next expected widget turns up, so windows outside the table
       are passed over. For a table A, B the windows A, X, B take it to 2 and pass; the windows B,
       A leave it at 1, and B is reported. */
    for (w = 0; w < count && i < sizeof expected / sizeof expected[0]; ++w)
        if (windows[w] == XtWindow(Placed(&expected[i])))
            ++i;
    if (i != sizeof expected / sizeof expected[0]) {
        fprintf(stderr, "%s is not above the widgets before it\n", expected[i].className);
        ++failures;
    }
    XFree(windows);
}

#ifdef SAMPLE_EVERY_CLASS
/* The callbacks get their client data: a list box its position, an item its number. */
static void CheckCallbacks(XtAppContext app) {
    XmString item = XmStringCreateLocalized("item");
    /* Position 0 appends, so three calls give the list three rows. */
    XmListAddItem(w_ListBox6, item, 0);
    XmListAddItem(w_ListBox6, item, 0);
    XmListAddItem(w_ListBox6, item, 0);
    XmStringFree(item);
    XmListSelectPos(w_ListBox6, 3, True);
    /* Presets 5 here and 6 below are values the final test refuses, so a callback that does not
       store its result shows up. */
    diag.t_CheckBox1[2] = 5;
    XmToggleButtonSetState(CheckBox1[2], True, True);
    diag.t_Radio7[1] = 6;
    XmToggleButtonSetState(Radio7[1], True, True);
    Settle(app, w_ListBox6);
    /* Motif counts list positions from 1 and the record from 0, so selecting position 3 must store
       2. */
    if (diag.ListBox6 != 2 || diag.t_CheckBox1[2] != 1 || diag.t_Radio7[1] != 0) {
        fprintf(stderr, "callbacks: list %d, check %d, radio %d\n", diag.ListBox6,
                diag.t_CheckBox1[2], diag.t_Radio7[1]);
        ++failures;
    }
}
#endif

int main(int argc, char** argv) {
    XtAppContext app;
    Widget shell = XtVaOpenApplication(&app, "Sample", NULL, 0, &argc, argv, NULL,
                                       applicationShellWidgetClass, NULL);
    Arg args[2];
    /* The default margins of a bulletin board would keep children off its edges and enlarge it,
       shifting the compared geometry. */
    XtSetArg(args[0], XmNmarginWidth, 0);
    XtSetArg(args[1], XmNmarginHeight, 0);
    Widget father = XmCreateBulletinBoard(shell, "father", args, 2);
    Dimension width, height;
    size_t i;
    Creation_Widget(father);
    /* Read before father is managed and realised, so this is the size as Creation_Widget left it. */
    XtVaGetValues(father, XmNwidth, &width, XmNheight, &height, NULL);
    if (width != SAMPLE_PARENT_WIDTH || height != SAMPLE_PARENT_HEIGHT) {
        fprintf(stderr, "father: %d x %d\n", width, height);
        ++failures;
    }
    XtManageChild(father);
    XtRealizeWidget(shell);
    Settle(app, shell);
    for (i = 0; i < sizeof expected / sizeof expected[0]; ++i)
        CheckGeometry(father, &expected[i]);
    for (i = 0; expectedItems[i].item; ++i)
        CheckItem(&expectedItems[i]);
    CheckStacking(father);
#ifdef SAMPLE_EVERY_CLASS
    /* Comes last because it adds list rows and switches toggles, while the checks above expect the
       dialog untouched. */
    CheckCallbacks(app);
#endif
    printf("%zu widgets checked, %d failures\n", sizeof expected / sizeof expected[0], failures);
    return failures == 0 ? 0 : 1;
}
