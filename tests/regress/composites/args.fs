-t
fs
