/*
 * Writes payroll amounts for accounting as fixed-width lines, one for each employee and account
 * with something to report. For each month Exportar runs the calculation, pay-item and provision
 * queries one after the other. All three add to the same entry per company and employee, which a
 * last step turns into lines using the company's configured accounts and the screen's flags.
 * Entries live for one month only: their keys carry no month, so the lists and the maps beside
 * them must be cleared before the next one. The lines of all months end up in a single file.
 */
#include "exports/accounting/uExportaXQ.h"

#include <memory>

#include "exports/accounting/uConfKCONDBMGR.h"
#include "exports/accounting/uSelecaoCalculosMes.h"
#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uQevLink.h"
#include "framework/uReferencia_QEV.h"
#include "framework/uString_QEV.h"

namespace ondrel {

namespace {

// The other entities' rates, in the order the guide adds them.
const char* const kTerceirosXQ[] = {"BDSALEDU", "BDINCRA",   "BDSENAI", "BDSESI", "BDSENAC", "BDSESC",   "BDSEBRAE",
                                    "BDDPC",    "BDFUNAERO", "BDSENAR", "BDSEST", "BDSENAT", "BDSESCOOP"};

}  // namespace

// Cuts toward zero by dropping the raw digits below the step. With a Scale of 10000 and two
// decimals the step falls to 100, so 12.3456, raw 123456, becomes 123400, that is 12.34, and
// -12.3456 becomes -12.34. Asking for more decimals than the scale holds stops at a step of 1 and
// leaves the value as it is.
Currency TruncDec(Currency prValor, int prDecimais) {
    int64_t passo = Currency::Scale;
    for (int i = 0; i < prDecimais && passo > 1; ++i) passo /= 10;
    return Currency::FromRaw(prValor.Raw() / passo * passo);
}

// Each rate's part is cut to the cent by itself, so parts must not be merged into one rate. On a
// base of 99.99, 1.5 percent gives 1.49 and 2.5 percent gives 2.49, together 3.98, while 4 percent
// at once would give 3.99.
Currency ParcelaGPSXQ(Currency prAliquota, Currency prBase) {
    return TruncDec(prBase * prAliquota / Currency(100), 2);
}

// The columns are 3, 6, 6, 5 blanks and 11 for the value, 31 in all. The value is formatted 12
// wide with its point, which is then removed: 1234.56 becomes "000001234.56" and then
// "00000123456". Neither the month nor the payroll's own company code is on the line.
std::string LinhaXQ(int prCodKCON, int prCol, int prConta, Currency prValor) {
    return TString_QEV::GetStrZero(int64_t(prCodKCON), 3) + TString_QEV::GetStrZero(int64_t(prCol), 6) +
           TString_QEV::GetStrZero(int64_t(prConta), 6) + std::string(5, ' ') +
           TString_QEV::GetStrTran(TString_QEV::GetStrZero(prValor, 12, 2), ".", "");
}

TExportaXQMgr::TExportaXQMgr(TComponent* AOwner) : TSQLMGR(AOwner) { FArqMensalXQ = new TStringList(); }

TExportaXQMgr::~TExportaXQMgr() {
    // Deletes the entries while the lists can still reach them; deleting the lists comes after.
    LimpaListaObjetos();
    delete FExpMensalXQ;
    delete FVerbasMensalXQ;
    delete FArqMensalXQ;
}

std::string TExportaXQMgr::CondicaoEmpresa(const std::string& prCampo) const {
    return CondicaoEmpresaExportacao(FedCodEmp, prCampo);
}

std::string TExportaXQMgr::GetSqlExpMensal(const std::string& prReferencia) {
    std::string taxas;
    // The same array names the columns here and the fields that ProcessaCalculos reads, so a rate
    // added to it reaches the query and both contribution sums together.
    for (const char* c : kTerceirosXQ) taxas += std::string(", TEMP.") + c;
    // Both outer joins are inner: a calculation is left out when its company has no row of rates
    // or its employee has no row in the second view. The order keeps an employee's calculations
    // next to each other.
    const std::string sql =
        "select X.BDCODEMP, X.BDCODCOL, X.BDLIQUIDO, X.BDFGTS, X.BDFGTS13, X.BDIRRF, X.BDIRRF13, X.BDDATAADMCOL, "
        "X.BDDATARESCISAO, X.BDCODCLA, X.BDGRUPOCLA, X.BDTIPOCALC, X.BDBINSS, X.BDINSS, X.BDBINSS13, X.BDINSS13, "
        "X.BDBINSSFEFOL, X.BDINSSFEFOL, TEMP.BDEMPEMP, TEMP.BDAUTEMP, TEMP.BDFUNEMP, TEMP.BDFAP, TCOL.BDPERCRATCOL" +
        taxas + " from(" + GetUnionCalculosMes(StrToInt(prReferencia), CondicaoEmpresa("col.bdcodemp"), true) +
        ") x " + "JOIN VW_KRHF_BASE_TEMPGPS TEMP ON (TEMP.BDCODEMP = X.BDCODEMP) " +
        "JOIN VW_KRHF_EMP_TCOLCON_FGTSGPS TCOL ON (TCOl.BDCODEMP = X.BDCODEMP AND TCOL.BDCODCOL = X.BDCODCOL) " +
        "order by x.bdcodemp, x.bdcodcol";
    SalvaTextoArquivoProjeto("ExpKCON.sql", sql);
    return sql;
}

std::string TExportaXQMgr::GetSqlExpMensalVerbas(const std::string& prReferencia) {
    return GetSqlVerbasCalculosMes(StrToInt(prReferencia), CondicaoEmpresa("v.bdcodemp"));
}

// Joins vacation and 13th-salary provisions into one result with the same columns. The 13th has no
// third, so a constant 0 fills that column to keep the two halves aligned, and the literal in
// bdtipoprov tells ProcessaProvisoes which half a row came from. The left join adds the
// termination date without dropping employees who have none.
std::string TExportaXQMgr::GetSqlExpMensalProvisao(const std::string& prReferencia) {
    const std::string cond = CondicaoEmpresa("prov.bdcodemp");
    const std::string emp = cond.empty() ? "" : cond + " and ";
    // one part per provision table: its amount, its third of vacation, its literal and its key columns
    auto parte = [&](const char* prTabela, const char* prProvisao, const char* prLiteral, const char* prRef,
                     const char* prOrdemCC, const char* prLinha) {
        return std::string("select prov.bdcodemp, prov.bdcodcol, ") + prProvisao +
               ", prov.BDFGTS, prov.BDINSS, prov.BDFPAS, prov.BDCNAE, prov.BDRATAPO, prov.BDPIS, resc.bddatarescisao, " +
               QuotedStr(prLiteral) + " bdtipoprov " + "from " + prTabela + " prov " +
               "left outer join krh_emp_trescisao resc on resc.bdcodemp = prov.bdcodemp and resc.bdcodcol = "
               "prov.bdcodcol " +
               "where " + emp + "prov." + prRef + " = " + prReferencia + " and " + "prov." + prOrdemCC + " = 0 and " +
               "prov." + prLinha + " = 0 and " + "prov.BDORDEM = 0 ";
    };
    const std::string ferias = parte("KRHF_EMP_TPROVISAOFERIAS_DET", "prov.BDFERIAS as PROVISAO, prov.BDUMTERCO", "FER",
                                     "BDREFPFER", "BDORDEMCCPFER", "BDLINHAPFER");
    const std::string decimo = parte("KRHF_EMP_TPROVISAO13_DET", "prov.BD13SAL AS PROVISAO, 0 AS BDUMTERCO", "13",
                                     "BDREFP13", "BDORDEMCCP13", "BDLINHAP13");
    return "select * from(" + ferias + " union " + decimo + ") order by bdcodemp, bdcodcol";
}

// Works only while ProcessaVerbas runs, since that is when FVerbasSalSer points to a query object.
void TExportaXQMgr::CarregaVerbasSalSer(int prEmpresa) { FVerbasSalSer->CommandText(GetSqlVerbasSalSer(prEmpresa), 0); }

void TExportaXQMgr::LimpaListaObjetos() {
    for (TStringList* l : {FExpMensalXQ, FVerbasMensalXQ}) {
        if (!l) continue;
        for (int i = 0; i < l->Count(); ++i) delete l->Objects(i);
        l->Clear();
    }
    // The two indexes hold positions in the emptied lists and FVerbasDaEntrada holds pointers to
    // the objects just deleted, so none of them may outlive this call.
    FIndiceEntrada.clear();
    FIndiceVerbas.clear();
    FVerbasDaEntrada.clear();
}

// Finds or creates the entry of one employee in one company. Company 5 and employee 42 give the
// key "5;42". ProcessaVerbas builds the same text for FVerbasDaEntrada and GeraArqMensalXQ splits
// it at the semicolon, so a change of format has to be made in all three.
TEmpColXQ* TExportaXQMgr::EntradaMes(int prEmp, int prCol) {
    const std::string chave = IntToStr(prEmp) + ";" + IntToStr(prCol);
    auto it = FIndiceEntrada.find(chave);
    if (it != FIndiceEntrada.end()) return static_cast<TEmpColXQ*>(FExpMensalXQ->Objects(it->second));
    auto* e = new TEmpColXQ();
    FIndiceEntrada[chave] = FExpMensalXQ->AddObject(chave, e);
    return e;
}

void TExportaXQMgr::ProcessaCalculos(int prRef) {
    CommandText(GetSqlExpMensal(IntToStr(prRef)), 0);
    TField &fEmp = FN("BDCODEMP"), &fCol = FN("BDCODCOL"), &fLiq = FN("BDLIQUIDO"), &fFGTS = FN("BDFGTS"),
           &fFGTS13 = FN("BDFGTS13"), &fIRRF = FN("BDIRRF"), &fIRRF13 = FN("BDIRRF13"), &fResc = FN("BDDATARESCISAO"),
           &fGrupo = FN("BDGRUPOCLA"), &fTipo = FN("BDTIPOCALC"), &fBINSS = FN("BDBINSS"), &fINSS = FN("BDINSS"),
           &fBINSS13 = FN("BDBINSS13"), &fINSS13 = FN("BDINSS13"), &fBFeFol = FN("BDBINSSFEFOL"),
           &fINSSFeFol = FN("BDINSSFEFOL"), &fEmpEmp = FN("BDEMPEMP"), &fAutEmp = FN("BDAUTEMP"),
           &fFunEmp = FN("BDFUNEMP"), &fFAP = FN("BDFAP"), &fRAT = FN("BDPERCRATCOL");
    std::vector<TField*> fTerceiros;
    for (const char* c : kTerceirosXQ) fTerceiros.push_back(&FN(c));
    int empAtual = 0, colAtual = 0;
    TEmpColXQ* e = nullptr;
    for (First(); !Eof(); Next()) {
        const int emp = fEmp.AsInteger(), col = fCol.AsInteger();
        // The test of e covers a first row whose codes are both 0, the starting values of the two
        // variables.
        if (!e || emp != empAtual || col != colAtual) {
            e = EntradaMes(emp, col);
            empAtual = emp;
            colAtual = col;
        }
        const int grupo = fGrupo.AsInteger();
        const bool demitidoMes = TDateTime_QEV::GetAnoMes(fResc.AsDateTime()) == prRef;
        const std::string tipo = Trim(fTipo.AsString());
        const Currency liq = fLiq.AsCurrency();
        // One single chain, so each net amount lands in exactly one total. The type comes first,
        // then the termination, then the group: a "13SAL" row of an employee who left this month
        // goes to w13Sal, not to wLiqRes.
        if (tipo == "FER") e->wLiqFer += liq;
        else if (tipo == "ADSAL") e->wAdSal += liq;
        else if (tipo == "FC") e->wFolComp += liq;
        else if (tipo == "PLR") e->wPLR += liq;
        else if (tipo == "13SAL") e->w13Sal += liq;
        else if (tipo == "AD13") e->wAd13 += liq;
        else if (tipo == "COMP13") e->wComp13 += liq;
        else if (demitidoMes) e->wLiqRes += liq;
        else if (grupo == 2) e->wLiqPro += liq;
        else if (grupo == 3) e->wLiqAut += liq;
        else if (grupo == 5) e->wLiqEst += liq;
        else e->wLiqCol += liq;

        // For an employee terminated in the month both FGTS amounts move to wGRRF, and wFGTS and
        // wFGTS13 get nothing from this row.
        if (demitidoMes) e->wGRRF += fFGTS.AsCurrency() + fFGTS13.AsCurrency();
        else {
            e->wFGTS += fFGTS.AsCurrency();
            e->wFGTS13 += fFGTS13.AsCurrency();
        }
        // Groups 2 and 3 have totals of their own and every other group shares the third one. The
        // reference lets one addition serve all three.
        Currency& irrf = grupo == 2 ? e->wIRRFPro : grupo == 3 ? e->wIRRFAut : e->wIRRFFun;
        irrf += fIRRF.AsCurrency();

        // The FAP is multiplied by three and then used as a percentage, so a FAP of 0.5
        // contributes 1.5 percent of the base.
        const Currency rat = fRAT.AsCurrency(), fap3 = fFAP.AsCurrency() * Currency(3);
        // A 13th-salary run's contribution belongs to the 13th guide only.
        const bool calculo13 = tipo == "13SAL" || tipo == "COMP13";
        const Currency binss = fBINSS.AsCurrency();
        if (binss > Currency(0) && !calculo13) {
            const Currency b = binss + fBFeFol.AsCurrency();
            // The amounts already calculated are added as they are, then each rate is applied to
            // the joint base. With bases of 1000.00 and 200.00, a company rate of 20, a RAT of 2
            // and a FAP of 1, the parts are 240.00, 24.00 and 36.00, so 300.00 is added before the
            // other entities' rates.
            Currency gps = fINSS.AsCurrency() + fINSSFeFol.AsCurrency() + ParcelaGPSXQ(fEmpEmp.AsCurrency(), b) +
                           ParcelaGPSXQ(rat, b) + ParcelaGPSXQ(fap3, b);
            for (TField* t : fTerceiros) gps += ParcelaGPSXQ(t->AsCurrency(), b);
            Currency& total = grupo == 2 ? e->wLiqGPSPro : grupo == 3 ? e->wLiqGPSAut : e->wLiqGPSFun;
            total += gps;
        }
        const Currency b13 = fBINSS13.AsCurrency();
        // Depends on the 13th base alone and not on the run's type, so any calculation that
        // carries such a base adds to the 13th guide. One total serves all groups; only the rate
        // below differs.
        if (b13 > Currency(0)) {
            // Group 2 takes BDEMPEMP, group 3 takes BDAUTEMP and the rest take BDFUNEMP.
            const Currency aliq = grupo == 2 ? fEmpEmp.AsCurrency() : grupo == 3 ? fAutEmp.AsCurrency() : fFunEmp.AsCurrency();
            Currency gps = fINSS13.AsCurrency() + ParcelaGPSXQ(aliq, b13) + ParcelaGPSXQ(rat, b13) + ParcelaGPSXQ(fap3, b13);
            for (TField* t : fTerceiros) gps += ParcelaGPSXQ(t->AsCurrency(), b13);
            e->wLiqGPS13 += gps;
        }
        e->wIRRF13 += fIRRF13.AsCurrency();
    }
}

void TExportaXQMgr::ProcessaVerbas(int prRef) {
    // A second query object holds the flagged items, because the rows of this object's own dataset
    // are being read at the same time. The unique_ptr owns it and FVerbasSalSer is reset before it
    // is freed.
    std::unique_ptr<TSQLMGR> verbas(TSQLMGR::CreateMgr(nullptr));
    FVerbasSalSer = verbas.get();
    CommandText(GetSqlExpMensalVerbas(IntToStr(prRef)), 0);
    TField &fEmp = FN("BDCODEMP"), &fCol = FN("BDCODCOL"), &fVer = FN("BDCODVER"), &fVal = FN("BDVAL"),
           &fTipo = FN("BDTIPOCODVER");
    int empAtual = 0, colAtual = 0, empCarregada = 0;
    TEmpColXQ* e = nullptr;
    std::string chaveEntrada;
    for (First(); !Eof(); Next()) {
        const int emp = fEmp.AsInteger(), col = fCol.AsInteger();
        if (!e || emp != empAtual || col != colAtual) {
            e = EntradaMes(emp, col);
            empAtual = emp;
            colAtual = col;
            chaveEntrada = IntToStr(emp) + ";" + IntToStr(col);
            // the flagged pay items depend on the company only
            if (empCarregada != emp || emp == 0) {
                // Company 0 is loaded at each change of employee, since 0 is also the starting
                // value of empCarregada and cannot show that anything was loaded.
                CarregaVerbasSalSer(emp);
                empCarregada = emp;
            }
        }
        const TVerbaSalSerLida lida = LeVerbaSalSer(*FVerbasSalSer, fVer.AsInteger(), fVal.AsCurrency(), fTipo.AsInteger());
        if (!lida.Achou) continue;
        // Comes before the account test, so an item without an account still counts in wSalSer.
        if (lida.SomaSalSer) e->wSalSer += lida.Assinado;
        const int conta = lida.Conta;
        if (conta <= 0) continue;
        // Each employee keeps his own amount of the account, so that the lines of a company's
        // employees add up to the company's total instead of repeating it.
        const std::string chave = IntToStr(emp) + "_" + IntToStr(col) + "_" + IntToStr(conta) + "_" + IntToStr(prRef);
        auto it = FIndiceVerbas.find(chave);
        TVerbaXQ* v;
        if (it != FIndiceVerbas.end()) v = static_cast<TVerbaXQ*>(FVerbasMensalXQ->Objects(it->second));
        else {
            v = new TVerbaXQ();
            v->wCodEmp = emp;
            v->wCodCol = col;
            v->wCodCtaXQ = conta;
            v->wCompetencia = prRef;
            FIndiceVerbas[chave] = FVerbasMensalXQ->AddObject(chave, v);
            // The list keeps ownership; this map only groups the same pointers by employee, so
            // that the writer finds them without searching the whole list.
            FVerbasDaEntrada[chaveEntrada].push_back(v);
        }
        v->wValorExp += lida.Assinado;
    }
    FVerbasSalSer = nullptr;
}

// A row may open an entry of its own, so an employee with provisions but no calculation in the
// month still gets lines.
void TExportaXQMgr::ProcessaProvisoes(int prRef) {
    CommandText(GetSqlExpMensalProvisao(IntToStr(prRef)), 0);
    TField &fEmp = FN("BDCODEMP"), &fCol = FN("BDCODCOL"), &fProv = FN("PROVISAO"), &fTerco = FN("BDUMTERCO"),
           &fFGTS = FN("BDFGTS"), &fINSS = FN("BDINSS"), &fFPAS = FN("BDFPAS"), &fCNAE = FN("BDCNAE"),
           &fApo = FN("BDRATAPO"), &fPIS = FN("BDPIS"), &fResc = FN("BDDATARESCISAO"), &fTipo = FN("BDTIPOPROV");
    for (First(); !Eof(); Next()) {
        TEmpColXQ* e = EntradaMes(fEmp.AsInteger(), fCol.AsInteger());
        const bool demitidoMes = TDateTime_QEV::GetAnoMes(fResc.AsDateTime()) == prRef;
        // the provision's amount, third, FGTS (GRRF when terminated in the month) and charges
        using TTotalXQ = Currency TEmpColXQ::*;
        // Both tables use the same slot order, so one loop can fill either set of totals. A null
        // slot means there is no such total, as with the third in the 13th table, and the loop
        // passes over it.
        static const TTotalXQ kFerias[] = {&TEmpColXQ::wProvFerias, &TEmpColXQ::wProvFerUmTerco,
                                           &TEmpColXQ::wProvFerGRRF, &TEmpColXQ::wProvFerFGTS,
                                           &TEmpColXQ::wProvFerINSS, &TEmpColXQ::wProvFerFPAS,
                                           &TEmpColXQ::wProvFerRAT,  &TEmpColXQ::wProvFerAPO,
                                           &TEmpColXQ::wProvFerPIS};
        static const TTotalXQ kDecimo[] = {&TEmpColXQ::wProv13,     nullptr,
                                           &TEmpColXQ::wProv13GRRF, &TEmpColXQ::wProv13FGTS,
                                           &TEmpColXQ::wProv13INSS, &TEmpColXQ::wProv13FPAS,
                                           &TEmpColXQ::wProv13RAT,  &TEmpColXQ::wProv13APO,
                                           &TEmpColXQ::wProv13PIS};
        // Whatever is not "FER" is taken as 13th salary, which holds because the query yields just
        // these two literals. A third kind would need a table of its own here.
        const TTotalXQ* t = Trim(fTipo.AsString()) == "FER" ? kFerias : kDecimo;
        // Pairs a slot with its source field, and the slot numbers must match the tables above.
        // FGTS goes to slot 2, GRRF, when the employee left in this month and otherwise to slot 3.
        // BDCNAE feeds the RAT total in slot 6 and BDRATAPO the one in slot 7.
        const std::pair<int, TField*> partes[] = {{0, &fProv}, {1, &fTerco}, {demitidoMes ? 2 : 3, &fFGTS},
                                                   {4, &fINSS}, {5, &fFPAS},  {6, &fCNAE},
                                                   {7, &fApo},  {8, &fPIS}};
        for (const auto& [i, f] : partes)
            if (t[i]) e->*t[i] += f->AsCurrency();
    }
}

void TExportaXQMgr::GeraArqMensalXQ(const std::string& prReferencia) {
    std::unique_ptr<TConfKCONMGR> conf(TConfKCONMGR::CreateMgr(nullptr, false));
    // Starts at -1 so that the row is also read when the first entry belongs to company 0.
    int empAberta = -1;
    for (int i = 0; i < FExpMensalXQ->Count(); ++i) {
        const std::string chave = (*FExpMensalXQ)[i];
        const size_t p = chave.find(';');
        const int emp = StrToInt(chave.substr(0, p)), col = StrToInt(chave.substr(p + 1));
        const auto* e = static_cast<const TEmpColXQ*>(FExpMensalXQ->Objects(i));
        // Entries opened by the pay items or provisions stand after those of the calculations, so
        // a company can come up again; its row is then simply read once more.
        if (emp != empAberta) {   // the company's row, read once for its entries
            conf->SelectConsulta(emp);
            empAberta = emp;
        }
        const int codKCON = conf->GetCODKCON();
        auto linha = [&](int prConta, Currency prValor, bool prFlag) {
            // Three conditions must hold for a line: the screen's flag, a configured account above
            // zero and a positive amount. Zero and negative totals are left out.
            if (prFlag && prConta > 0 && prValor > Currency(0)) FArqMensalXQ->Add(LinhaXQ(codKCON, col, prConta, prValor));
        };
        auto conta = [&](const char* prColuna) { return conf->FN(prColuna).AsInteger(); };
        // This total has no flag on the screen and depends on its account and amount alone.
        linha(conf->GetCTASALSER(), e->wSalSer, true);
        linha(conf->GetCTALIQCOL(), e->wLiqCol, FLiqCol);
        linha(conf->GetCTALIQPRO(), e->wLiqPro, FLiqCon);
        linha(conf->GetCTALIQAUT(), e->wLiqAut, FLiqAut);
        linha(conf->GetCTALIQEST(), e->wLiqEst, FLiqEstag);
        linha(conf->GetCTALIQFER(), e->wLiqFer, FLiqFer);
        linha(conf->GetCTALIQRES(), e->wLiqRes, FLiqResc);
        linha(conf->GetCTAADSAL(), e->wAdSal, FAdSal);
        linha(conf->GetCTAFOLCOMP(), e->wFolComp, FFolCompl);
        linha(conf->GetCTAPLR(), e->wPLR, FPLR);
        linha(conf->GetCTA13SAL(), e->w13Sal, F13Sal);
        linha(conf->GetCTAAD13(), e->wAd13, FAd13Sal);
        linha(conf->GetCTACOMP13(), e->wComp13, FCompl13Sal);
        auto it = FVerbasDaEntrada.find(chave);
        // Pay-item amounts bypass the lambda: no flag applies and the sign is not tested. Their
        // accounts were already checked to be positive in ProcessaVerbas.
        if (it != FVerbasDaEntrada.end())
            for (const TVerbaXQ* v : it->second) FArqMensalXQ->Add(LinhaXQ(codKCON, col, v->wCodCtaXQ, v->wValorExp));
        // From here on the accounts are read by column name from the configuration row that
        // SelectConsulta opened for this company.
        linha(conta("BDFGTS"), e->wFGTS, FFGTS);
        linha(conta("BDFGTS13"), e->wFGTS13, FFGTS13);
        linha(conta("BDGRRF"), e->wGRRF, FGRRF);
        linha(conta("BDIRRFCOL"), e->wIRRFFun, FDarfIRRFCol);
        linha(conta("BDIRRFCON"), e->wIRRFPro, FDarfIRRFCon);
        linha(conta("BDIRRFAUT"), e->wIRRFAut, FDarfIRRFAut);
        linha(conta("BDIRRF13"), e->wIRRF13, FDarfIRRF13);
        linha(conta("BDLIQGPSCOL"), e->wLiqGPSFun, FLiqGPSCol);
        linha(conta("BDLIQGPSCON"), e->wLiqGPSPro, FLiqGPSCon);
        linha(conta("BDLIQGPSAUT"), e->wLiqGPSAut, FLiqGPSAut);
        linha(conta("BDLIQGPS13"), e->wLiqGPS13, FLiqGPS13);
        const std::pair<const char*, Currency> ferias[] = {
            {"BDPROVFER", e->wProvFerias},     {"BDPROVFERUMTERCO", e->wProvFerUmTerco},
            {"BDPROVFERGRRF", e->wProvFerGRRF}, {"BDPROVFERFGTS", e->wProvFerFGTS},
            {"BDPROVFERINSS", e->wProvFerINSS}, {"BDPROVFERFPAS", e->wProvFerFPAS},
            {"BDPROVFERRAT", e->wProvFerRAT},   {"BDPROVFERRATAPO", e->wProvFerAPO},
            {"BDPROVFERPIS", e->wProvFerPIS}};
        // One flag governs all nine vacation lines, yet each still needs its own account and a
        // positive amount.
        for (const auto& [c, v] : ferias) linha(conta(c), v, FProvFer);
        const std::pair<const char*, Currency> decimo[] = {
            {"BDPROV13", e->wProv13},         {"BDPROV13GRRF", e->wProv13GRRF}, {"BDPROV13FGTS", e->wProv13FGTS},
            {"BDPROV13INSS", e->wProv13INSS}, {"BDPROV13FPAS", e->wProv13FPAS}, {"BDPROV13RAT", e->wProv13RAT},
            {"BDPROV13RATAPO", e->wProv13APO}, {"BDPROV13PIS", e->wProv13PIS}};
        for (const auto& [c, v] : decimo) linha(conta(c), v, FProv13);
    }
}

// Company 12 gives "Financeiro XQ E000012 .txt"; without a company edit the caller passes 0 and
// the number is 000000.
std::string TExportaXQMgr::GetNomeArquivoMensal(int prEmpresa) {
    return "Financeiro XQ E" + TString_QEV::GetStrZero(int64_t(prEmpresa), 6) + " .txt";
}

bool TExportaXQMgr::Exportar() {
    // Comes before the folder test, so a call that stops there leaves no lines of an earlier run
    // behind.
    FArqMensalXQ->Clear();
    if (!FedDirExp || Trim(FedDirExp->Text()).empty()) return false;
    if (!FExpMensalXQ) FExpMensalXQ = new TStringList();
    if (!FVerbasMensalXQ) FVerbasMensalXQ = new TStringList();
    // Without a start edit the reference is built from 0, and the loop ends at once if that counts
    // as empty. The end month itself is included.
    TReferencia_QEV ref(nullptr, FedRefIni ? FedRefIni->GetAnoMes() : 0);
    const int fim = FedRefFim ? FedRefFim->GetAnoMes() : 0;
    while (!ref.IsEmpty() && ref.GetAnoMesDB() <= fim) {
        const int mes = ref.GetAnoMesDB();
        ProcessaCalculos(mes);
        ProcessaVerbas(mes);
        ProcessaProvisoes(mes);
        GeraArqMensalXQ(IntToStr(mes));
        // Has to follow the writing of the month and precede the next, or the next month's amounts
        // would be added to this month's entries.
        LimpaListaObjetos();
        ref.IncMes();
    }
    if (FArqMensalXQ->Count() > 0)
        FArqMensalXQ->SaveToFile(FedDirExp->GetCaminhoArquivo(GetNomeArquivoMensal(FedCodEmp ? FedCodEmp->ValorInteger() : 0)));
    return FArqMensalXQ->Count() > 0;
}

}  // namespace ondrel
