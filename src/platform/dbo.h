// The symbol library layer the symbol generator writes through: a session
// that opens, creates and saves libraries; libraries holding packages,
// cells and parts; parts drawn as a symbol with a bounding box, pins, a
// body box and display properties.
//
// A library is kept in memory and stored as a readable, line-oriented text
// file (under the name the caller gives, such as "mylib.olb"); saving
// writes a temporary file beside it and renames it over the old one.
//
// For tests the layer can trace every call and make one call fail:
//   TVR_DBO_TRACE=1        each call is written to standard error as
//                          "dbo: <n> <Method> <arguments>"
//   TVR_DBO_FAIL=<n>[:<c>] call number n answers the failing state c
//                          (default -5); calls are numbered from 1 in the
//                          order they are made.
#pragma once

#include "platform/mfc_types.h"

#include <memory>
#include <string>
#include <vector>

// The result of a library call: negative codes are failures.
struct DboState {
    long code = 0;
    long Code() const { return code; }
    bool Failed() const { return code < 0; }
};

inline constexpr long DBO_FAILURE = -5;
inline constexpr long DBO_NOT_FOUND = -2;
inline constexpr long DBO_WRITE_FAILED = -3;
inline constexpr long DBO_BAD_FILE = -4;

class DboCell;
class DboLib;

class DboGraphicObject {
public:
    void SetBoundingBox(CRect box);
    void NewBox(DboState &state, CPoint from, CPoint to, int line_style, int line_width,
                int fill_style, int hatch_style);

    struct box_rec {
        CPoint from, to;
        int    line_style, line_width, fill_style, hatch_style;
    };
    CRect                bounding_box;
    std::vector<box_rec> boxes;
};

class DboSymbol : public DboGraphicObject {
public:
    void NewSymbolPinScalar(DboState &state, CString name, int type, CPoint start, CPoint hot,
                            int a, int b);
    void NewSymbolPinBus(DboState &state, CString name, int type, CPoint start, CPoint hot, int a,
                         int b);
    void NewDisplayProp(DboState &state, CString name, CPoint position, int rotation,
                        LOGFONT font, int colour);

    struct pin_rec {
        bool        bus;
        std::string name;
        int         type;
        CPoint      start, hot;
        int         a, b;
    };
    struct prop_rec {
        std::string name;
        CPoint      position;
        int         rotation;
        LOGFONT     font;
        int         colour;
    };
    std::vector<pin_rec>  pins;
    std::vector<prop_rec> props;
};

class DboLibPart : public DboSymbol {
public:
    void SetPinNamesAreVisible(int visible);
    void SetReference(CString reference);

    std::string name;
    std::string reference;
    int         pin_names_visible = 0;
    bool        saved = false;
};

class DboCell {
public:
    void AddPart(DboLibPart *part);

    std::string              name;
    std::vector<std::string> parts;
    bool                     saved = false;
};

class DboDevice {
public:
    std::string name;
    int         unit = 0;
    std::string cell;
};

class DboPackage {
public:
    void       SetDesignator(CString designator);
    DboDevice *NewDevice(CString name, int unit, DboCell *cell, DboState &state);

    std::string                             name;
    std::string                             designator;
    std::vector<std::unique_ptr<DboDevice>> devices;
    bool                                    saved = false;
};

class DboLib {
public:
    DboPackage *GetPackage(CString name, DboState &state);
    DboPackage *NewPackage(CString name, DboState &state);
    DboCell    *NewCell(CString name, DboState &state);
    DboLibPart *NewPart(CString name, DboState &state);
    void        GetFont(long font_id, LOGFONT *font);
    DboState    SavePart(DboLibPart *part);
    DboState    SaveCell(DboCell *cell);
    DboState    SavePackageAll(DboPackage *package);

    std::string                              path;
    std::vector<std::unique_ptr<DboPackage>> packages;
    std::vector<std::unique_ptr<DboCell>>    cells;
    std::vector<std::unique_ptr<DboLibPart>> parts;
};

class DboSession {
public:
    DboSession();
    ~DboSession();
    DboLib  *GetLib(CString path, DboState &state);
    DboLib  *CreateLib(CString path, DboState &state);
    DboState SaveLib(DboLib *lib);

private:
    std::vector<std::unique_ptr<DboLib>> libs_;
};

// The text form of a library, as SaveLib writes it.
std::string dbo_library_text(const DboLib &lib);
// Reads the text form into lib; false when the text is not a library.
bool dbo_parse_library(const std::string &text, DboLib &lib);
