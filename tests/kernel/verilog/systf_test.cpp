#include <gtest/gtest.h>

#include "support/report_hook.h"
#include "systf_fake.h"

int keep_report(int severity, const char *text)
{
    fake::W.messages.push_back("report " + std::to_string(severity) + ": " + text);
    return 0;
}
