#pragma once
// Record of the pay-item attributes by competence month (KRH_BASE_TVERBAS_REF). Besides the
// table's columns it reads the catalogue's twelve situation flags, which a dataset has only when
// the catalogue row is joined to the attributes; the flag of other situations is the column
// BDSITOUTRAS.
#include <string>

#include "records/KRH_BASE_TVERBAS_REF.h"

namespace ondrel {

#define ONDREL_VERBASREF_SIT(X)                                                                  \
    X(SITMATVER, 0) X(SITDOEVER, 1) X(SITACITRABVER, 2) X(SITMILITARVER, 3) X(SITMATEMPVER, 4)   \
    X(SITACITRAB15VER, 5) X(SITDOETRABVER, 6) X(SITLICVENCVER, 7) X(SITDOE15VER, 8)             \
    X(SITSINDICALVER, 9) X(SITAPOINVVER, 10) X(SITOUTRAS, 11)

class TVerbasRef : public TTabela_KRH_BASE_TVERBAS_REF {
public:
    using TTabela_KRH_BASE_TVERBAS_REF::TTabela_KRH_BASE_TVERBAS_REF;

#define ONDREL_VERBASREF_ACESSO(N, I)                                                            \
    std::string Get##N() const { return Coluna(FSituacoes[I], "BD" #N).AsString(); }             \
    void Set##N(const std::string& pr##N) { Coluna(FSituacoes[I], "BD" #N).SetAsString(pr##N); } \
    bool Get##N##_Bool() const { return UpperCase(Get##N()) == "TRUE"; }                          \
    void Set##N##_Bool(bool pr##N) { Set##N(pr##N ? "TRUE" : "FALSE"); }
    ONDREL_VERBASREF_SIT(ONDREL_VERBASREF_ACESSO)
#undef ONDREL_VERBASREF_ACESSO

private:
    mutable TColunaCache FSituacoes[12];
};

}  // namespace ondrel
