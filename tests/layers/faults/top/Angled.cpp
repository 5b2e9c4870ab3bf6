#include <low/Low.h>
