#pragma once
// Resource numbers shared by vantrel.rc and the C++ code: plain defines, so windres reads them too.

// The program icon. The lowest-numbered icon group is the one Explorer shows for the file.
#define IDI_VANTREL 1

// The banner picture of the main window: a 400 x 200 JPEG stored as RCDATA.
#define IDR_BANNER 101
