#pragma once
// The establishment level of the RAIS file: the company itself, or a service taker identified by
// a CEI when the file is built by linked CEI. It gathers its employees' value objects, merges
// every monthly value into them and writes its block: one record of type 1, then one record of
// type 2 per employee; in the annual report's mode it also appends the establishment's row.
#include <functional>
#include <string>

#include "govreports/rais/uClassFormatRais.h"
#include "govreports/rais/uListaRais.h"

namespace ondrel {

class TKRH_EMP_TVALCONTRIBSINDPATMGR;
class TStringList;

class TDadosCC : public TClassFormatRais {
public:
    explicit TDadosCC(TComponent* AOwner);
    ~TDadosCC() override;
    std::string ClassName() const override { return "TDadosCC"; }

    int FCodCentro = 0;
    int FCodCC = 0;
    int FAno = 0;
    TSQLMGR* FDaoCC = nullptr;
    TSQLMGR* FDaoEmp = nullptr;
    TSQLMGR* FDaoCol = nullptr;
    TKRH_EMP_TVALCONTRIBSINDPATMGR* FDaoContribSind = nullptr;
    int FCeiVinculado = 0;
    TListaRais<TDadosColaboradorValor> FListColVal;
    TClientDataSet* FCDSEmpresa = nullptr;
    TClientDataSet* FCDSColaboradores = nullptr;
    bool FLayoutGenerico = false;
    // Whether the company's employee query holds the employee (none: every row found counts).
    std::function<bool(int)> FColNaConsulta;

    std::string GetChaveCol(const TDadosColaboradoresRais& prDados) const;
    TDadosColaboradorValor* AddColaborador(const TDadosColaboradoresRais& prDados);
    void AddRendVar(int prEmpresa, int prColaborador, Currency prValor, int prQtdMesesComissao);
    // The establishment's lines; the caller frees the list.
    TStringList* GetRegistros(int& prSequencial, TDadosBaseArquivo& prDadosAux);
    // Frees the employee object at i and takes it out of the list.
    void RemoveColaborador(int i);

private:
    std::string GetRegistro1(int prSequencial, TDadosBaseArquivo& prDadosAux);
    // Per employee (company "." employee), its objects in list order.
    std::unordered_map<std::string, std::vector<TDadosColaboradorValor*>> FPorColaborador;
};

}  // namespace ondrel
