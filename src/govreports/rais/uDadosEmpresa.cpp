/*
 * Loads one company's year of RAIS values from the database and hands them row by row to AddCC.
 * CarregaDadosEmpresa runs the loaders in a fixed order: overtime, payroll items, the typed RAIS
 * sheet, then checks and registration data, and variable earnings last. The loaders share wDao,
 * whose result is replaced by each new statement, and later ones rely on the lists FListCC and
 * FListCol. GetDadosClientFicha runs the same load and turns the first employee's object into a
 * table of months.
 */
#include "govreports/rais/uDadosEmpresa.h"

#include <cctype>
#include <set>
#include <unordered_set>

#include "core/uUtil_RH.h"
#include "framework/DBClient.h"
#include "framework/FBLiterals.h"
#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uQevLink.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uUtilTexto_QEV.h"
#include "govreports/rais/uRaisTexto.h"
#include "framework/uStatusProcesso.h"
#include "framework/uString_QEV.h"
#include "govreports/rais/uDadosEmpresa_Interno.h"
#include "govreports/rais/uKRH_EMP_TVALCONTRIBSINDPATMGR.h"
#include "people/uRH_COLCON_CALCDIADBMGR.h"

namespace ondrel {

namespace {

// One set for the whole process, made at first use and shared by all TDadosEmpresa objects; it
// grows until LimpaComandosDistintos empties it.
std::set<std::string>& DadosEmpresaComandos() {
    static std::set<std::string> s;
    return s;
}

// One result table reduced to the columns of the value query. A month split by service taker is
// read as its takers' rows, each with its allocation (BDORDEM), so that a linked CEI declares each
// share under the establishment of its taker; the values of the other months go by the allocation
// in force in the month (GetCodTomadorCol).
struct TFonteVerbaRais {
    const char* Tabela;
    // Goes out as BDTIPOFICHA and is cast straight to TTipoFolhaVerbasRais in CarregaVerbas, so
    // the numbers have to stay equal to that enum's values.
    int Tipo;
    const char* Ref;        // competence column (empty: the vacation date)
    const char* Sufixo;     // of BDREFV.., BDREFAUXV.., BDVALV..
    // Marks the reading of the service takers' shares, which joins the allocation table for entry
    // date, centre and taker.
    bool Tomador;
    // Marks the relations that join the intermittent contract, from which bdCONTRES is read; the
    // others report FALSE.
    bool Intermitente;
};

// The payroll relations are listed twice, once for the whole month and once for the takers'
// shares. DadosEmpresaFormaDaFonte gives the two readings opposite conditions on bdordem, so a row
// is taken by one of them and not counted twice.
const TFonteVerbaRais kFontesVerbaRais[] = {
    {"VW_FOLHA_NORMAL_ALOC_VERBAS", 1, "BDREFFN", "FN", false, false},
    {"VW_FOLHA_INT_ALOC_VERBAS", 1, "BDREFFN", "FN", false, true},
    {"VW_FOLHA_NORMAL_ALOC_VERBAS", 1, "BDREFFN", "FN", true, false},
    {"VW_FOLHA_INT_ALOC_VERBAS", 1, "BDREFFN", "FN", true, true},
    {"VW_FOLHA_COMP_ALOC_VERBAS", 2, "BDREFFN", "FN", false, false},
    {"VW_FOLHA_COMP_ALOC_VERBAS", 2, "BDREFFN", "FN", true, false},
    {"VW_FOLHA_COMPINT_ALOC_VERBAS", 2, "BDREFFN", "FN", false, true},
    {"VW_FOLHA_COMPINT_ALOC_VERBAS", 2, "BDREFFN", "FN", true, true},
    {"KRHF_EMP_TVERBAA13", 3, "BDREFA13", "A13", false, false},
    {"KRHF_EMP_TVERBA13", 4, "BDREF13", "13", false, false},
    {"KRHF_EMP_TVERBAC13", 4, "BDREFC13", "C13", false, false},
    {"KRHF_EMP_TVERBAFA", 5, "", "FA", false, false},
};

// Gives a typed null where there is no allocation, so that the columns of the union agree in type.
// A taker's share shows its allocation just when the taker's inscription text has 15 characters or
// more, punctuation included; otherwise it goes on as a row without allocation.
std::string DadosEmpresaAlocacao(bool prTomador, const char* prCampo, const char* prTipo) {
    if (!prTomador) return std::string("cast(null as ") + prTipo + ")";
    return std::string("case when char_length(coalesce(tom.bdcnpjtom, '')) >= 15 then prep.") + prCampo +
           " else null end";
}

// "not exists" of every payroll of the employee in a month, of each kind through its month relation.
std::string DadosEmpresaSemFolha(const std::string& prEmp, const std::string& prCol, const std::string& prRef) {
    // The three arguments are SQL expressions of the outer select, not values. The typed sheets
    // use the result to count just in months without a payroll, so a month is not taken from both.
    std::string s;
    for (const char* t : {"VW_FOLHA_NORMAL_MES", "VW_FOLHA_INT_MES", "VW_FOLHA_COMP_MES", "VW_FOLHA_COMPINT_MES"})
        s += std::string(" and not exists(select 1 from ") + t + " x where x.bdcodemp = " + prEmp +
             " and x.bdcodcol = " + prCol + " and x.bdreffn = " + prRef + ")";
    return s;
}

// A payroll kind's pay items are read by allocation through its relation (a month also stored whole,
// as an older database may hold it, is read once, in its whole form): its whole month's rows
// (allocation 0) or its service takers' shares (alias prA). Empty for any other table.
std::string DadosEmpresaFormaDaFonte(const std::string& prTabela, bool prTomador, const std::string& prA) {
    // rfind with position 0 is a test of the name's beginning.
    if (prTabela.rfind("VW_FOLHA_", 0) != 0) return "";
    return " and " + prA + ".bdordem " + (prTomador ? "> 0" : "= 0");
}

}  // namespace

// Tolerates a column that the query does not have and a null one, both read as no. S is accepted
// here as yes, besides the values DadosCCBool takes.
bool DadosEmpresaBool(TSQLMGR* prDao, const char* prCampo) {
    TField* f = prDao->FindField(prCampo);
    if (!f || f->IsNull()) return false;
    std::string v = UpperCase(Trim(f->AsString()));
    return v == "TRUE" || v == "T" || v == "1" || v == "S";
}

// A missing or null date becomes the zero date, which callers recognise by testing Val > 0.
TDateTime DadosEmpresaData(TSQLMGR* prDao, const char* prCampo) {
    TField* f = prDao->FindField(prCampo);
    if (!f || f->IsNull()) return TDateTime(0);
    return f->AsDateTime();
}

// Just records the statement; running it is up to the caller. Where its literals can be lifted
// out, the remaining form is stored, so statements that differ in such values count as one.
void DadosEmpresaRegistraSQL(const std::string& prSQL) {
    TSQLParametrizado p;
    DadosEmpresaComandos().insert(LevantaLiterais(prSQL, p) ? p.Chave : prSQL);
}

int TDadosEmpresa::QtdComandosDistintos() { return int(DadosEmpresaComandos().size()); }
void TDadosEmpresa::LimpaComandosDistintos() { DadosEmpresaComandos().clear(); }

// The query managers get this component as owner, and the destructor leaves them alone; wDao is
// not made here but at the first load.
TDadosEmpresa::TDadosEmpresa(TComponent* AOwner) : TClassFormatRais(AOwner) {
    FDaoContribSind = TKRH_EMP_TVALCONTRIBSINDPATMGR::CreateMgr(this, false);
    FDaoDadosEmpresa = TSQLMGR::CreateMgr(this);
    FDaoCodTomador = TSQLMGR::CreateMgr(this);
    FDaoCadCC = TSQLMGR::CreateMgr(this);
    FDaoCadColaboradores = TSQLMGR::CreateMgr(this);
    FDAOSalMin = TSQLMGR::CreateMgr(this);
}

// Deletes the objects of both lists; an establishment in turn deletes its own employees' objects.
TDadosEmpresa::~TDadosEmpresa() {
    for (const auto& p : FListCC) delete p.second;
    FListCC.Clear();
    for (const auto& p : FListCol) delete p.second;
    FListCol.Clear();
}

// The filter goes unquoted into an IN list, so its form is checked first: digits, blanks, and
// commas that follow a number. "12, 45" passes; "12,,45", ",12" and "12," throw, the last because
// no digit follows the final comma.
void TDadosEmpresa::ValidaColFiltro() const {
    if (FColFiltro.empty()) return;
    bool digito = false;
    for (char c : FColFiltro) {
        if (c >= '0' && c <= '9') {
            digito = true;
        } else if (c == ',' && digito) {
            digito = false;
        } else if (c != ' ') {
            throw Exception("Filtro de colaboradores inválido: " + FColFiltro);
        }
    }
    if (!digito) throw Exception("Filtro de colaboradores inválido: " + FColFiltro);
}

// Silent when the load serves the month table and not the file. The counter goes on even without a
// window, so the position is right for whoever shows it.
void TDadosEmpresa::Progresso(const std::string& prTexto) {
    if (!FNotConsultaFichaFinanceira) return;
    ++TRaisEstado::wContaProcesso;
    if (TRaisEstado::FStatus) {
        TRaisEstado::FStatus->SetLabel2(prTexto);
        TRaisEstado::FStatus->SetPosSecundario(TRaisEstado::wContaProcesso);
    }
}

// Before CarregaColaboradores has set the flag, or when it found FListCol empty, everyone passes;
// otherwise the employee must be listed under "company.employee".
bool TDadosEmpresa::ColaboradorNaConsulta(int prCodCol) const {
    return !FFiltraColConsulta || FListCol.Find(IntToStr(FCodEmp) + "." + IntToStr(prCodCol)) != nullptr;
}

// FColFiltro wins over wFiltroCol when both are set. The result starts with " and ", so it must
// follow an existing condition. With wFiltroCol "bdcodcol < 100" and the field fol.bdcodcol it
// gives " and FOL.BDCODCOL < 100"; the upper case makes the replacement find the name however it
// was typed.
std::string TDadosEmpresa::GetWhereAuxProjeto(const std::string& prCampo) const {
    if (!FColFiltro.empty()) return " and " + prCampo + " IN (" + FColFiltro + ")";
    if (!wFiltroCol.empty()) return " and " + StrTran(UpperCase(wFiltroCol), "BDCODCOL", UpperCase(prCampo));
    return "";
}

// ---------------------------------------------------------------------------- loading

void TDadosEmpresa::CarregaDadosEmpresa() {
    // Checked before the first statement is built, so a malformed filter stops the load with
    // nothing read.
    ValidaColFiltro();
    // December's competence, 202012 for base year 2020, is the one at which registration data are
    // read.
    const int dez = FAno * 100 + 12;
    // Created once and kept for later loads. As the loaders share it, one has to finish reading
    // its rows before the next runs.
    if (!wDao) wDao = TSQLMGR::CreateMgr(this);
    wDao->SetCompentencia(dez);
    Progresso("Dados da empresa");
    FDaoDadosEmpresa->SetCompentencia(dez);
    const std::string sqlEmp = GetSqlDadosEmpresa();
    DadosEmpresaRegistraSQL(sqlEmp);
    FDaoDadosEmpresa->CommandText(sqlEmp, 0);
    SetInconsistenciasEmpresa();
    Progresso("Horas extras");
    CarregaHorasExtras();
    Progresso("Contribuições sindicais");
    // The rounding memo starts clean, so nothing from an earlier load reaches the first employee.
    wLancouEstouro = false;
    wValorArredondamento = Currency();
    CarregaVerbas();
    Progresso("Valores lançados na ficha financeira");
    CarregaFichaRais();
    // Compares the months' totals, so it has to wait until both the payroll items and the typed
    // sheet are merged.
    VerificaSalarioMinimo();
    if (FNotConsultaFichaFinanceira) {
        Progresso("Tomadores de serviço");
        // Its statement lists the takers found in FListCC, so the value loaders must have run by
        // now.
        CarregaCC();
    }
    Progresso("Colaboradores");
    DeleteColNaoExportar();
    // Reads FListCol to decide which employees to check, hence its place after the values are
    // loaded and DeleteColNaoExportar has run.
    CarregaColaboradores();
    if (FNotConsultaFichaFinanceira) {
        Progresso("Afastamentos");
        DefineDatasdeEntradaSaidaCeiVinculado();
    }
    Progresso("Contribuições patronais");
    DadosEmpresaRegistraSQL(TKRH_EMP_TVALCONTRIBSINDPATMGR::GetSQLCarregaExportacao(
        "val.bdcodemp = " + IntToStr(FCodEmp), FAno));
    FDaoContribSind->CarregaExportacao("val.bdcodemp = " + IntToStr(FCodEmp), FAno);
    Progresso("Rendimentos váriaveis");
    // Comes last because variable earnings are added to employee objects that already exist;
    // TDadosCC::AddRendVar opens none.
    CarregaRendVariaveis();
}

std::string TDadosEmpresa::GetSqlDadosEmpresa() const {
    const std::string emp = IntToStr(FCodEmp);
    const std::string dez = IntToStr(FAno * 100 + 12);
    // The CEI is taken ahead of the CNPJ under the name bdcnpjemp, and GetRegistro1 tells them
    // apart by the number of digits. The number of owners comes from the partners' procedure when
    // that is above zero, else from the RAIS settings. Outer joins keep the company's row when a
    // setting is missing, and a company without a head office reports its own CNPJ as
    // BDCNPJMATRIZ.
    return "select ref.bdcodemp, ref.bdrefemp, coalesce(emp.bdceiemp, emp.bdcnpjemp) bdcnpjemp, ref.bdnomemp, "
           "ref.bdlogremp, ref.bdendemp, ref.bdnumemp, ref.bdcomplemp, ref.bdbaiemp, ref.bdcepemp, "
           "coalesce(cid.bdcodibge,cid.bdcodfed) bdcodcid, cid.bdnomcid, uf.bdsiglauf, ref.bddddemp, ref.bdfoneemp, "
           "ref.bdemailemp, ref.bdcodcnae, ref.bdcodnatjur, "
           "case when coalesce((select first 1 s.bdnropropsoc from sp_socioproprietario(" +
           QuotedStr("emp.bdcodemp = " + emp) + ", " + dez +
           ") s), 0) > 0 then (select first 1 s.bdnropropsoc from sp_socioproprietario(" +
           QuotedStr("emp.bdcodemp = " + emp) + ", " + dez +
           ") s) else rai.bdnropropemp end bdnropropemp, "
           "rai.bddatabaseemp, enq.bdcodenqfed, gps.bdsimplesgps, rai.bdpatemp, rai.BDCENTRALIZACS, "
           "rai.bdserpropriopatemp, rai.bdpatadmcozinhaemp, rai.bdpatrefconvenioemp, rai.bdpatreftranspemp, "
           "rai.bdpatcestaalimentoemp, rai.bdpataliconvenioemp, emp.bddatafimativemp, sind.bdcnpjsinpat, "
           "rai.bdsindicalizemp, rai.BDCODTPPONT, cp.BDDESCRICAO BDDESCRICAOTPPONT, ref.bdsitemp, tgps.bdcodfpas, "
           "COALESCE(EMPMAT.BDCNPJEMP, emp.BDCNPJEMP) BDCNPJMATRIZ "
           "from VW_TEMPRESAS_REF ref "
           "left outer join tempresas emp on (emp.bdcodemp = ref.bdcodemp) "
           "left outer join tcidade cid on (cid.bdcodcid = ref.bdcodcid) "
           "left outer join tuf uf on (uf.bdcoduf = cid.bdcoduf) "
           "left outer join tenqfed enq on (enq.bdcodemp = ref.bdcodemp and enq.bdrefemp = ref.bdrefemp) "
           "left outer join krhf_base_tempgps gps on (gps.bdcodemp = ref.bdcodemp and gps.bdrefemp = ref.bdrefemp) "
           "left outer join krhf_base_temprais rai on (rai.bdcodemp = ref.bdcodemp and rai.bdrefemp = ref.bdrefemp) "
           "left outer join krhf_base_tempgrcs grcs on (grcs.bdcodemp = ref.bdcodemp and grcs.bdrefemp = "
           "ref.bdrefemp) "
           "left outer join krhf_base_tsindpatronal sind on (sind.bdcodsinpat = grcs.bdcodsinpat) "
           "left outer join KRH_BASE_TCONTROLE_PONTO cp on (cp.BDCODTPPONT = rai.BDCODTPPONT) "
           "left outer join VW_KRHF_BASE_TEMPGPS tgps on (tgps.bdcodemp = ref.bdcodemp) "
           "left outer join TEMPRESAS EMPMAT on (EMPMAT.BDCODEMP = emp.BDCODMATRIZ) "
           "where ref.bdcodemp = " +
           emp;
}

// Overtime hours of the nine sources.
std::string TDadosEmpresa::GetSqlHorasExtras() const {
    // Builds a union of the payroll relations and the typed overtime sheet with the same columns
    // in the same order, then joins the pay item's classification and the transfer and termination
    // dates that CarregaHorasExtras filters by.
    const std::string emp = IntToStr(FCodEmp);
    const std::string ini = IntToStr(FAno) + "01", fim = IntToStr(FAno) + "12";
    const std::string filtro = GetWhereAuxProjeto("ff.bdcodcol");
    struct F {
        const char* Tabela;
        const char* Ref;
        const char* Suf;
        // Becomes BDTIPOFHE. The reader just tells 9999, the typed sheet, from the rest; the other
        // numbers mark the source within the statement.
        int Tipo;
        bool Tom;
    };
    const F fontes[] = {{"VW_FOLHA_NORMAL_ALOC_VERBAS", "BDREFFN", "FN", 0, false},
                        {"VW_FOLHA_INT_ALOC_VERBAS", "BDREFFN", "FN", 0, false},
                        {"VW_FOLHA_NORMAL_ALOC_VERBAS", "BDREFFN", "FN", 100, true},
                        {"VW_FOLHA_INT_ALOC_VERBAS", "BDREFFN", "FN", 100, true},
                        {"VW_FOLHA_COMP_ALOC_VERBAS", "BDREFFN", "FN", 1, false},
                        {"VW_FOLHA_COMP_ALOC_VERBAS", "BDREFFN", "FN", 101, true},
                        {"VW_FOLHA_COMPINT_ALOC_VERBAS", "BDREFFN", "FN", 1, false},
                        {"VW_FOLHA_COMPINT_ALOC_VERBAS", "BDREFFN", "FN", 101, true}};
    // the overtime pay items: the list read once (CarregaHorasExtras) when it is short, else the
    // view; without any, the payroll tables hold no overtime rows
    std::string verbasHE = "select he.bdcodver from VW_KRH_BASE_TVERBAS_FICHA_HE he";
    // Three cases: items 12 and 15 give the list "12, 15"; a list not read or too long leaves the
    // subselect on the view; a list read and found empty leaves no text, and the loop below adds
    // no payroll source.
    if (FVerbasHELidas && FVerbasHE.size() <= kMaxVerbasHELista) {
        verbasHE.clear();
        for (int c : FVerbasHE) verbasHE += (verbasHE.empty() ? "" : ", ") + IntToStr(c);
    }
    // A split month's shares of one pay item are added up: per allocation where a linked CEI places
    // them by establishment, else into one row (hours of one pay item in one row are otherwise kept
    // as the greatest, TListaVerbasHERais).
    const bool porAlocacao = FCeiVinculado != 0;
    std::string u;
    for (const F& f : fontes) {
        if (verbasHE.empty()) break;
        if (!u.empty()) u += " union all ";
        // Without linked CEI the allocation columns are null even for takers' shares, which lets
        // the grouping below join them.
        const bool aloca = f.Tom && porAlocacao;
        // The casts give all sources the same numeric type, so the union does not depend on how
        // each relation declares its amounts.
        std::string m = std::string("select ff.bdcodemp, ff.bdcodcol, ff.bdcodver, ff.") + f.Ref + " bdreffhe, " +
                        DadosEmpresaAlocacao(aloca, "bddataentrada", "date") + " bddataent, " +
                        DadosEmpresaAlocacao(aloca, "bdcodcentro", "integer") + " bdcodcentro, " +
                        DadosEmpresaAlocacao(aloca, "bdcodtpcc", "integer") + " bdcodtpcc, " + IntToStr(f.Tipo) +
                        " bdtipofhe, cast(ff.bdrefv" + f.Suf + " as numeric(18,4)) bdvreffhe, cast(ff.bdvalv" + f.Suf +
                        " as numeric(18,4)) bdvvalfhe from " + f.Tabela + " ff ";
        if (f.Tom)
            m += "join KRHF_EMP_TPREPFN prep on (prep.bdcodemp = ff.bdcodemp and prep.bdcodcol = ff.bdcodcol and "
                 "prep.bdordem = ff.bdordem) left outer join KRH_BASE_TCUSTOM tom on (tom.bdcodcentro = "
                 "prep.bdcodcentro and tom.bdcodtpcc = prep.bdcodtpcc) ";
        m += std::string("where ff.bdcodemp = ") + emp + " and ff." + f.Ref + " between " + ini + " and " + fim +
             " and ff.bdcodver in (" + verbasHE + ")" + filtro + DadosEmpresaFormaDaFonte(f.Tabela, f.Tom, "ff");
        // Shares of 10 and 5 hours of one pay item in March become one row of 15 without linked
        // CEI. With it the allocation columns differ between takers, and the two rows stay apart.
        if (f.Tom)
            m = "select s.bdcodemp, s.bdcodcol, s.bdcodver, s.bdreffhe, s.bddataent, s.bdcodcentro, s.bdcodtpcc, "
                "s.bdtipofhe, sum(s.bdvreffhe) bdvreffhe, sum(s.bdvvalfhe) bdvvalfhe from (" + m +
                ") s group by s.bdcodemp, s.bdcodcol, s.bdcodver, s.bdreffhe, s.bddataent, s.bdcodcentro, "
                "s.bdcodtpcc, s.bdtipofhe";
        u += m;
    }
    if (!u.empty()) u += " union all ";
    // named: it may be the union's first select
    u += "select ff.bdcodemp, ff.bdcodcol, ff.bdcodver, ff.bdreffhe, cast(null as date) bddataent, "
         "cast(null as integer) bdcodcentro, cast(null as integer) bdcodtpcc, 9999 bdtipofhe, "
         "cast(ff.bdvreffhe as numeric(18,4)) bdvreffhe, cast(ff.bdvvalfhe as numeric(18,4)) bdvvalfhe from "
         "KRHF_EMP_TFICHAHE ff where ff.bdcodemp = " +
         emp + " and ff.bdreffhe between " + ini + " and " + fim + filtro +
         DadosEmpresaSemFolha("ff.bdcodemp", "ff.bdcodcol", "ff.bdreffhe");
    // A pay item missing from the item table drops out through the inner join, while employees
    // without transfer or termination stay with null dates.
    return "select x.*, ver.bdclaver, trans.bddatatrf, resc.bddatarescisao from (" + u +
           ") x join krh_base_tverbas ver on (ver.bdcodver = x.bdcodver) "
           "left outer join krh_emp_ttranscol trans on (trans.bdcodempdest = x.bdcodemp and trans.bdcodcoldest = "
           "x.bdcodcol) left outer join krh_emp_trescisao resc on (resc.bdcodemp = x.bdcodemp and resc.bdcodcol = "
           "x.bdcodcol) order by x.bdreffhe, x.bdcodemp, x.bdcodcol";
}

void TDadosEmpresa::CarregaHorasExtras() {
    {
        // tested once per company instead of once per payroll row
        std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
        // Has to run before GetSqlHorasExtras, which builds its condition from FVerbasHE.
        const std::string s = "select distinct BDCODVER from VW_KRH_BASE_TVERBAS_FICHA_HE order by BDCODVER";
        DadosEmpresaRegistraSQL(s);
        q->CommandText(s, 0);
        FVerbasHE.clear();
        for (q->First(); !q->Eof(); q->Next()) FVerbasHE.push_back(q->FN("BDCODVER").AsInteger());
        // Tells a list that was read and is empty from one never read; the first leaves the
        // payroll sources out, the second falls back to the view.
        FVerbasHELidas = true;
    }
    const std::string sql = GetSqlHorasExtras();
    DadosEmpresaRegistraSQL(sql);
    wDao->CommandText(sql, 0);
    // settings read once per company and competence, and per competence and pay item
    std::unordered_map<int, bool> horasHHMM;
    std::unordered_map<long long, bool> dedHoras;
    // A manager of its own for the settings, because wDao is being walked in the loop and a new
    // statement on it would lose the rows.
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    TDadosColaboradoresRais d;
    for (wDao->First(); !wDao->Eof(); wDao->Next()) {
        const int tipo = wDao->FN("BDTIPOFHE").AsInteger();
        d = TDadosColaboradoresRais();
        // Overtime from complementary payrolls is also passed as tfRaisFN; just the typed sheet
        // keeps a kind of its own.
        d.FFichaFinanceira = tipo == 9999 ? tfRaisFicha : tfRaisFN;
        if (!ComparaClassificacoes(wDao->FN("BDCLAVER").AsString(), "0.006")) continue;
        const int ref = wDao->FN("BDREFFHE").AsInteger();
        const TDateTime trf = DadosEmpresaData(wDao, "BDDATATRF");
        // Months before the transfer into this registration are left out: a transfer on 10/05/2020
        // drops 202004 and keeps 202005.
        if (trf.Val > 0 && ref < TDateTime_QEV::GetAnoMes(trf)) continue;
        const TDateTime resc = DadosEmpresaData(wDao, "BDDATARESCISAO");
        // Months after the termination are left out, the termination month itself stays: with
        // 202008, 202009 is dropped.
        if (resc.Val > 0 && TDateTime_QEV::GetAnoMes(resc) < ref) continue;
        d.FCodemp = wDao->FN("BDCODEMP").AsInteger();
        d.FCodcol = wDao->FN("BDCODCOL").AsInteger();
        d.FRef = ref;
        d.FDataent = DadosEmpresaData(wDao, "BDDATAENT");
        d.FCodcentro = wDao->FN("BDCODCENTRO").AsInteger();
        d.FCodtpcc = wDao->FN("BDCODTPCC").AsInteger();
        d.FVerbaHE = wDao->FN("BDCODVER").AsInteger();
        d.FHorasHE = wDao->FN("BDVREFFHE").AsCurrency();
        // Keyed by month alone, as one load concerns one company. The competence is set before the
        // query so that the setting of that very month is read, not December's; a month without a
        // setting counts as no.
        auto ih = horasHHMM.find(ref);
        if (ih == horasHHMM.end()) {
            q->SetCompentencia(ref);
            const std::string s = "select bdrefhoremp from VW_KRHF_BASE_TEMPCALC where bdcodemp = " + IntToStr(d.FCodemp);
            DadosEmpresaRegistraSQL(s);
            q->CommandText(s, 0);
            ih = horasHHMM.emplace(ref, !q->IsEmpty() && DadosEmpresaBool(q.get(), "BDREFHOREMP")).first;
        }
        // Month and pay item in one number: 202003 and item 57 give 202003000057. Item codes have
        // to stay below one million for the parts not to overlap.
        const long long chaveDed = (long long)ref * 1000000LL + d.FVerbaHE;
        auto id = dedHoras.find(chaveDed);
        if (id == dedHoras.end()) {
            q->SetCompentencia(ref);
            const std::string s = "select BDDEDFORMREFVER from VW_TVERBAS_REF where bdcodver = " + IntToStr(d.FVerbaHE);
            DadosEmpresaRegistraSQL(s);
            q->CommandText(s, 0);
            id = dedHoras.emplace(chaveDed, !q->IsEmpty() && DadosEmpresaBool(q.get(), "BDDEDFORMREFVER")).first;
        }
        // Converted before the row is handed on, because the month's list adds hours up and must
        // receive them all in one unit.
        if (ih->second) d.FHorasHE = Currency(HorasToValor(d.FHorasHE.ToDouble(), true));
        d.FDedHoras = id->second;
        AddCC(d, true);
    }
}

// Has two forms. Before 2014 one reading of the year's rows is enough; from 2014 on, the statement
// joins three readings, told apart by BDREFRESCISAO: the year's rows with 0, the termination
// month's rows again with the termination's competence, and a zero row for those without payroll.
std::string TDadosEmpresa::GetSqlVerbas() const {
    const std::string emp = IntToStr(FCodEmp);
    const std::string ano = IntToStr(FAno);
    const bool a2014 = FAno >= 2014;
    const std::string filtro = GetWhereAuxProjeto("fol.bdcodcol");
    std::string u;
    for (const TFonteVerbaRais& f : kFontesVerbaRais) {
        if (!u.empty()) u += " union all ";
        // The vacation table has no competence column, so one is computed from the date:
        // 15/03/2020 gives 2020 * 100 + 3 = 202003.
        const std::string ref = *f.Ref ? std::string("fol.") + f.Ref
                                       : "cast(extract(year from fol.BDDATAFA) * 100 + extract(month from "
                                         "fol.BDDATAFA) as integer)";
        // For vacations the row's own date goes out as the entry date; the other sources give the
        // allocation's entry date or null.
        std::string dataEnt = *f.Ref ? DadosEmpresaAlocacao(f.Tomador, "bddataentrada", "date")
                                     : std::string("fol.BDDATAFA");
        u += "select " + IntToStr(f.Tipo) + " BDTIPOFICHA, fol.BDCODEMP, fol.BDCODCOL, fol.BDCODVER, " + ref +
             " BDREFFN, " + ref + " BDREFFILTRO, cast(fol.BDREFV" + f.Sufixo + " as numeric(18,4)) BDREFV, "
             "cast(fol.BDREFAUXV" + f.Sufixo + " as numeric(18,4)) BDREFAUXV, cast(fol.BDVALV" + f.Sufixo +
             " as numeric(18,4)) BDVALV, " + dataEnt + " BDDATAENT, " +
             DadosEmpresaAlocacao(f.Tomador, "bdcodcentro", "integer") + " BDCODCENTO, " +
             DadosEmpresaAlocacao(f.Tomador, "bdcodtpcc", "integer") + " BDCODTPCC, " +
             (f.Intermitente ? "cast(coalesce(ti.bdconvrescti, 'FALSE') as varchar(5))"
                             : "cast('FALSE' as varchar(5))") +
             " bdCONTRES from " + f.Tabela + " fol ";
        // The inner join keeps shares that have an allocation row; the taker itself is joined as
        // optional, and a missing one leaves the allocation columns null.
        if (f.Tomador)
            u += "join KRHF_EMP_TPREPFN prep on (prep.bdcodemp = fol.bdcodemp and prep.bdcodcol = fol.bdcodcol and "
                 "prep.bdordem = fol.bdordem) left outer join KRH_BASE_TCUSTOM tom on (tom.bdcodcentro = "
                 "prep.bdcodcentro and tom.bdcodtpcc = prep.bdcodtpcc) ";
        if (f.Intermitente)
            u += "left outer join KRH_EMP_TINTERMITENTE ti on (ti.bdcodemp = fol.bdcodemp and ti.bdcodcol = "
                 "fol.bdcodcol and ti.bdcodcontti = fol.bdcodcontti) ";
        u += "where fol.bdcodemp = " + emp + filtro + DadosEmpresaFormaDaFonte(f.Tabela, f.Tomador, "fol");
        // Before 2014 the year is limited inside each source. Later years must not do so, since
        // the termination reading needs payroll rows outside the base year.
        if (!a2014) {
            if (*f.Ref)
                u += " and fol." + std::string(f.Ref) + " between " + ano + "01 and " + ano + "12";
            else
                u += " and fol.BDDATAFA between '01/01/" + ano + "' and '12/31/" + ano + "'";
        }
    }
    // The third reading below writes literals in this same order, so a column added here has to be
    // added there as well.
    const std::string colunas = "R.BDTIPOFICHA, R.BDCODEMP, R.BDCODCOL, R.BDCODVER, R.BDREFFN, R.BDREFFILTRO, "
                                "R.BDREFV, R.BDREFAUXV, R.BDVALV, R.BDDATAENT, R.BDCODCENTO, R.BDCODTPCC, R.bdCONTRES";
    std::string rais;
    if (a2014) {
        // The projected end of the notice stands for the termination when the notice code is 0, 1
        // or missing and a projection exists; otherwise the termination's own month is used.
        const std::string refResc = "case when coalesce(pres.bdavprepres,0) in (0,1) and RES.BDPROJECAOAVISO is not "
                                    "null then RES.BDREFPROJECAOAVISO else RES.BDREFRESCISAO end";
        // The termination counts when either its month or its projection falls in the year. One in
        // 201912 projected to 202001 belongs to 2020 this way. Terminations up to 201312 stay out.
        const std::string condResc =
            "(substring(cast(res.bdrefrescisao as varchar(6)) from 1 for 4) = '" + ano +
            "' or (coalesce(pres.bdavprepres,0) in (0,1) and substring(cast(res.bdrefprojecaoaviso as varchar(6)) "
            "from 1 for 4) = '" + ano + "')) and res.bdrefrescisao > 201312" + GetWhereAuxProjeto("res.bdcodcol");
        // First reading: the year's rows with termination 0, which CarregaVerbas takes for the
        // regular amounts.
        rais = "select " + colunas + ", 0 BDREFRESCISAO, 0 BDREFRESCORIGINAL from (" + u +
               ") R where R.BDREFFILTRO between " + ano + "01 and " + ano + "12";
        // Second reading: the rows of the termination month once more, now with its competence. A
        // row of that month within the year therefore appears twice, and CarregaVerbas has to
        // choose which amounts it takes from which reading.
        rais += " union all select " + colunas + ", " + refResc + " BDREFRESCISAO, RES.BDREFRESCISAO BDREFRESCORIGINAL from (" + u +
                ") R join KRH_EMP_TRESCISAO RES on (RES.BDCODEMP = R.BDCODEMP and RES.BDCODCOL = R.BDCODCOL and "
                "RES.BDREFRESCISAO = R.BDREFFN) left outer join KRH_BASE_TPREPRESC PRES on (PRES.BDCODPRES = "
                "RES.BDCODPRES) where " + condResc;
        const std::string ini = ano + "01", fim = ano + "12";
        // Third reading: an employee terminated in the year without a normal or intermittent
        // payroll in it gets one row with item 0 and zero amounts, so that the employee still
        // reaches AddCC.
        rais += " union all select 1, RES.BDCODEMP, RES.BDCODCOL, 0, RES.BDREFRESCISAO, RES.BDREFRESCISAO, "
                "cast(0 as numeric(18,4)), cast(0 as numeric(18,4)), cast(0 as numeric(18,4)), cast(null as date), "
                "cast(null as integer), cast(null as integer), cast('FALSE' as varchar(5)), " + refResc +
                ", RES.BDREFRESCISAO from KRH_EMP_TRESCISAO RES left outer join KRH_BASE_TPREPRESC PRES on "
                "(PRES.BDCODPRES = RES.BDCODPRES) where RES.BDCODEMP = " + emp + " and " + condResc +
                " and not exists(select 1 from VW_FOLHA_NORMAL_MES x where x.bdcodemp = RES.BDCODEMP and "
                "x.bdcodcol = RES.BDCODCOL and x.bdreffn between " + ini + " and " + fim +
                ") and not exists(select 1 from VW_FOLHA_INT_MES x where x.bdcodemp = RES.BDCODEMP and "
                "x.bdcodcol = RES.BDCODCOL and x.bdreffn between " + ini + " and " + fim + ")";
        // names, FGTS categories and the pay items' kind at December are read once per company
        // (GetSqlVerbasApoio), not joined per value row
        return "select RAIS.*, VER.BDCLAVER from (" + rais +
               ") RAIS left outer join KRH_BASE_TVERBAS VER on (VER.BDCODVER = RAIS.BDCODVER) "
               "order by RAIS.BDCODEMP, RAIS.BDCODCOL, RAIS.BDREFRESCISAO, RAIS.BDTIPOFICHA, RAIS.BDREFFN, "
               "RAIS.BDCODVER ";
    }
    // The termination is joined just where its month equals the row's, so BDREFRESCISAO is null
    // elsewhere and the reader turns that into 0.
    return "select fol.*, ver.BDCLAVER, res.bdrefrescisao BDREFRESCISAO, res.bdrefrescisao BDREFRESCORIGINAL "
           "from (" +
           u +
           ") fol join krh_base_tverbas ver on (ver.bdcodver = fol.bdcodver) left outer join krh_emp_trescisao res "
           "on (res.bdcodemp = fol.bdcodemp and res.bdcodcol = fol.bdcodcol and res.bdrefrescisao = fol.bdreffn) "
           "where fol.bdcodemp = " +
           emp + " and substring(cast(fol.bdreffn as varchar(6)) from 1 for 4) = '" + ano + "'" +
           GetWhereAuxProjeto("fol.bdcodcol") + " order by bdcodemp, bdcodcol, bdreffn, bdcodver";
}

namespace {
bool DadosEmpresaIsFeriasRescisao(const std::string& c) {
    for (const char* p : {"7.010", "7.030", "7.032", "7.012", "7.031", "7.033", "7.020", "7.021", "0.800.6.0",
                          "0.800.6.1"})
        if (ComparaClassificacoes(c, p)) return true;
    return false;
}
// One matching entry is enough, and the search stops there.
bool DadosEmpresaAlgum(const std::string& c, std::initializer_list<const char*> prLista) {
    for (const char* p : prLista)
        if (ComparaClassificacoes(c, p)) return true;
    return false;
}
// What a classification says to the value step; the company's rows repeat a few classifications,
// each is read once.
struct TClasseVerbaRais {
    bool A13 = false, Grupo13 = false, Cla08006_2 = false, GrupoC13 = false, FeriasResc = false,
         AvisoInd = false, Cla08006_01 = false, Estouro = false, Arredonda = false, ContSind = false,
         Mensalidade = false, Assistencial = false, Confederativa = false;
    explicit TClasseVerbaRais(const std::string& c)
        : A13(ComparaClassificacoes(c, "4")),
          Grupo13(DadosEmpresaAlgum(c, {"5", "7.050", "7.061", "7.060", "7.070", "7.071", "7.080", "7.081", "7.090",
                                        "7.091", "0.800.6.2"})),
          Cla08006_2(ComparaClassificacoes(c, "0.800.6.2")),
          GrupoC13(DadosEmpresaAlgum(c, {"6", "0.601", "0.610", "0.612", "0.614", "0.616", "0.618", "0.620", "0.680",
                                         "0.690"})),
          FeriasResc(DadosEmpresaIsFeriasRescisao(c)),
          AvisoInd(ComparaClassificacoes(c, "7.001.3")),
          Cla08006_01(DadosEmpresaAlgum(c, {"0.800.6.0", "0.800.6.1"})),
          Estouro(ComparaClassificacoes(c, "9.002.0.4")),
          Arredonda(ComparaClassificacoes(c, "9.001.1.8")),
          ContSind(IsContribuicaoSindical(c)),
          Mensalidade(IsMensalidadeSindical(c)),
          Assistencial(IsTaxaAssistencial(c)),
          Confederativa(IsContribuicaoConfederativa(c)) {}
};
}  // namespace

// Turns each payroll row into one value record: drops items by their kind in December, fixes the
// month it is declared in, sorts the amount into its field by classification, and hands the record
// to AddCC. Settings are read once into maps, because the rows run to thousands and repeat few pay
// items.
void TDadosEmpresa::CarregaVerbas() {
    const std::string sql = GetSqlVerbas();
    SalvaTextoArquivoProjeto("ExpRais_Ver.sql", sql);
    DadosEmpresaRegistraSQL(sql);
    wDao->CommandText(sql, 0);
    // the pay items' reference rows, one query, positioned by the nearest search
    std::unique_ptr<TSQLMGR> ref(TSQLMGR::CreateMgr(nullptr));
    const std::string sqlRef = "select X.*, Y.BDCLAVER from KRH_BASE_TVERBAS_REF X join KRH_BASE_TVERBAS Y on (Y.BDCODVER = "
                               "X.BDCODVER) where StrLen(Y.bdclaver) > 9";
    DadosEmpresaRegistraSQL(sqlRef);
    ref->CommandText(sqlRef, 0);
    // The search below steps to the last or the previous row, which is the same item's latest
    // competence just under this order.
    ref->SetIndexFieldNamesProperty("BDCODVER;BDREFVER");
    const bool a2014 = FAno >= 2014;
    const std::string ano = IntToStr(FAno);
    // the employees' names and intermittent contracts, and the pay items' kind in December
    std::unordered_map<int, std::string> nomes;
    std::unordered_map<int, bool> intermitentes;
    std::unordered_map<int, int> tipoDezembro;
    {
        std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
        // Names, contract category and item kind are all read as they stand in December of the
        // base year.
        q->SetCompentencia(FAno * 100 + 12);
        const std::string emp = IntToStr(FCodEmp);
        const std::string s1 = "select BDCODCOL, BDNOMCOL from VW_KRH_EMP_TCOLCON_CAD where BDCODEMP = " + emp;
        DadosEmpresaRegistraSQL(s1);
        q->CommandText(s1, 0);
        for (q->First(); !q->Eof(); q->Next()) nomes[q->FN("BDCODCOL").AsInteger()] = q->FN("BDNOMCOL").AsString();
        const std::string s2 = "select BDCODCOL, case when coalesce(BDCATEGORIACOL, 0) = 4 and "
                               "coalesce(BDCATEGORIAESOCIAL, 0) = 111 then 'TRUE' else 'FALSE' end BDINTERMITENTE "
                               "from VW_KRHF_EMP_TCOLCON_FGTSGPS where BDCODEMP = " + emp;
        DadosEmpresaRegistraSQL(s2);
        q->CommandText(s2, 0);
        for (q->First(); !q->Eof(); q->Next())
            intermitentes[q->FN("BDCODCOL").AsInteger()] = q->FN("BDINTERMITENTE").AsString() == "TRUE";
        const std::string s3 = "select BDCODVER, BDTIPOCODVER from VW_KRH_BASE_TVERBAS_REF";
        DadosEmpresaRegistraSQL(s3);
        q->CommandText(s3, 0);
        for (q->First(); !q->Eof(); q->Next())
            tipoDezembro[q->FN("BDCODVER").AsInteger()] = q->FN("BDTIPOCODVER").AsInteger();
    }
    TDadosColaboradoresRais d;
    // The fields are looked up by name once and then reused for each row, so nothing in the loop
    // may open another statement on wDao.
    TField& fTipo = wDao->FN("BDTIPOFICHA");
    TField& fEmp = wDao->FN("BDCODEMP");
    TField& fCol = wDao->FN("BDCODCOL");
    TField& fVer = wDao->FN("BDCODVER");
    TField& fRef = wDao->FN("BDREFFN");
    TField& fVal = wDao->FN("BDVALV");
    TField& fCla = wDao->FN("BDCLAVER");
    TField& fResc = wDao->FN("BDREFRESCISAO");
    TField& fContres = wDao->FN("bdCONTRES");
    TField& fDataEnt = wDao->FN("BDDATAENT");
    TField& fCentro = wDao->FN("BDCODCENTO");
    TField& fTpcc = wDao->FN("BDCODTPCC");
    // classifications and reference rows as read for the first row that had them: the rows repeat
    // a few pay items over twelve competences
    std::unordered_map<std::string, TClasseVerbaRais> classes;
    std::unordered_map<long long, std::pair<bool, int>> refVerba;
    std::string cla;
    // Starts at -1 so that the first row looks its name up.
    int colNome = -1;
    for (wDao->First(); !wDao->Eof(); wDao->Next()) {
        const int verba = fVer.AsInteger();
        {
            // pay items that are neither earnings nor deductions in December stay out
            auto it = tipoDezembro.find(verba);
            // Kinds 0 and 1 stay, higher ones go. An item unknown in December stays from 2014 on,
            // which the zero row with item 0 depends on, and goes in earlier years.
            if (a2014 ? (it != tipoDezembro.end() && it->second > 1) : (it == tipoDezembro.end() || it->second > 1))
                continue;
        }
        // the employee's name is kept from row to row while the employee is the same
        std::string nome = std::move(d.FNomCol);
        // The reset clears the previous row's amounts, which would otherwise be added again; the
        // name was moved out beforehand because it would be lost too.
        d = TDadosColaboradoresRais();
        d.FFichaFinanceira = static_cast<TTipoFolhaVerbasRais>(fTipo.AsInteger());
        d.FCodemp = fEmp.AsInteger();
        d.FCodcol = fCol.AsInteger();
        // the rounding memo belongs to one employee's 13th salary
        if (d.FCodcol != wColMemo) {
            // Works because both forms of the statement order the rows by employee, so a change of
            // code means the former employee is finished.
            wColMemo = d.FCodcol;
            wLancouEstouro = false;
            wValorArredondamento = Currency();
        }
        if (d.FCodcol == colNome) {
            d.FNomCol = std::move(nome);
        } else {
            colNome = d.FCodcol;
            auto it = nomes.find(d.FCodcol);
            if (it != nomes.end()) d.FNomCol = it->second;
        }
        const int bdreffn = fRef.AsInteger();
        const int refResc = fResc.IsNull() ? 0 : fResc.AsInteger();
        const bool rescNoAno = refResc > 0 && IntToStr(refResc).substr(0, 4) == ano;
        // From 2014 on, a termination falling in the base year moves its rows to its own month:
        // rows of 201912 with a termination projected to 202001 are declared in January 2020. If
        // the projection leaves the year, 202012 to 202101, the payroll's month stays.
        d.FRef = !a2014 ? bdreffn : (rescNoAno ? refResc : bdreffn);
        d.FDataent = fDataEnt.IsNull() ? TDateTime(0) : fDataEnt.AsDateTime();
        d.FCodcentro = fCentro.IsNull() ? 0 : fCentro.AsInteger();
        d.FCodtpcc = fTpcc.IsNull() ? 0 : fTpcc.AsInteger();
        cla = fCla.AsString();
        auto ic = classes.find(cla);
        if (ic == classes.end()) ic = classes.emplace(cla, TClasseVerbaRais(cla)).first;
        const TClasseVerbaRais& k = ic->second;
        const Currency val = fVal.IsNull() ? Currency() : fVal.AsCurrency();
        const bool contres = UpperCase(Trim(fContres.AsString())) == "TRUE";
        // Marks the first reading. The regular amounts are taken from it alone, or the termination
        // month would count them twice.
        const bool ramoA = !a2014 || refResc == 0;
        // the pay item's reference row of the competence
        bool raisVer = false;
        int tipoCodVer = 0;
        // Item 0 of the zero row has no reference row, and neither search nor stepping makes sense
        // on an empty set.
        if (verba > 0 && !ref->IsEmpty()) {
            // Item 57 in 202003 gives 57202003; the month takes the last six digits, so items and
            // months cannot mix.
            const long long chaveRef = (long long)verba * 1000000LL + bdreffn;
            auto ir = refVerba.find(chaveRef);
            if (ir == refVerba.end()) {
                ref->SearchNearest("BDCODVER;BDREFVER", {Variant(verba), Variant(bdreffn)});
                // with nothing at or after the key the search stands on the first row: the key's
                // row is then the last one (the last pay item of the table keeps its reference rows)
                const int achadaVer = ref->FN("BDCODVER").AsInteger();
                // When the item's last reference row is 202006, a search for 202008 lands on the
                // next item, and one step back returns to 202006. If no later item exists, the
                // jump to the end does the same.
                if (achadaVer < verba || (achadaVer == verba && ref->FN("BDREFVER").AsInteger() < bdreffn))
                    ref->Last();
                else if (achadaVer != verba)
                    ref->Prior();
                std::pair<bool, int> r{false, 0};
                // Checked again after stepping, because an item without reference rows ends on a
                // neighbour's row; it then counts as not declared, with kind 0.
                if (ref->FN("BDCODVER").AsInteger() == verba)
                    r = {DadosEmpresaBool(ref.get(), "BDRAISVER"), ref->FN("BDTIPOCODVER").AsInteger()};
                // The result is kept even when nothing was found, so the search is not repeated
                // for that item and month.
                ir = refVerba.emplace(chaveRef, r).first;
            }
            raisVer = ir->second.first;
            tipoCodVer = ir->second.second;
        }
        // An amount goes to a single field here, the first group that matches. Items whose
        // reference row does not mark them for the RAIS add nothing, though the special cases
        // further down may still take them.
        if (raisVer && ramoA) {
            if (k.A13) {
                d.FBraisa13 = val;
            } else if (k.Grupo13) {
                if (a2014 && k.Cla08006_2 && !contres)
                    d.FBraisfn = val;
                else
                    d.FBrais13 = val;
            } else if (k.GrupoC13) {
                d.FBraisc13 = val;
            } else if (k.FeriasResc || k.AvisoInd) {
                if (k.Cla08006_01 && !contres && refResc == 0) d.FBraisfn = val;
            } else {
                d.FBraisfn = val;
            }
            // Kind 1 lowers the declared pay: an item of 200 gives FBraisfn -200, which
            // AddColaborador adds to the month. The sign goes by the kind in the row's competence,
            // not by the one in December.
            if (tipoCodVer == 1) {
                d.FBraisfn = -d.FBraisfn;
                d.FBrais13 = -d.FBrais13;
                d.FBraisa13 = -d.FBraisa13;
                d.FBraisc13 = -d.FBraisc13;
            }
            // Takes the month the payroll was calculated in, not FRef, which a termination may
            // have moved.
            if (d.FBraisa13 != Currency()) d.FRefA13 = bdreffn;
            if (d.FBrais13 != Currency() || d.FBraisc13 != Currency()) d.FRef13 = bdreffn;
        }
        // the rounding of the 13th-salary complement, and the termination-only amounts
        if (k.Estouro) {
            // The two items may come in either order. An overflow of 100 followed by a rounding of
            // 5 gives rows of 100 and -5; the rounding first is remembered as -5 and gives 95 with
            // the overflow. Both ways total 95.
            wLancouEstouro = true;
            d.FBraisc13 = val + wValorArredondamento;
        } else if (k.Arredonda) {
            if (wLancouEstouro)
                d.FBraisc13 = -val;
            else
                wValorArredondamento = -val;
        } else if (k.AvisoInd) {
            // From 2014 on the indemnified notice is taken from the termination reading alone, and
            // just when the termination falls in the year.
            if (!a2014 || rescNoAno) d.FAvPrevInd = val;
        }
        if (k.FeriasResc) {
            bool conta = true;
            // These two items were already declared as monthly pay above, so they must not be
            // counted again as termination vacation.
            if (k.Cla08006_01 && !contres) conta = false;
            if (conta && a2014) {
                // count is asked first because operator[] would insert an entry for an unknown
                // employee.
                const bool inter = intermitentes.count(d.FCodcol) && intermitentes[d.FCodcol];
                // an intermittent worker's vacation is declared month by month from the rows of the
                // year; the termination month's second reading (same competence) would count it twice
                const bool condInter = refResc == 0;
                // An ordinary employee's vacation counts in the termination reading of the year,
                // an intermittent worker's in the first reading; the other two combinations give
                // nothing.
                if (rescNoAno)
                    conta = !inter || condInter;
                else
                    conta = inter && condInter;
            }
            if (conta) d.FFerInd = val;
        }
        // Union contributions are not limited by the item's RAIS mark, but they too come from the
        // first reading, so the termination month does not double them.
        if (ramoA || !a2014) {
            if (k.ContSind) {
                d.FValContSind = val;
            } else if (k.Mensalidade) {
                d.FValMensalidade = val;
                // The union is the one of the month the fee is declared in, as an employee may
                // change unions during the year.
                d.FCNPJMENSA = GetCNPJSindColRef(d.FCodemp, d.FCodcol, d.FRef);
            } else if (k.Assistencial) {
                d.FValContAssi = val;
            } else if (k.Confederativa) {
                d.FValContConf = val;
            }
        }
        // Handed on even when no field received an amount, so the employee is known to the lists
        // all the same.
        AddCC(d, true);
    }
}

std::string TDadosEmpresa::GetCNPJSindColRef(int prEmpresa, int prCol, int prRef) {
    // Employee 45, month 202003 and company 3 give 4520200300003. Just the last five digits of the
    // company enter the key, which is enough while the cache serves one company.
    const long long chave = ((long long)prCol * 1000000LL + prRef) * 100000LL + prEmpresa % 100000;
    auto it = FCnpjSind.find(chave);
    if (it != FCnpjSind.end()) return it->second;
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    q->SetCompentencia(prRef);
    // The union of the class, when it has a CNPJ, goes ahead of the union of the employee's own
    // registration.
    const std::string sql =
        "select coalesce(s2.bdcnpjsintrab, s.bdcnpjsintrab) bdcnpjsintrab, coalesce(c.bdcodsintrabcla, "
        "c.bdcodsintrab) bdcodsintrab from vw_KRH_EMP_TCOL_VINC c left outer join krh_base_tsindtrab s on "
        "(s.bdcodsintrab = c.bdcodsintrab) left outer join krh_base_tsindtrab s2 on (s2.bdcodsintrab = "
        "c.bdcodsintrabcla) where c.bdcodemp = " +
        IntToStr(prEmpresa) + " and c.bdcodcol = " + IntToStr(prCol);
    DadosEmpresaRegistraSQL(sql);
    q->CommandText(sql, 0);
    std::string r = q->IsEmpty() ? std::string() : q->FN("bdcnpjsintrab").AsString();
    // An unknown union is stored as an empty text, so the query is not run again for the same
    // employee and month.
    FCnpjSind.emplace(chave, r);
    return r;
}

// Reads the typed RAIS sheet of the year with the dates CarregaFichaRais needs to leave months
// out. The joins are outer ones, so a sheet row stays without a transfer, a termination or a name.
std::string TDadosEmpresa::GetSqlFichaRais() const {
    const std::string ano = IntToStr(FAno);
    return "select ff.*, trans.bddatatrf,resc.bddatarescisao, resc.bdrefrescisao, resc.bdprojecaoaviso, "
           "COLCAD.BDNOMCOL from krhf_emp_tficharais ff left outer join krh_emp_ttranscol trans on "
           "(trans.bdcodempdest = ff.bdcodemp and trans.bdcodcoldest = ff.bdcodcol) left outer join "
           "krh_emp_trescisao resc on (resc.bdcodemp = ff.bdcodemp and resc.bdcodcol = ff.bdcodcol) left outer join "
           "VW_KRH_EMP_TCOLCON_CAD COLCAD on (COLCAD.BDCODEMP = ff.BDCODEMP and COLCAD.BDCODCOL = ff.BDCODCOL) "
           "where ff.bdreffrais between " +
           ano + "01 and " + ano + "12 and ff.bdcodemp = " + IntToStr(FCodEmp) + GetWhereAuxProjeto("ff.bdcodcol") +
           " order by ff.bdcodemp, ff.bdcodcol, ff.bdreffrais";
}

void TDadosEmpresa::CarregaFichaRais() {
    const std::string sql = GetSqlFichaRais();
    DadosEmpresaRegistraSQL(sql);
    wDao->CommandText(sql, 0);
    TDadosColaboradoresRais d;
    // terminations with a termination calculation in the normal payroll, read once
    std::unordered_map<int, bool> calcResc;
    for (wDao->First(); !wDao->Eof(); wDao->Next()) {
        const int ref = wDao->FN("BDREFFRAIS").AsInteger();
        const TDateTime trf = DadosEmpresaData(wDao, "BDDATATRF");
        // The months before the transfer into this registration do not belong to it and are left
        // out.
        if (trf.Val > 0 && ref < TDateTime_QEV::GetAnoMes(trf)) continue;
        const TDateTime resc = DadosEmpresaData(wDao, "BDDATARESCISAO");
        const TDateTime proj = DadosEmpresaData(wDao, "BDPROJECAOAVISO");
        // A month is dropped when it lies after both the termination and the projected end of the
        // notice. Terminated in 202008 and projected to 202009, the sheet of 202009 stays and that
        // of 202010 goes.
        if (resc.Val > 0 && TDateTime_QEV::GetAnoMes(resc) < ref && TDateTime_QEV::GetAnoMes(proj) < ref) continue;
        d = TDadosColaboradoresRais();
        d.FFichaFinanceira = tfRaisFicha;
        d.FCodemp = wDao->FN("BDCODEMP").AsInteger();
        d.FCodcol = wDao->FN("BDCODCOL").AsInteger();
        d.FNomCol = wDao->FN("BDNOMCOL").AsString();
        d.FRef = ref;
        // A null column reads as zero, and the tests below take positive amounts alone, so a blank
        // or negative entry leaves the field at its initial value.
        auto v = [&](const char* c) { return wDao->FN(c).IsNull() ? Currency() : wDao->FN(c).AsCurrency(); };
        if (v("BDFERIASRESCISAOFRAIS") > Currency()) d.FFerInd = v("BDFERIASRESCISAOFRAIS");
        if (v("BDMULTARESCFRAIS") > Currency()) d.FMulResc = v("BDMULTARESCFRAIS");
        if (v("BDCONTRSINDFRAIS") > Currency()) d.FValContSind = v("BDCONTRSINDFRAIS");
        if (v("BDCONTASSISTFRAIS") > Currency()) d.FValContAssi = v("BDCONTASSISTFRAIS");
        if (v("BDCONTCONFFRAIS") > Currency()) d.FValContConf = v("BDCONTCONFFRAIS");
        if (v("BDCONTAASS1FRAIS") > Currency()) {
            d.FValMensalidade = v("BDCONTAASS1FRAIS");
            d.FCNPJMENSA = GetCNPJSindColRef(d.FCodemp, d.FCodcol, d.FRef);
        }
        if (v("BDAVISOPREVIOFRAIS") > Currency()) d.FAvPrevInd = v("BDAVISOPREVIOFRAIS");
        if (v("BDRENDFRAIS") > Currency()) d.FBraisfn = v("BDRENDFRAIS");
        if (v("BDA13FRAIS") > Currency()) {
            d.FBraisa13 = v("BDA13FRAIS");
            d.FRefA13 = ref;
        }
        if (v("BD13FRAIS") > Currency()) {
            const int refResc = wDao->FN("BDREFRESCISAO").IsNull() ? 0 : wDao->FN("BDREFRESCISAO").AsInteger();
            bool ignora = false;
            // The 13th salary on the sheet is dropped for months after the termination. In the
            // termination month itself it is dropped just when the normal payroll holds a
            // termination calculation, which already brings the amount; earlier months are kept.
            if (refResc >= 1 && ref >= refResc) {
                if (ref != refResc) {
                    ignora = true;
                } else {
                    auto it = calcResc.find(d.FCodcol);
                    if (it == calcResc.end()) {
                        // A separate manager, since wDao is still on the sheet's rows; the answer
                        // is stored per employee.
                        std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
                        const std::string s = "select first 1 BDCODCOL from KRHF_SP_TFOLHA_NORMAL(" +
                                              QuotedStr("colcon.bdcodemp = " + IntToStr(d.FCodemp)) + ", " +
                                              QuotedStr("colcon.bdcodcol = " + IntToStr(d.FCodcol)) + ", " +
                                              IntToStr(refResc) + ", " + IntToStr(refResc) + ", 1)";
                        q->CommandText(s, 0);
                        it = calcResc.emplace(d.FCodcol, !q->IsEmpty()).first;
                    }
                    ignora = it->second;
                }
            }
            if (!ignora) {
                d.FBrais13 = v("BD13FRAIS");
                d.FRef13 = ref;
            }
        }
        // The complement is taken without the termination test that the 13th salary goes through.
        if (v("BDC13FRAIS") > Currency()) {
            d.FBraisc13 = v("BDC13FRAIS");
            d.FRef13 = ref;
        }
        if (v("BDGRATIFICACAOFRAIS") > Currency()) d.FGratifica = v("BDGRATIFICACAOFRAIS");
        AddCC(d, true);
    }
}

// Finds the latest minimum wage in force at the month: with entries for 202001 and 202002, 202005
// takes the one of 202002. Competence 0 asks for the newest. Without an entry the result is zero,
// which raises no warning, and it is cached too.
Currency TDadosEmpresa::GetSalMinimoEpoca(int prRef) {
    auto it = FSalMinCache.find(prRef);
    if (it != FSalMinCache.end()) return it->second;
    const std::string sql = prRef != 0 ? "select first 1 BDSALMIN from KRHF_TABELAS_TSALMIN where BDREFSM <= " +
                                             IntToStr(prRef) + " order by BDREFSM desc"
                                       : std::string("select first 1 BDSALMIN from KRHF_TABELAS_TSALMIN order by "
                                                     "BDREFSM desc");
    DadosEmpresaRegistraSQL(sql);
    FDAOSalMin->CommandText(sql, 0);
    Currency v = FDAOSalMin->IsEmpty() ? Currency() : FDAOSalMin->FN("BDSALMIN").AsCurrency();
    FSalMinCache.emplace(prRef, v);
    return v;
}

// Goes through the objects of all establishments and just adds notes; the amounts stay as they
// are. It needs FListCC filled by the value loaders.
void TDadosEmpresa::VerificaSalarioMinimo() {
    // the contract types of the company's employees, read once
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(nullptr));
    wSql2 = "Select BDcodcol,BDCONTRCOL from  krh_emp_tcolcon where bdcodemp=" + IntToStr(FCodEmp);
    DadosEmpresaRegistraSQL(wSql2);
    q->CommandText(wSql2, 0);
    std::unordered_map<int, int> contr;
    for (q->First(); !q->Eof(); q->Next()) contr[q->FN("BDCODCOL").AsInteger()] = q->FN("BDCONTRCOL").AsInteger();
    for (const auto& pcc : FListCC) {
        TDadosCC* cc = pcc.second;
        for (const auto& pc : cc->FListColVal) {
            TDadosColaboradorValor* o = pc.second;
            auto it = contr.find(o->FCodCol);
            // Employees with contract type 1, or absent from the contract table, are not compared.
            if (it == contr.end() || it->second == 1) continue;
            for (int m = 1; m <= 12; ++m) {
                // A month without a normal or complementary calculation is skipped, or each month
                // not worked would be reported as below the minimum.
                if (o->wExisteCalcFN[m] == 0 && o->wExisteCalcFC[m] == 0) continue;
                // Pay equal to the minimum passes: against 1000.00, a month of 999.99 gives the
                // note and one of 1000.00 does not.
                if (GetSalMinimoEpoca(o->FAno * 100 + m) > o->wMeses[m])
                    AddAviso(wEmpAtu + ", " + IntToStr(o->FCodCol) + " - " + o->FNomCol + ". Remuneração de " +
                             GetMesExtenso(m, false) + " menor que 1 salário mínimo vigente. ");
            }
        }
    }
}

