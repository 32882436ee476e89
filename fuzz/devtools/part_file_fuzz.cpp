// symgen's part-definition files: arbitrary text read as a part, then every
// pin and the symbol size asked of the part record.
#include "exit_trap.h"
#include "fuzz_input.h"
#include "devtools/cu_report.h"
#include "devtools/ocpart.h"

#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static std::string path;
    path = std::string(fuzz::scratch_dir()) + "/part.def";
    FILE *f = fopen(path.c_str(), "wb");
    if (!f)
        abort();
    if (size && fwrite(data, 1, size, f) != size)
        abort();
    fclose(f);
    cu_rep = cu_reporter{0, 0, 0, nullptr, nullptr, 0, nullptr, 79, 10, nullptr};
    static OcPart *part;
    part = nullptr;
    if (setjmp(fuzz::exit_trap) == 0) {
        fuzz::exit_trap_armed = true;
        part = readPartFile(path.c_str());
        if (part) {
            getPartName(part);
            int n = getPinCount(part);
            for (int i = 0; i < n; i++) {
                const char *name;
                char kind;
                int bus;
                getPin(part, i, &name, &kind, &bus);
                if (name)
                    busPinName(name);
            }
            getLeftPinCount(part);
            getRightPinCount(part);
            getMaxNameWidth(part);
            int w, h;
            getSymbolSize(part, &w, &h);
        }
    }
    fuzz::exit_trap_armed = false;
    if (part)
        deletePartRecord(part);
    return 0;
}
