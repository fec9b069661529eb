#pragma once
// The errors of a file that cannot be opened, created or written: those of SaveToFile and
// LoadFromFile (framework/Classes.h, framework/DBClient.h) and of the one writer of files for
// someone else (framework/uGravacaoArquivo.h), which sits below the string lists and the datasets
// and so takes its errors from here.
#include <string>
#include <utility>

#include "framework/SysUtils.h"

namespace ondrel {

// File errors of SaveToFile / LoadFromFile. ErrorCode is the system's error number (errno) of the
// failure when the system gave one, 0 otherwise.
class EStreamError : public Exception {
public:
    EStreamError() = default;
    explicit EStreamError(std::string AMessage, int AErrorCode = 0)
        : Exception(std::move(AMessage)), ErrorCode(AErrorCode) {}
    std::string ClassName() const override { return "EStreamError"; }
    int ErrorCode = 0;
};
class EFCreateError : public EStreamError {
public:
    using EStreamError::EStreamError;
    std::string ClassName() const override { return "EFCreateError"; }
};
class EFOpenError : public EStreamError {
public:
    using EStreamError::EStreamError;
    std::string ClassName() const override { return "EFOpenError"; }
};
class EWriteError : public EStreamError {
public:
    using EStreamError::EStreamError;
    std::string ClassName() const override { return "EWriteError"; }
};

}  // namespace ondrel
