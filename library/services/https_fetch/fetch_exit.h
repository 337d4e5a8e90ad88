// What qv_https_fetch tells its caller: its exit codes, and the lines it
// writes to its standard output while it runs.
#pragma once

enum FetchExit {
  kFetchDone = 0,
  kFetchFailed = 1,     // the server could not be reached or the transfer broke off
  kFetchUnusable = 2,   // wrong arguments, or the file could not be made or written
  kFetchTooLarge = 3,   // the reply is longer than allowed
  kFetchStalled = 4,    // nothing arrived for the stall bound
  kFetchOverran = 5,    // the whole transfer outlasted its bound
  kFetchHttpError = 6,  // the server answered with a status other than the file
  kFetchInTheWay = 7,   // a link, a pipe or a folder stands where the file goes
  kFetchDiskFull = 8,   // the disk that holds the file is full
};

// "got N": N bytes of the reply have arrived; "http N": the status the server
// answered instead of the file, written before kFetchHttpError.
inline constexpr const char* kFetchGotLine = "got ";
inline constexpr const char* kFetchHttpLine = "http ";
