// Names for temporary files: a new, empty file made under the temporary
// directory (TMPDIR, else /tmp) with the given prefix.
#pragma once

// Makes the file and writes its name to buf (size bytes). 1 on success.
int plat_temp_file_name(const char *prefix, char *buf, int size);
