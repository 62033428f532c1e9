// A SQLite VFS over the default one that fails on request: writes as a full
// disk, an I/O error or a read-only medium would, or reads as a failing
// device. Tests open a SqliteStore through it (SqliteStore::Options::vfs).
#pragma once

namespace ovr::testing {

struct Faults {
  int writes = 0;  // 0, or the SQLite code every write, sync and truncate returns
  int reads = 0;   // 0, or the code every read returns
  int syncs = 0;   // the syncs to the disk made so far (counted, never failed by this)
};

// Registers the VFS once and returns its name.
const char* faultVfsName();
// The faults in force for every file opened through the VFS.
Faults& faults();

}  // namespace ovr::testing
