#pragma once
#include <string>

namespace vorlentia {

// The opening of Creation_Widget for a layout area of 420 x 218, the main
// window's size at start-up, with the blank line before it.
inline const std::string MotifCreation420x218 = "  \r\n"
                                                "void Creation_Widget(Widget father)\r\n"
                                                "{\r\n"
                                                "Arg args[10];\r\n"
                                                "int i,ac=0;\r\n"
                                                "XtSetArg(args[ac],XmWidth,420);ac++;\r\n"
                                                "XtSetArg(args[ac],XmHeight,218);ac++;\r\n"
                                                "XtSetValues(father,args,ac);\r\n";

// The Motif file of an empty layout in a layout area of 420 x 218, the main
// window's size at start-up.
inline const std::string EmptyLayoutFile = "typedef struct dialog {\r\n"
                                           "} DIALOG;\r\n"
                                           "DIALOG diag; \r\n"
                                           " \r\n"
                                           "/* Widgets */ \r\n"
                                           " \r\n"
                                           " \r\n"
                                           "/* Callback */\r\n" +
                                           MotifCreation420x218 + "}\r\n";

} // namespace vorlentia
