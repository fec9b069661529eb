#pragma once
// What the worker events (S-2200 and its initial form, S-2205, S-2206, S-2300, S-2306) cannot be
// read without, checked on the row before its event is built, so that a worker registered without
// them is named in the list instead of reaching the schema as an event with no worker.
#include <string>
#include <vector>

#include "framework/DBClient.h"

namespace ondrel {

class TESocial;

// The worker's CPF (every one of these events) and his eSocial category (S-2200, S-2206 and
// S-2300; S-2306 when the worker has no matricula, the category then naming him): one error per
// datum missing added to the event's list under prChaves, the autonomous worker named as such.
// Answers whether none is missing; any other event passes.
bool ColaboradorTemDadosDoEvento(TESocial& prEvento, TClientDataSet* prDados, std::vector<std::string> prChaves);

}  // namespace ondrel
