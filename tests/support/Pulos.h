#pragma once
// Why a test did not run, in the words the end of `make test` groups the skipped tests by: a test
// that needs what is not on this machine says it with one of these texts.
namespace ondrel::test {

// The independent readers of our output files (eSocial schemas, bank layouts) are not there.
inline constexpr const char* kSemValidadores =
    "validadores ausentes em ../shared/validators (ou em ONDREL_VALIDATORS_DIR); veja o README";

}  // namespace ondrel::test
