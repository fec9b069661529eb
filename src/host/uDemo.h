#pragma once
// The demonstration that the `ondrel` command runs on its database. Each subsystem that has
// something to show registers a step at load time, so the host runs whatever the build holds and
// links nothing it does not.
#include <cstdio>
#include <functional>
#include <string>

namespace ondrel {

// A step writes what it did and what it found to the output; it may raise.
using TPassoDemo = std::function<void(std::FILE*)>;

// Registers a step under a title; steps run in registration order. Answers true (for use in a
// static initializer).
bool RegistraPassoDemo(const std::string& prTitulo, TPassoDemo prPasso);

// Runs every registered step on the open host database; a step that fails is reported and the
// others still run. Answers how many steps failed.
int ExecutaDemo(std::FILE* prSaida);

}  // namespace ondrel
