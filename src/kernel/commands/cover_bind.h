// Binds the coverage, report and switching-activity commands into the
// kernel program.
#pragma once

void cover_commands_bind(void);
