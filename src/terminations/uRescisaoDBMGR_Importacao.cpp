// The termination manager's import checks, the deletion of one termination and the two queues it
// shares with the web product: the staging of received terminations and the forecast requests.
#include <memory>

#include "framework/Classes.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uInconsistencias_QEV.h"
#include "terminations/uRescisaoDBMGR.h"

namespace ondrel {

namespace {

// The company fills the high 32 bits and the employee the low 32, so company 2 with employee 5
// gives 2 * 4294967296 + 5 = 8589934597. The unsigned cast keeps a negative employee code from
// spreading its sign over the company's half.
int64_t RescImpChave(int prEmp, int prCol) { return (int64_t(prEmp) << 32) | uint32_t(prCol); }

}  // namespace

// Reads the look-up tables whole, once, so that checking each received record needs no query of
// its own. Rows written after the load stay unseen until ClearListImp drops the cache.
void TRescisaoMGR::CarregaCacheImportacao() {
    if (FCacheImportacao && FCacheImportacao->Carregado) return;
    FCacheImportacao = std::make_unique<TCacheImportacao>();
    TCacheImportacao& c = *FCacheImportacao;
    std::unique_ptr<TSQLMGR> q(TDAOFactory::Create<TSQLMGR>(nullptr, DataModuleName()));
    q->CommandText("select BDCODEMP from TEMPRESAS", 0);
    for (q->First(); !q->Eof(); q->Next()) c.Empresas.insert(q->FN("BDCODEMP").AsInteger());
    q->CommandText("select BDCODPRES from KRH_BASE_TPREPRESC", 0);
    for (q->First(); !q->Eof(); q->Next()) c.Motivos.insert(q->FN("BDCODPRES").AsInteger());
    q->CommandText("select BDCODEMP, BDCODCOL from KRH_EMP_TRESCISAO", 0);
    for (q->First(); !q->Eof(); q->Next())
        c.Rescisoes.insert({q->FN("BDCODEMP").AsInteger(), q->FN("BDCODCOL").AsInteger()});
    q->CommandText("select BDCODEMP, BDCODCOL, BDDATAADMCOL from KRH_EMP_TCOLCON", 0);
    for (q->First(); !q->Eof(); q->Next()) {
        TField& adm = q->FN("BDDATAADMCOL");
        // A null admission date is stored as 0.0 rather than left out, so the employee still
        // counts as existing. The time of day is cut off because the later comparison is by day.
        c.Admissoes[RescImpChave(q->FN("BDCODEMP").AsInteger(), q->FN("BDCODCOL").AsInteger())] =
            adm.IsNull() ? 0.0 : double(DateOf(adm.AsDateTime()));
    }
    // Set last, so a load broken off by an exception is not taken for a complete one and the next
    // call starts again with a new cache.
    c.Carregado = true;
}

std::vector<std::string> TRescisaoMGR::GetArrayCategoryIncParrent() {
    return {"Empresa: " + IntToStr(GetCODEMP()), "Colaborador: " + IntToStr(GetCODCOL())};
}

// The base class adds its own inconsistencies first. With a null list the method stops there, and
// the record is not entered among the imported employees either.
void TRescisaoMGR::GetInconsistenciaRegistroDAO(TInconsistencias_QEV* prLista) {
    TRescisao::GetInconsistenciaRegistroDAO(prLista);
    if (!prLista) return;
    CarregaCacheImportacao();
    const TCacheImportacao& c = *FCacheImportacao;
    const std::vector<std::string> wChaves = GetArrayCategoryIncParrent();

    // The number is given and, when it is looked up, known (and, for a duplicate check, new).
    // prExiste is the look-up's answer (1 found, 0 not found), -1 when there is no look-up.
    auto ValidaPK = [&](int prNumero, const std::string& prMsgFalta, const std::string& prMsgNaoExiste,
                        int prExiste, bool prDuplicado, const std::string& prMsgDuplicado) {
        // A missing number ends the chain, so an empty field gives its own message and not also
        // the one for an unknown code.
        if (!prMsgFalta.empty() && prNumero == 0) {
            prLista->Add_Erro(prMsgFalta, wChaves, true);
        } else if (prExiste >= 0) {
            if (prExiste == 0 && !prMsgNaoExiste.empty())
                prLista->Add_Erro(prMsgNaoExiste, wChaves, true);
            else if (prExiste == 1 && prDuplicado)
                prLista->Add_Erro(prMsgDuplicado, wChaves, true);
        } else if (prDuplicado) {
            // Reached only without a look-up (prExiste -1). The caller has then already found the
            // duplicate, and prDuplicado alone raises the error.
            prLista->Add_Erro(prMsgDuplicado, wChaves, true);
        }
        return prNumero != 0;
    };

    const int wEmp = GetCODEMP();
    const int wCol = GetCODCOL();
    const TDateTime wResc = GetDATARESCISAO();
    ValidaPK(wEmp, "Código da empresa não informado!", "Empresa informada não existe na base de dados!",
             c.Empresas.count(wEmp) ? 1 : 0, false, "");
    // Without a company the employee key means nothing, so these checks are skipped. A company
    // that is given but unknown still goes through them and can collect several errors.
    if (wEmp != 0) {
        const auto adm = c.Admissoes.find(RescImpChave(wEmp, wCol));
        ValidaPK(wCol, "Código do colaborador não informado!", "Colaborador informado não existe na base de dados!",
                 adm != c.Admissoes.end() ? 1 : 0, false, "");
        if (wCol != 0) {
            // Both empty messages silence the missing and the not-found cases, so only a
            // termination already stored for the employee gives an error here.
            ValidaPK(wCol, "", "", c.Rescisoes.count({wEmp, wCol}) ? 1 : 0, true,
                     "Já foi lançada uma rescisão para este colaborador!");
            // A missing contract reads as the zero date and adds nothing.
            const double wAdm = adm != c.Admissoes.end() ? adm->second : 0.0;
            // Compared by whole days, so a termination on the admission day passes. A termination
            // date of zero fails against a real admission date and gets this error besides the
            // missing-date one below.
            if (!(double(DateOf(wResc)) >= wAdm))
                prLista->Add_Erro("A data de admissão não pode ser posterior a da rescisão!", wChaves, true);
        }
        // The day number of the date serves as the number to check, so day 0 counts as not given.
        ValidaPK(int(DateOf(GetDATANOTIF()).Val), "Data da notificação não informada!", "", -1, false, "");
        const int wPres = GetCODPRES();
        ValidaPK(wPres, "Motivo da rescisão não informado!", "Motivo da rescisão não existe na base da dados!",
                 c.Motivos.count(wPres) ? 1 : 0, false, "");
        ValidaPK(int(DateOf(wResc).Val), "Data da rescisão não informada!", "", -1, false, "");
    }

    // The same employee twice in one import.
    const std::string wChave = IntToStr(wEmp) + ";" + IntToStr(wCol);
    // The set gives the answer and the list receives each key once, such as "1;25". The first
    // record of an employee passes and later ones get the error, so checking the same record again
    // without ClearListImp reports it as a duplicate.
    if (!FColsImportadosIdx.insert(wChave).second)
        ValidaPK(1, "", "", -1, true, "Já foi lançada uma rescisão para este colaborador!");
    else
        FColsImportados->Add(wChave);
}

// To be called between imports: otherwise employees of the previous one count as duplicates and
// the cached tables stay as they were at its start.
void TRescisaoMGR::ClearListImp() {
    if (FColsImportados) FColsImportados->Clear();
    FColsImportadosIdx.clear();
    FCacheImportacao.reset();
}

void TRescisaoMGR::Delete_Rescisao(int prCodEmp, int prCodCol) {
    CommandText("delete from " + Tabela() + " where BDCODEMP = " + IntToStr(prCodEmp) + " and " + "BDCODCOL" +
                    " = " + IntToStr(prCodCol),
                1);
}

// Takes the values from this object's current row, so the caller must have it positioned. The
// insert is only added to the script, and the reference month is derived from the termination
// date.
void TRescisaoMGR::AddRegistroTemporarioKalvo(TStrings& prScript) {
    const int wRef = TDateTime_QEV::GetAnoMes(FN("BDDATARESCISAO").AsDateTime());
    prScript.Add("insert into KRHF_EMP_KALVO_RESCISAO(BDCODEMP,BDCODCOL,BDREF,BDCODARQ,BDCODREG) values (" +
                 IntToStr(FN("BDCODEMP").AsInteger()) + "," + IntToStr(FN("BDCODCOL").AsInteger()) + "," +
                 IntToStr(wRef) + "," + IntToStr(FN("BDCODARQ").AsInteger()) + "," +
                 IntToStr(FN("BDCODREG").AsInteger()) + ")");
}

void TRescisaoMGR::CarregaDadosTemporarioKalvo() { CommandText("select * from KRHF_EMP_KALVO_RESCISAO", 0); }

// Has no condition, so it empties the staging table for all companies. Its place in the script
// matters: placed after the inserts it would remove them too.
void TRescisaoMGR::DeleteRegistrosTemporarioKalvo(TStrings& prScript) {
    prScript.Add("delete from KRHF_EMP_KALVO_RESCISAO");
}

// Looks for a request not yet processed. A null BDPROCESSADO counts as 'FALSE' and the letter case
// is ignored. The query replaces the rows this object had open.
bool TRescisaoMGR::ExistePreviaRescisaoKALVO(int prCodEmp, int prCodCol) {
    CommandText("select first 1 * from KHRF_EMP_CALC_AUTO_PREV_RESC where BDCODEMP = " + IntToStr(prCodEmp) +
                    " and BDCODCOL = " + IntToStr(prCodCol) + " and upper(coalesce(BDPROCESSADO, 'FALSE')) = 'FALSE'",
                0);
    return !IsEmpty();
}

}  // namespace ondrel
