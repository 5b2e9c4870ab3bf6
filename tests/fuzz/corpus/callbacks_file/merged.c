/* head */
#include "dialog.c"

/* vorlentia: begin f_Ok (PushButton) */
void f_Ok(Widget w,XtPointer client,XtPointer appel)
{
printf("mine\n");
}
/* vorlentia: end f_Ok */

/* vorlentia: begin f_Items (List) */
void f_Items(Widget w,Widget label,XmListCallbackStruct *evt)
{
diag.Items=evt->item_position-1;
}
/* vorlentia: end f_Items */

#if 0 /* vorlentia: no longer used: the widgets of these blocks are gone, their code is kept here */

/* vorlentia: begin f_Old (PushButton) */
void f_Old(Widget w,XtPointer client,XtPointer appel)
{
}
/* vorlentia: end f_Old */

/* vorlentia: begin f_Ok (List) */
/* vorlentia: end f_Ok */
#endif /* vorlentia: end of no longer used */
tail