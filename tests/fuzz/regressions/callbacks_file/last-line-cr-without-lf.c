/* head */
#include "dialog.c"

/* vorlentia: begin f_Ok (PushButton) */
void f_Ok(Widget w,XtPointer client,XtPointer appel)
{
printf("mine\n");
}
/* vorlentia: end f_Ok */

/* vorlentia: begin f_Items (List) */
void ÿÿÿÿÿÿÿÿWidget w,Widget label,XmListCallbackStruct *evt)
{
diag.Items=evt->item_position-1;
}
/* vorlentia: end f_Items */