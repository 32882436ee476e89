// The kernel's region path walker: reads as much of a path as names
// scopes, from the root (a leading separator) or the current context.
#pragma once

struct hier_rec;
struct process_rec;

// The scope reached, with *text moved past the region part. With process
// set, a word naming a process of the scope reached ends the walk and the
// process is returned in it. In region-only mode a path with words left is
// none; with keep_root off the root answers as the first top-level region.
// No design loaded: none.
hier_rec *parse_region_path(const char **text, process_rec **process, int region_only, int keep_root);
