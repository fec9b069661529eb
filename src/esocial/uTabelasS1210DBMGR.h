#pragma once
// The tables that keep what the S-1210 payment events declare beyond the payment itself: the
// worker's dependants, alimony paid, the health-plan contributions of the holder and of each
// dependant, and supplementary-pension deductions. One record and one manager per table; each
// manager adds the filtered query of the host's S-1210 XML import.
//
// The company and worker arguments of the queries are whole conditions written by our own classes
// ("BDEMPRESA = 1") and go in unchanged. Values the queries add themselves are checked before the
// statement opens: a reference and a kind must be whole numbers; a CPF or CNPJ is one quoted
// literal of a document or bare digits and punctuation (then quoted). Anything else raises.
#include <string>

#include "framework/uObjectDAO.h"
#include "records/KRH_EMP_TCADDEPENDENTE.h"
#include "records/KRH_EMP_TPENSAODEPIMPORTACAO.h"
#include "records/KRH_EMP_TPLANOSAUDEDEPENDENTE.h"
#include "records/KRH_EMP_TPLANOSAUDETITULAR.h"
#include "records/KRH_EMP_TPREVCOMPLEMENTAR.h"

namespace ondrel {

class TKRH_EMP_TCADDEPENDENTE : public TTabela_KRH_EMP_TCADDEPENDENTE {
public:
    using TTabela_KRH_EMP_TCADDEPENDENTE::TTabela_KRH_EMP_TCADDEPENDENTE;
};
class TKRH_EMP_TPENSAODEPIMPORTACAO : public TTabela_KRH_EMP_TPENSAODEPIMPORTACAO {
public:
    using TTabela_KRH_EMP_TPENSAODEPIMPORTACAO::TTabela_KRH_EMP_TPENSAODEPIMPORTACAO;
};
class TKRH_EMP_TPLANOSAUDETITULAR : public TTabela_KRH_EMP_TPLANOSAUDETITULAR {
public:
    using TTabela_KRH_EMP_TPLANOSAUDETITULAR::TTabela_KRH_EMP_TPLANOSAUDETITULAR;
};
class TKRH_EMP_TPLANOSAUDEDEPENDENTE : public TTabela_KRH_EMP_TPLANOSAUDEDEPENDENTE {
public:
    using TTabela_KRH_EMP_TPLANOSAUDEDEPENDENTE::TTabela_KRH_EMP_TPLANOSAUDEDEPENDENTE;
};
class TKRH_EMP_TPREVCOMPLEMENTAR : public TTabela_KRH_EMP_TPREVCOMPLEMENTAR {
public:
    using TTabela_KRH_EMP_TPREVCOMPLEMENTAR::TTabela_KRH_EMP_TPREVCOMPLEMENTAR;
};

// dmRHEmpresaCadastro when prCad, else dmRHEmpresaConsulta; dataset "tb" + the table;
// CreateMgr with post mode 0, CreateMgrFirst0 with post mode 3.
#define ONDREL_MGR_S1210(NOME)                                                                  \
    std::string ClassName() const override { return #NOME "MGR"; }                             \
    static NOME##MGR* CreateMgr(TComponent* AOwner, bool prCad = true) {                        \
        return TDAOFactory::Create<NOME##MGR>(AOwner, prCad ? "dmRHEmpresaCadastro" : "dmRHEmpresaConsulta", \
                                              "tb" #NOME, #NOME, dtFireBird, tpTable, std::string()); \
    }                                                                                           \
    static NOME##MGR* CreateMgrFirst0(TComponent* AOwner, bool prCad = true) {                  \
        return TDAOFactory::Create<NOME##MGR>(AOwner, prCad ? "dmRHEmpresaCadastro" : "dmRHEmpresaConsulta", \
                                              "tb" #NOME, #NOME, dtFireBird, tpFirst0, std::string()); \
    }

class TKRH_EMP_TCADDEPENDENTEMGR : public TKRH_EMP_TCADDEPENDENTE {
public:
    using TKRH_EMP_TCADDEPENDENTE::TKRH_EMP_TCADDEPENDENTE;
    ONDREL_MGR_S1210(TKRH_EMP_TCADDEPENDENTE)
    void SelectImportacaoXML1210(const std::string& prEmpresa, const std::string& prCPFDependente,
                                 const std::string& prReferencia);
    static std::string GetSQLImportacaoXML1210(const std::string& prEmpresa, const std::string& prCPFDependente,
                                               const std::string& prReferencia);
};

class TKRH_EMP_TPENSAODEPIMPORTACAOMGR : public TKRH_EMP_TPENSAODEPIMPORTACAO {
public:
    using TKRH_EMP_TPENSAODEPIMPORTACAO::TKRH_EMP_TPENSAODEPIMPORTACAO;
    ONDREL_MGR_S1210(TKRH_EMP_TPENSAODEPIMPORTACAO)
    // prTipo -1: every kind.
    void SelectImportacaoXML1210(const std::string& prEmpresa, const std::string& prColaborador,
                                 const std::string& prReferencia, int prTipo);
    static std::string GetSQLImportacaoXML1210(const std::string& prEmpresa, const std::string& prColaborador,
                                               const std::string& prReferencia, int prTipo);
};

class TKRH_EMP_TPLANOSAUDETITULARMGR : public TKRH_EMP_TPLANOSAUDETITULAR {
public:
    using TKRH_EMP_TPLANOSAUDETITULAR::TKRH_EMP_TPLANOSAUDETITULAR;
    ONDREL_MGR_S1210(TKRH_EMP_TPLANOSAUDETITULAR)
    void SelectImportacaoXML1210(const std::string& prEmpresa, const std::string& prColaborador,
                                 const std::string& prReferencia);
    static std::string GetSQLImportacaoXML1210(const std::string& prEmpresa, const std::string& prColaborador,
                                               const std::string& prReferencia);
};

class TKRH_EMP_TPREVCOMPLEMENTARMGR : public TKRH_EMP_TPREVCOMPLEMENTAR {
public:
    using TKRH_EMP_TPREVCOMPLEMENTAR::TKRH_EMP_TPREVCOMPLEMENTAR;
    ONDREL_MGR_S1210(TKRH_EMP_TPREVCOMPLEMENTAR)
    void SelectImportacaoXML1210(const std::string& prEmpresa, const std::string& prColaborador,
                                 const std::string& prReferencia);
    static std::string GetSQLImportacaoXML1210(const std::string& prEmpresa, const std::string& prColaborador,
                                               const std::string& prReferencia);
};

class TKRH_EMP_TPLANOSAUDEDEPENDENTEMGR : public TKRH_EMP_TPLANOSAUDEDEPENDENTE {
public:
    using TKRH_EMP_TPLANOSAUDEDEPENDENTE::TKRH_EMP_TPLANOSAUDEDEPENDENTE;
    ONDREL_MGR_S1210(TKRH_EMP_TPLANOSAUDEDEPENDENTE)
    void SelectImportacaoXML1210(const std::string& prEmpresa, const std::string& prCPFColaborador,
                                 const std::string& prReferencia, const std::string& prCNPJOperadora,
                                 const std::string& prCPFDependente);
    static std::string GetSQLImportacaoXML1210(const std::string& prEmpresa, const std::string& prCPFColaborador,
                                               const std::string& prReferencia, const std::string& prCNPJOperadora,
                                               const std::string& prCPFDependente);
};

#undef ONDREL_MGR_S1210

}  // namespace ondrel
