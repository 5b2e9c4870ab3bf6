/*
 * A program around a dialog written by Vorlentia as a UIL module, built with
 * the callbacks of your own (the functions f_<name> the module names) and the
 * companion header (in motif/ of the source tree, in include/vorlentia/ of an
 * installation):
 *
 *   uil -o dialog.uid dialog.uil
 *   gcc -std=c99 -Wall -rdynamic -I<the header's folder> uil_main.c callbacks.c \
 *       -o dialog -lMrm -lXm -lXt -lX11
 *   ./dialog [file.uid]
 *
 * It opens the compiled module (dialog.uid unless named), registers every
 * procedure the module lists in "vorlentia_callbacks" by name, found among the
 * program's own functions (hence -rdynamic), fetches "dialog" into a bulletin
 * board of its own and shows it; a form dialog (one of anchored controls)
 * follows the window's size. A label set in an X resource (an app-defaults
 * file of the class Dialog, -xrm) takes the place of the module's.
 */
#include <Mrm/MrmPublic.h>
#include <X11/IntrinsicP.h> /* a widget class's name */
#include <Xm/BulletinB.h>
#include <Xm/Form.h>
#include <dlfcn.h>
#include <stdlib.h>

#include "vorlentia_motif.h"

/* The procedures the module names, found in the program. */
struct Callbacks {
    MrmRegisterArg* found;
    MrmCount count;
};

/* Registers each procedure of the module's table; says which ones the program
   lacks, and then gives up, as a link would. */
static int RegisterCallbacks(MrmHierarchy hierarchy, Display* display,
                             struct Callbacks* callbacks) {
    char** names;
    MrmCode type;
    MrmCount i;
    int missing = 0;
    callbacks->found = NULL;
    callbacks->count = 0;
    if (MrmFetchLiteral(hierarchy, "vorlentia_callbacks", display, (XtPointer*)&names, &type) !=
        MrmSUCCESS)
        return 1; /* a dialog without callbacks */
    while (names[callbacks->count])
        ++callbacks->count;
    callbacks->found = (MrmRegisterArg*)XtCalloc(callbacks->count + 1, sizeof *callbacks->found);
    for (i = 0; i < callbacks->count; ++i) {
        callbacks->found[i].name = names[i];
        callbacks->found[i].value = dlsym(RTLD_DEFAULT, names[i]);
        if (!callbacks->found[i].value) {
            fprintf(stderr, "uil_main: the program has no callback %s\n", names[i]);
            missing = 1;
        }
    }
    if (!missing)
        MrmRegisterNamesInHierarchy(hierarchy, callbacks->found, callbacks->count);
    return !missing;
}

static int IsOurs(const struct Callbacks* callbacks, XtCallbackProc callback) {
    MrmCount i;
    for (i = 0; i < callbacks->count; ++i)
        if ((XtCallbackProc)callbacks->found[i].value == callback)
            return 1;
    return 0;
}

/* Mrm hands a procedure its integer tag as a pointer to the number; the Motif
   file registers the number itself (an item's, or none), so that is what the
   same callbacks get here too. */
static void PassTagsByValue(Widget widget, const struct Callbacks* callbacks) {
    static const char* const reasons[] = {XmNactivateCallback, XmNvalueChangedCallback,
                                          XmNexposeCallback, XmNbrowseSelectionCallback};
    WidgetList children;
    Cardinal count = 0, i, r;
    for (r = 0; r < XtNumber(reasons); ++r) {
        XtCallbackList list = NULL, copy;
        Cardinal n = 0;
        if (XtHasCallbacks(widget, reasons[r]) != XtCallbackHasSome)
            continue;
        XtVaGetValues(widget, reasons[r], &list, NULL);
        while (list[n].callback)
            ++n;
        copy = (XtCallbackList)XtCalloc(n + 1, sizeof *copy);
        for (i = 0; i < n; ++i) {
            copy[i] = list[i];
            if (IsOurs(callbacks, list[i].callback) && list[i].closure)
                copy[i].closure = (XtPointer)(intptr_t) * (int*)list[i].closure;
        }
        XtRemoveAllCallbacks(widget, reasons[r]);
        XtAddCallbacks(widget, reasons[r], copy);
        XtFree((char*)copy);
    }
    if (!XtIsComposite(widget))
        return;
    XtVaGetValues(widget, XmNchildren, &children, XmNnumChildren, &count, NULL);
    for (i = 0; i < count; ++i)
        PassTagsByValue(children[i], callbacks);
}

/* Gives each control under `widget` the label the resources hold for it, over
   the one the module set (which resources cannot override by themselves). */
