#pragma once

#include <optional>
#include <string>

namespace pdc {

// A run-time failure as the user sees it: the classic error number and a description.
struct RunError {
    int number = 0;
    std::string description;

    bool operator==(const RunError&) const = default;
};

namespace errors {
RunError invalidArgument(const std::string& what = {});       // 5
RunError outOfMemory(const std::string& what = {});           // 7
RunError overflow(const std::string& what = {});              // 6
RunError subscriptOutOfRange(const std::string& what = {});   // 9
RunError divisionByZero(const std::string& what = {});        // 11
RunError typeMismatch(const std::string& what = {});          // 13
RunError fileNotFound(const std::string& what = {});          // 53
RunError deviceIo(const std::string& what = {});              // 57
RunError inputPastEnd(const std::string& what = {});          // 62
RunError permissionDenied(const std::string& what = {});      // 70
RunError pathFileAccess(const std::string& what = {});        // 75
RunError pathNotFound(const std::string& what = {});          // 76
RunError noSuchControlElement(const std::string& what = {});  // 340
RunError invalidPropertyValue(const std::string& what = {});  // 380
RunError fromErrno(int err, const std::string& path);

// As fromErrno, but a missing folder (76) is told from a missing file in it (53).
RunError fileFailure(int err, const std::string& path);
}  // namespace errors

// "Err : " + number + CR LF + description: the one text every failure report shows.
std::string errorReportText(const RunError& error);

// Result of a routine that either succeeds or fails with a run-time error.
using Failure = std::optional<RunError>;

}  // namespace pdc
