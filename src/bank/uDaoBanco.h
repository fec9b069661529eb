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
    int TipoCalculo = 1;             // the screen's kind of calculation (0: every kind)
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

// The kinds of calculation whose stored results the readers select (every code but the situation
// and the provisions, which pay nobody), and whether a code is a kind at all (0 to 16).
bool TipoCalculoBancoComLinhas(int prTipoCalculo);
bool TipoCalculoBancoValido(int prTipoCalculo);

// Which stored calculation a row of the calculation or pay-item reader belongs to: the person,
// the row's own kind (in a run of every kind each row carries its own) and the key of the stored
// row within the month: the date of an advance, a complementary payroll's payment date, a
// separate payroll's date, a termination's date, a vacation's acquisition-period start (each as
// yyyymmdd), and the vacation's number, the 13th salary a complement completes or the separate
// payroll's type; 0 where the kind has no such part.
struct TChaveCalculoBanco {
    int Emp = 0, Ter = 0, Col = 0, Tipo = 0, Data = 0, Numero = 0;
    bool operator==(const TChaveCalculoBanco&) const = default;
};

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

    // The stored calculation of the current row (BDCODEMP, BDCODTER, BDCODCOL, BDTIPOCALC,
    // BDCHAVEDATA, BDCHAVENUM), read through fields found once per result.
    TChaveCalculoBanco GetChave();

protected:
    TField* CampoOpcional(const char* prCampo);
    std::string Str(const char* prCampo);
    int Int(const char* prCampo);
    Currency Cur(const char* prCampo);
    TDateTime Data(const char* prCampo);

private:
    TColunaCache FCacheChave[6];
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
    // The first item of a stored calculation (a keyed search in memory).
    bool Posiciona(const TChaveCalculoBanco& prChave);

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
    int GetCodEmp();
    int GetCodCol();
    int GetCodTer();
    Currency GetLiquido();
    Currency GetFGTS();
    std::string GetDescricaoFuncaoColaborador();
    int GetCodTPCC();
    std::string GetNomCC();
};

// The months of a run's payroll kinds read through a month relation (normal, complementary,
// intermittent and the intermittent payroll's complement) that are stored in both forms, whole
// and split by service taker (VW_FOLHA_DUAS_FORMAS), for the run's companies, competence and
// employees: one row per kind, employee and month (and payment date). The relations read such a
// month once, in its whole form; the run names it so that it is corrected.
class TDaoDuasFormasBanco : public TDaoBancoBase {
public:
    using TDaoBancoBase::TDaoBancoBase;
    std::string ClassName() const override { return "TDaoDuasFormasBanco"; }

    // Empty when the run reads no such kind (or reads employees only).
    static std::string GetSQL(const TFiltroBanco& prFiltro);
    void Seleciona(const TFiltroBanco& prFiltro);
    int GetCodEmp();
    int GetCodCol();
    // What the run says of the current row.
    std::string GetMensagem();
};

}  // namespace ondrel