static void ApplyResourceLabels(Widget widget) {
    WidgetList children;
    Cardinal count = 0, i;
    if (XmIsLabel(widget)) {
        XmString label = NULL;
        XtResource resource = {XmNlabelString, XmCLabelString, XmRXmString, sizeof(XmString), 0,
                               XmRImmediate, NULL};
        XtGetSubresources(XtParent(widget), &label, XtName(widget),
                          XtClass(widget)->core_class.class_name, &resource, 1, NULL, 0);
        if (label)
            XtVaSetValues(widget, XmNlabelString, label, NULL);
    }
    if (!XtIsComposite(widget))
        return;
    XtVaGetValues(widget, XmNchildren, &children, XmNnumChildren, &count, NULL);
    for (i = 0; i < count; ++i)
        ApplyResourceLabels(children[i]);
}

/* Each of a box's items lies over the one before it, where they share a line,
   as in the Motif file's program; Mrm leaves them the other way round. */
static void RestackItems(Widget dialog, XtPointer client, XEvent* event, Boolean* more) {
    WidgetList controls, items;
    Cardinal count, itemCount, i, j;
    (void)client;
    (void)more;
    if (event->type != MapNotify)
        return;
    XtVaGetValues(dialog, XmNchildren, &controls, XmNnumChildren, &count, NULL);
    for (i = 0; i < count; ++i) {
        if (!XmIsRowColumn(controls[i]))
            continue;
        XtVaGetValues(controls[i], XmNchildren, &items, XmNnumChildren, &itemCount, NULL);
        for (j = 0; j < itemCount; ++j)
            XRaiseWindow(XtDisplay(dialog), XtWindow(items[j]));
    }
}

/* The laid-out size of a form dialog, which it keeps as its least size. */
struct Area {
    Widget dialog;
    Dimension width, height;
};

/* A bulletin board leaves its child's size alone: a form dialog takes the
   father's size, never less than its own laid-out size, so that below it no
   control moves and the window cuts what it cannot hold. */
static void FollowFather(Widget father, XtPointer client, XEvent* event, Boolean* more) {
    const struct Area* area = (const struct Area*)client;
    Dimension width = area->width, height = area->height;
    (void)father;
    (void)more;
    if (event->type != ConfigureNotify)
        return;
    if (event->xconfigure.width > width)
        width = (Dimension)event->xconfigure.width;
    if (event->xconfigure.height > height)
        height = (Dimension)event->xconfigure.height;
    XtResizeWidget(area->dialog, width, height, 0);
}

/* A dialog of anchored controls is a form: it follows the shell's size, which
   a window manager keeps from going below the laid-out size. */
static void Resizable(Widget shell, Widget father, Widget dialog) {
    struct Area* area; /* kept for the program's life */
    if (!XmIsForm(dialog))
        return;
    area = XtNew(struct Area);
    area->dialog = dialog;
    XtVaGetValues(dialog, XmNwidth, &area->width, XmNheight, &area->height, NULL);
    XtVaSetValues(shell, XmNminWidth, area->width, XmNminHeight, area->height, NULL);
    XtAddEventHandler(father, StructureNotifyMask, False, FollowFather, area);
}

int main(int argc, char** argv) {
    XtAppContext app;
    Widget shell, father, dialog;
    MrmHierarchy hierarchy;
    MrmType dialogClass;
    struct Callbacks callbacks;
    char* files[1] = {"dialog.uid"};
    Arg args[3];
    MrmInitialize();
    shell = XtVaOpenApplication(&app, "Dialog", NULL, 0, &argc, argv, NULL,
                                applicationShellWidgetClass, NULL);
    if (argc > 1)
        files[0] = argv[1];
    if (MrmOpenHierarchyPerDisplay(XtDisplay(shell), 1, files, NULL, &hierarchy) != MrmSUCCESS) {
        fprintf(stderr, "uil_main: cannot open %s\n", files[0]);
        return 1;
    }
    if (!RegisterCallbacks(hierarchy, XtDisplay(shell), &callbacks))
        return 1;
    /* Mrm cannot fetch a bulletin board straight under a shell not yet
       realised; a board without margins leaves the dialog at its corner. */
    XtSetArg(args[0], XmNmarginWidth, 0);
    XtSetArg(args[1], XmNmarginHeight, 0);
    XtSetArg(args[2], XmNshadowThickness, 0);
    father = XmCreateBulletinBoard(shell, "father", args, 3);
    if (MrmFetchWidget(hierarchy, "dialog", father, &dialog, &dialogClass) != MrmSUCCESS) {
        fprintf(stderr, "uil_main: %s holds no dialog\n", files[0]);
        return 1;
    }
    PassTagsByValue(dialog, &callbacks);
    XtFree((char*)callbacks.found);
    MrmCloseHierarchy(hierarchy);
    ApplyResourceLabels(dialog);
    Vorlentia_InstallMnemonics(dialog, dialog);
    /* Later controls on top, as in the layout (see the companion header). */
    XtAddEventHandler(dialog, StructureNotifyMask, False, Vorlentia_Restack, NULL);
    XtAddEventHandler(dialog, StructureNotifyMask, False, RestackItems, NULL);
    XtManageChild(dialog);
    XtManageChild(father);
    Resizable(shell, father, dialog);
    XtRealizeWidget(shell);
    XtAppMainLoop(app);
    return 0;
}
