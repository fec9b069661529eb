#pragma once
// The four readers of a bank-file run: the employees (and service providers) with their bank
// accounts, the company's current account, the pay items of the run and its calculation rows.
// Each opens one statement per run; positioning on an employee is a search in memory. A NULL
// column reads as an empty text, 0 or the zero date.
#include <string>
#include <vector>

#include "framework/Currency.h"
#include "framework/DateUtils.h"
#include "framework/uObjectDAO.h"

namespace ondrel {

// What selects the rows of a run. Company and employees reach SQL as integers.
struct TFiltroBanco {
    int Empresa = 0;                 // 0: none selected, no rows
    std::vector<int> Colaboradores;  // empty: all
    int Referencia = 0;              // yyyymm
    int TipoCalculo = 1;             // the screen's kind of calculation
    int CodFebraban = 0;             // the paying account's bank; 0: no bank filter
    bool GerarSemDadosBanc = false;  // with the bank filter, also employees without bank data
    bool CalculosZerados = false;    // rows whose net is not positive too
    // More companies of the run besides Empresa (runs of employees over several branches).
    std::vector<int> Empresas;
    // The employee reader's optional column sets: the value maps and extra registration
    // columns, and the documents, birth, mother, e-mail, phones, marital status and head office.
    bool DadosDePara = false;
    bool DadosAdicCol = false;
    // A run of employees only: no calculation rows, and no service providers among the people.
    bool ApenasColab = false;
};

// Accents removed, "&" as "e", and each of ' ` ^ ´ ~ as one blank.
std::string LimpaTextoBanco(const std::string& prTexto);

class TDaoBancoBase : public TSQLMGR {
public:
    using TSQLMGR::TSQLMGR;
    std::string ClassName() const override { return "TDaoBancoBase"; }

    // A column of the current row read by name, as writers read the columns outside the
    // getters: the text as stored (empty when NULL or not selected), whether it is NULL (or not
    // selected), and a date as DDMMYYYY (eight blanks when NULL, not selected or the zero date).
    std::string Coluna(const char* prCampo);
    bool ColunaNula(const char* prCampo);
    std::string ColunaDDMMYYYY(const char* prCampo);

protected:
    TField* CampoOpcional(const char* prCampo);
    std::string Str(const char* prCampo);
    int Int(const char* prCampo);
    Currency Cur(const char* prCampo);
    TDateTime Data(const char* prCampo);
};

class TDaoColaboradorBanco : public TDaoBancoBase {
public:
    using TDaoBancoBase::TDaoBancoBase;
    std::string ClassName() const override { return "TDaoColaboradorBanco"; }

    void Seleciona(const TFiltroBanco& prFiltro);
    // Employees, then (in a payroll run without chosen employees) the service providers paid in
    // the month, each with employee code 0 and the provider's code in BDCODTER.
    static std::string GetSQL(const TFiltroBanco& prFiltro);
    static std::string GetSQLTerceiros(const TFiltroBanco& prFiltro);
    // Positions on the employee (prCodTer 0) or on the provider (prCodCol 0).
    bool Posiciona(int prCodEmp, int prCodTer, int prCodCol);

    int GetCodCol();
    int GetCodEmp();
    int GetCodTer();
    int GetCodFEBRABAN();
    std::string GetCodAgBan();
    std::string GetCodAgBanDV();
    std::string GetCtaDepCol();
    std::string GetDigCTAdepCol();
    int GetTipoCTACol();
    std::string GetCPFCol();
    std::string GetNomCol();
    std::string GetRgCol();
    std::string GetPisCol();
    std::string GetCtpsCol();
    std::string GetUfCtpsCol();
    std::string GetDataAdm();
    TDateTime GetDataNasc();
    int GetSexo();
    std::string GetNomeMae();
    std::string GetNomeCidadeNasc();
    std::string GetUFNasc();
    std::string GetNacionalidade();
    std::string GetEmail();
    int GetDDDCelular();
    std::string GetCelular();
};

class TDaoEmpresaBanco : public TDaoBancoBase {
public:
    using TDaoBancoBase::TDaoBancoBase;
    std::string ClassName() const override { return "TDaoEmpresaBanco"; }

    void Seleciona(int prEmpresa, int prChave, int prReferencia);
    static std::string GetSQL(int prEmpresa, int prChave, int prReferencia);

    std::string GetCNPJEmp();
    std::string GetNomEmp();
    std::string GetNomBan();
    std::string GetCodAG();
    std::string GetCodAgBan();
    std::string GetCTACorrente();
    std::string GetDigCTACorrente();
    std::string GetConvenio();
    std::string GetEDO();
    std::string GetCodFebraban();
    bool GetReferenciaHoras();
};

class TDaoVerbaBanco : public TDaoBancoBase {
public:
    using TDaoBancoBase::TDaoBancoBase;
    std::string ClassName() const override { return "TDaoVerbaBanco"; }

    void Seleciona(const TFiltroBanco& prFiltro);
    static std::string GetSQL(const TFiltroBanco& prFiltro);
    // The first item of a calculation row; a vacation run also by the period's start and number.
    bool Posiciona(int prCodEmp, int prCodTer, int prCodCol);
    bool PosicionaFerias(int prCodEmp, int prCodTer, int prCodCol, TDateTime prIniPerAquis, int prCodFe);

    int GetCodEmp();
    int GetCodCol();
    int GetCodTer();
    int GetCodVer();
    std::string GetDescricaoVerba();
    Currency GetValor();
    int GetTipoCodVerba();
    int GetTipoCodVerbaProvDesc() { return GetTipoCodVerba(); }
};

class TDaoCalculoBanco : public TDaoBancoBase {
public:
    using TDaoBancoBase::TDaoBancoBase;
    std::string ClassName() const override { return "TDaoCalculoBanco"; }

    void Seleciona(const TFiltroBanco& prFiltro);
    static std::string GetSQL(const TFiltroBanco& prFiltro);
    // Whether the kind of calculation has rows to read (the others give none).
    static bool TipoComLinhas(int prTipoCalculo);

    int GetCodEmp();
    int GetCodCol();
    int GetCodTer();
    Currency GetLiquido();
    Currency GetFGTS();
    std::string GetDescricaoFuncaoColaborador();
    int GetCodTPCC();
    std::string GetNomCC();
};

}  // namespace ondrel
