/*
 * Turns parsed S-2210 documents into pending rows and later writes them as a batch. LeituraXML
 * fills wClasse and ends in Gravar, which first decides between insert, update and skip by
 * searching the pending rows and then the stored rows served by FCacheUtil. It then posts the
 * report and its three detail rows, comparing them with their stored counterparts; when nothing
 * differs, RemovePendentes withdraws them. The rows stay pending until Commit makes one script of
 * them, empties the DAOs and, if the script succeeded, generates the events. Files are therefore
 * read first and Commit is called after them.
 */
#include "safety/uLeituraXML2210_Mirto.h"

#include <memory>

#include "core/uUtil_RH.h"
#include "framework/SysUtils.h"
#include "framework/uDataSnapUtil.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uDocumentos_QEV.h"
#include "framework/uInconsistencias_QEV.h"
#include "safety/uGeradorEventosSST.h"
#include "safety/uKRH_EMP_TCATDBMGR.h"
#include "safety/uKRH_EMP_TCAT_AGCAUSADORDBMGR.h"
#include "safety/uKRH_EMP_TCAT_ATESTADODBMGR.h"
#include "safety/uKRH_EMP_TCAT_PATINGIDASDBMGR.h"
#include "safety/uMedicosDBMGR.h"
#include "safety/uUtil_LeituraXML_SST.h"

