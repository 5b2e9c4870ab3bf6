/*
 * Runs a written Athena dialog and checks it from inside once it is realised:
 * the Form's size, and every control's class, place, size, mapping and text
 * against expected.h, which the test writes from the preview's rule, and that
 * each control's window is above those of the controls before it. With --fits
 * every check and radio item's caption must fit its control in the item's own
 * font, inside the internal margins. With --input it then prints where its controls are on the screen, says "ready",
 * lets the test click and type, and on SIGUSR1 prints the record diag. With
 * --keys it gives the dialog the keyboard, says "ready", and then prints
 * "called <name>" for each button notified and "focus <index in expected>"
 * for each control that gets the keyboard focus.
 * Built from the directory that holds dialog.c and expected.h.
 */
#include "dialog.c"

#include <X11/Xaw/Form.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

struct Expected {
    Widget *widget;
    char kind; /* B button, C check item, R radio item, S shape, E edit, M memo, L label, I list */
    int x, y, width, height;
    const char *text;
};
static void PrintText(const char *name, const char *text)
{
    printf("%s", name);
    for (; text != NULL && *text != '\0'; ++text)
        printf(" %d", (unsigned char)*text);
    printf("\n");
}

#include "expected.h"

static int failures;
static XtAppContext app;
static Widget shell;
static XtSignalId printSignal;

static void Fail(int index, const char *what, long got, long want)
{
    fprintf(stderr, "control %d (%c) %s: %ld, expected %ld\n", index, expected[index].kind, what,
            got, want);
    ++failures;
}

static void Settle(void)
{
    XSync(XtDisplay(shell), False);
    while (XtAppPending(app) & (XtIMXEvent | XtIMTimer))
        XtAppProcessEvent(app, XtIMXEvent | XtIMTimer);
}

static WidgetClass ClassOf(char kind)
{
    switch (kind) {
    case 'B': return commandWidgetClass;
    case 'C': case 'R': return toggleWidgetClass;
    case 'E': case 'M': return asciiTextWidgetClass;
    case 'L': return labelWidgetClass;
    case 'I': return listWidgetClass;
    default: return widgetClass;
    }
}

static void CheckText(int index, const char *got)
{
    const char *want = expected[index].text;
    if (got == NULL || strcmp(got, want) != 0) {
        size_t at = 0;
        while (got != NULL && got[at] != '\0' && got[at] == want[at])
            ++at;
        fprintf(stderr, "control %d (%c) text differs at byte %lu\n", index, expected[index].kind,
                (unsigned long)at);
        ++failures;
    }
}

static void CheckControl(Widget father, int index)
{
    const struct Expected *e = &expected[index];
    Widget w = *e->widget;
    Position x, y;
    Dimension width, height, border;
    Boolean mapped;
    int empty = e->width <= 0 || e->height <= 0;
    if (XtParent(w) != father || XtClass(w) != ClassOf(e->kind)) {
        fprintf(stderr, "control %d (%c) is not a child of that class\n", index, e->kind);
        ++failures;
        return;
    }
    XtVaGetValues(w, XtNx, &x, XtNy, &y, XtNwidth, &width, XtNheight, &height, XtNborderWidth,
                  &border, XtNmappedWhenManaged, &mapped, NULL);
    if (x != e->x) Fail(index, "x", x, e->x);
    if (y != e->y) Fail(index, "y", y, e->y);
    if (empty) {
        /* There but covering no pixel of the dialog: 1 x 1 and never mapped. */
        if (width != 1 || height != 1 || border != 0 || mapped)
            Fail(index, "empty control's size", width * 1000L + height, 1001);
    } else {
        if (width + 2 * border != e->width) Fail(index, "outer width", width + 2 * border, e->width);
        if (height + 2 * border != e->height)
            Fail(index, "outer height", height + 2 * border, e->height);
        if (!mapped || !XtIsManaged(w) || !XtIsRealized(w))
            Fail(index, "shown", 0, 1);
    }
    if (strchr("BCRL", e->kind)) {
        String label;
        XtVaGetValues(w, XtNlabel, &label, NULL);
        CheckText(index, label);
    } else if (strchr("EM", e->kind)) {
        String text;
        XtVaGetValues(w, XtNstring, &text, NULL);
        CheckText(index, text);
    } else if (e->kind == 'I') {
        int items;
        XtVaGetValues(w, XtNnumberStrings, &items, NULL);
        if (items != 0) Fail(index, "list items", items, 0);
    }
}

static void CheckFits(int index)
{
    Widget w = *expected[index].widget;
    XFontStruct *font;
    String label;
    Dimension width, internal;
    int textWidth;
    XtVaGetValues(w, XtNfont, &font, XtNlabel, &label, XtNwidth, &width, XtNinternalWidth,
                  &internal, NULL);
    textWidth = XTextWidth(font, label, (int)strlen(label));
    printf("fit %d %d %d\n", index, textWidth, width - 2 * internal);
    if (textWidth > width - 2 * internal)
        Fail(index, "caption width", textWidth, width - 2 * internal);
}

