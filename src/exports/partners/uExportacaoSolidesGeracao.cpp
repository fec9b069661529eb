/*
 * Sends job positions, units, departments, employees and occurrences (raises and absences) to the
 * Solides API, record by record as JSON. GerarExportacao runs the kinds ticked in RegistrosIntegra
 * in a fixed order and hands each to GerarExportacaoRegistro, which opens the kind's query, sends
 * row by row, leaves a text file per record and notes the outcome for later runs. A refused record
 * is counted and passed over; an exception while sending ends the whole run through ExcecaoEnvio.
 * Inicializa must come first, because it creates the two helpers that the sending uses without a
 * check.
 */
#include "exports/partners/uExportacaoSolidesGeracao.h"

#include <filesystem>

#include "contract/uRH_COLCONDBMGR.h"
#include "core/uComboBox_SituacaoCol_RH.h"
#include "exports/partners/uIntegracoesDBMGR.h"
#include "exports/partners/uUtil_Solides_ClassesJSON.h"
#include "exports/partners/uUtilIntegracoes.h"
#include "framework/DateUtils.h"
#include "framework/StdCtrls.h"
#include "framework/SysUtils.h"
#include "framework/uCentros_TPCCMGR.h"
#include "framework/uEdits_QEV.h"
#include "framework/uGravacaoArquivo.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uReferencia_QEV.h"
#include "framework/uStatusProcesso.h"
#include "framework/uString_QEV.h"
#include "leaves/uFaltasItensDBMGR.h"
#include "people/uFuncoes_TFucDBMGR.h"
#include "people/uHistAumentoDBMGR.h"

namespace fs = std::filesystem;

