#pragma once
// The RHGestor HR platform client: for the companies, employees and competence month of the export
// screen it writes the platform's CSV layouts (101 collaborators, 202 vacations, 303 medical
// certificates, 404 financial), one file per layout and company, and saves them in a folder or uploads each one with
// a bearer token obtained once per company from the platform's token endpoint.
//
// CSV conventions of every layout: UTF-8 with a byte-order mark, ";" after every value (the header
// too), CR LF after every line, the last one included; values are never quoted, and a ";" or a line
// break inside a value becomes a blank so that the columns after it stay in place.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/uRHTypes.h"
#include "framework/Classes.h"
#include "framework/Currency.h"
#include "framework/uEdits_QEV.h"
#include "framework/uHTTPComCertificado.h"

namespace ondrel {

class TInconsistencias_QEV;
class TSQLMGR;
class TfrStatusProcesso;

// What is exported: registration data, financial data, or the data the suite's MOrVa module takes.
enum TTipoExp { tteCadastro = 0, tteFinanceiro = 1, tteMOrVa = 2 };
// How files are delivered: uploaded to the platform, or saved in a folder.
enum TFormaExp { tfeAPI = 0, tfeArquivo = 1 };
// Kinds of job stability.
enum TTipoEstab { testabSituacao = 0, testabCipa = 1, testabFerias = 2 };

// The platform's default addresses; the component's URLToken and URLArquivo may point elsewhere
// (always HTTPS: the bearer token and the company's key go over nothing else).
extern const char* const C_URL_RHGESTOR_TOKEN;
extern const char* const C_URL_RHGESTOR_ARQUIVO;

// The bearer token of one company, as the platform gave it.
class TToken_RHGestor : public TObject {
public:
    std::string ClassName() const override { return "TToken_RHGestor"; }
    std::string FChave;
};

class TRHGestor : public TComponent {
public:
    explicit TRHGestor(TComponent* AOwner);
    ~TRHGestor() override;
    std::string ClassName() const override { return "TRHGestor"; }

    // ---- set by the host before a run
    TInconsistencias_QEV* Inconsistencias = nullptr;
    TEdit_Codigo_Search_QEV* CodEmp = nullptr;
    TEdit_Codigo_Search* CodCol = nullptr;
    // A condition on autonomous workers written against alias TERC; "NENHUM": none; empty: all.
    std::string CodAutTerc;
    TEdit_Date_Padrao_QEV* Ref = nullptr;
    TTiposCheckListBoxCalc TiposCalc;
    std::string DestinoArq;
    TTipoExp TipoExp = tteCadastro;
    TFormaExp FormaExp = tfeArquivo;
    bool Historico = false;
    std::string URLToken = C_URL_RHGESTOR_TOKEN;
    std::string URLArquivo = C_URL_RHGESTOR_ARQUIVO;
    // CA file, time-outs and size limit of the requests (the proxy comes from TPROXY).
    TConfigHTTPS& ConfigHTTPS() { return FConfigHTTP; }

    // Runs the export for the current settings: false when the run aborted or a file could not be
    // delivered (the messages say which).
    bool GeraArquivo();

    // Uploads a file as layout prNomeArquivo ("202", ...) for the company: true only when the
    // platform answers status 2.
    bool EnviaArquivo(int prCodEmp, const std::string& prNomeArquivo, const std::string& prBytes);
    bool EnviaArquivo(int prCodEmp, const std::string& prNomeArquivo, const TStrings* prLinhas);
    // Uploads the file prNomeArquivo + ".csv" of the folder prDestinoCompleto (missing: empty).
    bool EnviaArquivoSalvo(int prCodEmp, const std::string& prNomeArquivo, const std::string& prDestinoCompleto);

    // ---- value formatting of the layouts
    // Accents removed, cut to prTamanho characters, trimmed; ";" and line breaks become blanks.
    static std::string TrataStrExp(const std::string& prStr, int prTamanho);
    // With prVirgula: "30", "12,5" (decimal comma, no thousands separator, width not applied);
    // without: cents zero-filled on the left to prQtdCaracteres ("000000000001234" for 12.34).
    static std::string TrataValorExp(Currency prNum, int prQtdCaracteres, bool prVirgula);
    // The header or record line: each value followed by ";".
    static std::string LinhaCSV(const std::vector<std::string>& prValores);
    // The bytes of a file: byte-order mark, then each line and CR LF.
    static std::string BytesCSV(const TStrings& prLinhas);

    // Saves the lines as DestinoArq/prNomeArq.csv (the folder made when missing).
    bool SalvaArquivo(const TStrings& prLinhas, const std::string& prNomeArq);

    void Add_Erro(const std::string& prMsg);
    void Add_Atencao(const std::string& prMsg);
    void Add_Informativo(const std::string& prMsg);

    // ---- the layouts, in the run's order; each reports its own messages
    bool GeraArquivo101();
    bool GeraArquivo202();
    bool GeraArquivo303();
    bool GeraArquivo404();

    // ---- statements
    std::string GetSqlArquivo101();
    std::string GetSqlArquivo101Depen();
    std::string GetSqlArquivo101Estab(TTipoEstab prTipoEstab);
    // Every employee's cost-centre allocations of the month, one row per allocation order.
    std::string GetSqlTomadores101();
    std::string GetSqlArquivo303(bool prApenasMais15);
    std::string GetSqlArquivo404();
    // Adds to the employee edit the employees with a calculation of the chosen kinds in the month.
    void MontaWhereColsComCalculo();
    std::string GetSqlColsComCalculo() const;

    // The token of the company (asked once per company for the component's life); empty when none.
    std::string GetToken(int prEmpresa);
    bool ConfiguraProxy();
    // Requests asked of the platform so far (token and upload), for callers that follow them.
    int RequisicoesToken() const { return FRequisicoesToken; }

    static const char* const* CabecalhoArq101();
    static const char* const CabecalhoArq202[];
    static const char* const CabecalhoArq303[];
    static const char* const CabecalhoArq404[];

private:
    // A layout's lines in their order, split by company: each company's list delivered when the
    // next company's first line comes, the last one at the end.
    struct TDivisaoEmpresa;
    bool Entrega(const TStrings& prLinhas, int prEmpresa, const std::string& prPrefixo, const std::string& prLayout);
    bool ConfiguraSSL(int prCodEmp);
    std::string CondEmp(const std::string& prCampo) const;
    std::string CondCol(const std::string& prCampo) const;
    int Competencia() const;
    std::string PrimeiroDia() const;
    std::string UltimoDia() const;

    TConfigHTTPS FConfigHTTP;
    std::map<std::string, std::unique_ptr<TToken_RHGestor>> FListaToken;
    TSQLMGR* FDAOExp = nullptr;
    TSQLMGR* FDAOAux = nullptr;
    TfrStatusProcesso* FStatusProcesso = nullptr;
    int FRequisicoesToken = 0;
    bool FEntregaFalhou = false;
};

}  // namespace ondrel
