/*
 * A program around a dialog written by Vorlentia, built with the companion header
 * (in motif/ of the source tree, in include/vorlentia/ of an installation):
 *
 *   gcc -std=c99 -Wall -I<the header's folder> -include vorlentia_motif.h \
 *       dialog.c example.c -lXm -lXt -lX11
 */
#include <Xm/BulletinB.h>

#include "vorlentia_motif.h"

int main(int argc, char** argv) {
    XtAppContext app;
    Widget shell = XtVaOpenApplication(&app, "Dialog", NULL, 0, &argc, argv, NULL,
                                       applicationShellWidgetClass, NULL);
    /* A bulletin board without margins leaves its children where the dialog
       puts them, also near or beyond its edges. */
    Arg args[2];
    XtSetArg(args[0], XmNmarginWidth, 0);
    XtSetArg(args[1], XmNmarginHeight, 0);
    Widget father = XmCreateBulletinBoard(shell, "father", args, 2);
    Creation_Widget(father);
    XtManageChild(father);
    XtRealizeWidget(shell);
    XtAppMainLoop(app);
    return 0;
}
