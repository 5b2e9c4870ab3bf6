/*
 * Fetches "dialog" from dialog.uid and prints each toggle button's name and
 * the bytes of its label: with --resources the label an X resource gives it
 * (as the Mrm main program applies them), else the module's own; every
 * procedure the module names does nothing. With --keys it shows the dialog
 * instead, with the keyboard given to it, prints "ready", and then for each
 * callback called "called <the widget's name>" and for each widget that gets
 * the focus "focus <its name>". Needs a display.
 */
#include <Mrm/MrmPublic.h>
#include <X11/IntrinsicP.h> /* a widget class's name */
#include <Xm/BulletinB.h>
#include <Xm/ToggleB.h>
#include <stdio.h>
#include <string.h>

#include "vorlentia_motif.h"

static int resources, keys;
static Widget focused;

/* A drawing area's exposures are no key's doing. */
static void Called(Widget w, XtPointer client, XtPointer call) {
    (void)client;
    if (keys && ((XmAnyCallbackStruct*)call)->reason != XmCR_EXPOSE)
        printf("called %s\n", XtName(w));
}

static void WatchFocus(XtPointer dialog, XtIntervalId* id) {
    Widget now = XmGetFocusWidget((Widget)dialog);
    (void)id;
    if (now && now != focused)
        printf("focus %s\n", XtName(now));
    focused = now;
    XtAppAddTimeOut(XtWidgetToApplicationContext((Widget)dialog), 20, WatchFocus, dialog);
}

static void RegisterAll(MrmHierarchy hierarchy, Display* display) {
    char** names;
    MrmCode type;
    MrmCount count = 0, i;
    MrmRegisterArg* args;
    if (MrmFetchLiteral(hierarchy, "vorlentia_callbacks", display, (XtPointer*)&names, &type) !=
        MrmSUCCESS)
        return;
    while (names[count])
        ++count;
    args = (MrmRegisterArg*)XtCalloc(count + 1, sizeof *args);
    for (i = 0; i < count; ++i) {
        args[i].name = names[i];
        args[i].value = (XtPointer)Called;
    }
    MrmRegisterNamesInHierarchy(hierarchy, args, count);
}

static XmString Label(Widget w) {
    XmString label = NULL;
    if (resources) {
        XtResource resource = {
            XmNlabelString, XmCLabelString, XmRXmString, sizeof(XmString), 0, XmRImmediate, NULL};
        XtGetSubresources(XtParent(w), &label, XtName(w), XtClass(w)->core_class.class_name,
                          &resource, 1, NULL, 0);
    } else {
        XtVaGetValues(w, XmNlabelString, &label, NULL);
    }
    return label;
}

static void Print(Widget w) {
    WidgetList children;
    Cardinal count = 0, i;
    if (XmIsToggleButton(w)) {
        XmString label = Label(w);
        char* text = label ? (char*)XmStringUnparse(label, NULL, XmCHARSET_TEXT, XmCHARSET_TEXT,
                                                    NULL, 0, XmOUTPUT_ALL)
                           : NULL;
        const char* p;
        printf("%s", XtName(w));
        for (p = text ? text : ""; *p; ++p)
            printf(" %d", (unsigned char)*p);
        printf("\n");
        XtFree(text);
    }
    if (!XtIsComposite(w))
        return;
    XtVaGetValues(w, XmNchildren, &children, XmNnumChildren, &count, NULL);
    for (i = 0; i < count; ++i)
        Print(children[i]);
}

int main(int argc, char** argv) {
    XtAppContext app;
    Widget shell, board, dialog;
    MrmHierarchy hierarchy;
    MrmType type;
    char* files[] = {"dialog.uid"};
    MrmInitialize();
    shell = XtVaOpenApplication(&app, "Dialog", NULL, 0, &argc, argv, NULL,
                                applicationShellWidgetClass, NULL);
    resources = argc > 1 && strcmp(argv[1], "--resources") == 0;
    keys = argc > 1 && strcmp(argv[1], "--keys") == 0;
    setvbuf(stdout, NULL, _IOLBF, 0);
    if (MrmOpenHierarchyPerDisplay(XtDisplay(shell), 1, files, NULL, &hierarchy) != MrmSUCCESS)
        return 1;
    RegisterAll(hierarchy, XtDisplay(shell));
    board = XmCreateBulletinBoard(shell, "board", NULL, 0);
    if (MrmFetchWidget(hierarchy, "dialog", board, &dialog, &type) != MrmSUCCESS)
        return 1;
    if (!keys) {
        Print(dialog);
        return 0;
    }
    Vorlentia_InstallMnemonics(dialog, dialog); /* as the Mrm main program does */
    XtManageChild(dialog);
    XtManageChild(board);
    XtRealizeWidget(shell);
    /* No window manager gives the dialog the keyboard. */
    while (!XtIsRealized(dialog) || !XtIsRealized(shell))
        XtAppProcessEvent(app, XtIMAll);
    XSync(XtDisplay(shell), False);
    XSetInputFocus(XtDisplay(shell), XtWindow(shell), RevertToParent, CurrentTime);
    /* Ready once Motif has given the dialog its initial focus. */
    while (!XmGetFocusWidget(dialog))
        XtAppProcessEvent(app, XtIMAll);
    printf("ready\n");
    WatchFocus(dialog, NULL);
    XtAppMainLoop(app);
    return 0;
}
