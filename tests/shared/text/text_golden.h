// Reading of the golden files that the generator scripts under gen/ write
// from outside tools.
#pragma once
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

// The lines of data/<name>, split at blanks; empty when the file is missing.
inline std::vector<std::vector<std::string>> golden_rows(const char *name)
{
    std::vector<std::vector<std::string>> rows;
    std::ifstream in(std::string(TVR_TEST_DATA) + "/" + name);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::vector<std::string> row;
        std::string w;
        while (words >> w)
            row.push_back(w);
        if (!row.empty())
            rows.push_back(row);
    }
    return rows;
}

// A text written in hexadecimal by the generators ("-" is the empty text).
inline std::string from_hex(const std::string &h)
{
    std::string s;
    if (h == "-")
        return s;
    for (size_t i = 0; i + 1 < h.size(); i += 2)
        s += (char)std::stoi(h.substr(i, 2), nullptr, 16);
    return s;
}
