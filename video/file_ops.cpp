// Thin wrappers over the kernel's file services.
#include "video/video.h"

HANDLE OpenFileForRead(const char* fileName) {
  SetLastError(0);
  return CreateFileA(fileName, GENERIC_READ, FILE_SHARE_READ, NULL, OPEN_EXISTING, 0, NULL);
}

HANDLE CreateFileForWrite(const char* fileName) {
  // CREATE_ALWAYS empties a file that already has the name.
  return CreateFileA(fileName, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL, CREATE_ALWAYS, 0, NULL);
}

// Fails where any file, directory or link already has the name: nothing is followed or emptied.
HANDLE CreateNewFileForWrite(const char* fileName) {
  // A taken name gives ERROR_FILE_EXISTS, on which CreateFileBeside tries its next name.
  return CreateFileA(fileName, GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, NULL, CREATE_NEW, 0, NULL);
}

BOOL MoveFileOver(const char* fromName, const char* toName) {
  // Without MOVEFILE_COPY_ALLOWED a move to another volume fails, so the source belongs beside its
  // target.
  return MoveFileExA(fromName, toName, MOVEFILE_REPLACE_EXISTING);
}

BOOL RemoveFile(const char* fileName) { return DeleteFileA(fileName); }

DWORD GetFileLength(HANDLE file) { return GetFileSize(file, NULL); }

DWORD SeekFileFromStart(HANDLE file, int offset) { return SetFilePointer(file, offset, NULL, FILE_BEGIN); }

DWORD ReadFileBytes(HANDLE file, void* buffer, DWORD count) {
  // Stays 0 when the read fails; at the end of the file the count is short. Callers detect both by
  // comparing it with what they asked for.
  DWORD done = 0;
  ReadFile(file, buffer, count, &done, NULL);
  return done;
}

DWORD WriteFileBytes(HANDLE file, const void* buffer, DWORD count) {
  DWORD done = 0;
  WriteFile(file, buffer, count, &done, NULL);
  return done;
}

// Ask straight after the failing call, since later system calls on the thread may overwrite the
// code.
DWORD GetLastFileError() { return GetLastError(); }

BOOL CloseFile(HANDLE file) { return CloseHandle(file); }
