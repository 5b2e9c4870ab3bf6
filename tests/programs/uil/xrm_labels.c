/*
 * Reads an app-defaults file as Xt does, with Xrm, and checks that each label
 * of the labels file ("<name> <caption in hex>" a line, "-" for an empty one)
 * is what the file gives "*<name>.labelString", byte for byte.
 *   xrm_labels <app-defaults file> <labels file>
 */
#include <X11/Xlib.h>
#include <X11/Xresource.h>
#include <stdio.h>
#include <string.h>

static void Hex(const char* bytes, unsigned size, char* out) {
    unsigned i;
    if (size == 0)
        strcpy(out, "-");
    for (i = 0; i < size; ++i)
        sprintf(out + 2 * i, "%02x", (unsigned char)bytes[i]);
}

int main(int argc, char** argv) {
    static char name[64], expected[1024], got[1024], query[96], classes[96];
    XrmDatabase database;
    FILE* labels;
    int count = 0;
    if (argc != 3)
        return 2;
    XrmInitialize();
    database = XrmGetFileDatabase(argv[1]);
    labels = fopen(argv[2], "r");
    if (!database || !labels) {
        fprintf(stderr, "xrm_labels: cannot read %s or %s\n", argv[1], argv[2]);
        return 1;
    }
    while (fscanf(labels, "%63s %1023s", name, expected) == 2) {
        char* type;
        XrmValue value;
        snprintf(query, sizeof query, "dialog.%s.labelString", name);
        snprintf(classes, sizeof classes, "XmBulletinBoard.Label.LabelString");
        if (!XrmGetResource(database, query, classes, &type, &value)) {
            fprintf(stderr, "xrm_labels: no label for %s\n", name);
            return 1;
        }
        /* Xrm's string values end in a NUL it counts. */
        Hex(value.addr, value.size - 1, got);
        if (strcmp(got, expected) != 0) {
            fprintf(stderr, "xrm_labels: %s reads %s, not %s\n", name, got, expected);
            return 1;
        }
        ++count;
    }
    printf("%d labels read back as they are\n", count);
    return 0;
}
