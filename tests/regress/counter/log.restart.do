log -r /*
run 40ns
restart -f
log -r /*
