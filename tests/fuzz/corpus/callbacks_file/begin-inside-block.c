/* vorlentia: begin f_A (PushButton) */
/* vorlentia: begin f_B (PushButton) */
