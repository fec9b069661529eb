#pragma once
// Screens of the host opened by class name, through the class registry, with parameter objects.
#include <string>
#include <vector>

#include "framework/Classes.h"

namespace ondrel {

// A screen that takes parameter objects when it is opened by name.
class IFormParamsObj {
public:
    virtual ~IFormParamsObj() = default;
    virtual void SetParamsObj(const std::vector<TObject*>& prParams, int prParam1, int prParam2) = 0;
};

class TPackagesUtil {
public:
    // Creates the registered class prClasse owned by prOwner and hands it the parameters when it
    // takes them; answers it. Raises EClassNotFound when the host registered no such class.
    static TComponent* CarregaFormParamsObj(const std::string& prClasse, TComponent* prOwner,
                                            const std::vector<TObject*>& prParams, int prParam1, int prParam2);
};

}  // namespace ondrel
