#pragma once
// Jobs of the external navigator tool (navqev): a job is one JSON object written on one line to a
// file under the program's TEMP folder; the navigator is started with that file as its only
// argument, polled on the clock until it ends (at most TempoLimite minutes), and its answer is
// read back from the same file. Every step is written to a log when logging is on.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "framework/Classes.h"

namespace ondrel {

// The navigator program: the setting ONDREL_NAVQEV when given, else "navqev.exe" in the program's folder.
std::string CaminhoNavegadorQEV();
// The program's TEMP folder, ending with "/".
std::string PastaTempPrograma();

// The runner of one job file; holds what the job asked for and what the navigator answered.
class TSelenium {
public:
    void SetCaminhoJSON(const std::string& prCaminho) { FCaminhoJSON = prCaminho; }
    const std::string& CaminhoJSON() const { return FCaminhoJSON; }
    bool IsMOrVa = false;
    int TempoLimite = 8;            // minutes
    int FRetorno = 0;               // the navigator's exit code
    std::string FRetornoJSON;       // the answer as read from the job file

private:
    std::string FCaminhoJSON;
};

class TNavegacao_EnvioWeb : public TObject {
public:
    TNavegacao_EnvioWeb();
    ~TNavegacao_EnvioWeb() override;
    std::string ClassName() const override { return "TNavegacao_EnvioWeb"; }

    // The job's JSON object (members added to prJSON, an ordered object).
    virtual void GetJSONSelenium(nlohmann::ordered_json& prJSON) = 0;
    // Extra data of a job; the base answers an empty array (text "[]"), empty text for none.
    virtual std::string fDadosJson(bool prIntegraContador, bool prSomenteConsXMLDeclaracao);

    // Writes the job, runs the navigator and fills Retorno and RetornoJSON.
    void AntesExecuteSelenium();
    void pExecutaSelenium(const std::string& prCaminhoJSON);
    void pObtemSubjectName(const std::string& prDocCertificado);
    void pAddLog(const std::string& prMsg);

    int VersaoNAV() const { return FVersaoNAV; }
    void SetVersaoNAV(int v) { FVersaoNAV = v; }
    const std::string& DocEmpresa() const { return FDocEmpresa; }
    void SetDocEmpresa(const std::string& v) { FDocEmpresa = v; }
    int CodEmpresa() const { return FCodEmpresa; }
    void SetCodEmpresa(int v) { FCodEmpresa = v; }
    int CodColaborador() const { return FCodColaborador; }
    void SetCodColaborador(int v) { FCodColaborador = v; }
    virtual const std::string& CPFColaborador() const { return FCPFColaborador; }
    virtual void SetCPFColaborador(const std::string& v) { FCPFColaborador = v; }
    const std::string& MatriculaColaborador() const { return FMatriculaColaborador; }
    void SetMatriculaColaborador(const std::string& v) { FMatriculaColaborador = v; }
    bool ExibirBrowser() const { return FExibirBrowser; }
    void SetExibirBrowser(bool v) { FExibirBrowser = v; }
    bool DeveTrocarPerfil() const { return FDeveTrocarPerfil; }
    void SetDeveTrocarPerfil(bool v) { FDeveTrocarPerfil = v; }
    const std::string& SubjectCertificado() const { return FSubjectCertificado; }
    void SetSubjectCertificado(const std::string& v) { FSubjectCertificado = v; }
    bool IsMOrVa() const { return FIsMOrVa; }
    void SetIsMOrVa(bool v) { FIsMOrVa = v; }
    int Retorno() const { return FRetorno; }
    void SetRetorno(int v) { FRetorno = v; }
    const std::string& RetornoJSON() const { return FRetornoJSON; }   // the answer's JSON text
    void SetRetornoJSON(const std::string& v) { FRetornoJSON = v; }
    bool UsaCertificado() const { return FUsaCertificado; }
    void SetUsaCertificado(bool v) { FUsaCertificado = v; }
    const std::string& DocCertificado() const { return FDocCertificado; }
    void SetDocCertificado(const std::string& v) { FDocCertificado = v; }
    const std::string& CaminhoDownload() const { return FCaminhoDownload; }
    void SetCaminhoDownload(const std::string& v) { FCaminhoDownload = v; }
    int TempoLimite() const { return FTempoLimite; }
    void SetTempoLimite(int v) { FTempoLimite = v; }
    const std::string& CaminhoArqJson() const { return FCaminhoArqJson; }
    void SetCaminhoArqJson(const std::string& v) { FCaminhoArqJson = v; }
    const std::string& CaminhoLog() const { return FCaminhoLog; }
    // The job file of the last run (deleted after it unless the copy marker exists).
    const std::string& ArquivoJob() const { return FArquivoJob; }

protected:
    int FVersaoNAV = -1;
    std::string FDocEmpresa;
    int FCodEmpresa = 0;
    int FCodColaborador = 0;
    std::string FCPFColaborador;
    std::string FMatriculaColaborador;
    bool FExibirBrowser = false;
    bool FDeveTrocarPerfil = false;
    std::string FSubjectCertificado;
    bool FIsMOrVa = false;
    int FRetorno = 0;
    std::string FRetornoJSON;
    bool FUsaCertificado = true;
    std::string FDocCertificado;
    std::string FCaminhoDownload;
    bool FDebugTxt = false;
    std::string FCaminhoLog;
    std::unique_ptr<TStringList> FArquivoLog;
    int FTempoLimite = 8;
    std::string FCaminhoArqJson;

private:
    std::string FArquivoJob;
    TSelenium* FSelenium = nullptr;
};

class TNavegacao_RetornoWeb : public TObject {
public:
    TNavegacao_RetornoWeb();
    std::string ClassName() const override { return "TNavegacao_RetornoWeb"; }
    TStringList& ListDados() { return *FListDados; }
    std::string Exception;
    int Retorno = 0;
    std::string CaminhoArqExcecoes;

private:
    std::unique_ptr<TStringList> FListDados;
};

}  // namespace ondrel
