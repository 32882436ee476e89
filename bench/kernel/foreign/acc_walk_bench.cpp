// acc_next_net over modules of 10^2, 10^3 and 10^4 nets (with as many
// registers between them, which the walk skips): the time per handle of
// each and the largest over the smallest, which stays within 1.5.
#include <chrono>
#include <cstdio>
#include <vector>

#include "kernel/foreign/acc_entry.h"
#include "kernel/load/hier/hier.h"

namespace {

double per_handle_ns(int nets)
{
    static hier_desc module_desc, net_desc, reg_desc;
    module_desc.kind_type = accModule | (226u << 16);
    net_desc.kind_type = accNet | (260u << 16);
    reg_desc.kind_type = accRegister | (30u << 16);
    hier_rec module{};
    module.desc = &module_desc;
    std::vector<hier_rec> children((size_t)nets * 2);
    for (size_t i = 0; i < children.size(); i++) {
        children[i].desc = i % 2 ? &reg_desc : &net_desc;
        children[i].parent = &module;
        children[i].next_sibling = i + 1 < children.size() ? &children[i + 1] : nullptr;
    }
    module.first_child = &children[0];
    long handles = 0;
    int repeat = 20000000 / nets;
    auto t0 = std::chrono::steady_clock::now();
    for (int r = 0; r < repeat; r++)
        for (void *n = accx_next_net(&module, nullptr); n; n = accx_next_net(&module, n))
            handles++;
    double s = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    return s * 1e9 / (double)handles;
}

}  // namespace

int main()
{
    double lo = 0, hi = 0;
    for (int n : {100, 1000, 10000}) {
        double ns = per_handle_ns(n);
        std::printf("acc_next_net, module of %5d nets: %6.2f ns per handle\n", n, ns);
        lo = lo == 0 || ns < lo ? ns : lo;
        hi = ns > hi ? ns : hi;
    }
    std::printf("largest / smallest %.2f (%s)\n", hi / lo, hi <= 1.5 * lo ? "flat" : "NOT flat");
    return 0;
}
