/*
 * Checks one person's registration data (name, birth date, CPF, PIS) through a Selenium job and
 * records the answer. The caller fills the public fields and then starts the check, which
 * validates them, runs the job, parses its JSON and writes a status and a history row in one
 * script. Empresa and Codigo decide which tables receive the result. Error text gathers in FErro.
 */
#include "esocial/uQualificacaoCadastralComCaptchaManual.h"

#include "esocial/uClassesQualificacaoCadastral.h"
#include "framework/SysUtils.h"
#include "framework/uDialogs_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uRelogio.h"
#include "framework/uString_QEV.h"

namespace ondrel {

TQualificaComCaptchaManual::TQualificaComCaptchaManual(TComponent* AOwner) : TComponent(AOwner) { Clear(); }

void TQualificaComCaptchaManual::Clear() {
    Empresa = 0;
    Codigo = 0;
    DataNascimento = 0;
    Nome.clear();
    CPF.clear();
    PIS.clear();
    FErro.clear();
}

void TQualificaComCaptchaManual::FInconsDadoQualCad(void*, const std::vector<std::string>& prLista) {
    std::string texto;
    // Lines of one list are joined by CR LF and successive lists by a single CR: {a, b} followed
    // by {c} gives a, CR LF, b, CR, c.
    for (size_t i = 0; i < prLista.size(); ++i) texto += (i ? "\r\n" : "") + prLista[i];
    if (!FErro.empty()) FErro += "\r";
    FErro += texto;
}

namespace {
std::string DataSQLQC(TDateTime d) { return QuotedStr(FormatDateTime("yyyy-mm-dd", d)); }
}  // namespace

void TQualificaComCaptchaManual::QualificaMeuConsagrado() {
    // These three checks stand before the try block, so their exceptions reach the caller, whereas
    // later failures end in the dialog below.
    if (Trim(Nome).empty()) throw Exception("Nome não informado");
    if (DataNascimento == 0) throw Exception("Data de nascimento não informada");
    if (Trim(CPF).empty()) throw Exception("CPF não informado");

    std::unique_ptr<TSQLMGR> dao(TSQLMGR::CreateMgr(nullptr));
    // FDAO only borrows the object that dao owns, and it is reset at the end, before dao is
    // destroyed.
    FDAO = dao.get();
    try {
        TParametrosEnvioQualificacao job;
        job.SetCodEmpresa(Empresa);
        job.SetCodColaborador(Codigo);
        job.SetNomeColaborador(Nome);
        job.SetDtNascColaborador(FormatDateTime("ddmmyyyy", DataNascimento));
        job.SetCPFColaborador(TString_QEV::GetRetornaSoNumeros(CPF));
        const std::string pis = TString_QEV::GetRetornaSoNumeros(PIS);
        // PIS is optional: with no digits in it, the job receives the constant for a missing
        // number.
        job.SetPISColaborador(pis.empty() ? std::string(kPISNaoInformado) : pis);
        job.AntesExecuteSelenium();

        TDadoRetornoQualificacao dados;
        if (fJsonRetornoOkTratando(job.RetornoJSON(), dados)) {
            const std::string status = dados.Qualificado ? "3" : "2";
            const std::string hoje = DataSQLQC(Relogio().Agora());
            // Shared tail of both inserts, including the closing parenthesis; its order must match
            // the column lists from the name onwards. CPF and PIS are stored as entered, while the
            // job got digits only.
            const std::string comuns = QuotedStr(Nome) + ", " + DataSQLQC(DataNascimento) + ", " + QuotedStr(CPF) + ", " +
                                       QuotedStr(PIS) + ", " + hoje + ", " + QuotedStr(dados.MsgRetorno) + ", " +
                                       QuotedStr(dados.OrientacaoRetorno) + ")";
            std::vector<std::string> sql;
            // With a company, the code is that of a contract; without one, it is a BDCODTER. If
            // Codigo is zero or negative, no statement is built and the answer isn't stored.
            if (Empresa > 0 && Codigo > 0) {
                sql.push_back("update KRH_EMP_TCOLCON set BDSTATUSQC = " + status + " where BDCODEMP = " +
                              IntToStr(Empresa) + " and BDCODCOL = " + IntToStr(Codigo));
                sql.push_back(
                    "insert into KRH_EMP_TCOLCON_QC (BDCODEMP, BDCODCOL, BDNOMCOLQC, BDDATANASCQC, BDCPFCOLQC, "
                    "BDPISCOLQC, BDDATACONSULTAQC, BDMENSAGEMQC, BDORIENTACAOQC) values (" +
                    IntToStr(Empresa) + ", " + IntToStr(Codigo) + ", " + comuns);
            } else if (Empresa <= 0 && Codigo > 0) {
                // The third party may have no document row yet, so this creates it or updates the
                // one with the same BDCODTER.
                sql.push_back("update or insert into KRH_BASE_TTERC_DOC (BDCODTER, BDSTATUSQC) values (" +
                              IntToStr(Codigo) + ", " + status + ") matching (BDCODTER)");
                sql.push_back(
                    "insert into KRH_BASE_TTERC_QC (BDCODTER, BDNOMETERQC, BDDATANASCQC, BDCPFTERQC, BDPISTERQC, "
                    "BDDATACONSULTAQC, BDMENSAGEMQC, BDORIENTACAOQC) values (" +
                    IntToStr(Codigo) + ", " + comuns);
            }
            // The status and the answer row land together or not at all.
            if (!sql.empty()) {
                const std::string erro = TDAOFactory::Executa_Script(sql);
                // Executa_Script reports failure as text, so it is turned into an exception to
                // reach the handler below.
                if (!erro.empty()) throw Exception(erro);
            }
        } else if (!dados.Exception.empty()) {
            FErro = dados.Exception;
        }
    } catch (const std::exception& e) {
        DlgErroOk(std::string("Erro ao buscar qualificação cadastral: ") + e.what());
    }
    FDAO = nullptr;
}

}  // namespace ondrel
