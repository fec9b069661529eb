/*
 * Turns each S-2240 file into pending database rows and later writes all of them as one script.
 * LerXML parses through LeituraXML, which ends in Gravar; Gravar validates the file, then stages
 * the PPP, its responsible persons, agents, equipment and requirements in the FDAO managers,
 * comparing them with stored records reached through FCacheUtil. Files accumulate there until
 * Commit, which writes parents before children and, on success, generates the events.
 * FSequencialPPP and FSemTomador carry state between these calls.
 */
#include "safety/uLeituraXML2240_Mirto.h"

#include <cstdlib>
#include <memory>

#include "core/uUtil_RH.h"
#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uStatusProcesso.h"
#include "safety/uGeradorEventosSST.h"
#include "safety/uKSST_BASE_EPIDBMGR.h"
#include "safety/uKSST_EMP_AGENTENOCIVODBMGR.h"
#include "safety/uKSST_EMP_AGENTENOCIVO_EPIDBMGR.h"
#include "safety/uKSST_EMP_AN_REQUISITOSEPIDBMGR.h"
#include "safety/uKSST_EMP_CONDAMBDBMGR.h"
#include "safety/uKSST_EMP_RESPREGAMBDBMGR.h"
#include "safety/uMedicosDBMGR.h"
#include "safety/uUtil_LeituraXML_SST.h"

