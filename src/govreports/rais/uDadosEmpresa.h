#pragma once
// The company level of the RAIS file: for one company and base year it gathers every value the
// records need (company row, classified pay-item values, overtime, the RAIS sheet, union items,
// employer union contributions, variable earnings, employees and service takers), files each
// value under its establishment and employee period, checks the company and employee data, and
// hands its establishments' records to the office.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "govreports/rais/uClassFormatRais.h"
#include "govreports/rais/uDadosCC.h"
#include "govreports/rais/uListaRais.h"

namespace ondrel {

class TKRH_EMP_TVALCONTRIBSINDPATMGR;

class TDadosEmpresa : public TClassFormatRais {
public:
    explicit TDadosEmpresa(TComponent* AOwner);
    ~TDadosEmpresa() override;
    std::string ClassName() const override { return "TDadosEmpresa"; }

    TSQLMGR* FDaoDadosEmpresa = nullptr;
    TSQLMGR* FDaoCodTomador = nullptr;
    TSQLMGR* FDaoCadCC = nullptr;
    TSQLMGR* FDaoCadColaboradores = nullptr;
    TKRH_EMP_TVALCONTRIBSINDPATMGR* FDaoContribSind = nullptr;
    int FCeiVinculado = 0;
    std::string wEmpAtu;
    std::string wFiltroCol;
    TSQLMGR* wDao = nullptr;
    TSQLMGR* FDAOSalMin = nullptr;
    bool FLayoutGenerico = false;
    TListaRais<TDadosCC> FListCC;
    TListaRais<TDadosColaboradorValor> FListCol;
    int FCodEmp = 0;
    int FAno = 0;
    TClientDataSet* FCDSEmpresa = nullptr;
    TClientDataSet* FCDSColaboradores = nullptr;
    std::string wSql2;
    // Employee codes for an SQL "IN" list: whole numbers separated by commas only.
    std::string FColFiltro;
    bool FNotConsultaFichaFinanceira = true;

    void SetCeiVinculado(int prValue) { FCeiVinculado = prValue; }
    // Checks FColFiltro: raises before any statement when it holds anything but whole numbers
    // separated by commas.
    void ValidaColFiltro() const;

    // --- loading
    void CarregaDadosEmpresa();
    void GetDadosClientFicha(TClientDataSet* prClient);
    std::string GetWhereAuxProjeto(const std::string& prCampo) const;
    std::string GetSqlDadosEmpresa() const;
    std::string GetSqlHorasExtras() const;
    std::string GetSqlVerbas() const;
    std::string GetSqlFichaRais() const;
    std::string GetSqlColaboradores() const;
    std::string GetSqlRendVariaveis() const;
    std::string GetSqlCC() const;
    std::string GetCNPJSindColRef(int prEmpresa, int prCol, int prRef);
    Currency GetSalMinimoEpoca(int prRef);
    void CarregaCC();
    void CarregaColaboradores();

    // Whether an employee row belongs to the employee query: with values of the year (while any
    // employee has values), as the query's list of employees says.
    bool ColaboradorNaConsulta(int prCodCol) const;

    // --- checks
    void SetInconsistenciasEmpresa();
    void SetInconsistencaisColaborador();
    std::string GetMensagemColSemRemuneracao(TDadosColaboradorValor* prObjCol);

    // --- placement
    TDadosColaboradorValor* AddCC(TDadosColaboradoresRais& prDados, bool prVerificaFN);
    void AddCadColaborador(const TDadosColaboradoresRais& prDados);
    void AddRendVar(int prEmpresa, int prColab, Currency prValor, int prQtdMesesComissao);
    void GetCodTomadorCol(TDadosColaboradoresRais& prDados);
    void DeleteColNaoExportar();
    void DefineDatasdeEntradaSaidaCeiVinculado();
    void TrataDatasColaborador(std::vector<TDadosColaboradorValor*>& prListaCol);
    void CarregaSituacao(std::vector<TDadosColaboradorValor*>& prLista);
    std::string GetSQLSituacao(int prCodEmp, int prCodCol, bool prExporta) const;
    int GetQtdRegistros();
    TStringList* GetRegistros(int& prSequencial, TDadosBaseArquivo& prDadosAux);

    // --- 13th salary between establishments
    bool PerteceMes(int prMes, TDadosColaboradorValor* prObjCol) const;
    static bool IsPrincipal(TDadosColaboradorValor* prObjCol);
    bool IsPrincipalAd13(TDadosColaboradorValor* prObj13, TDadosColaboradorValor* prObjCol, bool prJaEncontro) const;
    bool IsPrincipal13(TDadosColaboradorValor* prObj13, TDadosColaboradorValor* prObjCol, bool prJaEncontro) const;
    void Trata13TomadoPrincipal(std::vector<TDadosColaboradorValor*>& prListaCol);
    void Trata13RateadoMes(std::vector<TDadosColaboradorValor*>& prListaCol);
    TDadosColaboradorValor* GetRegistroNovoRef(std::vector<TDadosColaboradorValor*>& prListaCol, int prRef,
                                               bool prAddLista);

    // Distinct statement texts this company ran (the benchmark counts them).
    static int QtdComandosDistintos();
    static void LimpaComandosDistintos();

private:
    void CarregaHorasExtras();
    void CarregaVerbas();
    void CarregaFichaRais();
    void VerificaSalarioMinimo();
    void CarregaRendVariaveis();
    void Progresso(const std::string& prTexto);
    bool TemSituacaoAberta(int prCodEmp, int prCodCol);
    Currency GetAvisoPrevioMesRescisao(int prCodEmp, int prCodCol);
    TDadosColaboradorValor* CriaPeriodoEmpresa(TDadosColaboradorValor* prBase, int prRef, TDateTime prDataEnt,
                                               int prCodCentro, int prCodTpcc);
    // Memo of the pay-item step (rounding of the 13th-salary complement).
    bool wLancouEstouro = false;
    Currency wValorArredondamento;
    int wColMemo = -1;
    // Open leaves past the year, per employee (loaded once).
    std::unordered_map<int, bool> FSitAberta;
    bool FSitAbertaCarregada = false;
    // Union CNPJ per employee and month.
    std::unordered_map<long long, std::string> FCnpjSind;
    std::unordered_map<int, Currency> FSalMinCache;
    // The company's PIS numbers with their employees (code, name), read once.
    std::unordered_map<std::string, std::vector<std::pair<int, std::string>>> FPisColaboradores;
    bool FPisCarregado = false;
    // The overtime pay items (CarregaHorasExtras); a longer list stays a subquery of the view.
    static constexpr size_t kMaxVerbasHELista = 200;
    std::vector<int> FVerbasHE;
    bool FVerbasHELidas = false;
    bool FFiltraColConsulta = false;
};

}  // namespace ondrel
