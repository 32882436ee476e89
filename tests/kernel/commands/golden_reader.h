// Reads the golden files the tclsh generator writes: lines of words, with
// texts in hexadecimal ("-" for the empty text).
#pragma once
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

inline std::string golden_unhex(const std::string &h)
{
    if (h == "-")
        return "";
    std::string s;
    for (size_t i = 0; i + 1 < h.size(); i += 2)
        s += (char)std::stoi(h.substr(i, 2), nullptr, 16);
    return s;
}

inline std::vector<std::vector<std::string>> golden_rows(const std::string &name)
{
    std::vector<std::vector<std::string>> rows;
    std::ifstream in(std::string(TVR_COMMANDS_DATA) + "/" + name);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::vector<std::string> row;
        std::string w;
        while (words >> w)
            row.push_back(w);
        rows.push_back(row);
    }
    return rows;
}
