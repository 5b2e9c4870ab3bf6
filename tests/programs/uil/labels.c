/*
 * Fetches "dialog" from dialog.uid, every procedure it names registered as one
 * that does nothing, and prints each toggle button's name and the bytes of its
 * label: with --resources the label an X resource gives it (as the Mrm main
 * program applies them), else the module's own. Needs a display.
 */
#include <Mrm/MrmPublic.h>
#include <X11/IntrinsicP.h> /* a widget class's name */
#include <Xm/BulletinB.h>
#include <Xm/ToggleB.h>
#include <stdio.h>
#include <string.h>

/* Set once in main, before Print runs, and read by Label to choose where a label comes from. */
static int resources;

static void Nothing(Widget w, XtPointer client, XtPointer call) {
    (void)w;
    (void)client;
    (void)call;
}

static void RegisterAll(MrmHierarchy hierarchy, Display* display) {
    char** names;
    MrmCode type;
    MrmCount count = 0, i;
    MrmRegisterArg* args;
    /* The literal is a list of names ended by a null pointer, which the loop below counts; a
       module without it registers nothing and the run goes on. */
    if (MrmFetchLiteral(hierarchy, "vorlentia_callbacks", display, (XtPointer*)&names, &type) !=
        MrmSUCCESS)
        return;
    while (names[count])
        ++count;
    args = (MrmRegisterArg*)XtCalloc(count + 1, sizeof *args);
    for (i = 0; i < count; ++i) {
        args[i].name = names[i];
        args[i].value = (XtPointer)Nothing;
    }
    MrmRegisterNamesInHierarchy(hierarchy, args, count);
}

static XmString Label(Widget w) {
    XmString label = NULL;
    if (resources) {
        /* The immediate NULL default leaves label NULL when the resource database holds no entry
           for the button. */
        XtResource resource = {
            XmNlabelString, XmCLabelString, XmRXmString, sizeof(XmString), 0, XmRImmediate, NULL};
        /* Queries the database under the parent with the button's own name and class, so a label
           set by the module cannot hide the resource. */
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
        /* The cast keeps bytes above 127 positive: 0xE9 prints as 233, not -23. A NULL label
           prints the name alone. */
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
    /* Tested only after Xt has taken its own options out of argv, so the switch is then the first
       argument left. */
    resources = argc > 1 && strcmp(argv[1], "--resources") == 0;
    if (MrmOpenHierarchyPerDisplay(XtDisplay(shell), 1, files, NULL, &hierarchy) != MrmSUCCESS)
        return 1;
    /* Must come before the fetch, which looks up the callback names as it creates the widgets. */
    RegisterAll(hierarchy, XtDisplay(shell));
    /* Neither board nor shell is realised: the widgets need only exist for their labels to be
       read. */
    board = XmCreateBulletinBoard(shell, "board", NULL, 0);
    if (MrmFetchWidget(hierarchy, "dialog", board, &dialog, &type) != MrmSUCCESS)
        return 1;
    Print(dialog);
    return 0;
}