namespace ondrel {

namespace {

// The record kept beside each send: whole or absent; a record that cannot be kept (a full disk, a
// missing folder) does not stop the sending, and the run's inconsistency list says which file and
// why.
void SalvaSolides(const fs::path& prArquivo, const std::string& prTexto, TInconsistencias_QEV* prInconsistencia) {
    // Only EStreamError is absorbed here; any other exception goes on to the caller.
    try {
        GravaArquivoInteiro(prArquivo.string(), prTexto);
    } catch (const EStreamError& e) {
        if (prInconsistencia) prInconsistencia->Add_Erro(e.Message);
    }
}

// The error_code form keeps a missing or locked file from raising an exception, so callers delete
// without asking whether the file exists.
void ApagaSolides(const fs::path& prArquivo) {
    std::error_code ec;
    fs::remove(prArquivo, ec);
}

// The code under which a kind's exports and resends are recorded. Units and departments have
// separate codes although one query class feeds both.
int CodigoTabelaSolides(TTipoRegistro t) {
    switch (t) {
        case ttrCargos: return tiCargos;
        case ttrUnidades: return tiUnidades;
        case ttrDepartamentos: return tiDepartamentos;
        case ttrColaboradores: return tiColaboradores;
        case ttrOcorrenciasAumentos: return tiOcorrenciasAumentos;
        case ttrOcorrenciasFaltas: return tiOcorrenciasFaltas;
        default: return 0;
    }
}

// Forms part of the file names and messages, and its trailing space separates it from the record's
// code, as in "CARGO 12".
const char* PrefixoSolides(TTipoRegistro t) {
    switch (t) {
        case ttrCargos: return "CARGO ";
        case ttrUnidades: return "UNIDADE ";
        case ttrDepartamentos: return "DEPARTAMENTO ";
        case ttrColaboradores: return "COLABORADOR ";
        case ttrOcorrenciasAumentos: return "OCORRENCIA AUMENTO ";
        default: return "OCORRENCIA FALTA ";
    }
}

// The platform identifier of a reply: after the first "id": up to the next comma (or the object's end).
int IdentificadorSolides(const std::string& prResposta) {
    // A reply with "id": 57, yields 57, and one with "id":"57"} does too, since the quotes are
    // stripped. Zero stands for no identifier.
    const size_t p = prResposta.find("\"id\":");
    if (p == std::string::npos) return 0;
    std::string v = prResposta.substr(p + 5);
    const size_t f = v.find_first_of(",}");
    if (f != std::string::npos) v = v.substr(0, f);
    v = Trim(StringReplace(v, "\"", "", rfReplaceAll));
    return v.empty() ? 0 : StrToInt(v);
}

}  // namespace

TExportacaoSolidesGeracao* TExportacaoSolidesGeracao::CreateMgr(TComponent* prOwner) {
    return TDAOFactory::Create<TExportacaoSolidesGeracao>(prOwner, std::string("dmQEVConsulta"));
}

TExportacaoSolidesGeracao::~TExportacaoSolidesGeracao() { delete BarraProgressao; }

bool TExportacaoSolidesGeracao::Inicializa() {
    TSQLMGR::Inicializa();
    FUtilSolides.reset(TUtilSolides::CreateMgr(nullptr));
    FUtilIntegracoes.reset(TUtilIntegracoes::CreateMgr(nullptr));
    return true;
}

bool TExportacaoSolidesGeracao::Marcado(int prItem) const {
    return RegistrosIntegra && prItem < RegistrosIntegra->Items().Count() && RegistrosIntegra->Checked(prItem);
}

bool TExportacaoSolidesGeracao::Cancelado() const { return BarraProgressao && BarraProgressao->getCancel(); }

// Accepts the reference in either order and returns yyyymm. 2024/05 gives 202405 at once; 05/2024
// gives the digits 052024, whose year 520 is refused, and is then read as month 05 of 2024. The
// two cannot be confused, because a valid month in front never makes a leading number of 1900 or
// more. Zero means no usable reference.
int TExportacaoSolidesGeracao::GetRefInt() const {
    if (!Ref) return 0;
    const std::string d = TString_QEV::GetRetornaSoNumeros(Ref->Text());
    if (d.size() != 6) return 0;
    const int a = StrToInt(d.substr(0, 4)), b = StrToInt(d.substr(4, 2));
    if (a >= 1900 && b >= 1 && b <= 12) return a * 100 + b;
    const int mes = StrToInt(d.substr(0, 2)), ano = StrToInt(d.substr(2, 4));
    return (mes >= 1 && mes <= 12) ? ano * 100 + mes : 0;
}

// An empty text means that no employee was chosen. It is more than a filter: a run limited to some
// employees must not record the kind as fully exported, and GerarExportacaoRegistro tests this
// text for that.
std::string TExportacaoSolidesGeracao::GetCondicaoCol() const {
    if (!CodCol) return "";
    if (CodCol->MultiSelecao()) return CodCol->GetSQLMultiSelectString("BDCODCOL");
    if (CodCol->ValorInformado()) return "BDCODCOL = " + IntToStr(CodCol->ValorInteger());
    return "";
}

bool TExportacaoSolidesGeracao::ColaboradorEscolhido() const { return !GetCondicaoCol().empty(); }

// Success totals wait in FListaTotaisIntegrados until the end of the run, while failure totals go
// into the inconsistency list at once.
void TExportacaoSolidesGeracao::Totais(const std::string& prNome, int prSucessos, int prErros, bool prFeminino) {
    if (prSucessos > 0)
        FListaTotaisIntegrados.Add(prNome + (prFeminino ? " integrada(s) = " : " integrado(s) = ") + IntToStr(prSucessos));
    if (prErros > 0 && Inconsistencia)
        Inconsistencia->Add_Atencao(prNome + (prFeminino ? " não integrada(s) = " : " não integrado(s) = ") +
                                    IntToStr(prErros));
}

// Returns true when at least one record was accepted, even if others were refused; it returns
// false after a communication failure or when nothing was sent.
bool TExportacaoSolidesGeracao::GerarExportacao() {
    if (BarraProgressao) {
        BarraProgressao->SetCaption("Exportação do sistema Solides API, aguarde...");
        BarraProgressao->Mostra();
    }
    FQtdeCargos = FQtdeUnidades = FQtdeDepartamentos = FQtdeColaboradores = FQtdeOcorrencias = 0;
    FQtdeCargosErros = FQtdeUnidadesErros = FQtdeDepartamentosErros = FQtdeColaboradoresErros = FQtdeOcorrenciasErros = 0;
    ExcecaoEnvio = false;
    FListaTotaisIntegrados.Clear();
    int passos = 0;
    for (int i = 0; i < 5; ++i)
        if (Marcado(i)) passos += i == 4 ? 2 : 1;
    if (BarraProgressao) BarraProgressao->SetMaxPrimario(passos);
    bool primeiro = true;
    // The first ticked kind starts without looking at the failure or cancel state; each later one
    // starts only if neither has occurred. With items 1 and 3 ticked, item 1 runs in any case and
    // item 3 depends on how it ended.
    auto pode = [&](int prItem) {
        if (!Marcado(prItem)) return false;
        const bool ok = primeiro || (!ExcecaoEnvio && !Cancelado());
        primeiro = false;
        return ok;
    };
    // GerarExportacaoRegistro clears ExcecaoEnvio on entry, so the flag has to be tested between
    // two steps; otherwise a later step would wipe out an earlier failure.
    auto passo = [&](const std::string& prRotulo, TTipoRegistro prTipo, bool prExclusao) {
        if (BarraProgressao) BarraProgressao->SetLabel1(prRotulo);
        GerarExportacaoRegistro(prTipo, ExcecaoEnvio, prExclusao);
        if (BarraProgressao) BarraProgressao->IncPrimario();
    };
    auto segue = [&] { return !ExcecaoEnvio && !Cancelado(); };
    if (pode(0)) {
        passo("Exportando Cargos...", ttrCargos, false);
        Totais("Cargos", FQtdeCargos, FQtdeCargosErros, false);
    }
    if (pode(1)) {
        passo("Exportando Unidades...", ttrUnidades, false);
        Totais("Unidades", FQtdeUnidades, FQtdeUnidadesErros, true);
    }
    if (pode(2)) {
        passo("Exportando Departamentos...", ttrDepartamentos, false);
        Totais("Departamentos", FQtdeDepartamentos, FQtdeDepartamentosErros, false);
    }
    if (pode(3)) {
        passo("Exportando Colaboradores...", ttrColaboradores, false);
        Totais("Colaboradores", FQtdeColaboradores, FQtdeColaboradoresErros, false);
        // Deletions are a second pass over another source, after the inserts and changes, and are
        // skipped when the first pass failed or was cancelled.
        if (segue()) {
            passo("Exportando Colaboradores (exclusões)...", ttrColaboradores, true);
            Totais("Colaboradores (exclusão) ", FQtdeColaboradores, FQtdeColaboradoresErros, false);
        }
    }
    if (pode(4)) {
        passo("Exportando Ocorrências Aumentos salariais...", ttrOcorrenciasAumentos, false);
        Totais("Ocorrências", FQtdeOcorrencias, FQtdeOcorrenciasErros, false);
        if (segue()) {
            passo("Exportando Ocorrências Faltas/Suspensões...", ttrOcorrenciasFaltas, false);
            Totais("Ocorrências", FQtdeOcorrencias, FQtdeOcorrenciasErros, false);
        }
    }
    // A failure returns before the summary below, so that kinds it kept from starting are not
    // reported as having nothing to send.
    if (ExcecaoEnvio) {
        if (Inconsistencia) Inconsistencia->Add_Erro("Erro de comunicação: falha no envio!");
        return false;
    }
    struct Tipo {
        int Item;
        const char* Nome;
        int Sucessos, Erros;
    };
    const Tipo tipos[] = {{0, "Cargos", FQtdeCargos, FQtdeCargosErros},
                          {1, "Unidades", FQtdeUnidades, FQtdeUnidadesErros},
                          {2, "Departamentos", FQtdeDepartamentos, FQtdeDepartamentosErros},
                          {3, "Colaboradores", FQtdeColaboradores, FQtdeColaboradoresErros},
                          {4, "Ocorrências", FQtdeOcorrencias, FQtdeOcorrenciasErros}};
    if (Inconsistencia) {
        for (const Tipo& t : tipos)
            if (Marcado(t.Item) && t.Sucessos == 0 && t.Erros == 0)
                Inconsistencia->Add_Atencao(std::string(t.Nome) + " : não existem registros não integrados para envio!");
        for (int i = 0; i < FListaTotaisIntegrados.Count(); ++i)
            Inconsistencia->Add_Informativo(FListaTotaisIntegrados[i]);
    }
    return FQtdeCargos > 0 || FQtdeUnidades > 0 || FQtdeDepartamentos > 0 || FQtdeColaboradores > 0 ||
           FQtdeOcorrencias > 0;
}

void TExportacaoSolidesGeracao::GerarExportacaoRegistro(TTipoRegistro prTipoRegistro, bool& prExcecaoEnvio,
                                                        bool prExclusao) {
    const fs::path pasta(Diretorio ? Diretorio->Text() : std::string("."));
    {
        std::error_code ec;
        fs::create_directories(pasta / "Solides INTEGRADOS", ec);
    }
    // Removed at the start so that the file, when present afterwards, belongs to the run just
    // made.
    ApagaSolides(pasta / "EXCECAO Solides API.json");
    prExcecaoEnvio = false;
    // Taken before the query so that this moment, and not the end of the run, is what gets
    // recorded: a change made while records are being sent is still later than it.
    const TDateTime inicio = Now();
    const int E = CodEmp ? CodEmp->ValorInteger() : 0;
    const int api = kApiSolides;
    const int codTab = CodigoTabelaSolides(prTipoRegistro);
    const int ref = GetRefInt();
    const std::string condCol = GetCondicaoCol();
    const TSituacaoFuncionario sit = SituacaoCol ? SituacaoCol->GetTipoSituacao() : tcTodosFuncionarios;

    // absences: the date range
    TDateTime dataFim = Now(), dataIni = 0;
    // Reference 202405 gives 1 to 31 May 2024. An initial export keeps the open start of 0 and
    // ends with the month's last day; without a reference the range runs from 0 to now.
    if (ref > 0) {
        TReferencia_QEV r(nullptr, ref);
        dataFim = r.GetUltDiaToDate();
        if (!ExportacaoInicial) dataIni = r.GetPriDiaToDate();
    }

    FUtilSolides->URL = URL;
    FUtilSolides->Token = Token;
    FUtilIntegracoes->SLAltReenvios().Clear();

    // fonte owns whichever query object the kind creates; f is only the typed pointer needed for
    // that class's own select.
    std::unique_ptr<TDAOFactory> fonte;
    switch (prTipoRegistro) {
        case ttrCargos: {
            FUtilIntegracoes->CarregaCodigosParaReenvio(E, api, codTab);
            // A full export is chosen on request or when no earlier export of this kind is on
            // record (date 0); otherwise the query is told that the export is not a complete one.
            const bool completa = ExportacaoInicial || FUtilIntegracoes->BuscaDataUltimaExportacao(E, api, codTab) == 0;
            auto* f = TFuncoes_TFucMGR::CreateMgr(nullptr, false, false);
            fonte.reset(f);
            f->SelectFuncoesIntegracoes(IntToStr(E), completa, tiApiSolides);
            FRegistro = std::make_unique<TSolidesCargos>();
            break;
        }
        case ttrUnidades:
        case ttrDepartamentos: {
            FUtilIntegracoes->CarregaCodigosParaReenvio(E, api, codTab);
            const bool completa = ExportacaoInicial || FUtilIntegracoes->BuscaDataUltimaExportacao(E, api, codTab) == 0;
            auto* f = TCentros_TPCCMGR::CreateMgr(nullptr, false);
            fonte.reset(f);
            f->SelectCentrosTpccIntegracoes(IntToStr(E), completa, api, prTipoRegistro == ttrUnidades);
            if (prTipoRegistro == ttrUnidades)
                FRegistro = std::make_unique<TSolidesUnidades>();
            else
                FRegistro = std::make_unique<TSolidesDepartamentos>();
            break;
        }
        case ttrColaboradores: {
            if (prExclusao) {
                auto* f = TKRH_INTEGRA_LOG_REENVIODBMGR::CreateMgr(nullptr, false);
                fonte.reset(f);
                f->CarregaColaboradoresParaExlusao(E, api);
                FUtilIntegracoes->CarregaCodigosParaReenvio(E, api, codTab);
            } else {
                bool existe = false;
                if (!ExportacaoInicial) FUtilIntegracoes->InsereCodAlteradosParaReenvioTLog(E, api, codTab, existe);
                FUtilIntegracoes->CarregaCodigosParaReenvio(E, api, codTab);
                // Choosing employees also asks for the full query, so that the choice does not
                // depend on what changed since the last export.
                const bool completa = ExportacaoInicial ||
                                      FUtilIntegracoes->BuscaDataUltimaExportacao(E, api, codTab) == 0 ||
                                      !condCol.empty();
                auto* f = TRH_COLCONMGR::CreateMgr(nullptr, false, false);
                fonte.reset(f);
                std::string sql;
                f->getConsultaColaboradoresCompleta(E, ref, sql, tcColCon, true, false, condCol, sit, false, !completa,
                                                    true, false);
            }
            FRegistro = std::make_unique<TSolidesColaboradores>();
            break;
        }
        case ttrOcorrenciasAumentos: {
            auto* f = THistAumentoMGR::CreateMgr(nullptr, false);
            fonte.reset(f);
            f->Select_Consulta(E, 0, ExportacaoInicial ? 0 : ref, "HAUM.BDCODEMP,HAUM.BDCODCOL", "", "", true, false,
                               condCol, sit, ExportacaoInicial, true);
            // The raises already sent are loaded up front, so that the loop can look up the
            // platform identifier of each row's former send.
            FUtilIntegracoes->CarregaIntegraAumentoIntegrados(E, condCol, api,
                                                              ExportacaoInicial ? "0" : IntToStr(ref));
            FRegistro = std::make_unique<TSolidesOcorrencias>();
            break;
        }
        default: {
            auto* f = TFaltasItensMGR::CreateMgr(nullptr, false);
            fonte.reset(f);
            const int col = (CodCol && !CodCol->MultiSelecao() && CodCol->ValorInformado()) ? CodCol->ValorInteger() : 0;
            f->SelectFaltasPeriodoAquisitivo(E, col, dataIni, dataFim, true);
            FUtilIntegracoes->CarregaIntegraFaltasIntegrados(E, condCol, api, ExportacaoInicial ? "0" : IntToStr(ref));
            FRegistro = std::make_unique<TSolidesOcorrencias>();
            break;
        }
    }

    // An inactive source counts as no records: the loop is skipped and the kind still ends
    // normally.
    const int total = fonte->Active() ? fonte->RecordCount() : 0;
    if (BarraProgressao) BarraProgressao->SetMaxSecundario(total);
    const bool ocorrencia = prTipoRegistro == ttrOcorrenciasAumentos || prTipoRegistro == ttrOcorrenciasFaltas;
    int n = 0;
    bool chegouAoFim = true;
    if (fonte->Active()) fonte->First();
    while (fonte->Active() && !fonte->Eof()) {
        ++n;
        if (BarraProgressao) BarraProgressao->SetLabel2("Gerando " + IntToStr(n) + " de " + IntToStr(total) + " ...");
        // In a source without BDEXCLUIR, or with a null in it, the row is sent as an insert or
        // change.
        TField* fExc = fonte->FindField("BDEXCLUIR");
        const bool excluir = fExc && !fExc->IsNull() && fExc->AsInteger() == 1;
        std::string P, T;
        // A deletion has no JSON body, so T stays empty and the record's files hold only the
        // reply.
        if (excluir) {
            P = "EXCLUIR - ";
        } else {
            FRegistro->DefineRegistroUnico(fonte.get());
            T = FRegistro->CriaJSON();
        }
        P += PrefixoSolides(prTipoRegistro);
        std::string C;
        switch (prTipoRegistro) {
            case ttrCargos: C = fonte->FN("BDCODTFUC").AsString(); break;
            case ttrUnidades:
            case ttrDepartamentos: C = fonte->FN("BDCODTPCC").AsString(); break;
            case ttrColaboradores: C = fonte->FN("BDCODCOL").AsString(); break;
            // An employee may have several occurrences, so the row number keeps their file names
            // apart: the third row, of employee 45, gives "3- colab 45".
            default: C = IntToStr(n) + "-" + " colab " + fonte->FN("BDCODCOL").AsString(); break;
        }
        // This name lacks the record's code, so each record overwrites the one before. The file is
        // deleted once the reply is handled; after an exception it stays and shows the request
        // that was under way.
        const fs::path ultimo = pasta / ("Solides API - ULTIMO json antes envio - " + P + ".json");
        const fs::path arqErro = pasta / ("ERRO - Solides API " + P + C + ".json");
        SalvaSolides(ultimo, T, Inconsistencia);
        try {
            std::string resposta, mensagem;
            bool ok = false, exclusaoFalhou = false, anteriorExcluida = false;
            // An occurrence already sent is not updated in place: its former send is deleted on
            // the platform first, the row is then sent as new, and the identifier in the reply is
            // stored afresh.
            if (ocorrencia) {
                int externo = 0;
                const int col = fonte->FN("BDCODCOL").AsInteger();
                bool achou;
                if (prTipoRegistro == ttrOcorrenciasAumentos)
                    achou = FUtilIntegracoes->LocalizaIntegraAumentoIntegrado(
                        E, col, fonte->FN("BDCODHAUM").AsInteger(), fonte->FN("BDDATAHAUM").AsDateTime(), api, externo);
                else
                    achou = FUtilIntegracoes->LocalizaIntegraFaltasIntegrado(
                        E, col, fonte->FN("BDREFFAL").AsInteger(), fonte->FN("BDTIPOFAL").AsInteger(),
                        fonte->FN("BDDATAFAL").AsDateTime(), api, externo);
                if (achou) {
                    if (FUtilSolides->EnviaJson(prTipoRegistro, "", resposta, mensagem, true, IntToStr(externo))) {
                        // The local identifier is removed as soon as the platform has deleted the
                        // occurrence, before the new send is tried. If that send then fails, no
                        // identifier of a deleted occurrence is left behind.
                        anteriorExcluida = true;
                        TSQLMGRDoPool q;
                        if (prTipoRegistro == ttrOcorrenciasAumentos)
                            q->ExecSQL("delete from KRH_INTEGRA_THIST_AUM where BDCODEMP = ? and BDCODCOL = ? and "
                                       "BDCODHAUM = ? and BDDATAHAUM = ? and BDAPIEXP = ?",
                                       {Variant(E), Variant(col), Variant(fonte->FN("BDCODHAUM").AsInteger()),
                                        Variant(DateOf(fonte->FN("BDDATAHAUM").AsDateTime())), Variant(api)});
                        else
                            q->ExecSQL("delete from KRH_INTEGRA_FALTAS where BDCODEMP = ? and BDCODCOL = ? and "
                                       "BDREFFAL = ? and BDTIPOFAL = ? and BDDATAFAL = ? and BDAPIEXP = ?",
                                       {Variant(E), Variant(col), Variant(fonte->FN("BDREFFAL").AsInteger()),
                                        Variant(fonte->FN("BDTIPOFAL").AsInteger()),
                                        Variant(DateOf(fonte->FN("BDDATAFAL").AsDateTime())), Variant(api)});
                    } else {
                        // With the former occurrence still on the platform, a new send would
                        // duplicate it; ok stays false and the row goes down the failure path.
                        exclusaoFalhou = true;
                    }
                }
            }
            if (!exclusaoFalhou) {
                if (ocorrencia && excluir) {
                    // An occurrence gone locally lives on the platform only under its stored
                    // identifier: deleting that (above) is the whole deletion.
                    ok = true;
                    if (!anteriorExcluida) resposta = "Excluir: Sim\r\n(sem envio anterior registrado)";
                } else {
                    ok = FUtilSolides->EnviaJson(prTipoRegistro, T, resposta, mensagem, excluir, C);
                    if (ok && excluir && (prTipoRegistro == ttrUnidades || prTipoRegistro == ttrDepartamentos)) {
                        // A centre may stand under either path: delete it under the other one too.
                        std::string resp2, msg2;
                        // Both deletions must succeed for the centre to count as deleted, and the
                        // second reply is appended so that the file shows both.
                        ok = FUtilSolides->EnviaJson(prTipoRegistro == ttrUnidades ? ttrDepartamentos : ttrUnidades, "",
                                                     resp2, msg2, true, C);
                        resposta += "\r\n\r\n" + resp2;
                        if (!ok) mensagem = msg2;
                    }
                }
            }
            if (ok) {
                T += "\r\n\r\n" + resposta;
                SalvaSolides(pasta / "Solides INTEGRADOS" / ("Solides API " + P + C + ".json"), T, Inconsistencia);
                ApagaSolides(arqErro);
                if (ocorrencia && !excluir) {
                    // The search starts at the line break after "Excluir: ", so an "id": before it
                    // is ignored. Without that marker, or without a break behind it, the whole
                    // reply is searched.
                    const size_t corpo = resposta.find("\r\n", resposta.find("Excluir: "));
                    const int id = IdentificadorSolides(corpo == std::string::npos ? resposta : resposta.substr(corpo));
                    if (id != 0) {
                        const int col = fonte->FN("BDCODCOL").AsInteger();
                        if (prTipoRegistro == ttrOcorrenciasAumentos)
                            FUtilIntegracoes->GravaIntegraAumento(E, col, fonte->FN("BDCODHAUM").AsInteger(),
                                                                  fonte->FN("BDDATAHAUM").AsDateTime(), api, id, inicio);
                        else
                            FUtilIntegracoes->GravaIntegraFaltas(E, col, fonte->FN("BDREFFAL").AsInteger(),
                                                                 fonte->FN("BDTIPOFAL").AsInteger(),
                                                                 fonte->FN("BDDATAFAL").AsDateTime(), api, id, inicio);
                    }
                }
            } else {
                std::string texto = "Registro não integrado: " + P + " " + C;
                // At most the first 200 characters of the message enter the list; the file written
                // below holds the full reply.
                if (!Trim(mensagem).empty()) texto += " : " + mensagem.substr(0, 200);
                if (Inconsistencia) {
                    // Morva only changes the severity, from error to warning; the record counts as
                    // refused either way.
                    if (Morva)
                        Inconsistencia->Add_Atencao(texto);
                    else
                        Inconsistencia->Add_Erro(texto);
                }
                T += "\r\n\r\n" + resposta;
                SalvaSolides(arqErro, T, Inconsistencia);
            }
            // The pair of key values differs by kind, for example BDCODEMP and BDCODCOL for an
            // employee. Occurrences leave both at 0 and are tracked by their stored identifiers
            // instead.
            int u1 = 0, u2 = 0;
            switch (prTipoRegistro) {
                case ttrCargos:
                    (ok ? FQtdeCargos : FQtdeCargosErros)++;
                    u1 = fonte->FN("BDCODPLAFUC").AsInteger();
                    u2 = fonte->FN("BDCODTFUC").AsInteger();
                    break;
                case ttrUnidades:
                    (ok ? FQtdeUnidades : FQtdeUnidadesErros)++;
                    u1 = fonte->FN("BDCODCENTRO").AsInteger();
                    u2 = fonte->FN("BDCODTPCC").AsInteger();
                    break;
                case ttrDepartamentos:
                    (ok ? FQtdeDepartamentos : FQtdeDepartamentosErros)++;
                    u1 = fonte->FN("BDCODCENTRO").AsInteger();
                    u2 = fonte->FN("BDCODTPCC").AsInteger();
                    break;
                case ttrColaboradores:
                    (ok ? FQtdeColaboradores : FQtdeColaboradoresErros)++;
                    u1 = fonte->FN("BDCODEMP").AsInteger();
                    u2 = fonte->FN("BDCODCOL").AsInteger();
                    break;
                default: (ok ? FQtdeOcorrencias : FQtdeOcorrenciasErros)++; break;
            }
            if (!ocorrencia) FUtilIntegracoes->AtualizaInfoExportacaoReenvio(E, api, codTab, u1, u2, ok);
            ApagaSolides(ultimo);
            if (BarraProgressao) BarraProgressao->IncSecundario();
        } catch (const std::exception& e) {
            // An exception is treated differently from a refused record: the kind stops here, and
            // the flag makes GerarExportacao start no further kind. The request and the error go
            // together into the EXCECAO file, and this record's ERRO file is dropped.
            T += std::string("\r\n\r\n") + e.what();
            SalvaSolides(pasta / "EXCECAO Solides API.json", T, Inconsistencia);
            ApagaSolides(arqErro);
            prExcecaoEnvio = true;
            chegouAoFim = false;
            break;
        }
        fonte->Next();
        // A cancel that arrives with the last record does not count as an interruption, because no
        // row is left to handle.
        if (Cancelado() && !fonte->Eof()) {
            chegouAoFim = false;
            break;
        }
    }
    // Runs after a cancel or a failure too, so that the outcomes of the records already handled
    // are kept.
    FUtilIntegracoes->GravaAtualizacoesReenvios();
    // The moment is recorded only for a kind that ran to its end: records after a cancel or a
    // failure are sent by the next run.
    if (prExcecaoEnvio || !chegouAoFim) return;
    switch (prTipoRegistro) {
        case ttrCargos:
        case ttrUnidades:
        case ttrDepartamentos: FUtilIntegracoes->GravaExportacaoConcluida(E, api, codTab, inicio); break;
        case ttrOcorrenciasAumentos:
        case ttrOcorrenciasFaltas:
            // A run limited to chosen employees leaves the other employees' occurrences unsent, so
            // the kind is not marked as exported.
            if (condCol.empty()) FUtilIntegracoes->GravaExportacaoConcluida(E, api, codTab, inicio);
            break;
        case ttrColaboradores:
            // Employees are marked only by the deletion pass, the second of the two, so that a
            // failure in either leaves the old moment standing. The run must also cover the whole
            // company: no employee chosen, and the status set to active or to all.
            if (prExclusao && condCol.empty() && (sit == tcSomenteAtivos || sit == tcTodosFuncionarios))
                FUtilIntegracoes->GravaExportacaoConcluida(E, api, codTab, inicio);
            break;
        default: break;
    }
}

}  // namespace ondrel
