// User PLI objects and the tf routines they call.
#pragma once

// Binds the loader of PLI objects into the system task layer.
void pli_tf_bind(void);
