// The few framework value types the symbol generator passes to the symbol
// library layer: a string, a point, a rectangle and a logical font.
#pragma once

#include <string.h>

#include <string>

class CString {
public:
    CString() = default;
    CString(const char *text) : s_(text ? text : "") {}
    CString(const std::string &text) : s_(text) {}
    operator const char *() const { return s_.c_str(); }
    int  GetLength() const { return (int)s_.size(); }
    bool IsEmpty() const { return s_.empty(); }
    CString operator+(const char *text) const { return CString(s_ + (text ? text : "")); }
    bool operator==(const CString &o) const { return s_ == o.s_; }
    const std::string &str() const { return s_; }

private:
    std::string s_;
};

struct CPoint {
    int x = 0;
    int y = 0;
    CPoint() = default;
    CPoint(int px, int py) : x(px), y(py) {}
};

struct CRect {
    int left = 0, top = 0, right = 0, bottom = 0;
    CRect() = default;
    CRect(int l, int t, int r, int b) : left(l), top(t), right(r), bottom(b) {}
};

// A logical font: its height in library units, its weight and face name.
struct LOGFONT {
    int  lfHeight;
    int  lfWeight;
    char lfFaceName[32];
};