namespace ondrel {

namespace {


// Line breaks become blanks: the columns hold one line.
std::string UmaLinha2240(std::string s) {
    // A CR LF pair is replaced first so that it gives one blank; taken character by character it
    // would give two.
    s = StringReplace(s, "\r\n", " ", rfReplaceAll);
    for (char& c : s)
        if (c == '\n' || c == '\r') c = ' ';
    return s;
}

int Opcao2240(const std::string& prValor) { return prValor == "S" ? 1 : prValor == "N" ? 2 : 0; }

// A measure of the file ("85.5") as an amount.
void Valor2240(TField& prCampo, const std::string& prTexto) {
    const std::string t = StringReplace(Trim(prTexto), ",", ".", rfReplaceAll);
    if (t.empty()) return;
    char* fim = nullptr;
    const double d = std::strtod(t.c_str(), &fim);
    // The whole text must be numeric. "85,5" has become "85.5" and is stored; "1.234,5" has become
    // "1.234.5", where strtod stops at the second point, and the field is left as it was.
    if (fim && *fim == '\0') prCampo.SetAsFloat(d);
}

// Appends a pending row and, when the stored set has the key, copies that record into it and
// returns false. prArmazenado then stands on the record, which lets the caller compare the two
// with MesmoRegistro. On true the caller must fill the key columns.
bool Novo2240(TDAOFactory* prPendente, TSQLMGR* prArmazenado, const std::string& prCampos, const std::vector<Variant>& prValores) {
    prPendente->Append();
    if (prArmazenado->SearchKey(prCampos, prValores)) {
        CopiaDAO(prArmazenado, prPendente);
        return false;
    }
    return true;
}

}  // namespace

TLeituraXML2240_Mirto::TLeituraXML2240_Mirto(TComponent* AOwner, TUtil_LeituraXML_SST* prDadosCache)
    : TLeituraXML2240_Padrao(AOwner), FCacheUtil(prDadosCache) {
    FDAOPPP = CriaMgrImportacaoSST<TKSST_EMP_CONDAMBMGR>(this);
    FDAOPPPResp = CriaMgrImportacaoSST<TKSST_EMP_RESPREGAMBMGR>(this);
    FDAOPPPAgNocivo = CriaMgrImportacaoSST<TKSST_EMP_AGENTENOCIVOMGR>(this);
    FDAOPPPAgNocEPI = CriaMgrImportacaoSST<TKSST_EMP_AGENTENOCIVO_EPIMGR>(this);
    FDAOPPPAgNocRequis = CriaMgrImportacaoSST<TKSST_EMP_AN_REQUISITOSEPIMGR>(this);
    FDAOMedicos = CriaMgrImportacaoSST<TMedicosMGR>(this);
    FDAOEPI = CriaMgrImportacaoSST<TKSST_BASE_EPIMGR>(this);
}

TLeituraXML2240_Mirto::~TLeituraXML2240_Mirto() { FCacheUtil = nullptr; }

// Reads and stages in one call: LeituraXML runs as the callback of FImp and finishes by calling
// Gravar.
void TLeituraXML2240_Mirto::LerXML(const std::string& prArquivo) {
    FImp.LeArquivo(prArquivo, [this](const TXMLX_Doc& d) { LeituraXML(d); });
}

void TLeituraXML2240_Mirto::LerXML(const TXMLX_Doc& prXML) {
    FImp.LeDocumento(prXML, [this](const TXMLX_Doc& d) { LeituraXML(d); });
}

void TLeituraXML2240_Mirto::pIniciaBarra() { FImp.IniciaBarra(Owner()); }
void TLeituraXML2240_Mirto::pAtualizaBarra(int prPos, int prTotal) { FImp.AtualizaBarra(prPos, prTotal); }
void TLeituraXML2240_Mirto::pFinalizaBarra() { FImp.FinalizaBarra(); }
bool TLeituraXML2240_Mirto::TemRegistroParaImportar() { return !FDAOPPP->IsEmpty(); }

// Takes one PPP back out of the batch, dependent rows first. Each search repeats until it finds
// nothing, as a PPP can have several rows per table. Physicians and equipment stay pending, since
// other files may refer to them.
void TLeituraXML2240_Mirto::RemovePendentes(int prEmp, int prCol, int prChave) {
    const std::vector<Variant> k{Variant(prEmp), Variant(prCol), Variant(prChave)};
    for (TDAOFactory* d : std::initializer_list<TDAOFactory*>{FDAOPPPResp, FDAOPPPAgNocEPI, FDAOPPPAgNocRequis,
                                                             FDAOPPPAgNocivo, FDAOPPP})
        while (d->SearchKey("BDCODEMP;BDCODCOL;BDCHAVE", k)) d->Delete();
    FSemTomador.erase({prEmp, prCol, prChave});
}

// Stages the event held in wClasse. Every rejection returns before the first Append, so a refused
// file leaves no PPP row. From there on, mudou gathers whether any staged row is new or differs
// from its stored record.
void TLeituraXML2240_Mirto::Gravar() {
    if (!wClasse) return;
    const TClassEvt2240& c = *wClasse;
    FCacheUtil->OnAddInconsNaoImportado = [this](const std::string& m) { AddInconsNaoImportado(m); };
    FCacheUtil->OnAddInconsImportado = [this](const std::string& m) { AddInconsImportado(m); };
    FCacheUtil->OnAddInconsErro = [this](const std::string& m) { AddInconsErro(m); };
    TSQLMGR* cons = FCacheUtil->GetDAOPPPCons();

    // Validation: each file is judged by the errors it raised itself.
    int emp = 0, col = 0;
    const TDateTime data = GetXMLDate(c.wDtIniCondicao);
    // The list accumulates over files, so the count is compared with its value before the lookup:
    // with 3 earlier errors, 3 still passes and 4 rejects. Without a list both counts are 0 and
    // only the result of EncontraEmpCol decides.
    auto erros = [&] { return FImp.FInconsistencias_QEV ? FImp.FInconsistencias_QEV->CountErros() : 0; };
    const int errosAntes = erros();
    if (!FCacheUtil->EncontraEmpCol(emp, col, c.wNrInsc, c.wCpfTrab, c.wMatricula, data) || erros() > errosAntes) return;
    const std::string dataTxt = FormataData(data, DDMMYYYY_SEP);
    const std::vector<Variant> chave{Variant(emp), Variant(col), Variant(data)};
    // The batch is searched before the stored records: of two files for the same company, employee
    // and start date, the first one staged stands.
    if (FDAOPPP->SearchKey("BDCODEMP;BDCODCOL;BDDATAINI", chave)) {
        AddInconsIgnorado("Já foi importado um PPP em " + dataTxt + ". Empresa " + IntToStr(emp) + ", Colaborador " +
                          IntToStr(col) + ", Código " + FDAOPPP->FN("BDCHAVE").AsString() + ".");
        return;
    }
    for (const auto& [k, a] : c.wListaAgNoc)
        if (a->wCodAgNoc.empty()) {
            AddInconsErro("Código do agente nocivo é obrigatório. Empresa " + IntToStr(emp) + ", Colaborador " + IntToStr(col));
            return;
        }
    int tomador = 0;
    // Just the first environment is used, and a taker is looked up only when its localAmb is 2;
    // otherwise tomador stays 0.
    const TInfoAmb* amb = c.wListaInfoAmb.empty() ? nullptr : c.wListaInfoAmb.front().second;
    if (amb && amb->wLocalAmb == 2 && !FCacheUtil->EncontraTomador(tomador, emp, amb->wTpInsc, amb->wNrInsc)) return;
    bool atualiza = false;
    if (cons->SearchKey("BDCODEMP;BDCODCOL;BDDATAINI", chave)) {
        // Origin 1 is what this importer writes below, so records with another origin are left
        // untouched.
        if (cons->FN("BDORIGEM").AsInteger() != 1) {
            AddInconsIgnorado("PPP ignorado por já estar cadastrado. Empresa " + IntToStr(emp) + ", Colaborador " +
                              IntToStr(col) + ", Código " + cons->FN("BDCHAVE").AsString() + ", Data " + dataTxt +
                              ", Origem \"" + TPreencheCombosRH::GetDescOrigemPPP(cons->FN("BDORIGEM").AsInteger()) +
                              "\".");
            return;
        }
        atualiza = true;
    } else if (FSequencialPPP == 0) {
        // A key is drawn only when none is held; the end of a staged insert clears it so that the
        // next insert draws its own.
        FSequencialPPP = TKSST_EMP_CONDAMBMGR::GetCHAVE_Servidor(emp, col);
    }

    FDAOPPP->Append();
    if (atualiza) {
        // Starting from the stored record keeps the columns that the file does not supply.
        CopiaDAO(cons, FDAOPPP);
    } else {
        FDAOPPP->FN("BDCODEMP").SetAsInteger(emp);
        FDAOPPP->FN("BDCODCOL").SetAsInteger(col);
        FDAOPPP->FN("BDCHAVE").SetAsInteger(FSequencialPPP);
        FDAOPPP->FN("BDDATAINI").SetAsDateTime(data);
    }
    // Read back from the row: it is the stored key on an update and the drawn one on an insert.
    const int chavePPP = FDAOPPP->FN("BDCHAVE").AsInteger();
    FDAOPPP->FN("BDDESCATI").SetAsString(UmaLinha2240(c.wDscAtivDes));
    if (tomador) FDAOPPP->FN("BDTOMADOR").SetAsInteger(tomador);
    else FDAOPPP->FN("BDTOMADOR").Clear();
    if (amb) {
        FDAOPPP->FN("BDLOCALTRAB").SetAsInteger(amb->wLocalAmb);
        FDAOPPP->FN("BDDESCSETOR").SetAsString(UmaLinha2240(amb->wDscSetor));
    }
    if (!c.wObsCompl.empty()) FDAOPPP->FN("BDOBSERVACOES").SetAsString(UmaLinha2240(c.wObsCompl));
    FDAOPPP->FN("BDORIGEM").SetAsInteger(1);
    FDAOPPP->Post();
    // cons still stands on the record found above. An insert has no counterpart, so it counts as
    // changed without a comparison.
    bool mudou = !atualiza || !MesmoRegistro(FDAOPPP, cons);
    // Remembered so that Commit sets BDTOMADOR to null by an explicit statement.
    if (atualiza && !tomador) FSemTomador[{emp, col, chavePPP}] = true;
    const Variant vEmp(emp), vCol(col), vChave(chavePPP);

    // Responsible persons.
    TSQLMGR* sResp = FCacheUtil->GetDAOPPPRespCons();
    for (size_t i = 0; i < c.wListaRespReg.size(); ++i) {
        const TRespReg& r = *c.wListaRespReg[i].second;
        int medico = 0;
        FCacheUtil->EncontraMedico(FDAOMedicos, medico, r.wNrOC, r.wUfOC, "", r.wCpfResp, r.wIdeOC > 0 ? r.wIdeOC : 0,
                                   r.wDscOC);
        // Matched by person and not by position, so reordering the respReg elements does not by
        // itself count as a change.
        const bool novo = Novo2240(FDAOPPPResp, sResp, "BDCODEMP;BDCODCOL;BDCHAVE;BDCODRESP",
                                   {vEmp, vCol, vChave, Variant(medico)});
        if (novo) {
            FDAOPPPResp->FN("BDCODEMP").SetAsInteger(emp);
            FDAOPPPResp->FN("BDCODCOL").SetAsInteger(col);
            FDAOPPPResp->FN("BDCHAVE").SetAsInteger(chavePPP);
            FDAOPPPResp->FN("BDORDEM").SetAsInteger(int(i) + 1);
        }
        FDAOPPPResp->FN("BDCODRESP").SetAsInteger(medico);
        FDAOPPPResp->Post();
        mudou = mudou || novo || !MesmoRegistro(FDAOPPPResp, sResp);
    }

    // Agents, their equipment and its requirements.
    TSQLMGR* sAg = FCacheUtil->GetDAOPPPAgNocivoCons();
    TSQLMGR* sEpi = FCacheUtil->GetDAOPPPAgNocEPICons();
    TSQLMGR* sReq = FCacheUtil->GetDAOPPPAgNocRequisCons();
    for (size_t i = 0; i < c.wListaAgNoc.size(); ++i) {
        const TAgNoc& a = *c.wListaAgNoc[i].second;
        int codAg = 0;
        FCacheUtil->EncontraAgNocivo(codAg, a.wCodAgNoc);
        bool novo = Novo2240(FDAOPPPAgNocivo, sAg, "BDCODEMP;BDCODCOL;BDCHAVE;BDCODAG", {vEmp, vCol, vChave, Variant(codAg)});
        if (novo) {
            FDAOPPPAgNocivo->FN("BDCODEMP").SetAsInteger(emp);
            FDAOPPPAgNocivo->FN("BDCODCOL").SetAsInteger(col);
            FDAOPPPAgNocivo->FN("BDCHAVE").SetAsInteger(chavePPP);
            FDAOPPPAgNocivo->FN("BDORDEM").SetAsInteger(int(i) + 1);
            FDAOPPPAgNocivo->FN("BDCODAG").SetAsInteger(codAg);
        }
        // The agent's order, stored or new, is the link that its equipment and requirements rows
        // carry.
        const int ordem = FDAOPPPAgNocivo->FN("BDORDEM").AsInteger();
        FDAOPPPAgNocivo->FN("BDOBSERVACAO").SetAsString(UmaLinha2240(a.wDscAgNoc));
        FDAOPPPAgNocivo->FN("BDTIPOAVALIACAO").SetAsInteger(a.wTpAval);
        Valor2240(FDAOPPPAgNocivo->FN("BDINTENSIDADE"), a.wIntConc);
        Valor2240(FDAOPPPAgNocivo->FN("BDTOLERANCIA"), a.wLimTol);
        if (a.wUnMed > 0) FDAOPPPAgNocivo->FN("BDCODUNI").SetAsInteger(a.wUnMed);
        FDAOPPPAgNocivo->FN("BDTECNICAUTIL").SetAsString(a.wTecMedicao);
        FDAOPPPAgNocivo->FN("BDNUMPROCESSO").SetAsString(a.wNrProcJud);
        // The file's value is shifted by one, so 0, 1 and 2 become 1, 2 and 3. The text tells a
        // given 0 from an absent element, which leaves the column alone.
        if (!a.wUtilizEPC_STR.empty()) FDAOPPPAgNocivo->FN("BDUTILIZAEPC").SetAsInteger(a.wUtilizEPC + 1);
        if (!a.wUtilizEPI_STR.empty()) FDAOPPPAgNocivo->FN("BDUTILIZAEPI").SetAsInteger(a.wUtilizEPI + 1);
        FDAOPPPAgNocivo->FN("BDEPCEFICAZES").SetAsInteger(Opcao2240(a.wEficEpc));
        FDAOPPPAgNocivo->FN("BDEPIEFICAZES").SetAsInteger(Opcao2240(a.wEficEpi));
        // 3 is a utilizEPI of 2 after the shift. Reading the column and not the file lets an
        // update without that element follow the stored value.
        const bool usaEPI = FDAOPPPAgNocivo->FN("BDUTILIZAEPI").AsInteger() == 3;
        FDAOPPPAgNocivo->Post();
        mudou = mudou || novo || !MesmoRegistro(FDAOPPPAgNocivo, sAg);

        for (size_t j = 0; j < a.wListaEpi.size(); ++j) {
            int codEpi = 0;
            FCacheUtil->EncontraEPI(FDAOEPI, codEpi, a.wListaEpi[j].second->wDocAval, "");
            novo = Novo2240(FDAOPPPAgNocEPI, sEpi, "BDCODEMP;BDCODCOL;BDCHAVE;BDORDEM;BDCODEPI",
                            {vEmp, vCol, vChave, Variant(ordem), Variant(codEpi)});
            if (novo) {
                FDAOPPPAgNocEPI->FN("BDCODEMP").SetAsInteger(emp);
                FDAOPPPAgNocEPI->FN("BDCODCOL").SetAsInteger(col);
                FDAOPPPAgNocEPI->FN("BDCHAVE").SetAsInteger(chavePPP);
                FDAOPPPAgNocEPI->FN("BDORDEM").SetAsInteger(ordem);
                FDAOPPPAgNocEPI->FN("BDORDEMEPI").SetAsInteger(int(j) + 1);
                FDAOPPPAgNocEPI->FN("BDCODEPI").SetAsInteger(codEpi);
            }
            FDAOPPPAgNocEPI->Post();
            mudou = mudou || novo || !MesmoRegistro(FDAOPPPAgNocEPI, sEpi);
        }

        novo = Novo2240(FDAOPPPAgNocRequis, sReq, "BDCODEMP;BDCODCOL;BDCHAVE;BDORDEM", {vEmp, vCol, vChave, Variant(ordem)});
        if (novo) {
            FDAOPPPAgNocRequis->FN("BDCODEMP").SetAsInteger(emp);
            FDAOPPPAgNocRequis->FN("BDCODCOL").SetAsInteger(col);
            FDAOPPPAgNocRequis->FN("BDCHAVE").SetAsInteger(chavePPP);
            FDAOPPPAgNocRequis->FN("BDORDEM").SetAsInteger(ordem);
        }
        // The requirements row exists for each agent, but the answers are written only when
        // equipment use is 3; otherwise an updated row keeps the stored ones.
        if (usaEPI) {
            FDAOPPPAgNocRequis->FN("BDPROTCOLETIVA").SetAsInteger(Opcao2240(a.wMedProtecao));
            FDAOPPPAgNocRequis->FN("BDCONDFUNC").SetAsInteger(Opcao2240(a.wCondFuncto));
            FDAOPPPAgNocRequis->FN("BDUSOININTERRUPTO").SetAsInteger(Opcao2240(a.wUsoInint));
            FDAOPPPAgNocRequis->FN("BDPRAZOVALIDADE").SetAsInteger(Opcao2240(a.wPrzValid));
            FDAOPPPAgNocRequis->FN("BDPERIODICTROCA").SetAsInteger(Opcao2240(a.wPeriodicTroca));
            FDAOPPPAgNocRequis->FN("BDHIGIENIZACAO").SetAsInteger(Opcao2240(a.wHigienizacao));
        }
        FDAOPPPAgNocRequis->Post();
        mudou = mudou || novo || !MesmoRegistro(FDAOPPPAgNocRequis, sReq);
    }

    // An insert always arrives with mudou true, so only an update whose staged rows all match the
    // stored ones is taken for an identical file.
    if (mudou) {
        AddInconsImportado("Empresa " + IntToStr(emp) + ", Colaborador " + IntToStr(col) + ", PPP " + IntToStr(chavePPP) +
                           ", Data " + dataTxt + ".");
        if (!atualiza) FSequencialPPP = 0;
    } else {
        AddInconsIgnorado("Arquivo PPP idêntico. Já existe um lançamento no sistema com os mesmos dados informados. "
                          "Verifique o arquivo ou exclua o lançamento no sistema para importa-lo novamente. Empresa " +
                          IntToStr(emp) + ", Colaborador " + IntToStr(col) + ", PPP " + IntToStr(chavePPP) + ".");
        // The rows were already posted for the comparison, so they must be taken out again or they
        // would stay in the batch for Commit.
        RemovePendentes(emp, col, chavePPP);
    }
}

// Builds one script for the whole batch. The order matters: physicians and equipment come before
// the rows that hold their codes, and the PPP before its dependents.
bool TLeituraXML2240_Mirto::Commit() {
    std::vector<std::string> script;
    GeraScriptTabela(script, FDAOMedicos, "BDCODMED");
    GeraScriptTabela(script, FDAOEPI, "BDCODEPI");
    GeraScriptTabela(script, FDAOPPP, "BDCODEMP,BDCODCOL,BDCHAVE");
    for (const auto& [k, semTomador] : FSemTomador)
        script.push_back("update KSST_EMP_CONDAMB set BDTOMADOR = null where BDCODEMP = " + IntToStr(std::get<0>(k)) +
                         " and BDCODCOL = " + IntToStr(std::get<1>(k)) + " and BDCHAVE = " + IntToStr(std::get<2>(k)));
    GeraScriptTabela(script, FDAOPPPResp, "BDCODEMP,BDCODCOL,BDCHAVE,BDORDEM");
    GeraScriptTabela(script, FDAOPPPAgNocivo, "BDCODEMP,BDCODCOL,BDCHAVE,BDORDEM,BDCODAG");
    GeraScriptTabela(script, FDAOPPPAgNocEPI, "BDCODEMP,BDCODCOL,BDCHAVE,BDORDEM,BDORDEMEPI");
    GeraScriptTabela(script, FDAOPPPAgNocRequis, "BDCODEMP,BDCODCOL,BDCHAVE,BDORDEM");
    const bool gravou = FImp.ExecutaScript(script);
    // Runs after success and failure alike; FSemTomador is cleared as well so that its statements
    // do not enter the next batch.
    for (TDAOFactory* d : std::initializer_list<TDAOFactory*>{FDAOMedicos, FDAOEPI, FDAOPPP, FDAOPPPResp, FDAOPPPAgNocivo,
                                                             FDAOPPPAgNocEPI, FDAOPPPAgNocRequis})
        d->RollBack();
    FSemTomador.clear();
    if (gravou) GeraEventos();
    return gravou;
}

// The generator, cache and upload type are locals handed over by address, so they are valid only
// during the call. The lambda sets the PPP key the generator works on.
void TLeituraXML2240_Mirto::GeraEventos() {
    TevtExpRiscoMirto gerador(nullptr);
    TCacheDadosEventos cache(nullptr);
    TUploadSST upload = TUploadSST::PPP;
    FImp.GeraEventos({FDAOPPP, &gerador, &cache, "BDCHAVE", "BDDATAINI", [&](int k) { gerador.FChavePPP = k; },
                      FTipoImportacaoSST == ttiBRMed, &upload, "PPP - Condições Ambientais do Trabalho", "PPP"});
}

}  // namespace ondrel
