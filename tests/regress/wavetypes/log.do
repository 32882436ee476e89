# Everything, and the counting process's variables (mirrored in the twin).
log -r /*
log counting/acc counting/seen
