/*
 * Creates a component from its registered class name and hands over the parameters only when it
 * implements IFormParamsObj; for other classes they are dropped silently.
 */
#include "framework/uPackagesUtil.h"

namespace ondrel {

TComponent* TPackagesUtil::CarregaFormParamsObj(const std::string& prClasse, TComponent* prOwner,
                                                const std::vector<TObject*>& prParams, int prParam1, int prParam2) {
    TComponent* form = FindClass(prClasse).Create(prOwner);
    if (auto* comParams = dynamic_cast<IFormParamsObj*>(form)) comParams->SetParamsObj(prParams, prParam1, prParam2);
    return form;
}

}  // namespace ondrel
