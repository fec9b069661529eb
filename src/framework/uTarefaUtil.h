#pragma once
// Open tasks of the task control (KCT_TAREFA_INDEFINIDA): a process that produces a document of a
// legal obligation or a tax guide registers the task for a person in charge to finish.
#include "framework/Classes.h"
#include "framework/DateUtils.h"

namespace ondrel {

class TTarefaUtil {
public:
    // Registers one open task: company and branch, the obligation, service and tax codes (0 where
    // not applicable), the dates of the fact, of the event, the due and the payment date (the
    // zero date is stored as none), the competence month, the employee, and whether the task has
    // no person in charge yet. Runs in a transaction of its own; the database's errors pass on.
    static void SetTarefaIndefinida(TComponent* prOwner, int prCodEmp, int prCodFilial, int prCodObrigacao,
                                    int prCodServico, int prCodImposto, TDateTime prDataFato, TDateTime prDataEvento,
                                    TDateTime prDataVencimento, TDateTime prDataPagamento, int prReferencia,
                                    int prCodCol, bool prIndefinida);
};

}  // namespace ondrel
