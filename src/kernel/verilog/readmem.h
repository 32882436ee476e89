// $readmemb, $readmemh, $sreadmemb and $sreadmemh: memory words read from
// a text file or from string arguments.
#pragma once

// Longest file name $readmem takes.
constexpr int READMEM_NAME_MAX = 263;

int readmem_checktf(int data, int reason, int argument);
int sreadmem_checktf(int data, int reason, int argument);
int systf_readmemb(int data, int reason, int argument);
int systf_readmemh(int data, int reason, int argument);
int systf_sreadmemb(int data, int reason, int argument);
int systf_sreadmemh(int data, int reason, int argument);