std::string TDadosEmpresa::GetSqlCC() const {
    // Without linked CEI the statement is still opened but returns no rows, so the query has its
    // columns and a search in it finds nothing.
    std::string s = FCeiVinculado < 1 ? "select first 0 " : "select ";
    s += "TPCC.BDCODCENTRO, TPCC.BDCODTPCC, TOM.BDCNPJTOM, coalesce(cid.bdcodibge,cid.bdcodfed) bdcodcid, "
         "cid.bdnomcid, e.bdlogrtom, e.bdendtom, e.bdnumctom, e.bdbaitom, e.bdceptom, tpcc.bdnomcta from "
         "centros_tpcc TPCC join krh_base_tcustom TOM on (TOM.BDCODCENTRO = TPCC.BDCODCENTRO and TOM.BDCODTPCC = "
         "TPCC.BDCODTPCC) left outer join vw_KRH_BASE_TCUSTOM_END e on (e.BDCODCENTRO = TPCC.BDCODCENTRO and "
         "e.BDCODTPCC = TPCC.BDCODTPCC) left outer join tcidade cid on (cid.bdcodcid = e.bdcodcid)";
    if (FCeiVinculado >= 1) {
        std::string centro, lista;
        for (const auto& p : FListCC) {
            // Code 0 stands for the company itself, not for a service taker.
            if (p.second->FCodCC <= 0) continue;
            // The centre is taken from the first taker and applied to the whole list, so the
            // takers of one company are expected to share it.
            if (centro.empty()) centro = IntToStr(p.second->FCodCentro);
            if (!lista.empty()) lista += ",";
            lista += IntToStr(p.second->FCodCC);
        }
        // An empty IN list would be invalid SQL, so an impossible condition gives the empty result
        // instead.
        if (lista.empty())
            s += " where TPCC.BDCODCENTRO is null ";
        else
            s += " where TPCC.BDCODCENTRO = " + centro + " and TPCC.BDCODTPCC in (" + lista + ")";
    }
    return s;
}

