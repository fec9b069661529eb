/*
 * Turns a range of payroll months into two text files: control lines with each company's totals,
 * and one line for each termination. For each month Exportar runs three queries in turn on this
 * object's own dataset and gathers the rows into lists of company and account totals. It then
 * writes those totals as lines and empties the lists before the next month. The lists own their
 * entries by hand, and the string indexes beside them hold positions in those lists, so both must
 * be filled and cleared together. Terminations take a separate path that depends on a date range
 * instead of the months.
 */
#include "exports/accounting/uExportaKCON.h"

#include "exports/accounting/uConfKCONDBMGR.h"
#include "exports/accounting/uSelecaoCalculosMes.h"
#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uQevLink.h"
#include "framework/uReferencia_QEV.h"
#include "framework/uString_QEV.h"

namespace ondrel {

namespace {

bool TemPastaKCON(const TEdit_Diretorio_Padrao_QEV* prEdit) { return prEdit && !Trim(prEdit->Text()).empty(); }

}  // namespace

// Callers fill either the quantity or the value and pass zero for the other, so a line carries one
// figure. The widths are 4, 10, 10, 7, 14, 19, 6 and 4, which make 74, and the seven commas bring
// the line to 81.
std::string LinhaControleKCON(int prEmp, int prConta, int64_t prQtd, Currency prValor, int prRef, int prCodKCON) {
    const std::string brancos(10, ' ');
    return TString_QEV::GetStrZero(int64_t(prEmp), 4) + "," + brancos + "," + brancos + "," +
           TString_QEV::GetStrZero(int64_t(prConta), 7) + "," + TString_QEV::GetStrZero(prQtd, 14) + "," +
           TString_QEV::GetStrZero(prValor, 19, 2) + "," + TString_QEV::GetStrZero(int64_t(prRef), 6) + "," +
           TString_QEV::GetStrZero(int64_t(prCodKCON), 4);
}

TExportaKCONMgr::TExportaKCONMgr(TComponent* AOwner) : TSQLMGR(AOwner) {
    // Only the line lists exist from the start. The three month lists stay null until Exportar has
    // a folder for the monthly file, which is why LimpaListaObjetos tests them.
    FArqMensalKCON = new TStringList();
    FExpRescisaoKCON = new TStringList();
}

TExportaKCONMgr::~TExportaKCONMgr() {
    // The entries go first, while the lists still hold the pointers to them.
    LimpaListaObjetos();
    delete FExpMensalKCON;
    delete FVerbasMensalKCON;
    delete FImpMensalKCON;
    delete FArqMensalKCON;
    delete FExpRescisaoKCON;
}

std::string TExportaKCONMgr::CondicaoEmpresa(const std::string& prCampo) const {
    return CondicaoEmpresaExportacao(FedCodEmp, prCampo);
}

std::string TExportaKCONMgr::GetSqlExpMensal(const std::string& prReferencia) {
    const std::string sql =
        "select bdcodemp, bdcodcol, bdliquido, bdfgts, bdfgts13, bdirrf, bdirrf13, bddataadmcol, bddatarescisao, "
        "bdcodcla, bdgrupocla, bdtipocalc from(" +
        GetUnionCalculosMes(StrToInt(prReferencia), CondicaoEmpresa("col.bdcodemp"), false) +
        ") order by bdcodemp, bdcodcol";
    SalvaTextoArquivoProjeto("ExpKCON.sql", sql);
    return sql;
}

std::string TExportaKCONMgr::GetSqlExpMensalVerbas(const std::string& prReferencia) {
    return GetSqlVerbasCalculosMes(StrToInt(prReferencia), CondicaoEmpresa("v.bdcodemp"));
}

// Both joins are inner, so a guide counts only when its tax has an account above zero and belongs
// to system 2. The order decides the sequence of the tax lines, since ContaMes appends accounts as
// they first appear.
std::string TExportaKCONMgr::GetSqlExpMensalImpostos(const std::string& prReferencia) {
    const std::string cond = CondicaoEmpresa("guia.bdcodemp");
    const std::string where = cond.empty() ? "where guia.bdreferencia = " + prReferencia + " "
                                           : "where " + cond + " and guia.bdreferencia = " + prReferencia + " ";
    return "select guia.*, imp.bdctakcon from tdarfpadrao guia join timposto imp on imp.bdcodimp = guia.bdcodimp and "
           "imp.bdctakcon > 0 join tsistema sis on sis.bdcodsis = imp.bdcodsis and sis.bdcodsis = 2 " +
           where + "order by bdcodemp, bdcodimp";
}

// The payroll join is inner and tied to the termination's own reference, so a termination without
// such a payroll row gives no line. The join for the name is a left one, so a missing name does
// not drop the termination.
std::string TExportaKCONMgr::GetSqlRescisoes() {
    // With no company chosen the condition is left out rather than leaving "where  and".
    const std::string cond = CondicaoEmpresa("resc.bdcodemp");
    return "select resc.bdcodemp, resc.bdcodcol, resc.bddatarescisao, colcad.bdnomcol, fol.bdliquido from "
           "krh_emp_trescisao resc join vwrh_union_fn_ft_mes_bases fol on fol.bdcodemp = resc.bdcodemp and "
           "fol.bdcodcol = resc.bdcodcol and fol.bdreffn = resc.bdrefrescisao left outer join "
           "vw_krh_emp_tcolcon_cad colcad on colcad.bdcodemp = resc.bdcodemp and colcad.bdcodcol = resc.bdcodcol " +
           std::string("where ") + (cond.empty() ? "" : cond + " and ") + "resc.bddatarescisao between " +
           QuotedStr(FedDataIni ? FedDataIni->GetData_Americano() : "") + " and " +
           QuotedStr(FedDataFim ? FedDataFim->GetData_Americano() : "") + " " +
           "order by resc.bdcodemp, resc.bdcodcol";
}

// Needs FVerbasSalSer to be set, which ProcessaVerbas does only for the length of its own pass.
void TExportaKCONMgr::CarregaVerbasSalSer(int prEmpresa) { FVerbasSalSer->CommandText(GetSqlVerbasSalSer(prEmpresa), 0); }

void TExportaKCONMgr::LimpaListaObjetos() {
    for (TStringList* l : {FExpMensalKCON, FVerbasMensalKCON, FImpMensalKCON}) {
        if (!l) continue;
        for (int i = 0; i < l->Count(); ++i) delete l->Objects(i);
        l->Clear();
    }
    // The indexes hold positions in the lists just emptied. If they were kept, next month's lookup
    // would reach a wrong entry or one beyond the end.
    FIndiceEmp.clear();
    FIndiceVerbas.clear();
    FIndiceImp.clear();
}

// Finds or creates the company's entry. The key has no month in it, so the entry stands for one
// month only because Exportar clears the lists between months.
TEmpKCON* TExportaKCONMgr::EmpresaMes(int prEmp) {
    const std::string chave = IntToStr(prEmp);
    auto it = FIndiceEmp.find(chave);
    if (it != FIndiceEmp.end()) return static_cast<TEmpKCON*>(FExpMensalKCON->Objects(it->second));
    auto* e = new TEmpKCON();
    FIndiceEmp[chave] = FExpMensalKCON->AddObject(chave, e);
    return e;
}

// Finds or creates the amount of one company, account and month. The index follows from the list
// passed in: the pay-item list has its own and anything else uses the tax index. Company 3,
// account 120 and month 202401 give "3_120_202401", where the separators keep company 1 with
// account 23 apart from company 12 with account 3.
TVerbaKCON* TExportaKCONMgr::ContaMes(TStringList* prLista, int prEmp, int prConta, int prRef) {
    auto& indice = prLista == FVerbasMensalKCON ? FIndiceVerbas : FIndiceImp;
    const std::string chave = IntToStr(prEmp) + "_" + IntToStr(prConta) + "_" + IntToStr(prRef);
    auto it = indice.find(chave);
    if (it != indice.end()) return static_cast<TVerbaKCON*>(prLista->Objects(it->second));
    auto* v = new TVerbaKCON();
    v->wCodEmp = prEmp;
    v->wCodCtaKCON = prConta;
    v->wCompetencia = prRef;
    indice[chave] = prLista->AddObject(chave, v);
    return v;
}

// Reads one row per calculation, so an employee may have several. Heads are counted on the
// employee's first row only, amounts on every row; this relies on the query's order by company and
// employee.
void TExportaKCONMgr::ProcessaCalculos(int prRef) {
    CommandText(GetSqlExpMensal(IntToStr(prRef)), 0);
    TField& fEmp = FN("BDCODEMP");
    TField& fCol = FN("BDCODCOL");
    TField& fLiq = FN("BDLIQUIDO");
    TField& fAdm = FN("BDDATAADMCOL");
    TField& fResc = FN("BDDATARESCISAO");
    TField& fGrupo = FN("BDGRUPOCLA");
    TField& fTipo = FN("BDTIPOCALC");
    int empAtual = 0, colAtual = 0;
    TEmpKCON* e = nullptr;
    for (First(); !Eof(); Next()) {
        bool trocouEmp = false;
        const int emp = fEmp.AsInteger(), col = fCol.AsInteger();
        // The test of e covers a first row with company 0, which equals the starting value of
        // empAtual.
        if (emp != empAtual || !e) {
            e = EmpresaMes(emp);
            empAtual = emp;
            colAtual = col;
            // Needed because colAtual was just set to this employee. If company 1 ends with
            // employee 7 and company 2 begins with its own employee 7, the codes match and only
            // this flag gets the second one counted.
            trocouEmp = true;
        }
        const int grupo = fGrupo.AsInteger();
        const bool demitidoMes = TDateTime_QEV::GetAnoMes(fResc.AsDateTime()) == prRef;
        if (col != colAtual || trocouEmp) {
            if (grupo == 1 || grupo == 4 || grupo == 5 || grupo == 8) ++e->wQtdCol;
            else if (grupo == 2) ++e->wQtdPro;
            else if (grupo == 3) ++e->wQtdAut;
            else if (grupo == 7) ++e->wQtdDom;
            // Someone admitted and terminated in the same month adds to both wQtdAdm and wQtdDem,
            // but not to wQtdAtv.
            if ((grupo == 1 || grupo == 3 || grupo == 4 || grupo == 5 || grupo == 7 || grupo == 8) && !demitidoMes)
                ++e->wQtdAtv;
            if (TDateTime_QEV::GetAnoMes(fAdm.AsDateTime()) == prRef) ++e->wQtdAdm;
            if (demitidoMes) ++e->wQtdDem;
            colAtual = col;
        }
        const Currency liq = fLiq.AsCurrency();
        const std::string tipo = fTipo.AsString();
        // The order decides: a "FER" row goes to wLiqFer even when the employee left this month,
        // and a termination comes before the group.
        if (tipo == "FER") e->wLiqFer += liq;
        else if (demitidoMes) e->wLiqRes += liq;
        else if (grupo == 2) e->wLiqPro += liq;
        else if (grupo == 3) e->wLiqAut += liq;
        else if (grupo == 5) e->wLiqEst += liq;
        else e->wLiqCol += liq;
        // A second, independent chain, so these totals repeat money already counted above. A
        // "13SAL" row of 1000.00 for group 1, with no termination this month, adds 1000.00 to
        // wLiqCol and again to w13Sal.
        if (tipo == "ADSAL") e->wAdSal += liq;
        else if (tipo == "FC") e->wFolComp += liq;
        else if (tipo == "PLR") e->wPLR += liq;
        else if (tipo == "13SAL") e->w13Sal += liq;
        else if (tipo == "AD13") e->wAd13 += liq;
        else if (tipo == "COMP13") e->wComp13 += liq;
    }
}

void TExportaKCONMgr::ProcessaVerbas(int prRef) {
    // The lookup needs a query object of its own, because this object's dataset is being walked in
    // the loop below. FVerbasSalSer only borrows it and is reset before the owner frees it.
    std::unique_ptr<TSQLMGR> verbas(TSQLMGR::CreateMgr(nullptr));
    FVerbasSalSer = verbas.get();
    CommandText(GetSqlExpMensalVerbas(IntToStr(prRef)), 0);
    TField& fEmp = FN("BDCODEMP");
    TField& fVer = FN("BDCODVER");
    TField& fVal = FN("BDVAL");
    TField& fTipo = FN("BDTIPOCODVER");
    int empAtual = 0;
    TEmpKCON* e = nullptr;
    for (First(); !Eof(); Next()) {
        const int emp = fEmp.AsInteger();
        // Should the rows come back to an earlier company, the flagged items are merely loaded
        // again and EmpresaMes returns the same entry.
        if (emp != empAtual || !e) {
            e = EmpresaMes(emp);
            empAtual = emp;
            CarregaVerbasSalSer(emp);
        }
        const TVerbaSalSerLida v = LeVerbaSalSer(*FVerbasSalSer, fVer.AsInteger(), fVal.AsCurrency(), fTipo.AsInteger());
        if (!v.Achou) continue;
        // One pay item may count twice, once in wSalSer and once in its own account. An account of
        // zero or less leaves it out of the second.
        if (v.SomaSalSer) e->wSalSer += v.Assinado;
        if (v.Conta > 0) ContaMes(FVerbasMensalKCON, emp, v.Conta, prRef)->wValorExp += v.Assinado;
    }
    FVerbasSalSer = nullptr;
}

// Guides of one company whose taxes share an account add up to one amount. No company entry is
// opened here, so tax lines appear only for companies that the calculations or pay items brought
// in.
void TExportaKCONMgr::ProcessaImpostos(int prRef) {
    CommandText(GetSqlExpMensalImpostos(IntToStr(prRef)), 0);
    for (First(); !Eof(); Next())
        ContaMes(FImpMensalKCON, FN("BDCODEMP").AsInteger(), FN("BDCTAKCON").AsInteger(), prRef)->wValorExp +=
            FN("BDTOTAL").AsCurrency();
}

void TExportaKCONMgr::GeraArqMensalKCON(const std::string& prReferencia) {
    const int ref = StrToInt(prReferencia);
    std::unique_ptr<TConfKCONMGR> conf(TConfKCONMGR::CreateMgr(nullptr, false));
    for (int i = 0; i < FExpMensalKCON->Count(); ++i) {
        const int emp = StrToInt((*FExpMensalKCON)[i]);
        const auto* e = static_cast<const TEmpKCON*>(FExpMensalKCON->Objects(i));
        // Must come before the getters below, which read the accounts from the company's
        // configuration row.
        conf->SelectConsulta(emp);
        const int codKCON = conf->GetCODKCON();
        const std::pair<int, int> qtds[] = {
            {conf->GetCTAQTDCOL(), e->wQtdCol}, {conf->GetCTAQTDAUT(), e->wQtdAut},
            {conf->GetCTAQTDPRO(), e->wQtdPro}, {conf->GetCTAQTDDOM(), e->wQtdDom},
            {conf->GetCTAQTDADM(), e->wQtdAdm}, {conf->GetCTAQTDDEM(), e->wQtdDem},
            {conf->GetCTAQTDSMIL(), e->wQtdSMil}, {conf->GetCTAQTDATV(), e->wQtdAtv}};
        for (const auto& [conta, qtd] : qtds)
            if (conta > 0 && qtd > 0) FArqMensalKCON->Add(LinhaControleKCON(emp, conta, qtd, Currency(0), ref, codKCON));
        const std::pair<int, Currency> valores[] = {
            {conf->GetCTASALSER(), e->wSalSer},   {conf->GetCTALIQCOL(), e->wLiqCol},
            {conf->GetCTALIQPRO(), e->wLiqPro},   {conf->GetCTALIQAUT(), e->wLiqAut},
            {conf->GetCTALIQEST(), e->wLiqEst},   {conf->GetCTALIQFER(), e->wLiqFer},
            {conf->GetCTALIQRES(), e->wLiqRes},   {conf->GetCTAADSAL(), e->wAdSal},
            {conf->GetCTAFOLCOMP(), e->wFolComp}, {conf->GetCTAPLR(), e->wPLR},
            {conf->GetCTA13SAL(), e->w13Sal},     {conf->GetCTAAD13(), e->wAd13},
            {conf->GetCTACOMP13(), e->wComp13},   {conf->GetCTATAXSER(), e->wTaxSer},
            {conf->GetCTATAXENC(), e->wTaxEnc}};
        // An account of zero or less, or a total that is not positive, gives no line.
        for (const auto& [conta, valor] : valores)
            if (conta > 0 && valor > Currency(0)) FArqMensalKCON->Add(LinhaControleKCON(emp, conta, 0, valor, ref, codKCON));
        // These lists hold all companies of the month, hence the filter on each entry. Accounts
        // were already limited to positive ones when gathered, and the amount is written whatever
        // its sign.
        for (TStringList* l : {FVerbasMensalKCON, FImpMensalKCON})
            for (int k = 0; k < l->Count(); ++k) {
                const auto* v = static_cast<const TVerbaKCON*>(l->Objects(k));
                if (v->wCodEmp == emp && v->wCompetencia == ref)
                    FArqMensalKCON->Add(LinhaControleKCON(emp, v->wCodCtaKCON, 0, v->wValorExp, ref, codKCON));
            }
    }
}

void TExportaKCONMgr::GeraRescisoes() {
    CommandText(GetSqlRescisoes(), 0);
    const int pagto = FedCtaPagamento ? FedCtaPagamento->ValorInteger() : 0;
    const int despesa = FedCtaDespesa ? FedCtaDespesa->ValorInteger() : 0;
    for (First(); !Eof(); Next()) {
        // cents, what lies beyond the cent dropped
        const int64_t centavos = FN("BDLIQUIDO").AsCurrency().Raw() / (Currency::Scale / 100);
        // Fixed columns without separators: 4 zeros, 8 for the date, 40 for the name cut or filled
        // with blanks, 4 and 4 for the two accounts from the screen, and 10 for the cents, 70 in
        // all.
        FExpRescisaoKCON->Add("0000" + FormatDateTime("ddmmyyyy", FN("BDDATARESCISAO").AsDateTime()) +
                              TString_QEV::GetPreencheDireitaCortando(FN("BDNOMCOL").AsString(), 40, ' ') +
                              TString_QEV::GetStrZero(int64_t(pagto), 4) + TString_QEV::GetStrZero(int64_t(despesa), 4) +
                              TString_QEV::GetStrZero(centavos, 10));
    }
}

bool TExportaKCONMgr::Exportar() {
    // Cleared even when a folder is blank, so a second run on the same object neither repeats old
    // lines nor reports them in the result.
    FArqMensalKCON->Clear();
    FExpRescisaoKCON->Clear();
    if (TemPastaKCON(FedDirExpMensal)) {
        if (!FExpMensalKCON) FExpMensalKCON = new TStringList();
        if (!FVerbasMensalKCON) FVerbasMensalKCON = new TStringList();
        if (!FImpMensalKCON) FImpMensalKCON = new TStringList();
        TReferencia_QEV ref(nullptr, FedRefIni ? FedRefIni->GetAnoMes() : 0);
        const int fim = FedRefFim ? FedRefFim->GetAnoMes() : 0;
        while (!ref.IsEmpty() && ref.GetAnoMesDB() <= fim) {
            const int mes = ref.GetAnoMesDB();
            ProcessaCalculos(mes);
            ProcessaVerbas(mes);
            ProcessaImpostos(mes);
            GeraArqMensalKCON(IntToStr(mes));
            // Without this, January's totals would still be in the company entries when February
            // is added.
            LimpaListaObjetos();
            ref.IncMes();
        }
        // All months go into one file, written once after the loop; with no lines no file is
        // saved.
        if (FArqMensalKCON->Count() > 0) FArqMensalKCON->SaveToFile(FedDirExpMensal->GetCaminhoArquivo(GetNomeArquivoMensal()));
    }
    if (TemPastaKCON(FedDirRescisoes)) {
        GeraRescisoes();
        if (FExpRescisaoKCON->Count() > 0)
            FExpRescisaoKCON->SaveToFile(FedDirRescisoes->GetCaminhoArquivo(GetNomeArquivoMensalRescisao()));
    }
    return FArqMensalKCON->Count() > 0 || FExpRescisaoKCON->Count() > 0;
}

}  // namespace ondrel
