// A folder of its own under the temporary folder for the files one benchmark
// program writes: made when the object is, removed with everything in it when
// the object goes (a static one: when the program ends).
#pragma once
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include <unistd.h>

#include "library/foundation/globals.h"

class CBenchFolder {
 public:
  // name: part of the folder's name, beside the process id.
  explicit CBenchFolder(const char* name)
      : path_((std::filesystem::temp_directory_path() /
               (std::string("quorvane-bench-") + name + "-" + std::to_string(getpid())))
                  .string()) {
    std::filesystem::create_directories(path_);
  }
  ~CBenchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  CBenchFolder(const CBenchFolder&) = delete;
  CBenchFolder& operator=(const CBenchFolder&) = delete;

  const std::string& Path() const { return path_; }
  // Reports started from now on keep their page files here.
  void HoldReports() const { std::snprintf(FileDir[0], sizeof FileDir[0], "%s", path_.c_str()); }

 private:
  std::string path_;
};
