/*
 * Pairs each reason-code table with a plain record class and a manager derived from it. A caller
 * obtains a manager from CreateMgr, which goes through CriaMgrMotivoGov to the DAO factory, and
 * then calls one of its consultation methods to put a select on that same manager. The managers
 * share no state, so one can be changed without touching the others.
 */
#pragma once
// The reason codes that government files and forms ask for: CAGED movement reasons, RAIS
// termination and leave reasons, FGTS (SEFIP) movement reasons and the DezivovIzi codes. The
// catalogue screens maintain them; the managers add their consultations.
#include <string>

#include "framework/uObjectDAO.h"
#include "records/KRH_BASE_THOMOLOGANET.h"
#include "records/KRH_BASE_TMOTCAGED.h"
#include "records/KRH_BASE_TMOTFGTS.h"
#include "records/KRH_BASE_TMOTRAIS.h"
#include "records/KRH_BASE_TMOTRAIS_SIT.h"

namespace ondrel {

// Catalogue managers bind to dmRHCadastro when prCad, else dmRHConsulta, post mode 0.
template <class M>
M* CriaMgrMotivoGov(TComponent* prOwner, bool prCad, const char* prDataSet, const char* prTabela) {
    // M is the concrete manager, so callers get their own type back without a cast. The
    // consultations below spell the table name again in their SQL, so a renamed table has to be
    // changed in both places.
    return TDAOFactory::Create<M>(prOwner, prCad ? "dmRHCadastro" : "dmRHConsulta", prDataSet, prTabela, dtFireBird,
                                  tpTable, std::string());
}

class TMotCaged : public TTabela_KRH_BASE_TMOTCAGED {
public:
    using TTabela_KRH_BASE_TMOTCAGED::TTabela_KRH_BASE_TMOTCAGED;
};
class TMotCagedMGR : public TMotCaged {
public:
    using TMotCaged::TMotCaged;
    // The name is a literal typed by hand, so renaming the class means changing it here as well.
    std::string ClassName() const override { return "TMotCagedMGR"; }
    static TMotCagedMGR* CreateMgr(TComponent* prOwner, bool prCad) {
        return CriaMgrMotivoGov<TMotCagedMGR>(prOwner, prCad, "tbMotCAGED", "KRH_BASE_TMOTCAGED");
    }
    // Lists code and description by ascending code; fields outside these two are not in the
    // result.
    void getConsultaMotCaged() {
        CommandText("select BDCODMCAG, BDDESCMCAGED from KRH_BASE_TMOTCAGED order by BDCODMCAG", 0);
    }
};

class TMotRais : public TTabela_KRH_BASE_TMOTRAIS {
public:
    using TTabela_KRH_BASE_TMOTRAIS::TTabela_KRH_BASE_TMOTRAIS;
};
class TMotRaisMGR : public TMotRais {
public:
    using TMotRais::TMotRais;
    std::string ClassName() const override { return "TMotRaisMGR"; }
    static TMotRaisMGR* CreateMgr(TComponent* prOwner, bool prCad) {
        return CriaMgrMotivoGov<TMotRaisMGR>(prOwner, prCad, "tbMotRAIS", "KRH_BASE_TMOTRAIS");
    }
    void getConsultaMotRais() {
        CommandText("select BDCODMRAIS, BDDESCMRAIS from KRH_BASE_TMOTRAIS order by BDCODMRAIS", 0);
    }
};

class TMotFgts : public TTabela_KRH_BASE_TMOTFGTS {
public:
    using TTabela_KRH_BASE_TMOTFGTS::TTabela_KRH_BASE_TMOTFGTS;
};
class TMotFgtsMGR : public TMotFgts {
public:
    using TMotFgts::TMotFgts;
    std::string ClassName() const override { return "TMotFgtsMGR"; }
    static TMotFgtsMGR* CreateMgr(TComponent* prOwner, bool prCad) {
        return CriaMgrMotivoGov<TMotFgtsMGR>(prOwner, prCad, "tbMotFGTS", "KRH_BASE_TMOTFGTS");
    }
    // Unlike the other reason lists this one carries a third column, BDCODSEFMFG, beside the key
    // and the description.
    void getConsultaMotFGTS() {
        CommandText("select BDCODMFG, BDCODSEFMFG, BDDESCMFG from KRH_BASE_TMOTFGTS order by BDCODMFG", 0);
    }
    // An employee's movements (every company's and employee's for 0), newest first.
    void Select_Consulta_Mov(int prEmpresa, int prColaborador);
    // Static, so the statement can be built without a manager or a connection; Select_Consulta_Mov
    // opens exactly this text.
    static std::string GetSQLConsulta_Mov(int prEmpresa, int prColaborador);
};

class TMotRaisSit : public TTabela_KRH_BASE_TMOTRAIS_SIT {
public:
    using TTabela_KRH_BASE_TMOTRAIS_SIT::TTabela_KRH_BASE_TMOTRAIS_SIT;
};
class TMotRaisSitMGR : public TMotRaisSit {
public:
    using TMotRaisSit::TMotRaisSit;
    std::string ClassName() const override { return "TMotRaisSitMGR"; }
    static TMotRaisSitMGR* CreateMgr(TComponent* prOwner, bool prCad) {
        return CriaMgrMotivoGov<TMotRaisSitMGR>(prOwner, prCad, "tbMotRAISSit", "KRH_BASE_TMOTRAIS_SIT");
    }
    // Reads the _SIT table, whose key and description columns differ from those of
    // getConsultaMotRais.
    void getConsultaMotRaisSit() {
        CommandText("select BDCODMRAISSIT, BDDESCMRAISSIT from KRH_BASE_TMOTRAIS_SIT order by BDCODMRAISSIT", 0);
    }
};

class THomologaNet : public TTabela_KRH_BASE_THOMOLOGANET {
public:
    using TTabela_KRH_BASE_THOMOLOGANET::TTabela_KRH_BASE_THOMOLOGANET;
};
class THomologaNetMGR : public THomologaNet {
public:
    using THomologaNet::THomologaNet;
    std::string ClassName() const override { return "THomologaNetMGR"; }
    static THomologaNetMGR* CreateMgr(TComponent* prOwner, bool prCad) {
        return CriaMgrMotivoGov<THomologaNetMGR>(prOwner, prCad, "tbHomologaNet", "KRH_BASE_THOMOLOGANET");
    }
    void Select_Consulta() { CommandText("select * from KRH_BASE_THOMOLOGANET", 0); }
    // Zero is not a wildcard here: it looks for a row whose BDCODHNET is 0. Select_Consulta is the
    // call that brings the whole table.
    void Select_Edit_Codigo_Search_RH(int prCodHNet);
};

}  // namespace ondrel
