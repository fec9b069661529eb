#pragma once
// The form designer's palette as the host's designer reads it: component classes registered by
// page ("RH Standard", ...). Registering a component also registers its class by name, so the
// host can create it.
#include <string>
#include <utility>
#include <vector>

#include "framework/Classes.h"

namespace ondrel {

using TClassesPaleta = std::vector<std::pair<std::string, TComponentFactory>>;

// Puts the classes on the page, in the given order (a class already there keeps its place).
void RegisterComponents(const std::string& prPagina, const TClassesPaleta& prClasses);
// The classes of a page in registration order; empty for an unknown page.
std::vector<std::string> GetComponentesPaleta(const std::string& prPagina);
// The page a class is on; empty when it was never registered.
std::string GetPaginaPaleta(const std::string& prClasse);

}  // namespace ondrel
