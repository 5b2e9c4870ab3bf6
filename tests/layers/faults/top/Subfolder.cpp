#include "low/sub/Sub.h"
#include "low/./sub/Sub.h"
