// The report hook of the loader tests.
#include "support/report_hook.h"