/* The X server's stacking order of the Form's child windows, bottom first:
   every shown control lies above each one before it. */
static void CheckStacking(Widget father, int count)
{
    Window root, parent, *children;
    unsigned int n, at;
    int i, last = -1;
    XQueryTree(XtDisplay(father), XtWindow(father), &root, &parent, &children, &n);
    for (i = 0; i < count; ++i) {
        Widget w = *expected[i].widget;
        if (expected[i].width <= 0 || expected[i].height <= 0)
            continue;
        for (at = 0; at < n && children[at] != XtWindow(w); ++at)
            ;
        if ((int)at <= last)
            Fail(i, "place in the stack", (long)at, last + 1);
        last = (int)at;
    }
    XFree(children);
}

/* The centre of a control on the screen, or of a list's second row. */
static void PrintTarget(int index)
{
    Widget w = *expected[index].widget;
    Window child;
    int x, y;
    Dimension width, height;
    XtVaGetValues(w, XtNwidth, &width, XtNheight, &height, NULL);
    XTranslateCoordinates(XtDisplay(w), XtWindow(w), DefaultRootWindow(XtDisplay(w)), 0, 0, &x, &y,
                          &child);
    if (expected[index].kind == 'I') {
        XFontStruct *font;
        Dimension internal, spacing;
        int row;
        XtVaGetValues(w, XtNfont, &font, XtNinternalHeight, &internal, XtNrowSpacing, &spacing,
                      NULL);
        row = font->ascent + font->descent + spacing;
        printf("row %d %d %d\n", index, x + 10, y + internal + row + row / 2);
    }
    printf("target %d %d %d\n", index, x + width / 2, y + height / 2);
}

static Widget keyFather, focused;

static void Called(Widget w, XtPointer client, XtPointer call)
{
    printf("called %s\n", XtName(w) + 2);
    fflush(stdout);
}

static void WatchFocus(XtPointer client, XtIntervalId *id)
{
    int i, count = (int)(sizeof expected / sizeof expected[0]);
    Widget now = XtGetKeyboardFocusWidget(keyFather);
    if (now != focused)
        for (i = 0; i < count; ++i)
            if (*expected[i].widget == now) {
                printf("focus %d\n", i);
                fflush(stdout);
            }
    focused = now;
    XtAppAddTimeOut(app, 20, WatchFocus, NULL);
}

static void Notice(int signalNumber)
{
    XtNoticeSignal(printSignal);
}

static void PrintRecordAndQuit(XtPointer client, XtSignalId *id)
{
    Settle();
    PrintRecord();
    printf("end\n");
    fflush(stdout);
    exit(failures == 0 ? 0 : 1);
}

int main(int argc, char **argv)
{
    static const char *rows[] = {"one", "two", "three", NULL};
    Widget father;
    Arg args[1];
    Dimension width, height;
    int i, count = (int)(sizeof expected / sizeof expected[0]);
    shell = XtOpenApplication(&app, "Check", NULL, 0, &argc, argv, Fallback_Resources,
                              applicationShellWidgetClass, NULL, 0);
    XtSetArg(args[0], XtNborderWidth, 0);
    father = XtCreateManagedWidget("father", formWidgetClass, shell, args, 1);
    Creation_Widget(father);
    XtRealizeWidget(shell);
    Settle();
    XtVaGetValues(father, XtNwidth, &width, XtNheight, &height, NULL);
    if (width != AREA_WIDTH || height != AREA_HEIGHT) {
        fprintf(stderr, "father: %d x %d\n", width, height);
        ++failures;
    }
    for (i = 0; i < count; ++i)
        CheckControl(father, i);
    CheckStacking(father, count);
    if (argc > 1 && strcmp(argv[1], "--fits") == 0)
        for (i = 0; i < count; ++i)
            if (strchr("CR", expected[i].kind) && expected[i].width > 0)
                CheckFits(i);
    printf("checked %d controls, %d failures\n", count, failures);
    if (argc > 1 && strcmp(argv[1], "--keys") == 0) {
        for (i = 0; i < count; ++i)
            if (expected[i].kind == 'B')
                XtAddCallback(*expected[i].widget, XtNcallback, Called, NULL);
        /* No window manager gives the dialog the keyboard. */
        XSetInputFocus(XtDisplay(shell), XtWindow(shell), RevertToParent, CurrentTime);
        keyFather = father;
        printf("ready\n");
        WatchFocus(NULL, NULL);
        XtAppMainLoop(app);
    }
    if (argc < 2 || strcmp(argv[1], "--input") != 0)
        return failures == 0 ? 0 : 1;

    for (i = 0; i < count; ++i)
        if (expected[i].kind == 'I')
            XawListChange(*expected[i].widget, rows, 0, 0, False);
    Settle();
    for (i = 0; i < count; ++i)
        if (expected[i].width > 0 && expected[i].height > 0)
            PrintTarget(i);
    printSignal = XtAppAddSignal(app, PrintRecordAndQuit, NULL);
    signal(SIGUSR1, Notice);
    printf("ready\n");
    fflush(stdout);
    XtAppMainLoop(app);
    return 1;
}
