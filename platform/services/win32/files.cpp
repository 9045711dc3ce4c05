// Kernel file services over POSIX descriptors. A handle points to a small record that
// says whether it is a file or a mapping; views are tracked so they can be unmapped.
#include <errno.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "replay/replay.h"
#include "win32/kernel.h"
#include "shared/no_throw.h"
#include "win32/win32_state.h"

namespace {

enum HandleKind { KindFile = 0x46494C45, KindMapping = 0x4D415050 };

thread_local DWORD LastError = 0;

KernelObjects& Kernel() { return Win32().kernel; }

// A handle for the descriptor, which its record owns from then on; NULL, the descriptor
// closed, when there is no memory for the record.
HANDLE NewObject(int kind, int fd, DWORD size) {
  HANDLE handle = NoThrow<HANDLE>(NULL, [&] {
    auto object = std::make_unique<KernelObject>();
    object->kind = kind;
    object->fd = -1;
    object->size = size;
    KernelObject* made = object.get();
    HANDLE added = Kernel().handles.Add(std::move(object));
    made->fd = fd;
    return added;
  });
  if (handle == NULL) close(fd);
  return handle;
}

// A closed, made-up or other kind's handle finds nothing: it is refused, never read.
KernelObject* FindKernelObject(HANDLE handle, int kind) {
  KernelObject* object = Kernel().handles.Find(handle);
  return object && object->kind == kind ? object : NULL;
}

DWORD ErrorFromErrno(int error) {
  switch (error) {
    case ENOENT: return ERROR_FILE_NOT_FOUND;
    case ENOTDIR: return ERROR_PATH_NOT_FOUND;
    case EACCES: case EPERM: case EISDIR: case EROFS: return ERROR_ACCESS_DENIED;
    case EEXIST: return ERROR_FILE_EXISTS;
    case EMFILE: case ENFILE: return ERROR_TOO_MANY_OPEN_FILES;
    case ENOMEM: return ERROR_NOT_ENOUGH_MEMORY;
    case ENOSPC: case EDQUOT: return ERROR_DISK_FULL;
    case EFBIG: return ERROR_FILE_TOO_LARGE;
    case EIO: return ERROR_WRITE_FAULT;
    case EBADF: return ERROR_INVALID_HANDLE;
    default: return ERROR_INVALID_PARAMETER;
  }
}

// The system writes paths with '\' separators, relative to the working directory.
std::string PosixPath(LPCSTR fileName) {
  std::string path(fileName);
  for (char& c : path)
    if (c == '\\') c = '/';
  return path;
}

// The same into *path; false, with the error set, when there is no memory for it.
bool PosixPathOf(LPCSTR fileName, std::string* path) {
  if (NoThrow(false, [&] {
        *path = PosixPath(fileName);
        return true;
      }))
    return true;
  SetLastError(ERROR_NOT_ENOUGH_MEMORY);
  return false;
}

// Before anything else of the program runs: descriptors 0 to 2 are open, so that no file or
// connection opened later takes their place and receives what a library writes to standard
// error; and writing past the file-size limit fails the write instead of ending the process.
__attribute__((constructor(101))) void StartFileServices() {
  OpenStandardDescriptors();
  signal(SIGXFSZ, SIG_IGN);
}

}  // namespace

void OpenStandardDescriptors() {
  for (int fd = 0; fd <= 2; fd++) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    int opened = open("/dev/null", O_RDWR);  // takes the lowest free descriptor, this one
    if (opened >= 0 && opened != fd) {
      dup2(opened, fd);
      close(opened);
    }
  }
}

void SetLastError(DWORD errorCode) { LastError = errorCode; }
DWORD GetLastError(void) { return LastError; }

