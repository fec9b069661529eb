#pragma once
// What the eSocial loader tests share: a small set of companies (a head office, its branch and
// an employer registered by CPF) with their eSocial parameters, processes, takers and pay items,
// loaded once into each suite's copy of the database; the screen's selection; the statements a
// load runs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "esocial/uComponentesTela.h"
#include "framework/DateUtils.h"
#include "framework/DBClient.h"
#include "framework/SysUtils.h"
#include "framework/uEdits_QEV.h"
#include "framework/uObjectDAO.h"
#include "support/TestDatabase.h"

namespace ondrel::test::esocialcarga {

inline void Executa(const std::vector<std::string>& prLinhas) {
    ASSERT_EQ(TDAOFactory::Executa_Script(prLinhas), "");
}

// Records every statement opened or executed while it lives.
class SqlVisto {
public:
    SqlVisto() { SetObservadorSQL([this](const std::string& s) { FTextos.push_back(s); }); }
    ~SqlVisto() { SetObservadorSQL(nullptr); }
    SqlVisto(const SqlVisto&) = delete;
    SqlVisto& operator=(const SqlVisto&) = delete;
    const std::vector<std::string>& Textos() const { return FTextos; }

private:
    std::vector<std::string> FTextos;
};

// The rows of a dataset, each as the named columns joined by "|" (any case of the names).
inline std::vector<std::string> Linhas(TClientDataSet* prDs, const std::vector<std::string>& prCampos) {
    std::vector<std::string> v;
    if (!prDs || !prDs->Active()) return v;
    for (prDs->First(); !prDs->Eof(); prDs->Next()) {
        std::string l;
        for (size_t i = 0; i < prCampos.size(); ++i) l += (i ? "|" : "") + prDs->FieldByName(prCampos[i]).AsString();
        v.push_back(l);
    }
    return v;
}

// The rows of a statement run on the database, as Linhas.
inline std::vector<std::string> Consulta(const std::string& prSql, const std::vector<std::string>& prCampos,
                                         int prRef = 0) {
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    if (prRef) q->SetCompentencia(prRef);
    q->CommandText(prSql);
    return Linhas(q->GetInstanceFactory(), prCampos);
}

// A screen's selection: the company edit (typed or multi-selected), the date, the employee.
struct TelaTeste {
    TEdit_Codigo_Search_QEV Empresa;
    TEdit_Codigo_Search Colaborador;
    TComponentesTela Tela;
    TelaTeste(std::vector<int> prEmpresas, TDateTime prData, int prRef) {
        if (prEmpresas.size() == 1)
            Empresa.SetText(IntToStr(prEmpresas[0]));
        else
            for (int e : prEmpresas) Empresa.AddMultiSelect(e);
        Tela.SetedEmpresa(&Empresa);
        Tela.SetData(prData);
        Tela.SetRef(prRef);
    }
};

// Companies 1 (head office, CNPJ), 2 (its branch) and 3 (an employer registered by CPF), all
// with their data from 01/2024; the competence the tests read is 03/2024.
inline void CarregaEmpresas() {
    Executa({
        "insert into TUF (BDCODUF, BDSIGLAUF) values (35, 'SP')",
        "insert into TCIDADE (BDCODCID, BDNOMCID, BDCODUF, BDCODIBGE) values (1, 'São Paulo', 35, 3550308)",
        "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCNPJEMP, BDCODMATRIZ, BDDATAINIATIVEMP) values "
        "(1, 'Matriz', '11.222.333/0001-81', null, '2010-02-01')",
        "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCNPJEMP, BDCODMATRIZ) values (2, 'Filial', '11.222.333/0002-62', 1)",
        "insert into TEMPRESAS (BDCODEMP, BDNOMEMP, BDCNPJEMP, BDCODMATRIZ) values (3, 'Pessoa', '123.456.789-09', null)",
        "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP, BDCODNATJUR, BDCODCNAE, BDCODCENTROS) values "
        "(1, 202401, 'Matriz Ltda', 2062, '6201500', 10)",
        "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP, BDCODCENTROS) values (2, 202401, 'Filial Ltda', 10)",
        "insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP, BDCODCENTROS) values (3, 202401, 'Pessoa Física', 30)",
        "insert into KRHF_BASE_TEMPESOCIAL (BDCODEMP, BDREFEMP, BDCODCLATRI, BDAPURAT, BDAPUFAP, BDESFGTSFIN) values "
        "(1, 202401, 99, 1, 0, 'TRUE')",
        "insert into KRHF_BASE_TEMPESOCIAL (BDCODEMP, BDREFEMP, BDCODCLATRI) values (2, 202401, 99)",
        "insert into KRHF_BASE_TEMPESOCIAL (BDCODEMP, BDREFEMP, BDCODCLATRI) values (3, 202401, 21)",
        "insert into KRHF_BASE_TEMPGPS (BDCODEMP, BDREFEMP, BDPERTERC, BDSIMPLESGPS, BDFAP) values (1, 202401, 5.8, 1, 1.2)",
        "insert into KRHF_BASE_TEMPGPS (BDCODEMP, BDREFEMP, BDPERTERC) values (2, 202401, 5.8)",
        "insert into KRHF_BASE_TEMPGPS (BDCODEMP, BDREFEMP, BDPERTERC) values (3, 202401, 0)",
        "insert into KEF_BASE_TEMPPARGER (BDCODEMP, BDREFEMP, BDCODCONFBLOCOP) values (1, 202401, 3)",
        "insert into KEF_BASE_TEMPPARGER (BDCODEMP, BDREFEMP, BDCODCONFBLOCOP) values (3, 202401, 0)",
        // Processes of every kind; the level 1 judicial, 0 administrative, anything else none.
        "insert into KRH_EMP_TPROCESSOS (BDCODEMP, BDCODPROCESSO, BDTIPOPROCESSO, BDNIVELPROCESSO, BDNUMPROCESSO, "
        "BDCODCID, BDIDVARA, BDCODAUTORIA, BDDEPMONTANTE) values (1, 1, 1, 0, '0001', null, null, null, null)",
        "insert into KRH_EMP_TPROCESSOS (BDCODEMP, BDCODPROCESSO, BDTIPOPROCESSO, BDNIVELPROCESSO, BDNUMPROCESSO, "
        "BDCODCID, BDIDVARA, BDCODAUTORIA, BDDEPMONTANTE) values (1, 2, 2, 1, '0002', 1, 12, 1, 'S')",
        "insert into KRH_EMP_TPROCESSOS (BDCODEMP, BDCODPROCESSO, BDTIPOPROCESSO, BDNIVELPROCESSO, BDNUMPROCESSO) "
        "values (1, 3, 3, 1, '0003')",
        "insert into KRH_EMP_TPROCESSOS (BDCODEMP, BDCODPROCESSO, BDTIPOPROCESSO, BDNIVELPROCESSO, BDNUMPROCESSO) "
        "values (1, 4, 4, 7, '0004')",
        "insert into KRH_EMP_TPROCESSOS (BDCODEMP, BDCODPROCESSO, BDTIPOPROCESSO, BDNUMPROCESSO) values (1, 5, 5, '0005')",
        "insert into KRH_EMP_TPROCESSOS (BDCODEMP, BDCODPROCESSO, BDTIPOPROCESSO, BDNIVELPROCESSO, BDNUMPROCESSO) "
        "values (1, 6, 6, 0, '0006')",
        "insert into KRH_EMP_TPROCESSOS (BDCODEMP, BDCODPROCESSO, BDTIPOPROCESSO, BDNIVELPROCESSO, BDNUMPROCESSO) "
        "values (3, 1, 3, 1, '3001')",
        "insert into TORGAO_RESP_ESOCIAL (BDCODORESP, BDSIGLA) values (1, 'MEC')",
        "insert into TEMPRESAS_ISENCOES (BDCODEMP, BDCODISENCAO, BDCODORESP, BDNUMCERTIFICADO, BDDTEMISSAO, "
        "BDDTVENCIMENTO) values (1, 1, 1, 'CEBAS-1', '2023-01-10', '2026-01-09')",
        "insert into TEMPRESAS_REN_ISENCOES (BDCODEMP, BDCODISENCAO, BDCODRENISENCAO, BDNUMPROTOCOLO, BDDTPROTOCOLO, "
        "BDDTDOU, BDPGDOU) values (1, 1, 1, 'PROT-9', '2025-10-01', '2025-11-03', 42)",
        "insert into TSOFTWAREHOUSE (BDCODIGO, BDCNPJ, BDRAZAOSOCIAL, BDCODCID) values (2, '99.999.999/0001-91', 'Outra', null)",
        "insert into TSOFTWAREHOUSE (BDCODIGO, BDCNPJ, BDRAZAOSOCIAL, BDCODCID) values (1, '12.345.678/0001-95', 'Ondrel Sistemas', 1)",
        // The responsible partners: one answers by his own CPF (the representative's is a bare
        // mask), one through his legal representative; the third is no responsible.
        "insert into TEMPRESAS_SOCIO (BDCODEMP, BDCODSOC, BDNOMSOC, BDRESPONSAVELSOC, BDCGCCEISOC, BDCPFRESPLEGALSOC, "
        "BDDDDSOC, BDTELRESSOC, BDEMAILSOC) values (1, 1, 'Ana', 'TRUE', '111.111.111-11', '   .   .   -  ', 11, '5555-0001', 'ana@x.com')",
        "insert into TEMPRESAS_SOCIO (BDCODEMP, BDCODSOC, BDNOMSOC, BDRESPONSAVELSOC, BDCGCCEISOC, BDCPFRESPLEGALSOC) "
        "values (1, 2, 'Bruno', 'TRUE', '222.222.222-22', '333.333.333-33')",
        "insert into TEMPRESAS_SOCIO (BDCODEMP, BDCODSOC, BDNOMSOC, BDRESPONSAVELSOC, BDCGCCEISOC) values "
        "(1, 3, 'Carla', 'FALSE', '444.444.444-44')",
        "insert into TBANCOS (BDCODBAN, BDCODFEBRABAN) values (1, 341)",
        "insert into TBANCOS_AG (BDCODBAN, BDCODAG, BDCODAGBAN, BDCODAGBANDV) values (1, 10, ' 0123 ', '4')",
        "insert into TEMPRESAS_CTACORRENTE (BDCODEMP, BDCHAVE, BDCODBAN, BDCODAG, BDCTACORRENTE, BDDIGCTACORRENTE, "
        "BDTIPOCTACORRENTE) values (1, 1, 1, 10, '12345 ', '6', 1)",
        "insert into TEMPRESAS_CTACORRENTE (BDCODEMP, BDCHAVE, BDCODBAN, BDCODAG, BDCTACORRENTE, BDDIGCTACORRENTE, "
        "BDTIPOCTACORRENTE) values (1, 2, 1, 99, '777', null, 0)",
        // Takers of chart 10: a taker of services and an establishment of the company.
        "insert into KRH_BASE_TCUSTOM (BDCODCENTRO, BDCODTPCC, BDNOMETOM, BDCNPJTOM, BDTIPOTOM, BDCODLOT) values "
        "(10, 1, 'Tomador Um', '22.333.444/0001-55', 1, 2)",
        "insert into KRH_BASE_TCUSTOM (BDCODCENTRO, BDCODTPCC, BDNOMETOM, BDCNPJTOM, BDTIPOTOM, BDCODLOT) values "
        "(10, 2, 'Obra Dois', '11.222.333/0003-43', 0, 1)",
        "insert into KRH_BASE_TCUSTOM_REF (BDCODCENTRO, BDCODTPCC, BDREFCUSTO, BDENDTOM, BDNUMCTOM, BDCEPTOM, BDCODCID, "
        "BDCODFPAS, BDCODTERC, BDCNPJCONT) values (10, 1, 202401, 'Rua A', '10', '01000-000', 1, 515, 115, '55.666.777/0001-88')",
        "insert into KRH_BASE_TCUSTOM_REF (BDCODCENTRO, BDCODTPCC, BDREFCUSTO, BDCODCNAE, BDCODFPASTERC, BDFAPTOM) values "
        "(10, 2, 202401, '4120400', 7, 1.5)",
        "insert into KRH_BASE_TFPAS_TERCEIROS (BDCODFPASTERC, BDCODFPAS, BDCODTERC, BDPERTERC) values (7, 507, 79, 3.3)",
        "insert into KRH_BASE_TEMPVINC (BDCODEMP, BDREFEMP, BDCODPLAFUC) values (1, 202401, 5)",
        "insert into KRH_FUNCOES_TFUC (BDCODPLAFUC, BDCODTFUC, BDDESCTFUC) values (5, 2, 'Gerente')",
        "insert into KRH_FUNCOES_TFUC (BDCODPLAFUC, BDCODTFUC, BDDESCTFUC) values (5, 1, 'Analista')",
    });
}

}  // namespace ondrel::test::esocialcarga
