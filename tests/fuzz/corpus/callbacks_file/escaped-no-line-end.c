x
/* vorlentia: begin f_a\134b (Label) */
body
/* vorlentia: end f_a\134b */