// Share modes have no POSIX counterpart and are accepted as given.
HANDLE CreateFileA(LPCSTR fileName, DWORD desiredAccess, DWORD, LPSECURITY_ATTRIBUTES, DWORD creationDisposition,
                   DWORD, HANDLE) {
  if (fileName == NULL || fileName[0] == '\0') {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return INVALID_HANDLE_VALUE;
  }
  bool read = desiredAccess & GENERIC_READ, write = desiredAccess & GENERIC_WRITE;
  int flags = O_CLOEXEC | (read && write ? O_RDWR : write ? O_WRONLY : O_RDONLY);
  switch (creationDisposition) {
    case CREATE_NEW: flags |= O_CREAT | O_EXCL; break;
    case CREATE_ALWAYS: flags |= O_CREAT | O_TRUNC; break;
    case OPEN_EXISTING: break;
    case OPEN_ALWAYS: flags |= O_CREAT; break;
    case TRUNCATE_EXISTING: flags |= O_TRUNC; break;
    default: SetLastError(ERROR_INVALID_PARAMETER); return INVALID_HANDLE_VALUE;
  }
  std::string path;
  if (!PosixPathOf(fileName, &path)) return INVALID_HANDLE_VALUE;
  NoteSavedFileOpened(path);  // a saved file: recorded as it is, or put back as it was
  bool existed = access(path.c_str(), F_OK) == 0;
  // Without O_NONBLOCK opening a named pipe waits for its other end, for ever.
  int fd = open(path.c_str(), flags | O_NONBLOCK, 0644);
  if (fd < 0) {
    SetLastError(errno == ENXIO ? ERROR_ACCESS_DENIED : ErrorFromErrno(errno));
    return INVALID_HANDLE_VALUE;
  }
  struct stat info;
  bool known = fstat(fd, &info) == 0, regular = known && S_ISREG(info.st_mode);
  if (!regular && (read || !known || S_ISDIR(info.st_mode))) {
    close(fd);
    SetLastError(ERROR_ACCESS_DENIED);
    return INVALID_HANDLE_VALUE;
  }
  // Regular files never block; a device or pipe opened for writing keeps failing a write
  // that would wait rather than waiting.
  if (regular) fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  HANDLE handle = NewObject(KindFile, fd, 0);
  if (handle == NULL) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return INVALID_HANDLE_VALUE;
  }
  bool reportsExisting = creationDisposition == CREATE_ALWAYS || creationDisposition == OPEN_ALWAYS;
  SetLastError(reportsExisting && existed ? ERROR_ALREADY_EXISTS : ERROR_SUCCESS);
  return handle;
}

