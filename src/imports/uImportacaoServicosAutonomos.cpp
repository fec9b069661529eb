/*
 * Imports services of self-employed workers from a text file or an XLSX workbook into service
 * entries. The manager's Execute loads the configuration, brings the file into memory as lines and
 * passes each to the reader, whose SetDadosImportacao resolves company, worker, city, cost centre
 * and activity and appends an entry. Lookups are cached for the run, so repeated values cost one
 * query. The reader and the manager share the inconsistency list and the entries dataset. Accepted
 * entries are written together at the end, and BeforePostTrocaChave gives them their final service
 * numbers.
 */
#include "imports/uImportacaoServicosAutonomos.h"

#include <cmath>
#include <filesystem>

#include "framework/DBClient.h"
#include "framework/FBClient.h"
#include "framework/SysUtils.h"
#include "framework/uConversaoXLSXtoCSV.h"
#include "framework/uEdits_QEV.h"
#include "framework/uStatusProcesso.h"
#include "framework/uStringListReader.h"
#include "imports/uKRH_BASE_TCONF_IMP_SERVDBMGR.h"
#include "imports/uLeitoresImportacao.h"
#include "people/uLancamentoServicoTercDBMGR.h"

namespace ondrel {

namespace {
// Counts UTF-8 characters, not bytes, by skipping continuation bytes (10xxxxxx): "São" has 4 bytes
// and counts 3. The length limits below are in characters.
size_t CaracteresServ(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}
}  // namespace

// ------------------------------------------------------------------ the reader

TImportacaoServicosAutonomos::TImportacaoServicosAutonomos(TComponent* AOwner) : TComponent(AOwner) {
    FDAOConfImpServ.reset(TKRH_BASE_TCONF_IMP_SERVMGR::CreateMgr(nullptr, false));
}

TImportacaoServicosAutonomos::~TImportacaoServicosAutonomos() = default;

void TImportacaoServicosAutonomos::AddErro(const std::string& prTexto) {
    if (FInconsist) FInconsist->Add_Erro(prTexto);
}

void TImportacaoServicosAutonomos::AddInfo(const std::string& prTexto) {
    if (FInconsist) FInconsist->Add_Informativo(prTexto);
}

// Has to succeed before SetDadosImportacao runs, since it supplies the layout, the separators and
// the ignored prefixes. When the configuration is missing it returns before touching any of them.
bool TImportacaoServicosAutonomos::CarregaConfiguracoes() {
    FDAOConfImpServ->Select_ImportacaoServicos(FCodConfImportacao);
    if (FDAOConfImpServ->IsEmpty()) {
        AddErro("Configuração para importação dos serviços não existe.");
        return false;
    }
    TKRH_BASE_TCONF_IMP_SERVMGR& c = *FDAOConfImpServ;
    FLinhasIgnorar.clear();
    const std::string ign = c.FN("BDLINHASIGNORAR").AsString();
    size_t ini = 0;
    // Splits the text at line feeds and drops the carriage return: "CNPJ\r\nTotal" gives the
    // prefixes "CNPJ" and "Total". When the text ends in a line feed, ini reaches the size, which
    // substr still accepts, and the empty piece is dropped.
    while (ini <= ign.size() && !ign.empty()) {
        size_t fim = ign.find('\n', ini);
        std::string l = ign.substr(ini, fim == std::string::npos ? std::string::npos : fim - ini);
        if (!l.empty() && l.back() == '\r') l.pop_back();
        // an empty prefix would match every line: it is ignored
        if (!l.empty()) FLinhasIgnorar.push_back(l);
        if (fim == std::string::npos) break;
        ini = fim + 1;
    }
    FLayout.Tipo = c.FN("BDTIPOIMPSERV").AsInteger();
    FLayout.Separador = Trim(c.FN("BDSEPARADORIMPSERV").AsString());
    FSepData = c.FN("BDSEPDATA").AsString();
    FSepDecimal = c.FN("BDSEPDECIMAL").AsString();
    FLayout.Pos.clear();
    for (int f = 0; f < fsTotal; ++f)
        FLayout.Pos.emplace_back(c.FN(ColunaCampoServico(f)).AsInteger(),
                                 c.FN(std::string(ColunaCampoServico(f)) + "FIM").AsInteger());
    // Emptied at each load so that a new run sees companies, workers and cities registered since
    // the last one.
    FCacheEmp.clear();
    FCacheCPF.clear();
    FCachePIS.clear();
    FCacheCid.clear();
    FCachePlano.clear();
    FCacheCC.clear();
    FCacheAtiv.clear();
    FConsultas = 0;
    return true;
}

// A prefix must match from the first character and in the same case: "Total" skips "Total geral"
// but neither " Total" nor "TOTAL".
bool TImportacaoServicosAutonomos::IgnorarLinha(const std::string& prLinha) const {
    if (Trim(prLinha).empty()) return true;
    for (const std::string& p : FLinhasIgnorar)
        if (prLinha.compare(0, p.size(), p) == 0) return true;
    return false;
}

// prAchou separates a stored 0 from no row; a row whose value is null also counts as not found.
int TImportacaoServicosAutonomos::ConsultaInt(const std::string& prSql, const std::vector<Variant>& prParams, bool& prAchou) {
    ++FConsultas;
    TSQLMGRDoPool q;
    const Variant v = q->Connection().QueryValue(prSql, prParams);
    prAchou = !v.IsNull() && !v.IsEmpty();
    return prAchou ? v.AsInteger() : 0;
}

// Misses are cached as 0 too, so a CNPJ repeated on many lines is queried once. The text is
// compared as received, with no punctuation removed here.
int TImportacaoServicosAutonomos::Empresa(const std::string& prCNPJ) {
    auto it = FCacheEmp.find(prCNPJ);
    if (it != FCacheEmp.end()) return it->second;
    if (CaracteresServ(prCNPJ) > 20) return FCacheEmp[prCNPJ] = 0;   // longer than any stored CNPJ
    bool achou;
    const int c = ConsultaInt("select first 1 BDCODEMP from TEMPRESAS where BDCNPJEMP = ?", {Variant(prCNPJ)}, achou);
    return FCacheEmp[prCNPJ] = c;
}

// Serves both the CPF and the PIS search. The cache is keyed by the document text alone, so each
// query needs a cache of its own; sharing one would mix the two documents.
int TImportacaoServicosAutonomos::Terceiro(const std::string& prSql, const std::string& prChave, size_t prMax,
                                           std::map<std::string, int>& prCache) {
    auto it = prCache.find(prChave);
    if (it != prCache.end()) return it->second;
    if (CaracteresServ(prChave) > prMax) return prCache[prChave] = 0;   // longer than the column: no such worker
    bool achou;
    const int c = ConsultaInt(prSql, {Variant(prChave)}, achou);
    return prCache[prChave] = c;
}

int TImportacaoServicosAutonomos::Cidade(const std::string& prNome) {
    const std::string n = AnsiUpperCase(prNome);
    auto it = FCacheCid.find(n);
    if (it != FCacheCid.end()) return it->second;
    if (CaracteresServ(n) > 100) return FCacheCid[n] = 0;
    bool achou;
    const int c = ConsultaInt("select first 1 BDCODCID from TCIDADE where UPPER(BDNOMCID) = ?", {Variant(n)}, achou);
    return FCacheCid[n] = c;
}

// Every refusal returns before Append, so a refused line leaves no half-filled entry. An unknown
// cost centre or activity is only reported, and the entry goes on without it.
void TImportacaoServicosAutonomos::SetDadosImportacao(const std::string& prLinha, int prIndice) {
    if (IgnorarLinha(prLinha)) return;
    const std::string n = IntToStr(prIndice + 1);
    int empresa = FCodEmp;

    TCamposLinhaServico lc;
    // A company set for the whole import (FCodEmp not 0) wins over the line; otherwise the line's
    // code is used, then its CNPJ.
    LeCamposLinhaServico(prLinha, FLayout, empresa != 0, n, lc);
    // Reading errors are listed without stopping the line; the checks further down decide whether
    // it is refused.
    for (const std::string& e : lc.Erros) AddErro(e);
    std::string* v = lc.Valor;
    bool* lido = lc.Lido;
    // conversions
    int codAut = InteiroCampoServico(v[fsCodAut]);
    TDateTime dataServ = 0, dataPgto = 0;
    // A date that cannot be read goes back to 0 and is refused below as not given. An unreadable
    // service value ends the same way, while an unreadable ISS percentage becomes 0 and may still
    // take the activity's rate.
    if (lido[fsDataServ] && !LeDataServico(v[fsDataServ], FSepData, dataServ)) dataServ = 0;
    if (lido[fsDataPgto] && !LeDataServico(v[fsDataPgto], FSepData, dataPgto)) dataPgto = 0;
    Currency valor(0), percISS(0);
    if (lido[fsValor] && !LeDecimalServico(v[fsValor], FSepDecimal, valor)) valor = Currency(0);
    if (lido[fsPercISS] && !LeDecimalServico(v[fsPercISS], FSepDecimal, percISS)) percISS = Currency(0);
    int cc = InteiroCampoServico(v[fsCC]);
    int codCid = InteiroCampoServico(v[fsCodCid]);
    int ativ = InteiroCampoServico(v[fsAtivMun]);
    if (empresa == 0) empresa = InteiroCampoServico(v[fsCodEmp]);

    // company
    if (empresa == 0 && !v[fsCNPJEmp].empty()) empresa = Empresa(v[fsCNPJEmp]);
    if (empresa == 0) {
        AddErro("Não foi possível encontrar a empresa para o lançamento do serviço. Linha: " + n);
        return;
    }
    // worker
    if (codAut == 0) {
        // The PIS is tried only when the CPF is empty: a CPF that is given and not found refuses
        // the line, even with a PIS beside it.
        if (!v[fsCPF].empty())
            codAut = Terceiro("select first 1 BDCODTER from TTERCEIRO where BDCGCTER = ?", v[fsCPF], 20, FCacheCPF);
        else if (!v[fsPIS].empty())
            codAut = Terceiro("select first 1 BDCODTER from KRH_BASE_TTERC_DOC where BDPISTER = ?", v[fsPIS], 14, FCachePIS);
    }
    if (codAut == 0) {
        AddErro("Não foi possível encontrar o autônomo para o lançamento do serviço. Linha: " + n);
        return;
    }
    if (v[fsNrDoc].empty()) {
        AddErro("Número do documento do serviço não informado. Linha: " + n);
        return;
    }
    // texts longer than their columns refuse the line (the entry could not be written)
    if (CaracteresServ(v[fsNrDoc]) > 30) {
        AddErro("Número do documento do serviço maior que 30 caracteres. Linha: " + n);
        return;
    }
    if (CaracteresServ(v[fsObs]) > 500) {
        AddErro("Observação do serviço maior que 500 caracteres. Linha: " + n);
        return;
    }
    if (dataServ.Val == 0) {
        AddErro("A data do serviço não foi informada. Linha: " + n);
        return;
    }
    if (dataPgto.Val == 0) {
        AddErro("A data de pagamento do serviço não foi informada. Linha: " + n);
        return;
    }
    if (valor == Currency(0)) {
        AddErro("O valor do serviço não foi informado. Linha: " + n);
        return;
    }
    // city
    if (codCid == 0 && !v[fsNomCid].empty()) codCid = Cidade(v[fsNomCid]);
    if (codCid == 0) {
        AddErro("Não foi possível encontrar a cidade para o lançamento do serviço. Linha: " + n);
        return;
    }
    // cost centre
    int plano = 0;
    if (cc != 0) {
        // Year and month as one number: a service in March 2024 gives 202403. The query takes the
        // latest row not after it, so with rows at 202401 and 202406 the first one applies.
        const int ref = YearOf(dataServ) * 100 + MonthOf(dataServ);
        auto ip = FCachePlano.find({empresa, ref});
        if (ip == FCachePlano.end()) {
            bool achou;
            const int p = ConsultaInt("select first 1 BDCODCENTROS from TEMPRESAS_REF where BDCODEMP = ? and BDREFEMP <= ? "
                                      "order by BDREFEMP DESC",
                                      {Variant(empresa), Variant(ref)}, achou);
            ip = FCachePlano.emplace(std::make_pair(empresa, ref), p).first;
        }
        plano = ip->second;
        if (plano != 0) {
            auto ic = FCacheCC.find({plano, cc});
            if (ic == FCacheCC.end()) {
                bool achou;
                // Only existence matters here, so the returned code is dropped and achou is cached
                // for the pair.
                ConsultaInt("select BDCODTPCC from CENTROS_TPCC where BDCODCENTRO = ? and BDCODTPCC = ?",
                            {Variant(plano), Variant(cc)}, achou);
                ic = FCacheCC.emplace(std::make_pair(plano, cc), achou).first;
            }
            if (!ic->second) {
                AddInfo("Centro de custos/tomador não encontrado. Empresa: " + IntToStr(empresa) +
                        ". Centro de custos/tomador: " + IntToStr(cc) + ". Linha: " + n + ".");
                plano = 0;
                cc = 0;
            }
        } else {
            cc = 0;
            AddInfo("Empresa não possui plano de centro de custos informado na competência " +
                    FormatDateTime("mm/yyyy", dataServ) + ". Empresa: " + IntToStr(empresa) + ".");
        }
    }
    // municipal activity
    if (ativ != 0) {
        auto ia = FCacheAtiv.find(ativ);
        if (ia == FCacheAtiv.end()) {
            ++FConsultas;
            TSQLMGRDoPool q;
            q->CommandText("select BDCODATVM, BDALIQATVM from TATVMUNICIPAL where BDCODATVM = " + IntToStr(ativ), 0);
            // Caches whether the activity exists together with its rate, so an unknown code is not
            // queried again.
            ia = FCacheAtiv.emplace(ativ, std::make_pair(!q->IsEmpty(), q->IsEmpty() ? Currency(0)
                                                                                      : q->FieldByName("BDALIQATVM").AsCurrency()))
                     .first;
        }
        if (!ia->second.first) {
            AddInfo("O código de atividade municipal " + IntToStr(ativ) + " não exite. Linha: " + n);
            ativ = 0;
        } else if (percISS == Currency(0)) {
            // The registered rate only fills in for a zero one: with 5 registered, a line with 0
            // gets 5 and a line with 2 keeps 2.
            percISS = ia->second.second;
        }
    }
    // the entry
    TLancamentoServicoMGR& s = *FLancamentoServDAO;
    TDateTime hora = 0;
    // An empty time means midnight, and an unreadable one falls back to it without refusing the
    // line.
    if (!TryStrToTime(Trim(v[fsHoraServ]).empty() ? "00:00:00" : Trim(v[fsHoraServ]), hora)) hora = 0;
    s.Append();
    s.SetCODTER(codAut);
    s.SetCODEMP(empresa);
    if (plano != 0 && cc != 0) {
        s.SetCODCENTRO(plano);
        s.SetCODTPCC(cc);
    }
    s.SetDATASERV(dataServ);
    s.SetDATAPAGSERV(dataPgto);
    s.SetVALORSERV(valor.ToDouble());
    s.SetCODCID(codCid);
    s.SetHORASERV(hora);
    s.SetCODTIPO(256);
    if (ativ != 0) s.SetCODATVM(ativ);
    s.SetNRDOC(v[fsNrDoc]);
    s.SetPERCISS(percISS);
    s.SetOBSSERV(v[fsObs]);
    // Provisional: BeforePostTrocaChave replaces it with a reserved number.
    s.SetCODSERV(0);
    s.Post();
}

// ------------------------------------------------------------------ the manager

TImportacaoServicosAutonomosDBMgr::TImportacaoServicosAutonomosDBMgr(TComponent* AOwner) : TImportacao_Padrao_MGR(AOwner) {
    // The manager and its reader write to this same list, so file, line and writing errors appear
    // together.
    FInconsistencias_QEV = &FInconsist;
    CreateSLArquivo();
    FConverteXLSX = new TConversaoXLSXtoCSV(this);
    FDadosImp = new TImportacaoServicosAutonomos(this);
    FDadosImp->FInconsist = &FInconsist;
    FLancamentoServDAO = TLancamentoServicoMGR::CreateMgr(this, true);
    FDadosImp->FLancamentoServDAO = FLancamentoServDAO;
}

TImportacaoServicosAutonomosDBMgr::~TImportacaoServicosAutonomosDBMgr() = default;

TImportacaoServicosAutonomosDBMgr* TImportacaoServicosAutonomosDBMgr::CreateMgr(TComponent* prOwner) {
    return Create<TImportacaoServicosAutonomosDBMgr>(prOwner);
}

bool TImportacaoServicosAutonomosDBMgr::Inicializa() {
    TImportacao_Padrao_MGR::Inicializa();
    FCodConfImportacao = 0;
    return true;
}

// Numbers the new entries in three passes: count them per company and worker, reserve that many,
// then assign. With 3 entries for one pair and 10 returned by the reservation, they become 10, 11
// and 12. Other datasets are left alone.
void TImportacaoServicosAutonomosDBMgr::BeforePostTrocaChave(TDAOFactory* prNodo) {
    if (prNodo != FLancamentoServDAO) return;
    // one reservation per company and worker, for all of its new entries
    std::map<std::pair<int, int>, int> qtde;
    for (prNodo->First(); !prNodo->Eof(); prNodo->Next())
        ++qtde[{prNodo->FN("BDCODEMP").AsInteger(), prNodo->FN("BDCODTER").AsInteger()}];
    std::map<std::pair<int, int>, int> proximo;
    for (const auto& [k, n] : qtde) proximo[k] = TLancamentoServicoMGR::GetChaveServicoTerc_Integracao(k.first, k.second, n);
    for (prNodo->First(); !prNodo->Eof(); prNodo->Next()) {
        // Must be a reference: the increment below advances the counter for the pair's next entry,
        // and a copy would repeat the number.
        int& p = proximo[{prNodo->FN("BDCODEMP").AsInteger(), prNodo->FN("BDCODTER").AsInteger()}];
        prNodo->Edit();
        prNodo->FN("BDCODSERV").SetAsInteger(p++);
        prNodo->Post();
    }
}

void TImportacaoServicosAutonomosDBMgr::Execute() {
    FDadosImp->FCodConfImportacao = FCodConfImportacao;
    FLancamentoServDAO->PrepareGravacao();
    // Leaves before the progress bar is created; the returns after that point have to call
    // SetFinalizaBarra.
    if (!FDadosImp->CarregaConfiguracoes()) return;
    const std::string arq = FArquivo ? FArquivo->Text() : std::string();
    SetCriaBarra(this, 0);
    FStatus->SetCaption("Analizando dados do arquivo");
    FStatus->SetMaxPrimario(100);
    FStatus->SetPosPrimario(0);
    if (arq.empty() || !std::filesystem::exists(arq)) {
        FInconsist.Add_Erro("Arquivo \"" + arq + "\" não existe.");
        SetFinalizaBarra();
        return;
    }
    int atual = 0;
    bool falhou = false;
    try {
        // the input is never rewritten: the workbook's or the corrected lines stay in memory
        std::vector<std::string> linhas;
        std::vector<int> origem;
        if (UpperCase(std::filesystem::path(arq).extension().string()) == ".XLSX") {
            linhas = FConverteXLSX->ConverteLinhas(arq, true, ';');
        } else {
            FSLArquivo->LoadFromFile(arq);
            for (int i = 0; i < FSLArquivo->Count(); ++i) linhas.push_back(FSLArquivo->Linha(i));
            linhas = CorrigeCVSLibreOffice(linhas, &origem);
        }
        const int n = int(linhas.size());
        for (int i = 0; i < n; ++i) {
            // messages name the line of the file where the record begins
            const int numero = origem.empty() ? i : origem[size_t(i)];
            // Set before the call, so the handler below names the line that raised.
            atual = numero + 1;
            FDadosImp->SetDadosImportacao(linhas[size_t(i)], numero);
            FStatus->SetPosPrimario(int(int64_t(i + 1) * 100 / n));
        }
    } catch (const std::exception& e) {
        // An exception discards the whole run, including entries already accepted. A line refused
        // by a check raises nothing, so the others are still written.
        falhou = true;
        const std::string m = e.what();
        // A locked file is recognised by the Portuguese text of the error; any other wording gets
        // the general message.
        if (UpperCase(m).find("SENDO USADO POR OUTRO PROCESSO") != std::string::npos)
            FInconsist.Add_Erro("O arquivo informado está sendo usado por outro programa. Você deve fechá-los para "
                                "prosseguir com a importação.");
        else
            FInconsist.Add_Erro("Erro ao importar a linha: " + IntToStr(atual) + ". " + m);
    }
    // all accepted entries in one transaction; after a failure, none
    if (!falhou && !FLancamentoServDAO->IsEmpty()) {
        FListaDAO = {FLancamentoServDAO};
        // An empty text means success. FListaDAO is filled only for this call and cleared even
        // when an error text comes back.
        const std::string erro = GravaImportacao();
        FListaDAO.clear();
        if (!erro.empty()) FInconsist.Add_Erro("Erro ao gravar os serviços importados: " + erro);
    }
    SetFinalizaBarra();
}

}  // namespace ondrel
