/*
 * The pixels of the screen's top-left corner, where a program's shell stands
 * when no window manager runs, and where two such pictures differ.
 *   pixels grab <width> <height> >picture
 *   pixels compare <a> <b> <width> <x> <y> <w> <h>
 * compare prints how many pixels differ inside the rectangle and outside it.
 */
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static int Grab(int width, int height) {
    Display* display = XOpenDisplay(NULL);
    XImage* image;
    int x, y;
    if (!display)
        return 1;
    image = XGetImage(display, DefaultRootWindow(display), 0, 0, (unsigned)width,
                      (unsigned)height, AllPlanes, ZPixmap);
    for (y = 0; y < height; ++y)
        for (x = 0; x < width; ++x) {
            unsigned long pixel = XGetPixel(image, x, y);
            fwrite(&pixel, sizeof pixel, 1, stdout);
        }
    XDestroyImage(image);
    XCloseDisplay(display);
    return 0;
}

static unsigned long* Read(const char* path, long* count) {
    FILE* file = fopen(path, "rb");
    unsigned long* pixels;
    if (!file)
        exit(1);
    fseek(file, 0, SEEK_END);
    *count = ftell(file) / (long)sizeof *pixels;
    rewind(file);
    pixels = malloc((size_t)*count * sizeof *pixels);
    if (fread(pixels, sizeof *pixels, (size_t)*count, file) != (size_t)*count)
        exit(1);
    fclose(file);
    return pixels;
}

static int Compare(char** argv) {
    long countA, countB, i, inside = 0, outside = 0;
    unsigned long* a = Read(argv[2], &countA);
    unsigned long* b = Read(argv[3], &countB);
    long width = atol(argv[4]), left = atol(argv[5]), top = atol(argv[6]);
    long right = left + atol(argv[7]), bottom = top + atol(argv[8]);
    if (countA != countB)
        return 1;
    for (i = 0; i < countA; ++i) {
        long x = i % width, y = i / width;
        if (a[i] == b[i])
            continue;
        if (x >= left && x < right && y >= top && y < bottom)
            ++inside;
        else
            ++outside;
    }
    printf("%ld %ld\n", inside, outside);
    return 0;
}

int main(int argc, char** argv) {
    if (argc == 4 && strcmp(argv[1], "grab") == 0)
        return Grab(atoi(argv[2]), atoi(argv[3]));
    if (argc == 9 && strcmp(argv[1], "compare") == 0)
        return Compare(argv);
    fprintf(stderr, "usage: pixels grab <width> <height> | compare <a> <b> <width> <x> <y> <w> <h>\n");
    return 2;
}
