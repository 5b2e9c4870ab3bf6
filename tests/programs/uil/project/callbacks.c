/* The callbacks of the dialog in dialog.vlt, kept by hand beside it. */
#include <Xm/Xm.h>
#include <stdint.h>
#include <stdio.h>

void f_Ok(Widget w, XtPointer client, XtPointer call) {
    (void)w, (void)client, (void)call;
    puts("Ok");
}

void f_Bold(Widget w, XtPointer client, XtPointer call) {
    (void)w, (void)call;
    printf("Bold item %d\n", (int)(intptr_t)client);
}

void f_Name(Widget w, XtPointer client, XtPointer call) {
    (void)w, (void)client, (void)call;
    puts("Name");
}
