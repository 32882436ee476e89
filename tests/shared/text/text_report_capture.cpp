#include "text_report_capture.h"
#include "support/report_hook.h"

std::vector<captured_report> captured_reports;

int keep_report(int severity, const char *text)
{
    captured_reports.push_back({severity, text});
    return 0;
}

std::string take_reports()
{
    std::string all;
    for (const captured_report &r : captured_reports) {
        if (!all.empty())
            all += "|";
        all += r.text;
    }
    captured_reports.clear();
    return all;
}
