/*
 * Runs the queries on the pay items linked to a company's processes and answers two yes/no
 * questions before a new link. The three selections load this object's own dataset, each replacing
 * the statement set before. The two checks open a separate temporary query, so the rows a screen
 * is showing stay as they are.
 */
#include "esocial/uProcessosAdmJudVerbasDBMGR.h"

#include <memory>

#include "framework/DBClient.h"
#include "framework/SysUtils.h"
#include "framework/uPublicas.h"

namespace ondrel {

TProcessosAdmJudVerbasMGR* TProcessosAdmJudVerbasMGR::CreateMgr(TComponent* prOwner, bool prCad) {
    return TDAOFactory::Create<TProcessosAdmJudVerbasMGR>(prOwner, std::string(prCad ? "dmRHCadastro" : "dmRHConsulta"), std::string("tbKRH_EMP_TPROCESSOS_VERBAS"),
                                      std::string("KRH_EMP_TPROCESSOS_VERBAS"), dtFireBird, tpTable, std::string(""));
}

bool TProcessosAdmJudVerbasMGR::Inicializa() {
    TProcessosAdmJudVerbas::Inicializa();
    return true;
}

void TProcessosAdmJudVerbasMGR::SelectEmpresaProcesso(int prCodEmp) {
    // The outer join keeps a linked item even if its code is absent from KRH_BASE_TVERBAS;
    // BDDESCVER is then null.
    CommandText("select PR.*, VER.BDDESCVER from KRH_EMP_TPROCESSOS_VERBAS PR left outer join KRH_BASE_TVERBAS VER on "
                "VER.BDCODVER = PR.BDCODVERBA where PR.BDCODEMP = " +
                    IntToStr(prCodEmp) + " order by PR.BDCODVERBA",
                0);
}

void TProcessosAdmJudVerbasMGR::SelectProcessoVerbas(int prCodEmp, int prCodProcesso) {
    // Returns just the item's code and description, so company and process can't be read back from
    // these rows.
    CommandText("select PR.BDCODVERBA, VER.BDDESCVER from KRH_EMP_TPROCESSOS_VERBAS PR left outer join KRH_BASE_TVERBAS "
                "VER on VER.BDCODVER = PR.BDCODVERBA where PR.BDCODEMP = " +
                    IntToStr(prCodEmp) + " and PR.BDCODPROCESSO = " + IntToStr(prCodProcesso) + " order by PR.BDCODVERBA",
                0);
}

void TProcessosAdmJudVerbasMGR::SelectVazio() {
    // Keeps the same column list as SelectEmpresaProcesso, so fields bound to one fit the other.
    // It relies on no row having a null company.
    CommandText("select PR.*, VER.BDDESCVER from KRH_EMP_TPROCESSOS_VERBAS PR left outer join KRH_BASE_TVERBAS VER on "
                "VER.BDCODVER = PR.BDCODVERBA where PR.BDCODEMP is null order by PR.BDCODVERBA",
                0);
}

bool TProcessosAdmJudVerbasMGR::PodeCadastrarVerba(int prCODEMP, int prCODPROCESSO, int prCODVERBA) {
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(this));
    q->CommandText("select * from KRH_EMP_TPROCESSOS_VERBAS where BDCODEMP = " + IntToStr(prCODEMP) + " and " +
                       "BDCODPROCESSO = " + IntToStr(prCODPROCESSO) + " and " + "BDCODVERBA = " + IntToStr(prCODVERBA),
                   0);
    return q->IsEmpty();
}

bool TProcessosAdmJudVerbasMGR::PodeUsarVerba(int, int, int prCODVERBA) {
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(this));
    q->CommandText("select * from KRH_BASE_TVERBAS where BDCODVER = " + IntToStr(prCODVERBA), 0);
    // An unknown item yields an empty classification, length 0, and is refused like a title.
    const std::string cla = q->IsEmpty() ? std::string() : q->FieldByName("BDCLAVER").AsString();
    return cla.size() >= 13;
}

}  // namespace ondrel
