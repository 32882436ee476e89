#include "shared/numeric/wlf_numeric_services.h"

#include "shared/base/pools.h"

void *wlfNumstdAlloc(unsigned size)
{
    return mem_zalloc(size);
}

type_desc *wlfTypeSetEnum(type_desc *td, int direction, int left, int right,
                          int value_width, const char *const *literals)
{
    td->kind = TD_ENUM;
    td->direction = (int16_t)direction;
    td->size = value_width;
    td->left.i64 = 0;
    td->right.i64 = 0;
    td->high.i64 = 0;
    td->low.i64 = 0;
    td->left.w.lo = left;
    td->right.w.lo = right;
    if (direction == 1) {
        td->high.w.lo = right;
        td->low.w.lo = left;
    } else {
        td->high.w.lo = left;
        td->low.w.lo = right;
    }
    td->resolution = 0;
    td->element = (void *)literals;
    return td;
}