BOOL ReadFile(HANDLE file, LPVOID buffer, DWORD bytesToRead, LPDWORD bytesRead, LPOVERLAPPED) {
  if (bytesRead) *bytesRead = 0;
  KernelObject* object = FindKernelObject(file, KindFile);
  if (object == NULL || (buffer == NULL && bytesToRead > 0)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  DWORD done = 0;
  while (done < bytesToRead) {
    ssize_t n = read(object->fd, static_cast<char*>(buffer) + done, bytesToRead - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      if (bytesRead) *bytesRead = done;
      SetLastError(ErrorFromErrno(errno));
      return FALSE;
    }
    if (n == 0) break;  // end of file: a short count, and success
    done += (DWORD)n;
  }
  if (bytesRead) *bytesRead = done;
  return TRUE;
}

BOOL WriteFile(HANDLE file, LPCVOID buffer, DWORD bytesToWrite, LPDWORD bytesWritten, LPOVERLAPPED) {
  if (bytesWritten) *bytesWritten = 0;
  KernelObject* object = FindKernelObject(file, KindFile);
  if (object == NULL || (buffer == NULL && bytesToWrite > 0)) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  DWORD done = 0;
  while (done < bytesToWrite) {
    ssize_t n = write(object->fd, static_cast<const char*>(buffer) + done, bytesToWrite - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      if (bytesWritten) *bytesWritten = done;
      SetLastError(n < 0 ? ErrorFromErrno(errno) : ERROR_DISK_FULL);
      return FALSE;
    }
    done += (DWORD)n;
  }
  if (bytesWritten) *bytesWritten = done;
  return TRUE;
}

DWORD GetFileSize(HANDLE file, LPDWORD fileSizeHigh) {
  KernelObject* object = FindKernelObject(file, KindFile);
  struct stat info;
  if (object == NULL || fstat(object->fd, &info) != 0) {
    SetLastError(ERROR_INVALID_HANDLE);
    return INVALID_FILE_SIZE;
  }
  unsigned long long size = (unsigned long long)info.st_size;
  if (fileSizeHigh) *fileSizeHigh = (DWORD)(size >> 32);
  return (DWORD)size;
}

DWORD SetFilePointer(HANDLE file, LONG distance, LPLONG distanceHigh, DWORD moveMethod) {
  KernelObject* object = FindKernelObject(file, KindFile);
  if (object == NULL || moveMethod > FILE_END) {
    SetLastError(object ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
    return INVALID_SET_FILE_POINTER;
  }
  // Without a high part the distance is a signed 32-bit value; with one, a 64-bit pair.
  long long offset = distanceHigh ? (long long)(((unsigned long long)(DWORD)*distanceHigh << 32) | (DWORD)distance)
                                  : (long long)distance;
  int whence = moveMethod == FILE_BEGIN ? SEEK_SET : moveMethod == FILE_CURRENT ? SEEK_CUR : SEEK_END;
  off_t position = lseek(object->fd, (off_t)offset, whence);
  if (position < 0) {
    SetLastError(errno == EINVAL ? ERROR_NEGATIVE_SEEK : ErrorFromErrno(errno));
    return INVALID_SET_FILE_POINTER;
  }
  if (distanceHigh) *distanceHigh = (LONG)((unsigned long long)position >> 32);
  SetLastError(ERROR_SUCCESS);
  return (DWORD)position;
}

BOOL CloseHandle(HANDLE handle) {
  // INVALID_HANDLE_VALUE is also the process's own pseudo-handle: closing it does nothing and
  // succeeds, as on the platform.
  if (handle == INVALID_HANDLE_VALUE) return TRUE;
  KernelObject* object = FindKernelObject(handle, KindFile);
  if (object == NULL) object = FindKernelObject(handle, KindMapping);
  if (object == NULL) {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  // The descriptor is gone even when close reports an error (a write that failed late).
  bool closed = object->fd < 0 || close(object->fd) == 0 || errno == EINTR;
  DWORD error = closed ? ERROR_SUCCESS : ErrorFromErrno(errno);
  object->fd = -1;
  Kernel().handles.Remove(handle);
  if (!closed) SetLastError(error);
  return closed;
}

namespace {

// renameat2 where the C library has it. The page's has none; nothing runs beside the program
// there, so a look before an ordinary rename keeps a file that is in the way.
int RenameKeeping(const char* from, const char* to, bool replace) {
#ifdef RENAME_NOREPLACE
  return renameat2(AT_FDCWD, from, AT_FDCWD, to, replace ? 0 : RENAME_NOREPLACE);
#else
  struct stat info;
  if (!replace && lstat(from, &info) == 0 && lstat(to, &info) == 0) {
    errno = EEXIST;
    return -1;
  }
  return rename(from, to);
#endif
}

}  // namespace

BOOL MoveFileExA(LPCSTR existingFileName, LPCSTR newFileName, DWORD flags) {
  if (existingFileName == NULL || newFileName == NULL || (flags & ~(DWORD)MOVEFILE_REPLACE_EXISTING) != 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  std::string from, to;
  if (!PosixPathOf(existingFileName, &from) || !PosixPathOf(newFileName, &to)) return FALSE;
  NoteSavedFileOpened(from);
  NoteSavedFileOpened(to);
  bool replace = flags & MOVEFILE_REPLACE_EXISTING;
  if (RenameKeeping(from.c_str(), to.c_str(), replace) != 0) {
    int error = errno;
    if (!replace && error == EEXIST)
      SetLastError(ERROR_ALREADY_EXISTS);
    else  // a directory in the way
      SetLastError(error == EISDIR || error == ENOTEMPTY || error == EEXIST ? ERROR_ACCESS_DENIED
                                                                             : ErrorFromErrno(error));
    return FALSE;
  }
  return TRUE;
}

BOOL DeleteFileA(LPCSTR fileName) {
  if (fileName == NULL) {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return FALSE;
  }
  std::string path;
  if (!PosixPathOf(fileName, &path)) return FALSE;
  NoteSavedFileOpened(path);
  struct stat info;
  // A directory is not a file; a link is removed, never what it points to.
  if (lstat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode)) {
    SetLastError(ERROR_ACCESS_DENIED);
    return FALSE;
  }
  if (unlink(path.c_str()) != 0) {
    SetLastError(ErrorFromErrno(errno));
    return FALSE;
  }
  return TRUE;
}

DWORD GetCurrentProcessId(void) { return (DWORD)getpid(); }

HANDLE CreateFileMappingA(HANDLE file, LPSECURITY_ATTRIBUTES, DWORD protect, DWORD maximumSizeHigh,
                          DWORD maximumSizeLow, LPCSTR) {
  KernelObject* object = FindKernelObject(file, KindFile);
  if (object == NULL || protect != PAGE_READONLY) {
    SetLastError(object ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
    return NULL;
  }
  struct stat info;
  if (fstat(object->fd, &info) != 0) {
    SetLastError(ErrorFromErrno(errno));
    return NULL;
  }
  unsigned long long wanted = ((unsigned long long)maximumSizeHigh << 32) | maximumSizeLow;
  unsigned long long size = wanted ? wanted : (unsigned long long)info.st_size;
  // A read-only mapping cannot grow its file, and an empty file cannot be mapped.
  if (size == 0 || size > (unsigned long long)info.st_size || size > 0xFFFFFFFFull) {
    SetLastError(size == 0 ? ERROR_FILE_INVALID : ERROR_NOT_ENOUGH_MEMORY);
    return NULL;
  }
  int fd = fcntl(object->fd, F_DUPFD_CLOEXEC, 0);
  if (fd < 0) {
    SetLastError(ErrorFromErrno(errno));
    return NULL;
  }
  HANDLE mapping = NewObject(KindMapping, fd, (DWORD)size);
  if (mapping == NULL) SetLastError(ERROR_NOT_ENOUGH_MEMORY);
  return mapping;
}

LPVOID MapViewOfFile(HANDLE mapping, DWORD desiredAccess, DWORD offsetHigh, DWORD offsetLow, size_t bytesToMap) {
  KernelObject* object = FindKernelObject(mapping, KindMapping);
  if (object == NULL || desiredAccess != FILE_MAP_READ || offsetHigh != 0 || offsetLow != 0 ||
      bytesToMap > object->size) {
    SetLastError(object ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
    return NULL;
  }
  size_t length = bytesToMap ? bytesToMap : object->size;
  void* address = mmap(NULL, length, PROT_READ, MAP_PRIVATE, object->fd, 0);
  if (address == MAP_FAILED) {
    SetLastError(ErrorFromErrno(errno));
    return NULL;
  }
  bool kept = NoThrow(false, [&] {
    Kernel().views.push_back(MappedView{address, length});
    return true;
  });
  if (!kept) {
    munmap(address, length);
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return NULL;
  }
  return address;
}

BOOL UnmapViewOfFile(LPCVOID baseAddress) {
  std::vector<MappedView>& views = Kernel().views;
  for (size_t i = 0; i < views.size(); i++) {
    if (views[i].address == baseAddress) {
      munmap(views[i].address, views[i].length);
      views.erase(views.begin() + (long)i);
      return TRUE;
    }
  }
  SetLastError(ERROR_INVALID_PARAMETER);
  return FALSE;
}