void TDadosEmpresa::CarregaCC() {
    // The taker's address depends on the competence, so December is set before the statement is
    // opened.
    FDaoCadCC->SetCompentencia(FAno * 100 + 12);
    const std::string sql = GetSqlCC();
    DadosEmpresaRegistraSQL(sql);
    FDaoCadCC->CommandText(sql, 0);
}

// One row per employee with the registration data for the year, mostly through outer joins, so a
// missing document or union does not remove the employee. The conditions at the end decide who is
// declared at all.
std::string TDadosEmpresa::GetSqlColaboradores() const {
    const std::string emp = IntToStr(FCodEmp);
    const std::string ano = IntToStr(FAno);
    std::string s =
        "select COL.BDCODEMP, COL.BDCODCOL, REF.BDREFCOL, DOCREF.BDPISCOL, COLCAD.BDNOMCOL, COL.BDDATANASCCOL, "
        "HIST.BDCODPAIS, COLCAD.BDDATACHEBRASILCOL, COLCAD.BDGRAUINSTCOL, DOC.BDCPFCOL, DOCREF.BDCTPSCOL, "
        "DOCREF.BDSERIECTPSCOL, COL.BDDATAADMCOL, TRANS.BDDATATRF, PARTIDA.BDDATATRFCOL PARTIDA_BDDATATRFCOL, "
        "ADM.BDTIPOADMCOL, RHADM.BDDESCTIPOMOV, CALCD.BDSALBASECOL, CALC.BDTIPOCOL, CALC.BDHORASSEMANAISCOL, "
        "FUC.BDCODCBO, ADMREF.BDVINCEMPCOL, PREP.BDCODMRAIS, COL.BDCONTRCOL, ADM.BDTRANSONUS, PREP.BDAVPREPRES, ";
    // Both branches deliver the same two column names. From 2014 on BDDATARESCISAO becomes the
    // projected end of the notice when BDINIPRES is 1 or 2 and a projection exists, while
    // BDDATARESCORIGINAL keeps the real date.
    if (FAno < 2014)
        s += "RESC.BDDATARESCISAO, RESC.BDDATARESCISAO BDDATARESCORIGINAL, ";
    else
        s += "case when PREP.BDINIPRES in (1,2) and RESC.BDPROJECAOAVISO is not null then RESC.BDPROJECAOAVISO else "
             "RESC.BDDATARESCISAO end BDDATARESCISAO, RESC.BDDATARESCISAO BDDATARESCORIGINAL, ";
    // The disability code follows from the single marks, once the general one is set: two or more
    // marks give 5, so physical with visual is 5 while visual alone is 3. The count has to be
    // tested before the single marks, or the first of them would win.
    s += "FIS.BDCORCOL, FIS.BDDEFCOL, case when coalesce(FIS.BDDEFCOL, 'FALSE') = 'FALSE' then 0 when "
         "(case when FIS.BDDEFFIS = 'TRUE' then 1 else 0 end + case when FIS.BDDEFVIS = 'TRUE' then 1 else 0 end + "
         "case when FIS.BDDEFAUD = 'TRUE' then 1 else 0 end + case when FIS.BDDEFMEN = 'TRUE' then 1 else 0 end + "
         "case when FIS.BDDEFINT = 'TRUE' then 1 else 0 end + case when FIS.BDREAB = 'TRUE' then 1 else 0 end) >= 2 "
         "then 5 when FIS.BDDEFFIS = 'TRUE' then 1 when FIS.BDDEFAUD = 'TRUE' then 2 when FIS.BDDEFVIS = 'TRUE' then 3 "
         "when FIS.BDDEFMEN = 'TRUE' or FIS.BDDEFINT = 'TRUE' then 4 when FIS.BDREAB = 'TRUE' then 6 else 0 end "
         "BDDEFFISICOCOL, ADMREF.BDALVARACOL, COLCAD.BDSEXOCOL, ADMREF.BDSINDICALIZADOCOL, VINC.BDCODSINTRAB, "
         "SIND.BDCNPJSINTRAB, case when coalesce(PAIS.BDCODRAIS, 0) <> 0 then PAIS.BDCODRAIS else PAIS.BDCODFED end "
         "BDCODRAIS, RHADM.BDCODMRAIS BDCODMRAIS2, CALC2.BDFORMAPAGTOCOL, SAL13.BDLIQUIDO BDLIQ13, RESC.BDCODPRES, "
         "VINC.BDCODSINTRABCLA, SINDTRAB.BDCNPJSINTRAB BDCNPJSINTRABCLA, RESC.BDPROJECAOAVISO, "
         "CALC.BDREGIMEPARCIALCOL, VINCDIA.BDREGJORTRAB, FGTS.BDCATEGORIACOL, case when coalesce(FGTS.BDCATEGORIACOL, "
         "0) = 4 and coalesce(FGTS.BDCATEGORIAESOCIAL, 0) = 111 then 'TRUE' else 'FALSE' end BDINTERMITENTE "
         "from KRH_EMP_TCOLCON COL "
         "left outer join VW_KRH_EMP_TCOLCON_CAD COLCAD on (COLCAD.BDCODEMP = COL.BDCODEMP and COLCAD.BDCODCOL = "
         "COL.BDCODCOL) "
         "left outer join VW_TCOLCON_REF_ATUAL REF on (REF.BDCODEMP = COL.BDCODEMP and REF.BDCODCOL = COL.BDCODCOL) "
         "left outer join VW_TCOLCON_DIA_ATUAL DIA on (DIA.BDCODEMP = COL.BDCODEMP and DIA.BDCODCOL = COL.BDCODCOL) "
         "left outer join KRH_EMP_TRESCISAO RESC on (RESC.BDCODEMP = COL.BDCODEMP and RESC.BDCODCOL = COL.BDCODCOL) "
         "left outer join KRH_BASE_TPREPRESC PREP on (PREP.BDCODPRES = RESC.BDCODPRES) "
         "left outer join KRH_EMP_TCOLCON_DOC DOC on (DOC.BDCODEMP = COL.BDCODEMP and DOC.BDCODCOL = COL.BDCODCOL) "
         "left outer join VW_KRH_EMP_TCOLCON_DOCREF DOCREF on (DOCREF.BDCODEMP = COL.BDCODEMP and DOCREF.BDCODCOL = "
         "COL.BDCODCOL) "
         "left outer join KRH_EMP_TCOL_HIST HIST on (HIST.BDCODEMP = COL.BDCODEMP and HIST.BDCODCOL = COL.BDCODCOL) "
         "left outer join KRH_EMP_TTRANSCOL TRANS on (TRANS.BDCODEMPDEST = COL.BDCODEMP and TRANS.BDCODCOLDEST = "
         "COL.BDCODCOL) "
         "left outer join KRH_EMP_TCOLCON_PARTIDA PARTIDA on (PARTIDA.BDCODEMP = COL.BDCODEMP and PARTIDA.BDCODCOL = "
         "COL.BDCODCOL) "
         "left outer join VW_KRH_EMP_TCOL_ADM ADM on (ADM.BDCODEMP = COL.BDCODEMP and ADM.BDCODCOL = COL.BDCODCOL) "
         "left outer join VW_KRH_EMP_TCOL_ADMREF ADMREF on (ADMREF.BDCODEMP = COL.BDCODEMP and ADMREF.BDCODCOL = "
         "COL.BDCODCOL) "
         "left outer join KRH_BASE_TTIPOMOV RHADM on (RHADM.BDCODTIPOMOV = ADM.BDTIPOADMCOL) "
         "left outer join KRH_EMP_TCOLCON_CALCDIA CALCD on (CALCD.BDCODEMP = COL.BDCODEMP and CALCD.BDCODCOL = "
         "COL.BDCODCOL and " +
         // the salary in force on the year's last day
         TRH_COLCON_CALCDIAMGR::CondicaoSalarioVigente("CALCD", "COL.BDCODEMP", "COL.BDCODCOL",
                                                       "'12/31/" + IntToStr(FAno) + "'") +
         ") "
         "left outer join VW_KRHF_EMP_TCOL_CALC CALC on (CALC.BDCODEMP = COL.BDCODEMP and CALC.BDCODCOL = "
         "COL.BDCODCOL) "
         "left outer join VW_KRHF_EMP_TCOLCON_CALC CALC2 on (CALC2.BDCODEMP = COL.BDCODEMP and CALC2.BDCODCOL = "
         "COL.BDCODCOL) "
         "left outer join KRH_EMP_TCOL_VINCDIA VINCD on (VINCD.BDCODEMP = COL.BDCODEMP and VINCD.BDCODCOL = "
         "COL.BDCODCOL and VINCD.BDDATACOL = DIA.BDDATACOL) "
         "left outer join KRH_FUNCOES_TFUC FUC on (FUC.BDCODPLAFUC = VINCD.BDCODPLAFUC and FUC.BDCODTFUC = "
         "VINCD.BDCODTFUC) "
         "left outer join VW_KRH_EMP_TCOLCON_FIS FIS on (FIS.BDCODEMP = COL.BDCODEMP and FIS.BDCODCOL = COL.BDCODCOL) "
         "left outer join VW_KRH_EMP_TCOL_VINC VINC on (VINC.BDCODEMP = COL.BDCODEMP and VINC.BDCODCOL = "
         "COL.BDCODCOL) "
         "left outer join KRH_BASE_TSINDTRAB SIND on (SIND.BDCODSINTRAB = VINC.BDCODSINTRAB) "
         "left outer join KRH_BASE_TSINDTRAB SINDTRAB on (SINDTRAB.BDCODSINTRAB = VINC.BDCODSINTRABCLA) "
         "left outer join TPAIS PAIS on (PAIS.BDCODPAIS = HIST.BDCODPAIS) "
         "left outer join VW_KRH_EMP_TCOLCON_VINC CLA on (CLA.BDCODEMP = COL.BDCODEMP and CLA.BDCODCOL = "
         "COL.BDCODCOL) "
         "left outer join KRH_BASE_TCLASSE CLASSE on (CLASSE.BDCODCLA = CLA.BDCODCLA) "
         "left outer join VW_KRHF_EMP_TCOLCON_FGTSGPS FGTS on (FGTS.BDCODEMP = COL.BDCODEMP and FGTS.BDCODCOL = "
         "COL.BDCODCOL) "
         "left outer join KRHF_EMP_T13SAL SAL13 on (SAL13.BDCODEMP = COL.BDCODEMP and SAL13.BDCODCOL = COL.BDCODCOL "
         "and SAL13.BDREF13 = " + ano + "12) "
         "left outer join VW_KRH_EMP_TCOL_VINCDIA VINCDIA on (VINCDIA.BDCODEMP = COL.BDCODEMP and VINCDIA.BDCODCOL = "
         "COL.BDCODCOL) ";
    s += " where  col.bdcodemp = " + emp;
    // Class groups 2, 3, 5 and 7 are left out, except group 2 with category 5. An employee without
    // a class counts as group 0 and stays.
    s += " and ((coalesce(classe.bdgrupocla, 0) not in (2, 3, 5, 7)) or (classe.bdgrupocla = 2 and "
         "fgts.BDCATEGORIACOL = 5))";
    s += " and not (coalesce(classe.bdgrupocla, 0) = 12 and coalesce(COLCAD.BDCONTRCOL, 0) = 1)";
    if (!wFiltroCol.empty()) s += " and " + StrTran(wFiltroCol, "BDCODCOL", "col.bdcodcol");
    // The transfer date goes ahead of the admission date: who arrived after 31 December of the
    // base year is not declared.
    s += " and (coalesce(trans.bddatatrf, col.bddataadmcol) <= '12-31-" + ano + "') ";
    // Terminations of earlier years go out unless the projected notice reaches the base year: one
    // on 20/12/2019 projected to 19/01/2020 stays for 2020 when the notice code is 0, 1 or
    // missing.
    s += " and ((extract(year from resc.bddatarescisao) >= " + ano +
         ") or (coalesce(prep.bdavprepres,0) in (0,1) and extract(year from resc.bdprojecaoaviso) >= " + ano +
         ") or (resc.bddatarescisao is null)) ";
    // the employees with values (FListCol) are applied in memory (ColaboradorNaConsulta): a list of
    // thousands of codes costs more to prepare than the rows cost to read, and the engine takes at
    // most 1500 values in one list
    s += " order by col.bdcodemp, col.bdcodcol ";
    return s;
}

