#include "fault_vfs.h"

#include <sqlite3.h>

#include <cstring>

namespace ovr::testing {
namespace {

// A file of the VFS: the real file's methods behind ours.
struct FaultFile {
  // Must stay the first member: SQLite passes around a sqlite3_file pointer, and real() casts it
  // back to the whole FaultFile.
  sqlite3_file base;
  // Owned by this struct: allocated in faultOpen and released in faultClose.
  sqlite3_file* real;
};

// A null name asks SQLite for its default VFS. Ours is never registered as the default, otherwise
// each forwarded call would come straight back here.
sqlite3_vfs* realVfs() { return sqlite3_vfs_find(nullptr); }
sqlite3_file* real(sqlite3_file* file) { return reinterpret_cast<FaultFile*>(file)->real; }

int faultClose(sqlite3_file* file) {
  sqlite3_file* r = real(file);
  const int rc = r->pMethods ? r->pMethods->xClose(r) : SQLITE_OK;
  sqlite3_free(r);
  return rc;
}
int faultRead(sqlite3_file* file, void* out, int amount, sqlite3_int64 offset) {
  if (faults().reads) return faults().reads;
  return real(file)->pMethods->xRead(real(file), out, amount, offset);
}
int faultWrite(sqlite3_file* file, const void* data, int amount, sqlite3_int64 offset) {
  if (faults().writes) return faults().writes;
  return real(file)->pMethods->xWrite(real(file), data, amount, offset);
}
int faultTruncate(sqlite3_file* file, sqlite3_int64 size) {
  if (faults().writes) return faults().writes;
  return real(file)->pMethods->xTruncate(real(file), size);
}
int faultSync(sqlite3_file* file, int flags) {
  if (faults().writes) return faults().writes;
  ++faults().syncs;
  return real(file)->pMethods->xSync(real(file), flags);
}
int faultFileSize(sqlite3_file* file, sqlite3_int64* size) {
  return real(file)->pMethods->xFileSize(real(file), size);
}
int faultLock(sqlite3_file* file, int level) { return real(file)->pMethods->xLock(real(file), level); }
int faultUnlock(sqlite3_file* file, int level) {
  return real(file)->pMethods->xUnlock(real(file), level);
}
int faultCheckReservedLock(sqlite3_file* file, int* out) {
  return real(file)->pMethods->xCheckReservedLock(real(file), out);
}
int faultFileControl(sqlite3_file* file, int op, void* arg) {
  return real(file)->pMethods->xFileControl(real(file), op, arg);
}
int faultSectorSize(sqlite3_file* file) { return real(file)->pMethods->xSectorSize(real(file)); }
int faultDeviceCharacteristics(sqlite3_file* file) {
  return real(file)->pMethods->xDeviceCharacteristics(real(file));
}
int faultShmMap(sqlite3_file* file, int page, int size, int extend, void volatile** out) {
  return real(file)->pMethods->xShmMap(real(file), page, size, extend, out);
}
int faultShmLock(sqlite3_file* file, int offset, int n, int flags) {
  return real(file)->pMethods->xShmLock(real(file), offset, n, flags);
}
void faultShmBarrier(sqlite3_file* file) { real(file)->pMethods->xShmBarrier(real(file)); }
int faultShmUnmap(sqlite3_file* file, int deleteFlag) {
  return real(file)->pMethods->xShmUnmap(real(file), deleteFlag);
}

// Version 2 of the method table includes the shared-memory calls that write-ahead logging uses.
// The two null entries belong to version 3, so SQLite does not call them.
const sqlite3_io_methods kMethods = {
    2,           faultClose,      faultRead,         faultWrite,
    faultTruncate, faultSync,     faultFileSize,     faultLock,
    faultUnlock, faultCheckReservedLock, faultFileControl, faultSectorSize,
    faultDeviceCharacteristics, faultShmMap, faultShmLock, faultShmBarrier,
    faultShmUnmap, nullptr, nullptr,
};

int faultOpen(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
  auto* f = reinterpret_cast<FaultFile*>(file);
  // SQLite calls xClose after a failed open if this pointer is set, so it stays null until the
  // real file is open.
  f->base.pMethods = nullptr;
  f->real = static_cast<sqlite3_file*>(sqlite3_malloc(realVfs()->szOsFile));
  if (!f->real) return SQLITE_NOMEM;
  // Zeroed so that the check of pMethods after a failed open sees null unless the real VFS set it.
  std::memset(f->real, 0, static_cast<std::size_t>(realVfs()->szOsFile));
  const int rc = realVfs()->xOpen(realVfs(), name, f->real, flags, outFlags);
  (void)vfs;
  if (rc != SQLITE_OK) {
    // A failed open may still need a close, and SQLite will not ask for one because base.pMethods
    // is null.
    if (f->real->pMethods) f->real->pMethods->xClose(f->real);
    sqlite3_free(f->real);
    return rc;
  }
  f->base.pMethods = &kMethods;
  return SQLITE_OK;
}

int faultDelete(sqlite3_vfs*, const char* name, int syncDir) {
  // Deleting counts as a write here, so removing a journal file fails along with the rest.
  if (faults().writes) return faults().writes;
  return realVfs()->xDelete(realVfs(), name, syncDir);
}
int faultAccess(sqlite3_vfs*, const char* name, int flags, int* out) {
  return realVfs()->xAccess(realVfs(), name, flags, out);
}
int faultFullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
  return realVfs()->xFullPathname(realVfs(), name, size, out);
}
int faultRandomness(sqlite3_vfs*, int size, char* out) {
  return realVfs()->xRandomness(realVfs(), size, out);
}
int faultSleep(sqlite3_vfs*, int micros) { return realVfs()->xSleep(realVfs(), micros); }
int faultCurrentTime(sqlite3_vfs*, double* out) {
  return realVfs()->xCurrentTime(realVfs(), out);
}
int faultGetLastError(sqlite3_vfs*, int size, char* out) {
  return realVfs()->xGetLastError(realVfs(), size, out);
}

}  // namespace

// One set of faults for the whole process. It outlives a test, so a test that sets a code must put
// it back to 0.
Faults& faults() {
  static Faults current;
  return current;
}

const char* faultVfsName() {
  // Static because SQLite keeps the pointer after registration.
  static sqlite3_vfs vfs = [] {
    sqlite3_vfs v{};
    v.iVersion = 1;
    // SQLite reserves this much for each open file; the real file's larger state is allocated
    // separately in faultOpen.
    v.szOsFile = sizeof(FaultFile);
    v.mxPathname = realVfs()->mxPathname;
    v.zName = "overrun-test-faults";
    v.xOpen = faultOpen;
    v.xDelete = faultDelete;
    v.xAccess = faultAccess;
    v.xFullPathname = faultFullPathname;
    v.xRandomness = faultRandomness;
    v.xSleep = faultSleep;
    v.xCurrentTime = faultCurrentTime;
    v.xGetLastError = faultGetLastError;
    return v;
  }();
  // The 0 means not the default, which keeps realVfs() from finding this VFS. Being static, the
  // registration runs once.
  static const bool registered = sqlite3_vfs_register(&vfs, 0) == SQLITE_OK;
  return registered ? vfs.zName : nullptr;
}

}  // namespace ovr::testing
