#  include "other/Other.h"