namespace ondrel {

namespace {


// "hh:mm" as a time of day; false when it is none.
bool Hora2210(const std::string& prTexto, TDateTime& prHora) {
    // The length test comes first because it makes the index and both substr calls valid. "7:30"
    // fails on length and "24:00" on range; on failure prHora keeps its old value.
    int h = 0, m = 0;
    if (prTexto.size() != 5 || prTexto[2] != ':' || !TryStrToInt(prTexto.substr(0, 2), h) ||
        !TryStrToInt(prTexto.substr(3, 2), m) || h > 23 || m > 59 || h < 0 || m < 0)
        return false;
    // TDateTime counts in days, so minutes are divided by 1440: "07:30" gives 450 / 1440 = 0.3125.
    prHora = TDateTime((h * 60 + m) / 1440.0);
    return true;
}

// Just a capital "S" counts as yes; "N", an empty value or a lower-case "s" gives "FALSE".
std::string SimNao2210(const std::string& prValor) { return prValor == "S" ? "TRUE" : "FALSE"; }

}  // namespace

// prDadosCache is used by every Gravar, so it must be a live object for as long as files are read.
TLeituraXML2210_Mirto::TLeituraXML2210_Mirto(TComponent* AOwner, TUtil_LeituraXML_SST* prDadosCache)
    : TLeituraXML2210_Padrao(AOwner), FCacheUtil(prDadosCache) {
    FDAOCAT = CriaMgrImportacaoSST<TKRH_EMP_TCATMGR>(this);
    FDAOCATAgCausador = CriaMgrImportacaoSST<TKRH_EMP_TCAT_AGCAUSADORMGR>(this);
    FDAOCATParteAting = CriaMgrImportacaoSST<TKRH_EMP_TCAT_PATINGIDASMGR>(this);
    FDAOCATAtestado = CriaMgrImportacaoSST<TKRH_EMP_TCAT_ATESTADOMGR>(this);
    FDAOMedicos = CriaMgrImportacaoSST<TMedicosMGR>(this);
}

// The cache came from outside and is not deleted here; the importer merely drops its pointer.
TLeituraXML2210_Mirto::~TLeituraXML2210_Mirto() { FCacheUtil = nullptr; }

void TLeituraXML2210_Mirto::LerXML(const std::string& prArquivo) {
    FImp.LeArquivo(prArquivo, [this](const TXMLX_Doc& d) { LeituraXML(d); });
}

void TLeituraXML2210_Mirto::LerXML(const TXMLX_Doc& prXML) {
    FImp.LeDocumento(prXML, [this](const TXMLX_Doc& d) { LeituraXML(d); });
}

void TLeituraXML2210_Mirto::pIniciaBarra() { FImp.IniciaBarra(Owner()); }
void TLeituraXML2210_Mirto::pAtualizaBarra(int prPos, int prTotal) { FImp.AtualizaBarra(prPos, prTotal); }
void TLeituraXML2210_Mirto::pFinalizaBarra() { FImp.FinalizaBarra(); }

// A pending physician alone is enough: one can remain after an identical report has had its own
// rows withdrawn.
bool TLeituraXML2210_Mirto::TemRegistroParaImportar() {
    return !FDAOCAT->IsEmpty() || !FDAOCATAgCausador->IsEmpty() || !FDAOCATParteAting->IsEmpty() ||
           !FDAOCATAtestado->IsEmpty() || !FDAOMedicos->IsEmpty();
}

// Undoes what Gravar posted for one report. Pending physicians are left alone, since other files
// of the batch may refer to them.
void TLeituraXML2210_Mirto::RemovePendentes(int prEmp, int prCol, int prChave) {
    const std::vector<Variant> k{Variant(prEmp), Variant(prCol), Variant(prChave)};
    // Details go before the report they hang on. The search is repeated after each deletion until
    // no row with the key is left.
    for (TDAOFactory* d : std::initializer_list<TDAOFactory*>{FDAOCATAgCausador, FDAOCATParteAting, FDAOCATAtestado, FDAOCAT})
        while (d->SearchKey("BDCODEMP;BDCODCOL;BDCHAVE", k)) d->Delete();
    // Without this, Commit would still set columns to null on a report that was skipped.
    FColunasLimpas.erase({prEmp, prCol, prChave});
}

// Leaves the new pending row open: the caller fills in its own columns and posts it. On a match,
// prArmazenado stays on the copied row, which the caller's MesmoRegistro then needs.
bool TLeituraXML2210_Mirto::DetalheCAT(TDAOFactory* prPendente, TSQLMGR* prArmazenado, const char* prCampo,
                                       const Variant* prValor, int prEmp, int prCol, int prChave) {
    const std::vector<Variant> k{Variant(prEmp), Variant(prCol), Variant(prChave)};
    // The exact detail is tried first, by prCampo and its value; a null prCampo, as for the
    // certificate, goes straight to the search by report.
    bool achou = prCampo && prValor &&
                 prArmazenado->SearchKey(std::string("BDCODEMP;BDCODCOL;BDCHAVE;") + prCampo,
                                         {k[0], k[1], k[2], *prValor});
    // Falls back to a row of the same report. If agent 5 is stored and the file says 7, row 5 is
    // copied, the caller writes 7 over it, and the comparison then reports a change.
    if (!achou) achou = prArmazenado->SearchKey("BDCODEMP;BDCODCOL;BDCHAVE", k);
    prPendente->Append();
    if (achou) {
        CopiaDAO(prArmazenado, prPendente);
    } else {
        prPendente->FN("BDCODEMP").SetAsInteger(prEmp);
        prPendente->FN("BDCODCOL").SetAsInteger(prCol);
        prPendente->FN("BDCHAVE").SetAsInteger(prChave);
        prPendente->FN("BDORDEM").SetAsInteger(1);
    }
    return !achou;
}

void TLeituraXML2210_Mirto::Gravar() {
    if (!wClasse) return;
    const TClassEvt2210& c = *wClasse;
    // The cache object is handed in from outside, so its handlers are pointed at this importer
    // before the lookups below can use them.
    FCacheUtil->OnAddInconsNaoImportado = [this](const std::string& m) { AddInconsNaoImportado(m); };
    FCacheUtil->OnAddInconsImportado = [this](const std::string& m) { AddInconsImportado(m); };
    TSQLMGR* cons = FCacheUtil->GetDaoCATCons();

    // Validation: insert, update or skip.
    int emp = 0, col = 0;
    // Without a company and employee there is no key, so the file ends here with nothing appended.
    if (!FCacheUtil->EncontraEmpCol(emp, col, c.wNrInsc, c.wCpfTrab, c.wMatricula, TDateTime(0))) return;
    // The file counts report kinds from 1 and the table from 0: tpCat 2 is stored as 1.
    const int tipo = c.wTpCat - 1;
    const TDateTime data = GetXMLDate(c.wDtAcid);
    const std::string dataTxt = FormataData(data, DDMMYYYY_SEP);
    const std::vector<Variant> chave{Variant(emp), Variant(col), Variant(data), Variant(tipo)};
    // Looks among the pending rows, so that a second file for the same accident in one batch is
    // skipped instead of giving a duplicate.
    if (FDAOCAT->SearchKey("BDCODEMP;BDCODCOL;BDDATAACIDENTE;BDTIPOCAT", chave)) {
        AddInconsIgnorado("Já foi importado uma CAT em " + dataTxt + ". Empresa " + IntToStr(emp) + ", Colaborador " +
                          IntToStr(col) + ", Código " + FDAOCAT->FN("BDCHAVE").AsString() + ".");
        return;
    }
    bool atualiza = false;
    // Several stored rows may share this key. The search lands on one and Next walks on while
    // employee, date and kind still agree, which relies on equal keys standing together.
    for (bool achou = cons->SearchKey("BDCODEMP;BDCODCOL;BDDATAACIDENTE;BDTIPOCAT", chave);
         achou && !cons->Eof() && cons->FN("BDCODEMP").AsInteger() == emp && cons->FN("BDCODCOL").AsInteger() == col &&
         cons->FN("BDTIPOCAT").AsInteger() == tipo && cons->FN("BDDATAACIDENTE").AsDateTime().Val == data.Val;
         cons->Next()) {
        // A row marked as deleted neither blocks the import nor gets updated; the loop moves to
        // the next one.
        if (cons->FN("BDEXCLUIDO").AsString() == "TRUE") continue;
        // The first row not marked as deleted decides: origin 1 may be updated, while another
        // origin makes the file be skipped.
        if (cons->FN("BDORIGEM").AsInteger() != 1) {
            AddInconsIgnorado("CAT ignorada por já estar cadastrada. Empresa " + IntToStr(emp) + ", Colaborador " +
                              IntToStr(col) + ", Código " + cons->FN("BDCHAVE").AsString() + ", Data " + dataTxt +
                              ", Tipo \"" + TPreencheCombosRH::GetDescTipoCAT(tipo) + "\", Origem \"" +
                              TPreencheCombosRH::GetDescOrigemCAT(cons->FN("BDORIGEM").AsInteger()) + "\".");
            return;
        }
        atualiza = true;
        break;
    }
    // Just a new report needs a key from the server, and a non-zero FSequencialCAT already in hand
    // is used as it is.
    if (!atualiza && FSequencialCAT == 0)
        FSequencialCAT = TDataSnapUtil::CriaMetodosClient(GetConexaoQEV())->GetChaveCAT(emp, col);

    // Lookups before the row, so that it is appended and posted in one go.
    int catOrigem = 0;
    // A receipt number that is not found leaves catOrigem at 0, which clears BDCATORIGEM further
    // down. This search also moves the cursor of cons.
    if (!c.wNrRecCatOrig.empty() && cons->SearchKey("BDNRCAT", {Variant(c.wNrRecCatOrig)}))
        catOrigem = cons->FN("BDCHAVE").AsInteger();
    // Brings cons back to the row accepted above, passing over deleted ones again, because
    // CopiaDAO and MesmoRegistro work on its current row.
    if (atualiza) cons->SearchKey("BDCODEMP;BDCODCOL;BDDATAACIDENTE;BDTIPOCAT", chave);
    while (atualiza && cons->FN("BDEXCLUIDO").AsString() == "TRUE") cons->Next();
    int cidade = 0, sitGer = 0, medico = 0;
    if (c.wCodMunic >= 1) FCacheUtil->EncontraCidade(cidade, c.wCodMunic);
    FCacheUtil->EncontraSitGerAcTrab(sitGer, c.wCodSitGeradora);
    std::string logradouro;
    FCacheUtil->EncontraLogradouro(logradouro, c.wTpLograd);
    // With no physician data at all the lookup is skipped and medico stays 0. ideOC is tested in
    // its text form, so its mere presence counts.
    if (!c.wNrOC.empty() || !c.wUfOC.empty() || !c.wNmEmit.empty() || !c.wIdeOC_Str.empty())
        FCacheUtil->EncontraMedico(FDAOMedicos, medico, c.wNrOC, c.wUfOC, c.wNmEmit, "", c.wIdeOC, "");

    FDAOCAT->Append();
    // An update starts from the stored row, so columns the file does not supply keep their values;
    // an insert starts from the key and dates alone.
    if (atualiza) {
        CopiaDAO(cons, FDAOCAT);
    } else {
        FDAOCAT->FN("BDCODEMP").SetAsInteger(emp);
        FDAOCAT->FN("BDCODCOL").SetAsInteger(col);
        FDAOCAT->FN("BDCHAVE").SetAsInteger(FSequencialCAT);
        FDAOCAT->FN("BDDATAACIDENTE").SetAsDateTime(data);
        FDAOCAT->FN("BDDATAEMISSAO").SetAsDateTime(data);
    }
    // Read back from the row because it holds the stored key on an update and the server's key on
    // an insert; the detail rows need whichever applies.
    const int chaveCAT = FDAOCAT->FN("BDCHAVE").AsInteger();
    std::vector<std::string> limpas;
    // Empties the column in the pending row and notes its name, so that Commit can also set it to
    // null in the database.
    auto limpa = [&](const char* prCampo) {
        FDAOCAT->FN(prCampo).Clear();
        limpas.push_back(prCampo);
    };
    if (c.wDtObito.empty()) limpa("BDDATAOBITO");
    else FDAOCAT->FN("BDDATAOBITO").SetAsDateTime(GetXMLDate(c.wDtObito));
    // This is the column searched above for the original report, so a later file can find this one
    // by its receipt number.
    FDAOCAT->FN("BDNRCAT").SetAsString(c.wNrRecibo);
    FDAOCAT->FN("BDTIPOAFAST").SetAsInteger(c.wTpAcid - 1);
    FDAOCAT->FN("BDREGPOLICIAL").SetAsString(SimNao2210(c.wIndComunPolicia));
    TDateTime hora;
    // A missing hour leaves the column as it stands, while an unreadable one is stored as 0, which
    // is midnight.
    if (!c.wHrAcid.empty())
        FDAOCAT->FN("BDHORAACIDENTE").SetAsDateTime(Hora2210(GetXMLTime(c.wHrAcid), hora) ? hora : TDateTime(0));
    if (!c.wHrsTrabAntesAcid.empty())
        FDAOCAT->FN("BDHRSTRABANTESACID").SetAsDateTime(Hora2210(GetXMLTime(c.wHrsTrabAntesAcid), hora) ? hora : TDateTime(0));
    FDAOCAT->FN("BDTIPOCAT").SetAsInteger(tipo);
    FDAOCAT->FN("BDHOUVEOBITO").SetAsString(SimNao2210(c.wIndCatObito));
    FDAOCAT->FN("BDINICIATIVA").SetAsInteger(c.wIniciatCAT - 1);
    FDAOCAT->FN("BDCODSITGER").SetAsInteger(sitGer);
    // Without a physician the column is left as it is, unlike BDCODMED in the certificate, which
    // receives 0.
    if (medico > 0) FDAOCAT->FN("BDMEDASSI").SetAsInteger(medico);
    static const int kLocal[] = {0, 1, 6, 2, 3, 4, 5};
    // The stored codes are ordered differently from the file's: tpLocal 2 becomes 6 and 3 becomes
    // 2. The range test keeps the index inside the table and gives 0 for other values.
    FDAOCAT->FN("BDLOCALACIDENTE").SetAsInteger(c.wTpLocal >= 1 && c.wTpLocal <= 6 ? kLocal[c.wTpLocal] : 0);
    FDAOCAT->FN("BDESPLOCALACIDENTE").SetAsString(c.wDscLocal);
    FDAOCAT->FN("BDLOGRADLOCACID").SetAsString(logradouro);
    FDAOCAT->FN("BDENDLOCACID").SetAsString(c.wDscLograd);
    int numero = 0;
    // The column is numeric: " 120 " gives 120, while "S/N" or an empty text gives 0.
    FDAOCAT->FN("BDNUMLOCACID").SetAsInteger(TryStrToInt(Trim(c.wNrLograd), numero) ? numero : 0);
    FDAOCAT->FN("BDDESCACIDENTE").SetAsString(c.wObsCAT);
    const TDateTime ultimo = GetXMLDate(c.wUltDiaTrab);
    if (ultimo.Val != 0) FDAOCAT->FN("BDDATAULTIMODIA").SetAsDateTime(ultimo);
    FDAOCAT->FN("BDAFASTAMENTO").SetAsString(SimNao2210(c.wHouveAfast));
    FDAOCAT->FN("BDCOMPLCAT").SetAsString(c.wComplemento);
    FDAOCAT->FN("BDBAICAT").SetAsString(c.wBairro);
    FDAOCAT->FN("BDCEPCAT").SetAsString(TCEP::GetMascaraCEP(c.wCep));
    FDAOCAT->FN("BDCODPOST").SetAsString(c.wCodPostal);
    if (cidade == 0) limpa("BDCODCID");
    else FDAOCAT->FN("BDCODCID").SetAsInteger(cidade);
    if (catOrigem == 0) limpa("BDCATORIGEM");
    else FDAOCAT->FN("BDCATORIGEM").SetAsInteger(catOrigem);
    // Origin 1 is what the check above demands, so a later file for the same accident may update
    // this row.
    FDAOCAT->FN("BDORIGEM").SetAsInteger(1);
    FDAOCAT->Post();
    // A new report has no stored counterpart, so the comparison is made for updates alone.
    bool mudou = !atualiza || !MesmoRegistro(FDAOCAT, cons);
    // Needed for updates only. The key includes chaveCAT, so the columns are cleared on exactly
    // this report.
    if (atualiza) FColunasLimpas[{emp, col, chaveCAT}] = limpas;

    // Causing agent, injured part, certificate.
    int agente = 0;
    FCacheUtil->EncontraAgenteCausador(agente, c.wCodAgntCausador);
    TSQLMGR* sAg = FCacheUtil->GetDAOCATAgCausadorCons();
    const Variant vAg(agente);
    bool novo = DetalheCAT(FDAOCATAgCausador, sAg, "BDCODAGCAUSA", &vAg, emp, col, chaveCAT);
    FDAOCATAgCausador->FN("BDCODAGCAUSA").SetAsInteger(agente);
    FDAOCATAgCausador->Post();
    // The comparison reads the row on which DetalheCAT left sAg, and is not reached when the
    // detail is new or a change is already known.
    mudou = mudou || novo || !MesmoRegistro(FDAOCATAgCausador, sAg);

    int parte = 0;
    // A negative code is looked up as 0.
    FCacheUtil->EncontraParteCorpoAting(parte, c.wCodParteAting > 0 ? c.wCodParteAting : 0);
    TSQLMGR* sPa = FCacheUtil->GetDAOCATParteAtingCons();
    const Variant vPa(parte);
    novo = DetalheCAT(FDAOCATParteAting, sPa, "BDCODPCORPO", &vPa, emp, col, chaveCAT);
    FDAOCATParteAting->FN("BDCODPCORPO").SetAsInteger(parte);
    if (c.wLateralidade > 0) FDAOCATParteAting->FN("BDLATERALIDADE").SetAsInteger(c.wLateralidade);
    FDAOCATParteAting->Post();
    mudou = mudou || novo || !MesmoRegistro(FDAOCATParteAting, sPa);

    int natureza = 0, doenca = 0;
    if (c.wDscLesao > 0) FCacheUtil->EncontraNatLesao(natureza, c.wDscLesao);
    if (!c.wCodCID.empty()) doenca = DoencaDoCID(c.wCodCID);
    TSQLMGR* sAt = FCacheUtil->GetDAOCATAtestadoCons();
    novo = DetalheCAT(FDAOCATAtestado, sAt, nullptr, nullptr, emp, col, chaveCAT);
    const TDateTime atend = GetXMLDate(c.wDtAtendimento);
    // The certificate's date follows the file even when absent: a zero date empties the column
    // instead of keeping the stored one.
    if (atend.Val != 0) FDAOCATAtestado->FN("BDDTATEND").SetAsDateTime(atend);
    else FDAOCATAtestado->FN("BDDTATEND").Clear();
    FDAOCATAtestado->FN("BDHORAATEND").SetAsString(GetXMLTime(c.wHrAtendimento));
    FDAOCATAtestado->FN("BDINDINTERN").SetAsString(SimNao2210(c.wIndInternacao));
    FDAOCATAtestado->FN("BDDIASTRAT").SetAsInteger(c.wDurTrat);
    FDAOCATAtestado->FN("BDDESCLESAO").SetAsString(c.wDscCompLesao);
    FDAOCATAtestado->FN("BDDIAGNOSTICO").SetAsString(c.wDiagProvavel);
    FDAOCATAtestado->FN("BDOBSERVACAO").SetAsString(c.wObservacao);
    FDAOCATAtestado->FN("BDAFASTDURANTE").SetAsString(SimNao2210(c.wIndAfast));
    FDAOCATAtestado->FN("BDCODMED").SetAsInteger(medico);
    FDAOCATAtestado->FN("BDCODDOE").SetAsInteger(doenca);
    FDAOCATAtestado->FN("BDCODNATLESAO").SetAsInteger(natureza);
    FDAOCATAtestado->Post();
    mudou = mudou || novo || !MesmoRegistro(FDAOCATAtestado, sAt);

    // True for every new report, so the other branch is reached just by updates whose four rows
    // all equal the stored ones.
    if (mudou) {
        AddInconsImportado("Empresa " + IntToStr(emp) + ", Colaborador " + IntToStr(col) + ", CAT " +
                           IntToStr(chaveCAT) + ", Data " + dataTxt + ".");
        // The key has been used; zero makes the next new report ask the server for another.
        if (!atualiza) FSequencialCAT = 0;
    } else {
        AddInconsIgnorado("Arquivo CAT idêntico. Já existe um lançamento no sistema com os mesmos dados informados. "
                          "Verifique o arquivo ou exclua o lançamento no sistema para importa-lo novamente. Empresa " +
                          IntToStr(emp) + ", Colaborador " + IntToStr(col) + ", CAT " + IntToStr(chaveCAT) + ".");
        RemovePendentes(emp, col, chaveCAT);
    }
}

bool TLeituraXML2210_Mirto::Commit() {
    std::vector<std::string> script;
    // Physicians go first because the report and certificate carry their codes, then the report,
    // then its details.
    GeraScriptTabela(script, FDAOMedicos, "BDCODMED");
    GeraScriptTabela(script, FDAOCAT, "BDCODEMP,BDCODCOL,BDCHAVE");
    // An updated report keeps no value the file no longer has.
    for (const auto& [k, campos] : FColunasLimpas)
        for (const std::string& campo : campos)
            script.push_back("update KRH_EMP_TCAT set " + campo + " = null where BDCODEMP = " +
                             IntToStr(std::get<0>(k)) + " and BDCODCOL = " + IntToStr(std::get<1>(k)) +
                             " and BDCHAVE = " + IntToStr(std::get<2>(k)));
    GeraScriptTabela(script, FDAOCATAgCausador, "BDCODEMP,BDCODCOL,BDCHAVE,BDORDEM");
    GeraScriptTabela(script, FDAOCATParteAting, "BDCODEMP,BDCODCOL,BDCHAVE,BDORDEM");
    GeraScriptTabela(script, FDAOCATAtestado, "BDCODEMP,BDCODCOL,BDCHAVE,BDORDEM");
    const bool gravou = FImp.ExecutaScript(script);
    // The pending rows are dropped whether or not the script succeeded, so a failed batch must be
    // read again before another Commit.
    for (TDAOFactory* d : std::initializer_list<TDAOFactory*>{FDAOMedicos, FDAOCAT, FDAOCATAgCausador, FDAOCATParteAting,
                                                             FDAOCATAtestado})
        d->RollBack();
    FColunasLimpas.clear();
    if (gravou) GeraEventos();
    return gravou;
}

int TLeituraXML2210_Mirto::DoencaDoCID(const std::string& prCID) {
    // The flag is separate from the map so that a table without usable codes is not queried again
    // for each file.
    if (!FDoencasLidas) {
        FDoencasLidas = true;
        TSQLMGR* q = FCacheUtil->getObjSqlMgr("Catalogo", "DoencaCIDSemPonto",
                                              "select BDCODDOE, BDCODTCID from KRH_BASE_TDOENCAS order by BDCODDOE");
        for (q->First(); !q->Eof(); q->Next()) {
            const std::string cid = CIDSemPonto(q->FN("BDCODTCID").AsString());
            // Blank codes are left out, so a CID without letters or digits finds nothing. emplace
            // keeps the first entry of a CID, and the query's order makes that the lowest code.
            if (!cid.empty()) FDoencasPorCID.emplace(cid, q->FN("BDCODDOE").AsInteger());
        }
    }
    const auto it = FDoencasPorCID.find(CIDSemPonto(prCID));
    return it == FDoencasPorCID.end() ? 0 : it->second;
}

// The lambda hands each report's key to the generator. Generator and cache are locals, so they
// serve this one call and are gone afterwards.
void TLeituraXML2210_Mirto::GeraEventos() {
    TevtCATMirto gerador(nullptr);
    TCacheDadosEventos cache(nullptr);
    FImp.GeraEventos({FDAOCAT, &gerador, &cache, "BDCHAVE", "BDDATAEMISSAO", [&](int k) { gerador.FChaveCAT = k; }, false,
                      nullptr, "", ""});
}

}  // namespace ondrel