void TDadosEmpresa::CarregaColaboradores() {
    const std::string sql = GetSqlColaboradores();
    SalvaTextoArquivoProjeto("ExpRais_Col.sql", sql);
    DadosEmpresaRegistraSQL(sql);
    FDaoCadColaboradores->SetCompentencia(FAno * 100 + 12);
    FDaoCadColaboradores->CommandText(sql, 0);
    // TDadosCC::GetRegistros searches its employee query by this same pair of fields.
    FDaoCadColaboradores->SetIndexFieldNamesProperty("BDCODEMP;BDCODCOL");
    // Must be set before the loop, which asks ColaboradorNaConsulta for each row. With no employee
    // listed the filter is off and the whole query is checked.
    FFiltraColConsulta = !FListCol.Empty();
    for (FDaoCadColaboradores->First(); !FDaoCadColaboradores->Eof(); FDaoCadColaboradores->Next())
        if (ColaboradorNaConsulta(FDaoCadColaboradores->FN("BDCODCOL").AsInteger())) SetInconsistencaisColaborador();
}

// Reads the items marked as base of the RAIS salary (BDBASESALRAIS) from the payrolls and the
// typed sheet. It applies no employee filter of its own; amounts of employees without an object
// are passed over when they are added.
std::string TDadosEmpresa::GetSqlRendVariaveis() const {
    const std::string emp = IntToStr(FCodEmp);
    const std::string ini = IntToStr(FAno) + "01", fim = IntToStr(FAno) + "12";
    // each kind's pay items of the year through its month relation (the complements by the month
    // they were paid in)
    struct F {
        const char* Relacao;
        const char* Ref;
        const char* Suf;
    };
    const F fontes[] = {{"VW_FOLHA_NORMAL_MES_VERBAS", "BDREFFN", "FN"},
                        {"VW_FOLHA_INT_MES_VERBAS", "BDREFFN", "FN"},
                        {"VW_FOLHA_COMP_MES_VERBAS", "BDREFCOMP", "FC"},
                        {"VW_FOLHA_COMPINT_MES_VERBAS", "BDREFCOMP", "FC"}};
    std::string u;
    for (const F& f : fontes) {
        if (!u.empty()) u += " union all ";
        u += std::string("select ff.BDCODEMP, ff.BDCODCOL, ff.BDCODVER, ver.BDCLAVER, cast(ff.BDVALV") + f.Suf +
             " as numeric(18,4)) BDVALOR, ff." + f.Ref + " BDREFFRV from " + f.Relacao +
             " ff join KRH_BASE_TVERBAS ver on (ver.BDCODVER = ff.BDCODVER) where ff.bdcodemp = " + emp + " and ff." +
             f.Ref + " between " + ini + " and " + fim +
             " and upper(coalesce(ver.BDBASESALRAIS, 'FALSE')) = 'TRUE'";
    }
    // The typed sheet counts just for months in which the employee has no payroll of the four
    // kinds, so the same earnings are not added twice.
    u += " union all select ff.BDCODEMP, ff.BDCODCOL, ff.BDCODVER, ver.BDCLAVER, cast(ff.BDVVALFRV as numeric(18,4)) "
         "BDVALOR, ff.BDREFFRV from KRHF_EMP_TFICHARV ff join KRH_BASE_TVERBAS ver on (ver.BDCODVER = ff.BDCODVER) "
         "where ff.bdcodemp = " +
         emp + " and ff.BDREFFRV between " + ini + " and " + fim +
         " and upper(coalesce(ver.BDBASESALRAIS, 'FALSE')) = 'TRUE'" +
         DadosEmpresaSemFolha("ff.bdcodemp", "ff.bdcodcol", "ff.bdreffrv");
    return u;
}

