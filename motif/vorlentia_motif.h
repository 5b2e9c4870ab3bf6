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
 */
#ifndef VORLENTIA_MOTIF_H
#define VORLENTIA_MOTIF_H

#include <stdint.h>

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
#define XtManagechild XtManageChild
#define XmCreateEdit XmCreateTextField
#define XmCreateListBox XmCreateList
#define XmCreateCheckBox XmCreateToggleButton

/* The callbacks are registered under their own signatures (the list box's
   differs from XtCallbackProc), and the items with their number as client
   data, which the callbacks read back with (int) client. */
#define XtAddCallback(widget, name, callback, client)                                              \
    XtAddCallback((widget), (name), (XtCallbackProc)(callback), (XtPointer)(intptr_t)(client))
#pragma GCC diagnostic ignored "-Wpointer-to-int-cast"

void Creation_Widget(Widget father);

#endif
