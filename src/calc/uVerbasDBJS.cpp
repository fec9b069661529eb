/*
 * Reads pay-item columns by name on each call; the fields only record the last value read and are
 * never consulted as a cache.
 */
#include "calc/uVerbasDBJS.h"

namespace ondrel::uVerbasDBJS {

int TVerbas::GetCODVER() { return FCODVER = FN("BDCODVER").AsInteger(); }
int TVerbas::GetORDEMVER() { return FORDEMVER = FN("BDORDEMVER").AsInteger(); }
int TVerbas::GetSITVER() { return FSITVER = FN("BDSITVER").AsInteger(); }
int TVerbas::GetTIPOVER() { return FTIPOVER = FN("BDTIPOVER").AsInteger(); }
// The caller gets its own copy of the text, so a later read leaves it unchanged.
std::string TVerbas::GetAPEVER() { return FAPEVER = FN("BDAPEVER").AsString(); }
std::string TVerbas::GetDESCVER() { return FDESCVER = FN("BDDESCVER").AsString(); }
std::string TVerbas::GetDESCREDVER() { return FDESCREDVER = FN("BDDESCREDVER").AsString(); }
std::string TVerbas::GetCLAVER() { return FCLAVER = FN("BDCLAVER").AsString(); }

}  // namespace ondrel::uVerbasDBJS
