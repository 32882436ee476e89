/*
 * Formats reports into a shared list in place of showing them, for take_reports to join and clear.
 */
#include "text_report_capture.h"
#include "shared/messages.h"

#include <cstdarg>
#include <cstdio>

std::vector<captured_report> captured_reports;

int rt_report(int severity, const char *fmt, ...)
{
    char text[REPORT_BUFFER_SIZE];
    va_list ap;
    va_start(ap, fmt);
    format_bounded(text, sizeof text, fmt ? fmt : "Assertion violation.", ap);
    va_end(ap);
    captured_reports.push_back({severity, text});
    return 0;
}

std::string take_reports()
{
    std::string all;
    for (const captured_report &r : captured_reports) {
        // This tests the joined text, so empty reports at the start add no bar.
        if (!all.empty())
            all += "|";
        all += r.text;
    }
    captured_reports.clear();
    return all;
}
