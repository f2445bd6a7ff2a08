#include "panel/number_text.h"
