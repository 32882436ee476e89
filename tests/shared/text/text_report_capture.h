// Test body of the report hook: records every report so table rows can
// check the severity and text of the messages a scanner gives.
#pragma once
#include <string>
#include <vector>

struct captured_report {
    int severity;
    std::string text;
};

extern std::vector<captured_report> captured_reports;
// The texts of the captured reports joined with "|", then cleared.
std::string take_reports();
