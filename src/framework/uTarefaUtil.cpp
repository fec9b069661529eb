/*
 * Inserts one row into KCT_TAREFA_INDEFINIDA per call, through a manager created for that call
 * alone. The key comes from a generator inside the statement and is not handed back to the caller.
 */
#include "framework/uTarefaUtil.h"

#include <memory>

#include "framework/uObjectDAO.h"

namespace ondrel {

namespace {

// DateOf drops the time before the test, so a value holding only a time of day is also stored as
// null.
Variant TarefaUtilData(TDateTime prData) {
    return DateOf(prData).Val == 0 ? Variant::MakeNull() : Variant(DateOf(prData));
}

}  // namespace

void TTarefaUtil::SetTarefaIndefinida(TComponent* prOwner, int prCodEmp, int prCodFilial, int prCodObrigacao,
                                      int prCodServico, int prCodImposto, TDateTime prDataFato,
                                      TDateTime prDataEvento, TDateTime prDataVencimento, TDateTime prDataPagamento,
                                      int prReferencia, int prCodCol, bool prIndefinida) {
    (void)prOwner;
    // Created without an owner, so the unique_ptr alone frees it, also when ExecSQL raises.
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    // Thirteen columns but twelve parameters, as the generator fills BDCODTAREFA; the values must
    // follow the column order.
    q->ExecSQL(
        "insert into KCT_TAREFA_INDEFINIDA (BDCODTAREFA, BDCODEMP, BDCODFILIAL, BDCODOBRIGACAO, BDCODSERVICO, "
        "BDCODIMP, BDDATAFATO, BDDATAEVENTO, BDDATAVENCIMENTO, BDDATAPAGAMENTO, BDREF, BDCODCOL, BDINDEFINIDA) "
        "values (next value for GEN_KCT_TAREFA_INDEFINIDA, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
        {Variant(prCodEmp), Variant(prCodFilial), Variant(prCodObrigacao), Variant(prCodServico),
         Variant(prCodImposto), TarefaUtilData(prDataFato), TarefaUtilData(prDataEvento),
         TarefaUtilData(prDataVencimento), TarefaUtilData(prDataPagamento), Variant(prReferencia),
         Variant(prCodCol), Variant(std::string(prIndefinida ? "TRUE" : "FALSE"))});
}

}  // namespace ondrel
