/*
 * Moves the columns of a transfer-reason row between the open dataset and the record's fields.
 * Getters refresh the kept field from the current row before answering, so a dataset must be open
 * and positioned first.
 */
#include "contract/uPrepTranDB.h"

#include "framework/DBClient.h"

namespace ondrel {

// The argument forms the accessor, field and column names together: CODPTRAN yields GetCODPTRAN,
// SetCODPTRAN, FCODPTRAN and "BDCODPTRAN".
#define ONDREL_PREPTRAN_INT(N)                                    \
    int TPrepTran::Get##N() {                                     \
        F##N = FieldByName("BD" #N).AsInteger();                  \
        return F##N;                                              \
    }                                                             \
    void TPrepTran::Set##N(int prValor) {                         \
        F##N = prValor;                                           \
        FieldByName("BD" #N).SetAsInteger(prValor);               \
    }
ONDREL_PREPTRAN_INT(CODPTRAN)
ONDREL_PREPTRAN_INT(CODMCAG)
ONDREL_PREPTRAN_INT(CODMFGTS)
ONDREL_PREPTRAN_INT(CODMRAIS)
ONDREL_PREPTRAN_INT(CODPRES)
#undef ONDREL_PREPTRAN_INT

std::string TPrepTran::GetDESCPTRAN() {
    FDESCPTRAN = FieldByName("BDDESCPTRAN").AsString();
    return FDESCPTRAN;
}

void TPrepTran::SetDESCPTRAN(const std::string& prValor) {
    FDESCPTRAN = prValor;
    FieldByName("BDDESCPTRAN").SetAsString(prValor);
}

}  // namespace ondrel
