#pragma once
// Stored column layouts of the autonomous-services import (KRH_BASE_TCONF_IMP_SERV): fixed
// positions or separated fields, per field a start (and, fixed, an end) column.
#include <string>

#include "framework/SysUtils.h"
#include "people/uRH_FamiliaDBMGR.h"
#include "records/KRH_BASE_TCONF_IMP_SERV.h"

namespace ondrel {

class TKRH_BASE_TCONF_IMP_SERV : public TTabela_KRH_BASE_TCONF_IMP_SERV {
public:
    using TTabela_KRH_BASE_TCONF_IMP_SERV::TTabela_KRH_BASE_TCONF_IMP_SERV;
};

class TKRH_BASE_TCONF_IMP_SERVMGR : public TMgrFamiliaRH<TKRH_BASE_TCONF_IMP_SERVMGR, TKRH_BASE_TCONF_IMP_SERV> {
public:
    using TMgrFamiliaRH::TMgrFamiliaRH;
    std::string ClassName() const override { return "TKRH_BASE_TCONF_IMP_SERVMGR"; }
    static constexpr const char* kTabela = "KRH_BASE_TCONF_IMP_SERV";
    static constexpr const char* kDataSet = "tbKRH_BASE_TCONF_IMP_SERV";
    static constexpr TFamiliaTabelaRH kFamilia = TFamiliaTabelaRH::Catalogo;
    static constexpr TFormaCreateMgr kCreateMgr = TFormaCreateMgr::Plano;
    using TMgrFamiliaRH::CreateMgr;
    using TMgrFamiliaRH::CreateMgrFirst0;

    void Select_Consulta() { CommandText("select * from KRH_BASE_TCONF_IMP_SERV", 0); }
    // The code-search edit's selector: every layout, or the one of a non-zero code.
    void Select_Edit(int prCodigo) {
        CommandText("select BDCODIMPSERV, BDDESCIMPSERV from KRH_BASE_TCONF_IMP_SERV" +
                        (prCodigo != 0 ? " where BDCODIMPSERV = " + IntToStr(prCodigo) : std::string()),
                    0);
    }
    void Select_ImportacaoServicos(int prCodigo) {
        CommandText("select * from KRH_BASE_TCONF_IMP_SERV where BDCODIMPSERV = " + IntToStr(prCodigo), 0);
    }
};

}  // namespace ondrel
