# The console shell with one addition: once the design is loaded (when the
# start script asks the kernel for its start-up command), the script named
# by BROWSE_WALK runs in the shell's main interpreter, where the shell's
# windows run, and calls the kernel over the link as they do.
set ::browse_walked 0
proc BrowseWalkHook {command code result op} {
    if {$::browse_walked || [lindex $command 1] ne "tvr_GetStartupCmd"} {
        return
    }
    set ::browse_walked 1
    if {[catch {uplevel #0 [list source $::env(BROWSE_WALK)]} message]} {
        puts "walk failed: $message"
    }
}
trace add execution tarok_kernel leave BrowseWalkHook
source [file join $::env(TAVREL_TCL) tarok tarok.op_]
