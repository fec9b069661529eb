/*
 * Turns parsed S-2220 documents into pending health certificates (ASO), exams and physicians, and
 * writes them as a batch. LeituraXML ends in Gravar, which looks the certificate up among the
 * pending rows and then among the stored ones, and so inserts, updates or skips it. Each posted
 * row is compared with its stored counterpart, and RemovePendentes withdraws the whole certificate
 * when nothing differs. Commit, called after the files have been read, runs one script for all
 * pending rows, empties the DAOs and generates the events if the script succeeded.
 */
#include "safety/uLeituraXML2220_Mirto.h"

#include <memory>

#include "core/uUtil_RH.h"
#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uStatusProcesso.h"
#include "safety/uASODBMGR.h"
#include "safety/uASO_ExamesDBMGR.h"
#include "safety/uGeradorEventosSST.h"
#include "safety/uMedicosDBMGR.h"
#include "safety/uUtil_LeituraXML_SST.h"

namespace ondrel {

// prDadosCache is used throughout Gravar and must stay alive while files are read; the destructor
// does not delete it.
TLeituraXML2220_Mirto::TLeituraXML2220_Mirto(TComponent* AOwner, TUtil_LeituraXML_SST* prDadosCache)
    : TLeituraXML2220_Padrao(AOwner), FCacheUtil(prDadosCache) {
    FDAOASO = CriaMgrImportacaoSST<TASOMGR>(this);
    FDAOASOExame = CriaMgrImportacaoSST<TASO_ExamesMGR>(this);
    FDAOMedicos = CriaMgrImportacaoSST<TMedicosMGR>(this);
}

TLeituraXML2220_Mirto::~TLeituraXML2220_Mirto() { FCacheUtil = nullptr; }

void TLeituraXML2220_Mirto::LerXML(const std::string& prArquivo) {
    FImp.LeArquivo(prArquivo, [this](const TXMLX_Doc& d) { LeituraXML(d); });
}

void TLeituraXML2220_Mirto::LerXML(const TXMLX_Doc& prXML) {
    FImp.LeDocumento(prXML, [this](const TXMLX_Doc& d) { LeituraXML(d); });
}

void TLeituraXML2220_Mirto::pIniciaBarra() { FImp.IniciaBarra(Owner()); }
void TLeituraXML2220_Mirto::pAtualizaBarra(int prPos, int prTotal) { FImp.AtualizaBarra(prPos, prTotal); }
void TLeituraXML2220_Mirto::pFinalizaBarra() { FImp.FinalizaBarra(); }

// A physician found to be new counts by itself, even if the certificate that named him was
// withdrawn as identical.
bool TLeituraXML2220_Mirto::TemRegistroParaImportar() {
    return !FDAOASO->IsEmpty() || !FDAOASOExame->IsEmpty() || !FDAOMedicos->IsEmpty();
}

// Takes back a certificate that Gravar posted, exams before the certificate itself. Physicians
// stay, since other files of the batch may use them.
void TLeituraXML2220_Mirto::RemovePendentes(int prEmp, int prCol, int prCodASO) {
    while (FDAOASOExame->SearchKey("BDCODEMP;BDCODCOL;BDCODASO", {Variant(prEmp), Variant(prCol), Variant(prCodASO)}))
        FDAOASOExame->Delete();
    while (FDAOASO->SearchKey("BDCODEMP;BDCODCOL;BDCODASO", {Variant(prEmp), Variant(prCol), Variant(prCodASO)}))
        FDAOASO->Delete();
}

void TLeituraXML2220_Mirto::Gravar() {
    if (!wClasse) return;
    const TClassEvt2220& c = *wClasse;
    // The cache object comes from outside, so its handlers are set to this importer before the
    // lookups below can use them.
    FCacheUtil->OnAddInconsNaoImportado = [this](const std::string& m) { AddInconsNaoImportado(m); };
    FCacheUtil->OnAddInconsImportado = [this](const std::string& m) { AddInconsImportado(m); };
    TSQLMGR* cons = FCacheUtil->GetDAOASOCons();

    // Validation: insert, update or skip.
    int emp = 0, col = 0;
    // Without a company and employee the file ends here, before anything is appended.
    if (!FCacheUtil->EncontraEmpCol(emp, col, c.wNrInsc, c.wCpfTrab, c.wMatricula, TDateTime(0))) return;
    const TDateTime data = GetXMLDate(c.wDtAso);
    const std::string dataTxt = FormataData(data, DDMMYYYY_SEP);
    // The file's kinds start at 0 and the stored ones at 1, so 0 becomes 1 and 3 becomes 4; code 9
    // falls outside that step and is stored as 6.
    const int tipo = c.wTpExameOcup == 9 ? 6 : c.wTpExameOcup + 1;
    const std::string tipoTxt = TPreencheCombosRH::GetDescTipoASO(tipo);
    const std::vector<Variant> chave{Variant(emp), Variant(col), Variant(data), Variant(tipo)};
    // Catches a second file of the same batch for the same employee, date and kind, which the
    // stored rows cannot show yet.
    if (FDAOASO->SearchKey("BDCODEMP;BDCODCOL;BDDTASO;BDTPASO", chave)) {
        AddInconsIgnorado("Já foi importado um ASO em " + dataTxt + " do tipo \"" + tipoTxt + "\". Empresa " +
                          IntToStr(emp) + ", Colaborador " + IntToStr(col) + ", Código " +
                          FDAOASO->FN("BDCODASO").AsString() + ".");
        return;
    }
    bool atualiza = false;
    if (cons->SearchKey("BDCODEMP;BDCODCOL;BDDTASO;BDTPASO", chave)) {
        // Origin 1 marks rows this importer writes, as set further down; a certificate of another
        // origin is left untouched.
        if (cons->FN("BDORIGEM").AsInteger() != 1) {
            AddInconsIgnorado("ASO ignorado por já estar cadastrado. Empresa " + IntToStr(emp) + ", Colaborador " +
                              IntToStr(col) + ", Código " + cons->FN("BDCODASO").AsString() + ", Data " + dataTxt +
                              ", Tipo \"" + tipoTxt + "\", Origem \"" +
                              TPreencheCombosRH::GetDescOrigemASO(cons->FN("BDORIGEM").AsInteger()) + "\".");
            return;
        }
        atualiza = true;
    } else if (FSequencialASO == 0) {
        // Asked of the server just for a new certificate, and not when a key is already in hand.
        FSequencialASO = TASOMGR::GetCHAVE_Servidor(emp, col);
    }

    // Physicians before the row, so that the row is appended and posted in one go.
    int codMed = 0, codResp = 0;
    // With no name, number or state there is nobody to look up: codMed stays 0 and the column is
    // then left alone.
    if (!c.wNmMed.empty() || !c.wNrCRM.empty() || !c.wUfCRM.empty())
        FCacheUtil->EncontraMedico(FDAOMedicos, codMed, c.wNrCRM, c.wUfCRM, c.wNmMed, "", -1, "");
    if (!c.wNrCRMResp.empty() || !c.wUfCRMResp.empty() || !c.wNmResp.empty() || !c.wCpfResp.empty())
        FCacheUtil->EncontraMedico(FDAOMedicos, codResp, c.wNrCRMResp, c.wUfCRMResp, c.wNmResp, c.wCpfResp, -1, "");

    FDAOASO->Append();
    // On an update the stored row is the starting point, so columns the file does not supply keep
    // their values.
    if (atualiza) {
        CopiaDAO(cons, FDAOASO);
    } else {
        FDAOASO->FN("BDCODEMP").SetAsInteger(emp);
        FDAOASO->FN("BDCODCOL").SetAsInteger(col);
        FDAOASO->FN("BDCODASO").SetAsInteger(FSequencialASO);
        FDAOASO->FN("BDDTASO").SetAsDateTime(data);
        FDAOASO->FN("BDTPASO").SetAsInteger(tipo);
    }
    // Holds the stored key on an update and the server's on an insert; the exams below are tied to
    // it.
    const int codASO = FDAOASO->FN("BDCODASO").AsInteger();
    FDAOASO->FN("BDRESULTASO").SetAsInteger(c.wResAso);
    if (codMed > 0) FDAOASO->FN("BDCODMED").SetAsInteger(codMed);
    if (codResp > 0) FDAOASO->FN("BDCODMEDRESPPCMSO").SetAsInteger(codResp);
    FDAOASO->FN("BDORIGEM").SetAsInteger(1);
    FDAOASO->Post();
    // cons must still stand on the row found above, since the comparison uses its current row; for
    // a new certificate it is not consulted.
    bool mudou = !atualiza || !MesmoRegistro(FDAOASO, cons);

    // Exams, matched by date and procedure, else by date; new ones numbered in file order.
    TSQLMGR* exames = FCacheUtil->GetDAOASOExameCons();
    for (size_t i = 0; i < c.wListaExames.size(); ++i) {
        const TExameAso& e = *c.wListaExames[i].second;
        const TDateTime dtExame = GetXMLDate(e.wDtExm);
        bool achou = exames->SearchKey("BDCODEMP;BDCODCOL;BDCODASO;BDDTEXAME;BDCODPROCDIAG",
                                       {Variant(emp), Variant(col), Variant(codASO), Variant(dtExame),
                                        Variant(e.wProcRealizado)});
        // The second search accepts an exam of the same date under another procedure, so that it
        // is updated instead of added.
        if (!achou)
            achou = exames->SearchKey("BDCODEMP;BDCODCOL;BDCODASO;BDDTEXAME",
                                      {Variant(emp), Variant(col), Variant(codASO), Variant(dtExame)});
        // A stored exam counts just when the certificate itself is being updated; under a new
        // certificate every exam is new.
        achou = achou && atualiza;
        FDAOASOExame->Append();
        if (achou) {
            CopiaDAO(exames, FDAOASOExame);
        } else {
            FDAOASOExame->FN("BDCODEMP").SetAsInteger(emp);
            FDAOASOExame->FN("BDCODCOL").SetAsInteger(col);
            FDAOASOExame->FN("BDCODASO").SetAsInteger(codASO);
            // The index starts at 0 and the number at 1, so the third exam of the file gets 3.
            FDAOASOExame->FN("BDCODEXAME").SetAsInteger(int(i) + 1);
            FDAOASOExame->FN("BDDTEXAME").SetAsDateTime(dtExame);
            FDAOASOExame->FN("BDCODPROCDIAG").SetAsInteger(e.wProcRealizado);
        }
        FDAOASOExame->FN("BDDESCEXAME").SetAsString(e.wObsProc);
        FDAOASOExame->FN("BDORDEMEXAME").SetAsInteger(e.wOrdExame);
        FDAOASOExame->FN("BDRESULTADO").SetAsInteger(e.wIndResult);
        FDAOASOExame->Post();
        // One new or altered exam is enough to make the file count as changed, even if the
        // certificate's own row is equal.
        if (!achou || !MesmoRegistro(FDAOASOExame, exames)) mudou = true;
    }

    if (mudou) {
        AddInconsImportado("Empresa " + IntToStr(emp) + ", Colaborador " + IntToStr(col) + ", ASO " + IntToStr(codASO) +
                           ", Data " + dataTxt + ".");
        // The key is spent, so the next new certificate fetches its own.
        FSequencialASO = 0;
    } else {
        AddInconsIgnorado("Arquivo ASO idêntico. Já existe um lançamento no sistema com os mesmos dados informados. "
                          "Verifique o arquivo ou exclua o lançamento no sistema para importa-lo novamente. Empresa " +
                          IntToStr(emp) + ", Colaborador " + IntToStr(col) + ", ASO " + IntToStr(codASO) + ".");
        // Reached by updates alone, since a new certificate starts out as changed. The rows posted
        // above must go, or Commit would write them.
        RemovePendentes(emp, col, codASO);
    }
}

bool TLeituraXML2220_Mirto::Commit() {
    std::vector<std::string> script;
    // Physicians come first because certificates carry their codes, and exams last because they
    // belong to a certificate.
    GeraScriptTabela(script, FDAOMedicos, "BDCODMED");
    GeraScriptTabela(script, FDAOASO, "BDCODEMP,BDCODCOL,BDCODASO");
    GeraScriptTabela(script, FDAOASOExame, "BDCODEMP,BDCODCOL,BDCODASO,BDCODEXAME");
    const bool gravou = FImp.ExecutaScript(script);
    // Done on success and failure alike, so a failed batch has to be read again.
    FDAOMedicos->RollBack();
    FDAOASO->RollBack();
    FDAOASOExame->RollBack();
    if (gravou) GeraEventos();
    return gravou;
}

void TLeituraXML2220_Mirto::GeraEventos() {
    TMonitSaudTrabMirto gerador(nullptr);
    TCacheDadosEventos cache(nullptr);
    TUploadSST upload = TUploadSST::ASO;
    // The lambda gives the generator each certificate's key. Generator, cache and upload are
    // locals passed by address or reference, so they are valid for the length of this call.
    FImp.GeraEventos({FDAOASO, &gerador, &cache, "BDCODASO", "BDDTASO", [&](int k) { gerador.FChaveASO = k; },
                      FTipoImportacaoSST == ttiBRMed, &upload, "ASO - Atestado de Saúde Ocupacional", "ASO"});
}

}  // namespace ondrel
