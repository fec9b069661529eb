/*
 * Searches employee contracts by CPF and PIS and gathers the stored data of the one the result
 * stands on from sixteen satellite readers. CreateMgr builds the reader with its satellites,
 * GetPesquisaColaborador fills the reader's result, and BuscaInformacoesCol then opens the
 * satellites for the current row. From there most getters go through a Tem check, which compares a
 * satellite's row with the reader's contract and repositions the satellite when needed. The
 * satellites do not follow the reader: once it moves to another contract, BuscaInformacoesCol has
 * to run again before they hold anything for it.
 */
#include "people/uPesqColConDBMgr.h"

#include <filesystem>

#include "framework/SysUtils.h"
#include "framework/uPublicas.h"
#include "framework/uQevLink.h"
#include "framework/uString_QEV.h"
#include "people/uRHF_COLCON_BANCODBMGR.h"
#include "people/uRHF_COLCON_CALCDBMGR.h"
#include "people/uRHF_COLCON_FGTSGPSDBMGR.h"
#include "people/uRHF_COL_CALCDBMGR.h"
#include "people/uRH_COLCON_CADDBMGR.h"
#include "people/uRH_COLCON_DOCREFDBMGR.h"
#include "people/uRH_COLCON_FISDBMGR.h"
#include "people/uRH_COLCON_IMGDBMGR.h"
#include "people/uRH_COLCON_PARTIDADBMGR.h"
#include "people/uRH_COL_ADMDBMGR.h"
#include "people/uRH_COL_ADMREFDBMGR.h"
#include "people/uRH_COL_DOCDBMGR.h"
#include "people/uRH_COL_FISDBMGR.h"
#include "people/uRH_COL_HISTDBMGR.h"
#include "people/uRH_COL_PARENTDBMGR.h"
#include "people/uRH_CON_DOCDBMGR.h"
#include "people/uRH_FamiliaDBMGR.h"

