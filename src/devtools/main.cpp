// symgen: turns a part definition file into a schematic symbol in a symbol
// library: a package, a cell, a part with a rectangular body and one pin
// per defined pin, and a device.
#include "devtools/cu_report.h"
#include "devtools/cu_settings.h"
#include "devtools/ocpart.h"
#include "platform/dbo.h"

#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include <string>

namespace {

constexpr const char PROGRAM[] = "SYMGEN";
constexpr const char VERSION[] = "7.00";
constexpr long FONT_ID = 3417;
constexpr int PROP_COLOUR = 48;

void printHelpInfo()
{
    cu_reportf(USAGE, "printHelpInfo", 0, "%s -l libraryName -i xxx.def [-h]\n", PROGRAM);
}

[[noreturn]] void usage_exit(int status)
{
    printHelpInfo();
    exit(status);
}

}  // namespace

const char *getLibFileName(const char *library)
{
    static std::string buffer;
    if (!library || !*library)
        return nullptr;
    size_t n = strlen(library);
    if (n >= 4 && strcmp(library + n - 4, ".olb") == 0)
        buffer = library;
    else
        buffer = std::string(library) + ".olb";
    return buffer.c_str();
}

void checkDboState(const DboState &state, const char *routine, const char *text,
                   const char *extra1, const char *extra2, int fatal)
{
    if (!state.Failed())
        return;
    std::string message = text;
    if (extra1)
        message += std::string(" ") + extra1;
    if (extra2)
        message += std::string(" ") + extra2;
    message += " Error code: " + std::to_string((unsigned long)state.Code() & 0xFFFFul);
    if (fatal)
        cu_report(FATAL, routine, message.c_str(), 0);
}

int createSymbolPins(OcPart *part, DboPackage *package, DboCell *cell, DboLibPart *lib_part,
                     DboDevice *device, int width, int height)
{
    if (!part || !package || !cell || !lib_part || !device)
        return 1;
    int count = getPinCount(part);
    int left_y = 10, right_y = 10;
    for (int i = 0; i < count; i++) {
        const char *name;
        char kind;
        int bus;
        if (getPin(part, i, &name, &kind, &bus))
            return 1;
        bool left = kind == 'I' || kind == 'B';
        int type = kind == 'I' ? 0 : kind == 'B' ? 1 : 2;
        int &y = left ? left_y : right_y;
        if (y >= height)
            return 1;
        CPoint start = left ? CPoint(0, y) : CPoint(width, y);
        CPoint hot = left ? CPoint(-20, y) : CPoint(width + 20, y);
        DboState state;
        if (bus)
            lib_part->NewSymbolPinBus(state, name, type, start, hot, 1, -1);
        else
            lib_part->NewSymbolPinScalar(state, name, type, start, hot, 1, -1);
        y += 10;
        checkDboState(state, "createSymbolPins", "Failed to create symbol pin scalar", nullptr,
                      nullptr, 1);
    }
    return 0;
}

int createASymbolPart(DboLib *lib, OcPart *part)
{
    const char *R = "createASymbolPart";
    if (!lib || !part || !getPartName(part))
        cu_report(FATAL, R, "Failed to add a part to library.", 0);
    CString name = getPartName(part);
    DboState state;
    if (lib->GetPackage(name, state)) {
        cu_reportf(WARNING, R, 0, "Package: %s exists.", getPartName(part));
        return 1;
    }
    DboPackage *package = lib->NewPackage(name, state);
    checkDboState(state, R, "Failed to create new package", nullptr, nullptr, 1);
    package->SetDesignator("U");
    DboCell *cell = lib->NewCell(name, state);
    checkDboState(state, R, "Failed to create new cell", nullptr, nullptr, 1);
    DboLibPart *lib_part = lib->NewPart(name + ".Normal", state);
    checkDboState(state, R, "Failed to create new part", nullptr, nullptr, 1);
    cell->AddPart(lib_part);
    DboDevice *device = package->NewDevice("", 0, cell, state);
    checkDboState(state, R, "Failed to create device", nullptr, nullptr, 1);

    int width, height;
    if (getSymbolSize(part, &width, &height))
        cu_report(FATAL, R, "Failed to add a part to library.", 0);
    lib_part->SetBoundingBox(CRect(0, 0, width, height));
    if (createSymbolPins(part, package, cell, lib_part, device, width, height))
        cu_report(FATAL, R, "Failed to create pins!", 0);

    lib_part->SetPinNamesAreVisible(1);
    lib_part->NewBox(state, CPoint(0, 0), CPoint(width, height), 0, 0, 1, 0);
    LOGFONT font;
    lib->GetFont(FONT_ID, &font);
    lib_part->SetReference("U");
    lib_part->NewDisplayProp(state, "Part Reference", CPoint(5, -10), 0, font, PROP_COLOUR);
    lib_part->NewDisplayProp(state, "Value", CPoint(5, height + 5), 0, font, PROP_COLOUR);

    checkDboState(lib->SavePart(lib_part), R, "Failed to save part", nullptr, nullptr, 1);
    checkDboState(lib->SaveCell(cell), R, "Failed to save cell", nullptr, nullptr, 1);
    checkDboState(lib->SavePackageAll(package), R, "Failed to save package", nullptr, nullptr, 1);
    return 0;
}

// The run's one session; it lives until the run ends.
static DboSession *session;

int main(int argc, char **argv)
{
    session = new DboSession;
    cu_print_banner(PROGRAM, VERSION, "");

    if (argc < 5)
        usage_exit(1);
    std::string library, part_file;
    for (int i = 1; i < argc; i++) {
        if (strcmp(argv[i], "-l") == 0) {
            if (i + 1 >= argc)
                usage_exit(1);
            library = argv[++i];
        } else if (strcmp(argv[i], "-c") == 0) {
            if (i + 1 >= argc)
                usage_exit(1);
            part_file = argv[++i];
        } else if (strcmp(argv[i], "-h") == 0) {
            usage_exit(0);
        }
    }
    if (library.empty() || part_file.empty())
        usage_exit(1);

    cu_start_program(argc, argv, nullptr, PROGRAM, VERSION);

    const char *lib_path = getLibFileName(library.c_str());
    if (!lib_path || !*lib_path)
        cu_reportf(FATAL, "main", 0, "Failed to get library file name for library %s",
                   library.c_str());
    std::string path = lib_path;
    DboState state;
    DboLib *lib = session->GetLib(path.c_str(), state);
    if (!lib)
        lib = session->CreateLib(path.c_str(), state);
    checkDboState(state, "main", "Failed to open library ", path.c_str(), nullptr, 1);

    OcPart *part = readPartFile(part_file.c_str());
    if (!part)
        cu_reportf(FATAL, "main", 0, "Failed to read file: %s", part_file.c_str());

    if (createASymbolPart(lib, part) != 0)
        exit(0);  // the package exists: the library is left as it was

    checkDboState(session->SaveLib(lib), "main", "Failed to save library ", path.c_str(), nullptr,
                  1);
    delete session;
    session = nullptr;
    return 0;
}
