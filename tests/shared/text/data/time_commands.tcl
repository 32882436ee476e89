# Time-arithmetic commands with the user time unit ns and resolution 1ns.
# Each case is a script and the result it must give; the run ends with the
# list of cases that gave something else.
set cases {
    {addTime {1 us} {500 ns}}           {1500 ns}
    {addTime {1 us} {1000 ns}}          {2 us}
    {addTime 1 2}                       {3 ns}
    {addTime {5 sec} {5 sec}}           {10 sec}
    {addTime {3 min} 0}                 {180 sec}
    {subTime {1 ns} {2 ns}}             {-1 ns}
    {subTime {1 ms} {1 us}}             {999 us}
    {mulTime {3 ns} 4}                  {12 ns}
    {mulTime 4294967296 4294967296}     {0 ns}
    {divTime {10 ns} {3 ns}}            3
    {divTime {10 ns} {3 qs}}            10
    {divTime {-10 ns} 3}                -3
    {divTime {1 ms} {1 us}}             1000
    {scaleTime {1 us} 1.5}              {1500 ns}
    {scaleTime {10 ns} -0.5}            {-5 ns}
    {scaleTime 4 abc}                   {0 ns}
    {scaleTime {1 us} 0x2}              {0 ns}
    {scaleTime {1 us} inf}              {0 ns}
    {scaleTime {1 us} 2e0}              {2 us}
    {intToTime 1 0}                     4294967296
    {intToTime 0 -1}                    4294967295
    {intToTime -1 -1}                   -1
    {eqTime {1000 ns} {1 us}}           1
    {eqTime 1 2}                        0
    {neqTime 1 2}                       1
    {neqTime 5 5}                       0
    {ltTime -1 1}                       1
    {gtTime -1 1}                       0
    {lteTime 5 5}                       1
    {gteTime 4 5}                       0
    {gteTime 4294967296 4294967295}     1
    {ltTime -4294967296 -4294967295}    1
    {normalizePath {C:\dir\file.vhd}}   C:/dir/file.vhd
    {addTime nonsense {5 ns}}           {5 ns}
    {subTime {5 ns} garbage}            {5 ns}
    {ltTime nonsense 1}                 1
    {addTime {1 us} {500 ns}; addTime [addTime 1 2] {1 ns}} {4 ns}
}
set failed {}
foreach {script expect} $cases {
    if {[catch $script got]} {
        lappend failed [list $script error $got]
    } elseif {$got ne $expect} {
        lappend failed [list $script gave $got expected $expect]
    }
}

# Argument counts are the only check the commands make.
foreach {script expect} {
    {addTime 1}          {wrong number of arguments.  Usage: addTime int64_value int64_value}
    {intToTime 1 2 3}    {wrong number of arguments.  Usage: intToTime hi_value lo_value}
    {scaleTime}          {wrong number of arguments.  Usage: scaleTime int64_value real_number}
    {normalizePath a b}  {wrong number of arguments.  Usage: normalizePath path}
} {
    if {![catch $script got] || $got ne $expect} {
        lappend failed [list $script gave $got expected error $expect]
    }
}
set failed