void TDadosEmpresa::CarregaRendVariaveis() {
    const std::string sql = GetSqlRendVariaveis();
    DadosEmpresaRegistraSQL(sql);
    wDao->CommandText(sql, 0);
    // Remembers the employee's months already counted, as a month brings one row per pay item.
    std::unordered_set<std::string> vistos;
    for (wDao->First(); !wDao->Eof(); wDao->Next()) {
        const int e = wDao->FN("BDCODEMP").AsInteger(), c = wDao->FN("BDCODCOL").AsInteger();
        const std::string k = IntToStr(e) + "." + IntToStr(c) + "." + wDao->FN("BDREFFRV").AsString();
        // The first row of a month counts 1 and the following ones 0: items of 100 and 50 in
        // 202003 add 150 to the earnings and one month to the count.
        const int qtd = vistos.insert(k).second ? 1 : 0;
        AddRendVar(e, c, wDao->FN("BDVALOR").AsCurrency(), qtd);
    }
}

// Meant for a load narrowed to one employee: the table is filled from the first object of the
// first establishment, and others are not looked at.
void TDadosEmpresa::GetDadosClientFicha(TClientDataSet* prClient) {
    CarregaDadosEmpresa();
    TDadosBaseArquivo aux;
    int seq = 1;
    // The lines themselves are not used here; the pointer frees the list that the call hands over.
    std::unique_ptr<TStringList> linhas(GetRegistros(seq, aux));
    // Tested after GetRegistros because that step can remove employees the query does not hold,
    // leaving an establishment without objects.
    if (FListCC.Empty() || FListCC.Objects(0)->FListColVal.Empty()) return;
    TDadosColaboradorValor* o = FListCC.Objects(0)->FListColVal.Objects(0);
    for (int m = 1; m <= 12; ++m) {
        prClient->Append();
        // 1 marks a month whose last accepted pay came from the typed sheet, 0 one from a payroll
        // or without values.
        RaisSetCampo(prClient, "bdorigem", Variant(o->wOrigem[m] == tfRaisFicha ? 1 : 0));
        RaisSetCampo(prClient, "bdref", Variant(FAno * 100 + m));
        RaisSetCampo(prClient, "BDBRAIS", Variant(o->wMeses[m].ToDouble()));
        // w13 includes the complement, which has its own column below, so it is taken out here.
        RaisSetCampo(prClient, "BDB13", Variant((o->w13[m] - o->wC13[m]).ToDouble()));
        RaisSetCampo(prClient, "BDBA13", Variant(o->wAdianta13[m].ToDouble()));
        RaisSetCampo(prClient, "BDBC13", Variant(o->wC13[m].ToDouble()));
        RaisSetCampo(prClient, "BDHE", Variant(o->wListaHE[m].Horas().ToDouble()));
        RaisSetCampo(prClient, "bdavprev", Variant(o->wAvPrevInd[m].ToDouble()));
        RaisSetCampo(prClient, "bdferind", Variant(o->wFerInd[m].ToDouble()));
        RaisSetCampo(prClient, "bdgratif", Variant(o->wGratifica[m].ToDouble()));
        RaisSetCampo(prClient, "bdmulta", Variant(o->wMulResc[m].ToDouble()));
        RaisSetCampo(prClient, "bdsindical", Variant(o->wValContSind[m].ToDouble()));
        RaisSetCampo(prClient, "bdassistencial", Variant(o->wValContAssi[m].ToDouble()));
        RaisSetCampo(prClient, "bdconfederativa", Variant(o->wValContConf[m].ToDouble()));
        // The month's fees are kept per union and shown as one amount.
        Currency mensal;
        for (const auto& e : o->wMensalidade) mensal += e.wValor[m];
        RaisSetCampo(prClient, "BDMENSALIDADE", Variant(mensal.ToDouble()));
        prClient->Post();
    }
    prClient->First();
    // Takes out the months without amounts. After Delete the cursor already stands on the
    // following row, so Next is called just when the row stays.
    while (!prClient->Eof()) {
        bool vazio = true;
        for (int i = 0; i < prClient->FieldCount(); ++i) {
            TField& f = prClient->Fields(i);
            const std::string n = UpperCase(f.FieldName());
            // Origin and month are not amounts; the month is never zero, so counting it would keep
            // each row.
            if (n == "BDORIGEM" || n == "BDREF") continue;
            if (!f.IsNull() && f.AsFloat() != 0) vazio = false;
        }
        if (vazio)
            prClient->Delete();
        else
            prClient->Next();
    }
}

}  // namespace ondrel
