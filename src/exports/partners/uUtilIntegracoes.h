#pragma once
// Bookkeeping of one export run to a partner platform: the last finished export of a record kind,
// audit-log edits turned into resend entries, the resend-log changes queued while records are sent
// and written at the end, and the platform identifiers of the raises and absences already sent.
// Calling order within one record kind: CarregaCodigosParaReenvio (for collaborators,
// InsereCodAlteradosParaReenvioTLog before it), BuscaDataUltimaExportacao, per record the send and
// AtualizaInfoExportacaoReenvio, GravaAtualizacoesReenvios, GravaExportacaoConcluida.
#include <string>

#include "framework/Classes.h"
#include "framework/uObjectDAO.h"

namespace ondrel {

class TKRH_INTEGRA_LOG_ENVIODBMGR;
class TKRH_INTEGRA_LOG_REENVIODBMGR;
class TKRH_INTEGRA_FALTASMGR;
class TKRH_INTEGRA_THIST_AUMMGR;

class TUtilIntegracoes : public TSQLMGR {
public:
    using TSQLMGR::TSQLMGR;
    ~TUtilIntegracoes() override;
    std::string ClassName() const override { return "TUtilIntegracoes"; }
    static TUtilIntegracoes* CreateMgr(TComponent* prOwner);
    bool Inicializa() override;

    // Start of the last finished export of the kind; 0 when there is none.
    TDateTime BuscaDataUltimaExportacao(int prEmp, int prApiExp, int prTabela);
    void GravaExportacaoConcluida(int prEmp, int prApiExp, int prTabela, TDateTime prDataHora);
    void CarregaCodigosParaReenvio(int prEmp, int prApiExp, int prTabela, bool prExclusao = false);
    // Resend entries for the employees edited on the audited screens since the last finished export.
    void InsereCodAlteradosParaReenvioTLog(int prEmp, int prApiExp, int prTabela, bool& prExisteExportacaoCompleta);
    // The audit-log query of the kind since the moment (exposed for the tests and the run).
    static std::string fSelectBaseLog(int prEmp, int prTabela, TDateTime prDesde);
    void AtualizaInfoExportacaoReenvio(int prEmp, int prApiExp, int prTabela, int prCodUnico1, int prCodUnico2,
                                       bool prIntegradoComSucesso);
    void GravaAtualizacoesReenvios();
    void ExcluiInfoExportacaoReenvio(int prEmp, int prApiExp, int prTabela);

    void CarregaIntegraAumentoIntegrados(int prCodEmp, const std::string& prCodCol, int prApiExp,
                                         const std::string& prRef);
    bool LocalizaIntegraAumentoIntegrado(int prCodEmp, int prCodCol, int prCodHAum, TDateTime prDataAum,
                                         int prApiExp, int& prCodExterno);
    void GravaIntegraAumento(int prCodEmp, int prCodCol, int prCodHAum, TDateTime prDataAum, int prApiExp,
                             int prCodExterno, TDateTime prDataHora);
    void CarregaIntegraFaltasIntegrados(int prCodEmp, const std::string& prCodCol, int prApiExp,
                                        const std::string& prRef);
    bool LocalizaIntegraFaltasIntegrado(int prCodEmp, int prCodCol, int prRefFal, int prTipoFal, TDateTime prDataFal,
                                        int prApiExp, int& prCodExterno);
    void GravaIntegraFaltas(int prCodEmp, int prCodCol, int prRefFal, int prTipoFal, TDateTime prDataFal,
                            int prApiExp, int prCodExterno, TDateTime prDataHora);

    static std::string fTrataBlobAcao(const std::string& prAcao);

    TStringList& SLAltReenvios() { return FSLAltReenvios; }
    TKRH_INTEGRA_LOG_REENVIODBMGR* IntegraLogReenvio() const { return FIntegraLogReenvio; }

private:
    TKRH_INTEGRA_LOG_ENVIODBMGR* FIntegraLogEnvio = nullptr;
    TKRH_INTEGRA_LOG_REENVIODBMGR* FIntegraLogReenvio = nullptr;
    TKRH_INTEGRA_FALTASMGR* FIntegraFalta = nullptr;
    TKRH_INTEGRA_THIST_AUMMGR* FIntegraAumento = nullptr;
    TStringList FSLAltReenvios;
};

}  // namespace ondrel