namespace ondrel {

// Only the reader's own module depends on prCad; the satellites are created with false whatever
// its value. The pointers stored here are for use, not for deletion, because r is the owner of
// each satellite. A new satellite needs a line here and in Inicializa, a load slot in
// BuscaInformacoesCol, a larger FSQLs and an entry in the copias table of SalvaDepuracao.
TPesqColCon* TPesqColCon::CreateMgr(TComponent* prOwner, bool prCad) {
    TPesqColCon* r = familia_rh::CriaMgr<TPesqColCon>(prOwner, familia_rh::ModuloCatalogo(prCad), "tbPesqColCon",
                                                      "KRH_EMP_TCOLCON", tpTable);
    r->FCount = 0;
    // The reader owns its satellites: components are freed last-created first and without notice
    // to anyone holding them, so only their owner may free them, once.
    r->FDAOColConCad = TRH_COLCON_CADMGR::CreateMgr(r, false);
    r->FDAOImg = TRH_COLCON_IMGMGR::CreateMgr(r, false, false);
    r->FDAOConDoc = TRH_CON_DOCMGR::CreateMgr(r, false, false);
    r->FDAOColDoc = TRH_COL_DOCMGR::CreateMgr(r, false, false);
    r->FDAOColConDocRef = TRH_COLCON_DOCREFMGR::CreateMgr(r, false, false);
    r->FDAOColHist = TRH_COL_HISTMGR::CreateMgr(r, false, false);
    r->FDAOColFis = TRH_COL_FISMGR::CreateMgr(r, false, false);
    r->FDAOColConFis = TRH_COLCON_FISMGR::CreateMgr(r, false);
    r->FDAOColParent = TRH_COL_PARENTMGR::CreateMgr(r, false, false);
    r->FDAOColConCalc = TRHF_COLCON_CALCMGR::CreateMgr(r, false);
    r->FDAOColCalc = TRHF_COL_CALCMGR::CreateMgr(r, false);
    r->FDAOColFgtsGps = TRHF_COLCON_FGTSGPSMGR::CreateMgr(r, false);
    r->FDAOColBanco = TRHF_COLCON_BANCOMGR::CreateMgr(r, false);
    r->FDAOColAdmRef = TRH_COL_ADMREFMGR::CreateMgr(r, false, false);
    r->FDAOColAdm = TRH_COL_ADMMGR::CreateMgr(r, false, false);
    r->FDAOColConPartida = TRH_COLCON_PARTIDAMGR::CreateMgr(r, false, false);
    return r;
}

// Clears the pointers without freeing what they point to, so it has to come before the assignments
// in CreateMgr. Run on a finished reader, it would make each Tem check answer false and leave
// BuscaInformacoesCol calling through null pointers, while the satellites lived on under their
// owner.
bool TPesqColCon::Inicializa() {
    TRH_COLCON::Inicializa();
    FCount = 0;
    FDAOColConCad = nullptr;
    FDAOImg = nullptr;
    FDAOConDoc = nullptr;
    FDAOColDoc = nullptr;
    FDAOColConDocRef = nullptr;
    FDAOColHist = nullptr;
    FDAOColFis = nullptr;
    FDAOColConFis = nullptr;
    FDAOColParent = nullptr;
    FDAOColConCalc = nullptr;
    FDAOColCalc = nullptr;
    FDAOColFgtsGps = nullptr;
    FDAOColBanco = nullptr;
    FDAOColAdmRef = nullptr;
    FDAOColAdm = nullptr;
    FDAOColConPartida = nullptr;
    return true;
}

// ------------------------------------------------------------------ search

std::string TPesqColCon::GetSQLPesquisaColaborador(const std::string& prCPF, const std::string& prPIS, int prCodEmp,
                                                   int prCodCol) {
    // Conditions pile up in cond, and each later one writes its connector only if something
    // already stands there, so any subset of the arguments gives a well-formed clause. CPF '1', no
    // PIS, company 3 and employee 7 give, spacing aside: where COL.BDCPFCOL = '1' and
    // ((COL.BDCODEMP <> 3) or (COL.BDCODCOL <> 7)).
    std::string cond;
    // The stripped text only decides whether the condition is added; the comparison uses the
    // argument as it came. A CPF typed with dots therefore matches only rows stored with the same
    // dots, and an unfilled input mask counts as no CPF.
    if (!Trim(TString_QEV::GetTiraTodosSinais(prCPF)).empty()) cond += " COL.BDCPFCOL = " + QuotedStr(prCPF) + " ";
    if (!Trim(TString_QEV::GetTiraTodosSinais(prPIS)).empty()) {
        if (!cond.empty()) cond += " and ";
        cond += " COL.BDPISCOL = " + QuotedStr(prPIS) + " ";
    }
    // The or is what excludes a single contract: a row is dropped only when both codes match. For
    // company 3 and employee 7, rows 3/8 and 4/7 stay and 3/7 goes; an and in its place would drop
    // all three. With employee 0 the second half is left out and the whole of company 3 is
    // excluded. An employee code given without a company is ignored.
    if (prCodEmp != 0) {
        if (!cond.empty()) cond += " and ";
        cond += " ((COL.BDCODEMP <> " + IntToStr(prCodEmp) + ") ";
        if (prCodCol != 0) cond += std::string(" or ") + " (COL.BDCODCOL <> " + IntToStr(prCodCol) + ") ";
        cond += ")";
    }
    // With no usable argument there is no where clause, and the statement returns the whole view.
    if (!cond.empty()) cond = " where " + cond;
    // The outer join keeps contracts that have no termination row, with BDDATARESCISAO null. A
    // contract with two termination rows would come back twice and count twice in FCount.
    return "select COL.*, RESC.BDDATARESCISAO  from VWRH_PESQUISA_COLCON_PIS_CPF COL  left outer join "
           "KRH_EMP_TRESCISAO RESC on (COL.BDCODEMP = RESC.BDCODEMP and COL.BDCODCOL = RESC.BDCODCOL) " +
           cond;
}

// Sets the competence before the statement is opened, then leaves the result on its first row,
// ready for BuscaInformacoesCol. The satellites are not touched here, so until that call they
// still hold the contract of an earlier load.
bool TPesqColCon::GetPesquisaColaborador(const std::string& prCPF, const std::string& prPIS, int prCodEmp,
                                         int prCodCol) {
    SetCompentencia(GetRefMicro());
    CommandText(GetSQLPesquisaColaborador(prCPF, prPIS, prCodEmp, prCodCol), 0);
    FCount = 0;
    // Counting walks the result to its end. With three rows FCount becomes 3 and the cursor is
    // past the last one, so the First that follows is needed: without it BuscaInformacoesCol would
    // see Eof and load nothing.
    for (First(); !Eof(); Next()) ++FCount;
    First();
    return !IsEmpty();
}

// ------------------------------------------------------------------ satellites

void TPesqColCon::BuscaInformacoesCol() {
    if (IsEmpty() || Eof()) return;
    // Both codes come from the reader's current row. The text starts with a blank, so it can be
    // appended straight after a table name, as several statements below do.
    const std::string w = " where BDCODEMP = " + FieldByName("BDCODEMP").AsString() +
                          " and BDCODCOL = " + FieldByName("BDCODCOL").AsString();
    // The month is read once, so the satellites that take a competence and the reference limit in
    // the last statement work with the same value throughout the load.
    const int m = WP_REFERENCIA;
    // Opens one satellite and hands back the statement for its FSQLs slot. The competence goes in
    // before the statement is opened, and only for satellites that take one; the others are
    // selected by contract alone.
    auto abre = [&](TDAOFactory* prSatelite, bool prCompetencia, const std::string& prSQL) {
        if (prCompetencia) prSatelite->SetCompentencia(m);
        prSatelite->CommandText(prSQL, 0);
        return prSQL;
    };
    // Kept in the order of the developer dump.
    FSQLs[0] = abre(FDAOColConCad, true, " SELECT * FROM VW_KRH_EMP_TCOLCON_CAD " + w);
    FSQLs[1] = abre(FDAOImg, false, " SELECT * FROM KRH_EMP_TCOLCON_IMG" + w);
    FSQLs[2] = abre(FDAOConDoc, false, " SELECT * FROM KRH_EMP_TCON_DOC" + w);
    FSQLs[3] = abre(FDAOColDoc, false, " SELECT * FROM KRH_EMP_TCOL_DOC" + w);
    FSQLs[5] = abre(FDAOColParent, false, " SELECT * FROM KRH_EMP_TCOL_PARENT" + w);
    FSQLs[6] = abre(FDAOColFis, false, " SELECT * FROM KRH_EMP_TCOL_FIS" + w);
    FSQLs[7] = abre(FDAOColConFis, true, " SELECT * FROM VW_KRH_EMP_TCOLCON_FIS " + w);
    FSQLs[8] = abre(FDAOColHist, false, " SELECT * FROM KRH_EMP_TCOL_HIST" + w);
    FSQLs[9] = abre(FDAOColConCalc, true, " SELECT * FROM VW_KRHF_EMP_TCOLCON_CALC" + w);
    FSQLs[10] = abre(FDAOColCalc, true, " SELECT * FROM VW_KRHF_EMP_TCOL_CALC" + w);
    FSQLs[11] = abre(FDAOColFgtsGps, true, " SELECT * FROM VW_KRHF_EMP_TCOLCON_FGTSGPS" + w);
    FSQLs[12] = abre(FDAOColBanco, true, " SELECT * FROM VW_KRHF_EMP_TCOLCON_BANCO" + w);
    FSQLs[13] = abre(FDAOColAdmRef, true, " SELECT * FROM VW_KRH_EMP_TCOL_ADMREF " + w);
    FSQLs[14] = abre(FDAOColAdm, true, " SELECT * FROM VW_KRH_EMP_TCOL_ADM " + w);
    FSQLs[15] = abre(FDAOColConPartida, true, " SELECT * FROM KRH_EMP_TCOLCON_PARTIDA " + w);
    // Fills slot 4 although it runs last, since slots follow the dump and not the order of
    // execution. Among the contract's rows it takes the newest whose reference does not pass the
    // month: with references 10, 20 and 30 and a month of 25, the descending order puts 20 first
    // and first 1 keeps it. Company and employee are constant here, so only BDREFCOL decides the
    // order.
    FSQLs[4] = abre(FDAOColConDocRef, true,
                    " select first 1 * from KRH_EMP_TCOLCON_DOCREF " + w + " and BDREFCOL <= " + IntToStr(m) +
                        " order by BDCODEMP, BDCODCOL, BDREFCOL desc ");
    if (IsProjectDebug()) SalvaDepuracao();
}

// Runs after the satellites are open, because it writes out their loaded rows next to the
// statements that produced them. The filesystem calls made without an error code throw on failure,
// and such an exception reaches the caller of BuscaInformacoesCol.
void TPesqColCon::SalvaDepuracao() {
    namespace fs = std::filesystem;
    const fs::path pasta = MapeiaArquivoProjeto("C:\\SQLPROJECT\\uPesqColConDBMGR");
    // An empty folder of an earlier dump is made again; one that still holds files stays.
    std::error_code ec;
    // The error code makes is_empty answer false when the folder cannot be read, so the folder is
    // then left in place. A folder that stays is no obstacle to create_directories, which accepts
    // an existing one.
    if (fs::exists(pasta) && fs::is_empty(pasta, ec)) fs::remove(pasta, ec);
    fs::create_directories(pasta);
    TStringList lista;
    for (const std::string& s : FSQLs) lista.Add(s);
    lista.SaveToFile(MapeiaArquivoProjeto("C:\\SQLPROJECT\\TODOS_SQL.sql"));
    struct Copia {
        TDAOFactory* Satelite;
        const char* Nome;
    };
    // The order must match the FSQLs slots, because the position gives the number in the file
    // name. FDAOColConDocRef is fifth here and uses slot 4, so its rows go to
    // 5-FDAOColConDocRef.cds and its statement is the fifth in the list.
    const Copia copias[] = {{FDAOColConCad, "FDAOColConCad"},       {FDAOImg, "FDAOImg"},
                            {FDAOConDoc, "FDAOConDoc"},             {FDAOColDoc, "FDAOColDoc"},
                            {FDAOColConDocRef, "FDAOColConDocRef"}, {FDAOColParent, "FDAOColParent"},
                            {FDAOColFis, "FDAOColFis"},             {FDAOColConFis, "FDAOColConFis"},
                            {FDAOColHist, "FDAOColHist"},           {FDAOColConCalc, "FDAOColConCalc"},
                            {FDAOColCalc, "FDAOColCalc"},           {FDAOColFgtsGps, "FDAOColFgtsGps"},
                            {FDAOColBanco, "FDAOColBanco"},         {FDAOColAdmRef, "FDAOColAdmRef"},
                            {FDAOColAdm, "FDAOColAdm"},             {FDAOColConPartida, "FDAOColConPartida"}};
    int n = 0;
    for (const Copia& c : copias)
        c.Satelite->GetInstanceFactory()->SaveToFile(
            (pasta / (IntToStr(++n) + "-" + c.Nome + ".cds")).string());
}

// Ties a satellite to the reader's contract and so keeps leftovers of an earlier load out of the
// getters. If the satellites were loaded for 3/7 and the reader moves on to 3/8, the current row
// differs, the search finds no 3/8 and the answer is false. A missing or closed satellite, or an
// empty reader, ends here before any field is read.
bool TPesqColCon::Tem(TDAOFactory* prSatelite) {
    if (!prSatelite || !prSatelite->Active() || IsEmpty()) return false;
    const Variant emp = FieldByName("BDCODEMP").AsVariant(), col = FieldByName("BDCODCOL").AsVariant();
    // A satellite already standing on a row of the contract is left where it is, which matters
    // when it holds several such rows: the caller's position survives. Only otherwise does the key
    // search move it.
    if (!prSatelite->IsEmpty() && !prSatelite->Eof() && prSatelite->FieldByName("BDCODEMP").AsInteger() == emp.AsInteger() &&
        prSatelite->FieldByName("BDCODCOL").AsInteger() == col.AsInteger())
        return true;
    return prSatelite->SearchKey("BDCODEMP;BDCODCOL", {emp, col}, {}, false);
}

// These checks can move the satellite they test, so they are more than plain questions. They cover
// fourteen of the sixteen satellites: FDAOColFgtsGps and FDAOColAdmRef have none, and code that
// reads those two has to do its own test.
bool TPesqColCon::TemCadColRef() { return Tem(FDAOColConCad); }
bool TPesqColCon::TemIMG() { return Tem(FDAOImg); }
bool TPesqColCon::TemDocContr() { return Tem(FDAOConDoc); }
bool TPesqColCon::TemDocColab() { return Tem(FDAOColDoc); }
bool TPesqColCon::TemDocRefColab() { return Tem(FDAOColConDocRef); }
bool TPesqColCon::TemHistCol() { return Tem(FDAOColHist); }
bool TPesqColCon::TemFisCol() { return Tem(FDAOColFis); }
bool TPesqColCon::TemFisRefCol() { return Tem(FDAOColConFis); }
bool TPesqColCon::TemParentCol() { return Tem(FDAOColParent); }
// The two payroll checks differ by table: this one tests the per-contract calculation rows in
// FDAOColConCalc, the next one those in FDAOColCalc.
bool TPesqColCon::TemDepIR() { return Tem(FDAOColConCalc); }
bool TPesqColCon::TemDepSF() { return Tem(FDAOColCalc); }
bool TPesqColCon::TemBanco() { return Tem(FDAOColBanco); }
bool TPesqColCon::TemColAdm() { return Tem(FDAOColAdm); }
bool TPesqColCon::TemColPartida() { return Tem(FDAOColConPartida); }

// ------------------------------------------------------------------ getters

#define ONDREL_GETTER(TIPO, NOME, CHECK, EXPR) \
    TIPO TPesqColCon::NOME() { return CHECK() ? TIPO(EXPR) : TIPO(); }

// In the getters made by ONDREL_GETTER the check runs first and may position the satellite it
// tests; the expression is evaluated only when the check holds. Otherwise TIPO() supplies the
// empty value, so a caller cannot tell a missing row from a stored 0 or empty text by the result
// alone. The matching Tem method gives that answer.
ONDREL_GETTER(std::string, GetNOMCOL, TemCadColRef, FDAOColConCad->GetNOMCOL())
ONDREL_GETTER(int, GetCODPAISRES, TemCadColRef, FDAOColConCad->GetCODPAISRES())
ONDREL_GETTER(std::string, GetCEPCOL, TemCadColRef, FDAOColConCad->GetCEPCOL())
ONDREL_GETTER(std::string, GetLOGRCOL, TemCadColRef, FDAOColConCad->GetLOGRCOL())
ONDREL_GETTER(std::string, GetENDCOL, TemCadColRef, FDAOColConCad->GetENDCOL())
ONDREL_GETTER(std::string, GetNUMCOL, TemCadColRef, FDAOColConCad->GetNUMCOL())
ONDREL_GETTER(std::string, GetCOMPLCOL, TemCadColRef, FDAOColConCad->GetCOMPLCOL())
ONDREL_GETTER(std::string, GetBAICOL, TemCadColRef, FDAOColConCad->GetBAICOL())
ONDREL_GETTER(int, GetCODCID, TemCadColRef, FDAOColConCad->GetCODCID())
ONDREL_GETTER(int, GetDDDCOL, TemCadColRef, FDAOColConCad->GetDDDCOL())
ONDREL_GETTER(std::string, GetFONECOL, TemCadColRef, FDAOColConCad->GetFONECOL())
ONDREL_GETTER(int, GetDDDCELCOL, TemCadColRef, FDAOColConCad->GetDDDCELCOL())
ONDREL_GETTER(std::string, GetCELCOL, TemCadColRef, FDAOColConCad->GetCELCOL())
ONDREL_GETTER(std::string, GetEMAILCOL, TemCadColRef, FDAOColConCad->GetEMAILCOL())
ONDREL_GETTER(std::string, GetEMAILCOL2, TemCadColRef, FDAOColConCad->FieldByName("BDEMAIL2COL").AsString())
ONDREL_GETTER(int, GetSEXOCOL, TemCadColRef, FDAOColConCad->GetSEXOCOL())
ONDREL_GETTER(int, GetESTCIVCOL, TemCadColRef, FDAOColConCad->GetESTCIVCOL())
ONDREL_GETTER(int, GetGRAUINSTCOL, TemCadColRef, FDAOColConCad->GetGRAUINSTCOL())
ONDREL_GETTER(TDateTime, GetDATACHEBRASILCOL, TemCadColRef, FDAOColConCad->GetDATACHEBRASILCOL())
ONDREL_GETTER(int, GetCODCLE, TemCadColRef, FDAOColConCad->GetCODCLE())
ONDREL_GETTER(bool, GetCASADOBR, TemCadColRef, FDAOColConCad->GetCASADOBR_Bool())
ONDREL_GETTER(bool, GetFILHOSBR, TemCadColRef, FDAOColConCad->GetFILHOSBR_Bool())
ONDREL_GETTER(std::string, GetNOMSOCIALCOL, TemCadColRef, FDAOColConFis->GetNMSOCIAL())

std::string TPesqColCon::GetGERARNOMSOCIALCOL() { return FDAOColConFis->GetGERARNMSOCIAL(); }

// Shared by the picture getters, which differ only in the column they name. Each call builds a new
// stream that belongs to the caller, so reading one does not move the position of another.
std::unique_ptr<TStream> TPesqColCon::Imagem(const char* prCampo) {
    if (!TemIMG()) return nullptr;
    TField* f = FDAOImg->FindField(prCampo);
    // A column absent from the result and a null picture both give no stream. A value that is
    // empty but not null passes this test and gives a stream, so callers should not take a stream
    // as proof of content.
    if (!f || f->IsNull()) return nullptr;
    return std::make_unique<TMemoryStream>(f->AsString(), true);
}

std::unique_ptr<TStream> TPesqColCon::GetFOTOCOL_IMG() { return Imagem("BDFOTOCOL_IMG"); }
std::unique_ptr<TStream> TPesqColCon::GetCPF_IMG() { return Imagem("BDCPF_IMG"); }
std::unique_ptr<TStream> TPesqColCon::GetRG_IMG() { return Imagem("BDRG_IMG"); }
std::unique_ptr<TStream> TPesqColCon::GetPIS_IMG() { return Imagem("BDPIS_IMG"); }
std::unique_ptr<TStream> TPesqColCon::GetTITELEITOR_IMG() { return Imagem("BDTITELEITOR_IMG"); }
std::unique_ptr<TStream> TPesqColCon::GetCNH_IMG() { return Imagem("BDCNH_IMG"); }
std::unique_ptr<TStream> TPesqColCon::GetCTPS_IMG() { return Imagem("BDCTPS_IMG"); }

// The getters that read FDAOColConDocRef see the single row picked by its statement in
// BuscaInformacoesCol, not the contract's whole document history. If the first such row has
// reference 30 and the load ran for month 25, no row is loaded and they return empty values.
ONDREL_GETTER(std::string, GetNROCONSPROCOL, TemDocContr, FDAOConDoc->GetNROCONSPROCOL())
ONDREL_GETTER(std::string, GetSIGLACONSPROCOL, TemDocContr, FDAOConDoc->GetSIGLACONSPROCOL())
ONDREL_GETTER(std::string, GetCODCCMPROCOL, TemDocContr, FDAOConDoc->GetCODCCMPROCOL())
ONDREL_GETTER(std::string, GetTITELEICOL, TemDocColab, FDAOColDoc->GetTITELEICOL())
ONDREL_GETTER(int, GetZONAELEICOL, TemDocColab, FDAOColDoc->GetZONAELEICOL())
ONDREL_GETTER(int, GetSECAOELEICOL, TemDocColab, FDAOColDoc->GetSECAOELEICOL())

ONDREL_GETTER(std::string, GetRGCOL, TemDocRefColab, FDAOColConDocRef->GetRGCOL())
ONDREL_GETTER(std::string, GetPISCOL, TemDocRefColab, FDAOColConDocRef->GetPISCOL())
ONDREL_GETTER(std::string, GetORGEMIRGCOL, TemDocRefColab, FDAOColConDocRef->GetORGEMIRGCOL())
ONDREL_GETTER(TDateTime, GetDATAEMIRGCOL, TemDocRefColab, FDAOColConDocRef->GetDATAEMIRGCOL())
ONDREL_GETTER(TDateTime, GetDATAEMIPISCOL, TemDocRefColab, FDAOColConDocRef->GetDATAEMIPISCOL())
ONDREL_GETTER(int, GetCODUF, TemDocRefColab, FDAOColConDocRef->GetCODUF())
ONDREL_GETTER(std::string, GetCTPSCOL, TemDocRefColab, FDAOColConDocRef->GetCTPSCOL())
ONDREL_GETTER(std::string, GetSERIECTPSCOL, TemDocRefColab, FDAOColConDocRef->GetSERIECTPSCOL())
ONDREL_GETTER(std::string, GetDSERIECTPSCOL, TemDocRefColab, FDAOColConDocRef->GetDSERIECTPSCOL())
ONDREL_GETTER(TDateTime, GetDATAEMICTPSCOL, TemDocRefColab, FDAOColConDocRef->GetDATAEMICTPSCOL())
ONDREL_GETTER(std::string, GetCNHCOL, TemDocRefColab, FDAOColConDocRef->GetCNHCOL())
ONDREL_GETTER(TDateTime, GetVENCCNHCOL, TemDocRefColab, FDAOColConDocRef->GetVENCCNHCOL())
ONDREL_GETTER(std::string, GetCATCNHCOL, TemDocRefColab, FDAOColConDocRef->GetCATCNHCOL())
ONDREL_GETTER(int, GetCODUFRG, TemDocRefColab, FDAOColConDocRef->GetCODUFRG())
ONDREL_GETTER(std::string, GetNUMRICCOL, TemDocRefColab, FDAOColConDocRef->GetNUMRICCOL())
ONDREL_GETTER(std::string, GetORGAORICCOL, TemDocRefColab, FDAOColConDocRef->GetORGAORICCOL())
ONDREL_GETTER(TDateTime, GetDATAEMIRICCOL, TemDocRefColab, FDAOColConDocRef->GetDATAEMIRICCOL())
ONDREL_GETTER(std::string, GetNUMRNECOL, TemDocRefColab, FDAOColConDocRef->GetNUMRNECOL())
ONDREL_GETTER(std::string, GetORGAORNECOL, TemDocRefColab, FDAOColConDocRef->GetORGAORNECOL())
ONDREL_GETTER(TDateTime, GetDATAEMIRNECOL, TemDocRefColab, FDAOColConDocRef->GetDATAEMIRNECOL())
ONDREL_GETTER(std::string, GetNUMOCCOL, TemDocRefColab, FDAOColConDocRef->GetNUMOCCOL())
ONDREL_GETTER(std::string, GetORGAOOCCOL, TemDocRefColab, FDAOColConDocRef->GetORGAOOCCOL())
ONDREL_GETTER(TDateTime, GetDATAEMIOCCOL, TemDocRefColab, FDAOColConDocRef->GetDATAEMIOCCOL())
ONDREL_GETTER(TDateTime, GetDATAVALOCCOL, TemDocRefColab, FDAOColConDocRef->GetDATAVALOCCOL())
ONDREL_GETTER(int, GetCODCIDRIC, TemDocRefColab, FDAOColConDocRef->GetCODCIDRIC())
ONDREL_GETTER(TDateTime, GetDataEmissaoCNH, TemDocRefColab, FDAOColConDocRef->GetDATAEMICNH())
ONDREL_GETTER(TDateTime, GetDataPrimeiraCNH, TemDocRefColab, FDAOColDoc->GetDTPRIMCNH())

ONDREL_GETTER(int, GetCODPAISORIGEM, TemHistCol, FDAOColHist->GetCODPAIS())
ONDREL_GETTER(int, GetCODPAISNASCIONALIDADE, TemHistCol, FDAOColHist->GetCODPAISNAS())
ONDREL_GETTER(std::string, GetNATURALIZADOCOL, TemHistCol, FDAOColHist->GetNATURALIZADOCOL())
ONDREL_GETTER(bool, GetNATURALIZADOCOL_Bool, TemHistCol, FDAOColHist->GetNATURALIZADOCOL_Bool())
ONDREL_GETTER(std::string, GetPORTNAT, TemHistCol, FDAOColHist->GetPORTNAT())
ONDREL_GETTER(TDateTime, GetDATANATURALIZACAO, TemHistCol, FDAOColHist->GetDATANATURALIZACAO())
ONDREL_GETTER(TDateTime, GetDTAAPOSENT, TemHistCol, FDAOColHist->GetDTAPOSENTADORIA())

ONDREL_GETTER(int, GetCABELOSCOL, TemFisCol, FDAOColFis->GetCABELOSCOL())
ONDREL_GETTER(int, GetOLHOSCOL, TemFisCol, FDAOColFis->GetOLHOSCOL())
ONDREL_GETTER(double, GetALTURACOL, TemFisCol, FDAOColFis->GetALTURACOL())
ONDREL_GETTER(double, GetPESOCOL, TemFisCol, FDAOColFis->GetPESOCOL())
ONDREL_GETTER(std::string, GetSINAISCOL, TemFisCol, FDAOColFis->GetSINAISCOL())
// A truth value as the family reads one: "TRUE" in any letter case.
ONDREL_GETTER(bool, GetSINAISCOL_Bool, TemFisCol, UpperCase(FDAOColFis->GetSINAISCOL()) == "TRUE")
ONDREL_GETTER(int, GetTIPOSANGUECOL, TemFisCol, FDAOColFis->GetTIPOSANGUECOL())

ONDREL_GETTER(int, GetCORCOL, TemFisRefCol, FDAOColConFis->GetCORCOL())
ONDREL_GETTER(bool, GetDEFCOL, TemFisRefCol, FDAOColConFis->GetDEFCOL_Bool())
ONDREL_GETTER(bool, GetDEFFIS, TemFisRefCol, FDAOColConFis->GetDEFFIS_Bool())
ONDREL_GETTER(bool, GetDEFVIS, TemFisRefCol, FDAOColConFis->GetDEFVIS_Bool())
ONDREL_GETTER(bool, GetDEFAUD, TemFisRefCol, FDAOColConFis->GetDEFAUD_Bool())
ONDREL_GETTER(bool, GetDEFMEN, TemFisRefCol, FDAOColConFis->GetDEFMEN_Bool())
ONDREL_GETTER(bool, GetDEFINT, TemFisRefCol, FDAOColConFis->GetDEFINT_Bool())
ONDREL_GETTER(bool, GetREAB, TemFisRefCol, FDAOColConFis->GetREAB_Bool())
ONDREL_GETTER(int, GetCOTADEF, TemFisRefCol, FDAOColConFis->GetCOTADEF())
ONDREL_GETTER(std::string, GetOBSDEFFISCOL, TemFisRefCol, FDAOColConFis->GetOBSDEFFISCOL())

ONDREL_GETTER(int, GetCODCIDNASCCONJ, TemParentCol, FDAOColParent->GetCODCIDNASCCONJ())
ONDREL_GETTER(std::string, GetNOMPAICOL, TemParentCol, FDAOColParent->GetNOMPAICOL())
ONDREL_GETTER(std::string, GetNOMMAECOL, TemParentCol, FDAOColParent->GetNOMMAECOL())
ONDREL_GETTER(std::string, GetNOMCONJCOL, TemParentCol, FDAOColParent->GetNOMCONJCOL())
ONDREL_GETTER(TDateTime, GetDATANASCCONJCOL, TemParentCol, FDAOColParent->GetDATANASCCONJCOL())

ONDREL_GETTER(int, GetNRODEPIRCOL, TemDepIR, FDAOColConCalc->GetNRODEPIRCOL())
ONDREL_GETTER(int, GetNRODEPSALFAMCOL, TemDepSF, FDAOColCalc->GetNRODEPSALFAMCOL())

ONDREL_GETTER(int, GetCODBAN, TemBanco, FDAOColBanco->GetCODBAN())
ONDREL_GETTER(int, GetCODAG, TemBanco, FDAOColBanco->GetCODAG())
ONDREL_GETTER(std::string, GetCTADEPCOL, TemBanco, FDAOColBanco->GetCTADEPCOL())
ONDREL_GETTER(std::string, GetDIGCTADEPCOL, TemBanco, FDAOColBanco->GetDIGCTADEPCOL())
ONDREL_GETTER(int, GetTIPOCTACOL, TemBanco, FDAOColBanco->GetTIPOCTACOL())
ONDREL_GETTER(int, GetMODOPAGTOCOL, TemBanco, FDAOColBanco->GetMODOPAGTOCOL())
ONDREL_GETTER(int, GetMODOPAGTOCOLPIXTPCH, TemBanco, FDAOColBanco->GetMODOPAGTOCOLPIXTPCH())
ONDREL_GETTER(std::string, GetMODOPAGTOCOLPIXCH, TemBanco, FDAOColBanco->GetMODOPAGTOCOLPIXCH())

ONDREL_GETTER(int, GetTIPOADMCOL, TemColAdm, FDAOColAdm->GetTIPOADMCOL())
// Guarded by the admission row; the permit flag comes from the admission facts in force.
ONDREL_GETTER(bool, GetALVARACOL, TemColAdm, !FDAOColAdmRef->IsEmpty() && FDAOColAdmRef->GetALVARACOL() == "TRUE")
ONDREL_GETTER(TDateTime, GetDATAADMCOL, TemColPartida, FDAOColConPartida->GetDATAADMCOL())

#undef ONDREL_GETTER

std::string TPesqColCon::GetNOMEMP() { return FieldByName("BDNOMEMP").AsString(); }
// Like GetNOMEMP, these read the reader's own result with no Tem check, so they work straight
// after a search, without BuscaInformacoesCol. They rely on COL.* in the search statement
// delivering these columns from the view, and they change with each move of the reader.
std::string TPesqColCon::GetRESERVISTACOL() { return FieldByName("BDRESERVISTACOL").AsString(); }
int TPesqColCon::GetTIPOCERTCIVILCOL() { return FieldByName("BDTIPOCERTCIVILCOL").AsInteger(); }
TDateTime TPesqColCon::GetDATACERTCIVILCOL() { return FieldByName("BDDATACERTCIVILCOL").AsDateTime(); }
std::string TPesqColCon::GetTERMOCERTCIVILCOL() { return FieldByName("BDTERMOCERTCIVILCOL").AsString(); }
std::string TPesqColCon::GetCARTORIOCERTCIVILCOL() { return FieldByName("BDCARTORIOCERTCIVILCOL").AsString(); }
std::string TPesqColCon::GetLIVROCERTCIVILCOL() { return FieldByName("BDLIVROCERTCIVILCOL").AsString(); }
std::string TPesqColCon::GetFOLHACERTCIVILCOL() { return FieldByName("BDFOLHACERTCIVILCOL").AsString(); }
int TPesqColCon::GetCODCIDCERTCIVIL() { return FieldByName("BDCODCIDCERTCIVIL").AsInteger(); }
std::string TPesqColCon::GetREGPROF() { return FieldByName("BDREGPROF").AsString(); }
std::string TPesqColCon::GetSUS() { return FieldByName("BDSUS").AsString(); }
std::string TPesqColCon::GetNOMSOC() { return FieldByName("BDNOMSOC").AsString(); }

// ------------------------------------------------------------------ empty registration dates

bool TPesqColCon::Nulo(TDAOFactory* prSatelite, const char* prCampo) {
    // Looks at the row the satellite stands on, whichever it is. The caller has to run a Tem check
    // first when the row must belong to the current contract.
    return prSatelite->FieldByName(prCampo).IsNull();
}

// True means that the date is empty. The Tem call in each conditional comes before Nulo and may
// move the satellite it tests. When that check fails, the answer is a constant chosen per date:
// with no document row, tfaDataEmissaoRG_ gives true but tfaDataEmissaoCTPS_ gives false. A false
// answer is therefore no proof that a date is stored.
bool TPesqColCon::GetDataIsNotNullCadastro(TDatasCadastroCol prData) {
    switch (prData) {
        case tfaDataEmissaoRG_: return TemDocRefColab() ? Nulo(FDAOColConDocRef, "BDDATAEMIRGCOL") : true;
        case tfaDataEmissaoPis_: return TemDocRefColab() ? Nulo(FDAOColConDocRef, "BDDATAEMIPISCOL") : true;
        case tfaDataEmissaoCTPS_: return TemDocRefColab() ? Nulo(FDAOColConDocRef, "BDDATAEMICTPSCOL") : false;
        case tfaDataVencimentoCNH_: return TemDocRefColab() ? Nulo(FDAOColConDocRef, "BDVENCCNHCOL") : false;
        // Read from the reader's own row, so this date needs no satellite and has no fixed answer
        // to fall back on.
        case tfaDataCertCivil_: return Nulo(this, "BDDATACERTCIVILCOL");
        case tfaDataCertRIC_: return TemDocRefColab() ? Nulo(FDAOColConDocRef, "BDDATAEMIRICCOL") : true;
        case tfaDataEmissaoRNE_: return TemDocRefColab() ? Nulo(FDAOColConDocRef, "BDDATAEMIRNECOL") : true;
        case tfaDataEmissaoOC_: return TemDocRefColab() ? Nulo(FDAOColConDocRef, "BDDATAEMIOCCOL") : true;
        case tfaDataValidadeOC_: return TemDocRefColab() ? Nulo(FDAOColConDocRef, "BDDATAVALOCCOL") : true;
        case tfaDataPrimeiraCNH_: return TemDocRefColab() ? Nulo(FDAOColDoc, "BDDTPRIMCNH") : false;
        case tfaDataEmissaoCNH_: return TemDocRefColab() ? Nulo(FDAOColConDocRef, "BDDATAEMICNH") : false;
        case tfaDataChegadaBrasil_: return TemCadColRef() ? Nulo(FDAOColConCad, "BDDATACHEBRASILCOL") : false;
        case tfaDataNaturalizacao_: return TemHistCol() ? Nulo(FDAOColHist, "BDDATANATURALIZACAO") : true;
        case tfaDataNascConjugue_: return TemParentCol() ? Nulo(FDAOColParent, "BDDATANASCCONJCOL") : false;
        case tfaDataAdmissao_: return TemColPartida() ? Nulo(FDAOColConPartida, "BDDATAADMCOL") : false;
        case tfaDataAposentadoria: return TemHistCol() ? Nulo(FDAOColHist, "BDDTAPOSENT") : false;
    }
    // The switch has a case for each listed date, so this is reached only by a value outside the
    // list. A date added to the enumeration without a case here would be answered false.
    return false;
}

}  // namespace ondrel
