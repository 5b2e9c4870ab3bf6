// Compiled with the include folders of generator and qt alone: their own headers
// are there, their subfolders' targets' headers are not.
#if !__has_include("generator/CString.h") || !__has_include("qt/SystemText.h")
#error the own headers of a folder are not published
#endif
#if __has_include("generator/athena/AthenaDialog.h") || __has_include("qt/canvas/CanvasView.h")
#error the headers of a subfolder are reached through the link of its parent
#endif
