/*
 * Turns the recurring services of autonomous workers into service entries for one month.
 * LancaServicos creates a temporary manager, whose pLancaServicos selects the services still
 * without an entry in the month, reserves their entry codes in one call, works out the service and
 * payment dates and inserts the entries. The selection is what makes a launch repeatable: a
 * service already entered in the month is not selected again. FEmpresa and FTerceiro are shared
 * state that narrows the queries, so they must be set before a selection is built.
 */
#include "people/uLancamentoServicoPeriodoDBMGR.h"

#include <map>
#include <memory>
#include <unordered_map>
#include <vector>

#include "core/uControlesRH.h"
#include "framework/FBClient.h"
#include "framework/SysUtils.h"
#include "framework/uDataSnapUtil.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uEdits_QEV.h"
#include "framework/uFeriadosMGR.h"
#include "framework/uPublicas.h"
#include "people/uLancamentoServicoTercDBMGR.h"

namespace ondrel {

namespace {

// The holidays a launch meets, read once per competence month: the holiday register's rows of the
// month and the city (with its state) each company is registered in that month. A day is a holiday
// of a company as for its working days: a row that names no union and whose city and state, when
// it names them, are the company's.
class TFeriadosLancServPeriodo {
public:
    // Weekends are settled first (DayOfWeek gives 1 for Sunday and 7 for Saturday), so a month's
    // holidays are read only once a weekday of it is asked about.
    bool EhSabadoDomingoFeriado(int prCodEmp, TDateTime prData) {
        const int semana = DayOfWeek(prData);
        if (semana == 1 || semana == 7) return true;
        const int anoMes = TDateTime_QEV::GetAnoMes(prData);
        TMes& mes = Mes(anoMes);
        if (mes.Feriados.empty()) return false;
        // A company without a registration keeps city and state 0, so it meets only the holidays
        // that name neither.
        int cid = 0, uf = 0;
        auto e = mes.Empresas.find(prCodEmp);
        if (e != mes.Empresas.end()) {
            cid = e->second.first;
            uf = e->second.second;
        }
        const int dia = DayOf(prData);
        for (const TFeriado& f : mes.Feriados) {
            if (f.Dia != dia) continue;
            // A zero city or state in the holiday row means no restriction; when both are given,
            // both must match.
            if (f.Cid != 0 && f.Cid != cid) continue;
            if (f.UF != 0 && f.UF != uf) continue;
            return true;
        }
        return false;
    }

private:
    struct TFeriado {
        int Dia, Cid, UF;
    };
    struct TMes {
        std::vector<TFeriado> Feriados;
        std::unordered_map<int, std::pair<int, int>> Empresas;
    };
    std::map<int, TMes> FMeses;

    // Returns the month's data, loading it on first use. The references handed out stay valid
    // while other months are added, since a std::map does not move its elements.
    TMes& Mes(int prAnoMes) {
        auto it = FMeses.find(prAnoMes);
        if (it != FMeses.end()) return it->second;
        TMes& mes = FMeses[prAnoMes];
        std::unique_ptr<TFeriadosMGR> fer(TFeriadosMGR::CreateMgr(nullptr, false));
        fer->SelectFer(prAnoMes, prAnoMes);
        for (fer->First(); !fer->Eof(); fer->Next()) {
            // A holiday tied to a union is left out, as the company's city and state cannot tell
            // whether it applies.
            if (fer->GetCODSINTRAB() != 0) continue;
            mes.Feriados.push_back({DayOf(fer->GetDATAFER()), fer->GetCODCID(), fer->GetCODUF()});
        }
        // Without holidays the companies' cities are never consulted, so their query is spared.
        if (mes.Feriados.empty()) return mes;
        TSQLMGRDoPool q;
        // Takes each company's latest registration not after the month: with registrations in
        // 202401 and 202406, month 202405 uses the city of 202401.
        q->Open("select R.BDCODEMP, R.BDCODCID, C.BDCODUF from TEMPRESAS_REF R "
                "left outer join TCIDADE C on (C.BDCODCID = R.BDCODCID) "
                "where R.BDREFEMP = (select max(X.BDREFEMP) from TEMPRESAS_REF X "
                "where X.BDCODEMP = R.BDCODEMP and X.BDREFEMP <= ?)",
                {Variant(prAnoMes)});
        for (q->First(); !q->Eof(); q->Next())
            mes.Empresas[q->FieldByName("BDCODEMP").AsInteger()] = {q->FieldByName("BDCODCID").AsInteger(),
                                                                   q->FieldByName("BDCODUF").AsInteger()};
        return mes;
    }
};

}  // namespace

bool TLancamentoServicoPeriodoMGR::Inicializa() {
    TLancamentoServicoPeriodo::Inicializa();
    // Zero means no fixed company or worker, which leaves GetSQLServicos to use the filter texts
    // it is given.
    FEmpresa = 0;
    FTerceiro = 0;
    FEditServico = nullptr;
    return true;
}

std::string TLancamentoServicoPeriodoMGR::GetSQLConsulta(int prEmpresa, int prAutonomo) const {
    // Only -1 falls back on the manager's own company and worker; 0 is compared as it stands.
    const int emp = prEmpresa == -1 ? FEmpresa : prEmpresa;
    const int ter = prAutonomo == -1 ? FTerceiro : prAutonomo;
    return std::string(
               "select terc.bdcodemp, terc.bdcodter, terc.bdrefini, terc.bdreffim, terc.BDVALORSERV, terc.BDCODSEQ, "
               "terc.bddiaserv, terc.bddiaspag, ") +
           "       terc.BDCODTPCC, tcus.BDNOMCTA," + "       terc.bdcodtiposerv, tser.bddesctiposerv, terc.bdobs" +
           " from krh_base_tserv_periodo terc" +
           " left outer join CENTROS_TPCC tcus on (tcus.bdcodcentro = terc.bdcodcentro and tcus.BDCODTPCC = "
           "terc.BDCODTPCC)" +
           " left outer join TTipoServico tser on (tser.BDCODTIPOSERV = Terc.BDCODTIPOSERV)" +
           " where terc.bdCODEMP = " + IntToStr(emp) + " and terc.bdCODTER = " + IntToStr(ter) +
           " order by terc.BDCODSEq";
}

void TLancamentoServicoPeriodoMGR::getConsulta(int prEmpresa, int prAutonomo) {
    CommandText(GetSQLConsulta(prEmpresa, prAutonomo), 0);
}

// Selects the services in force in the month that have no entry dated in it. An entry is matched
// to its service by the company, worker and sequence that GetSQLInsereServico stores in
// bdcodempper, bdcodterper and bdcodseq, so those columns must stay in step with this condition.
// For 202403, a service from 202401 to 202402 is over, while one from 202401 with end 0 or null is
// still running.
std::string TLancamentoServicoPeriodoMGR::GetSQLServicos(int prReferencia, const std::string& prEmpresas,
                                                         const std::string& prAutonomos) const {
    const int ref = prReferencia == 0 ? GetRefMicro() : prReferencia;
    const std::string r = IntToStr(ref);
    std::string empresa, autonomo;
    // A fixed company wins over the filter text. The text is put in parentheses so that an "or"
    // inside it cannot loosen the other conditions; the worker filter works the same way.
    if (FEmpresa > 0)
        empresa = "       krh_base_tserv_periodo.bdcodemp = " + IntToStr(FEmpresa) + " and";
    else if (!prEmpresas.empty())
        empresa = " (" + prEmpresas + ") and ";
    if (FTerceiro > 0)
        autonomo = "       krh_base_tserv_periodo.bdcodter = " + IntToStr(FTerceiro) + " and";
    else if (!prAutonomos.empty())
        autonomo = " (" + prAutonomos + ") and ";
    return std::string("select * from krh_base_tserv_periodo") +
           " where (not exists (select 1 from krh_base_tservterc" +
           " where krh_base_tservterc.bdcodempper = krh_base_tserv_periodo.bdcodemp and" +
           " krh_base_tservterc.bdcodterper = krh_base_tserv_periodo.bdcodter and" +
           " krh_base_tservterc.bdcodseq = krh_base_tserv_periodo.bdcodseq and" +
           " krh_base_tservterc.bddataserv between " + TDateTime_QEV::GetDataPrimeiroDiaBD(ref) + " and " +
           TDateTime_QEV::GetDataUltimoDiaBD(ref) + ") and " + empresa + autonomo +
           "       krh_base_tserv_periodo.bdrefini <= " + r + " and " + "       ((krh_base_tserv_periodo.BDREFFIM = 0) or " +
           "       (krh_base_tserv_periodo.BDREFFIM is null) or " + "       (krh_base_tserv_periodo.bdreffim >=" + r +
           "))" + ")";
}

void TLancamentoServicoPeriodoMGR::getServicos(int prReferencia, const std::string& prEmpresas,
                                               const std::string& prAutonomos) {
    CommandText(GetSQLServicos(prReferencia, prEmpresas, prAutonomos), 0);
}

void TLancamentoServicoPeriodoMGR::LancaServicos(TComponent* prOwner, int prEmpresa, int prAutonomo, int prReferencia,
                                                 const std::string& prEmpresas, const std::string& prAutonomos) {
    (void)prOwner;   // the manager is freed here, whoever would have owned it
    std::unique_ptr<TLancamentoServicoPeriodoMGR> mgr(CreateMgr(nullptr, false));
    mgr->pLancaServicos(prEmpresa, prAutonomo, prReferencia, prEmpresas, prAutonomos);
}

// Brings the day into the month: for 202402, day 31 gives 29 February 2024 and day 0 gives the
// 1st. The date must not leave the month, because GetSQLServicos finds existing entries by a
// service date between its first and last day.
TDateTime TLancamentoServicoPeriodoMGR::GetDataServico(int prReferencia, int prDiaServ) {
    const int ano = prReferencia / 100, mes = prReferencia % 100;
    const int ultimo = DaysInAMonth(ano, mes);
    const int dia = prDiaServ < 1 ? 1 : (prDiaServ > ultimo ? ultimo : prDiaServ);
    return EncodeDate(ano, mes, dia);
}

// The values follow the order of the column list, so the two must change together. Company and
// worker are written twice, as the entry's own and as the link back to the recurring service. A
// zero cost centre or tpcc code is stored as null, and the value is written with a decimal point
// because a comma would split it in two.
std::string TLancamentoServicoPeriodoMGR::GetSQLInsereServico(int prCodTer, int prCodEmp, int prCodServ,
                                                              int prCodCentro, int prCodTpcc, int prCodSeq,
                                                              int prCodTipoServ, TDateTime prDataServ,
                                                              TDateTime prDataPag, double prValor,
                                                              const std::string& prObs) {
    return std::string(
               "insert into krh_base_tservterc (bdcodter,bdcodemp,bdcodserv,bdcodcentro,bdcodtpcc,bdcodempper,"
               "bdcodterper,bdcodseq,bdcodtiposerv,bddataserv,bddatapagserv,bdvalorserv,bdobsserv,bdhoraserv)") +
           " values (" + IntToStr(prCodTer) + "," + IntToStr(prCodEmp) + "," + IntToStr(prCodServ) +
           (prCodCentro != 0 ? "," + IntToStr(prCodCentro) : std::string(",null")) +
           (prCodTpcc != 0 ? "," + IntToStr(prCodTpcc) : std::string(",null")) + "," + IntToStr(prCodEmp) + "," +
           IntToStr(prCodTer) + "," + IntToStr(prCodSeq) + "," + IntToStr(prCodTipoServ) + "," +
           QuotedStr(FormataData(prDataServ, MMDDYYYY_SEP)) + "," + QuotedStr(FormataData(prDataPag, MMDDYYYY_SEP)) +
           "," + CurrToStrDot(Currency(prValor)) + "," + QuotedStr(prObs) + "," +
           QuotedStr(TimeToStr(TimeOf(prDataPag))) + ")";
}

// Goes through the selected services twice, first to count the codes needed and then to insert.
// The dataset must not be reopened or reordered in between, since the second pass finds each row's
// block by its position.
void TLancamentoServicoPeriodoMGR::pLancaServicos(int prEmpresa, int prAutonomo, int prReferencia,
                                                  const std::string& prEmpresas, const std::string& prAutonomos) {
    // Set before getServicos, which reads both fields when it builds its conditions.
    FEmpresa = prEmpresa;
    FTerceiro = prAutonomo;
    const int ref = prReferencia == 0 ? GetRefMicro() : prReferencia;
    getServicos(ref, prEmpresas, prAutonomos);
    std::unique_ptr<TLancamentoServicoMGR> lanc(TLancamentoServicoMGR::CreateMgr(nullptr, true));

    // The entry codes of the whole launch in one reservation of the key service: a block per
    // company and worker, handed out in the order of the services.
    std::vector<TRHMetodosClient::TPedidoChave> pedidos;
    // Maps company and worker to the index of their request, while pedidoDaLinha keeps that index
    // for each row.
    std::map<std::pair<int, int>, size_t> pedidoDe;
    std::vector<size_t> pedidoDaLinha;
    for (First(); !Eof(); Next()) {
        // try_emplace adds a pair only the first time it is seen. Rows (1,5), (1,7), (1,5) make
        // two requests with totals 2 and 1, and pedidoDaLinha holds 0, 1, 0.
        auto [it, novo] = pedidoDe.try_emplace({GetCODEMP(), GetCODTER()}, pedidos.size());
        if (novo)
            pedidos.push_back({GetCODEMP(), GetCODTER(), 0, 0});
        ++pedidos[it->second].Total;
        pedidoDaLinha.push_back(it->second);
    }
    // Nothing left to launch ends here, before the key service is called.
    if (pedidos.empty()) return;
    TDataSnapUtil::CriaMetodosClient(GetConexaoQEV())->GetChavesServicoTerc_Integracao(pedidos);
    std::vector<int> proximo(pedidos.size());
    // Each counter starts at the first code of its block: if the blocks of the example start at 40
    // and 12, the three rows get 40, 12 and 41.
    for (size_t i = 0; i < pedidos.size(); ++i) proximo[i] = pedidos[i].Primeiro;

    // The inserts go in together; a launch that fails midway keeps what went in before the failure
    // (the failing insert undoes itself), and the next launch of the month completes it.
    TFBConnection& conexao = lanc->Connection();
    TFeriadosLancServPeriodo feriados;
    try {
        size_t linha = 0;
        for (First(); !Eof(); Next(), ++linha) {
            const int emp = GetCODEMP(), ter = GetCODTER();
            const TDateTime dataServ = GetDataServico(ref, GetDIASERV());
            // The counter moves on as the code is taken, so two services of the same worker do not
            // share one.
            const int codServ = proximo[pedidoDaLinha[linha]]++;
            TDateTime dataPag = IncDay(dataServ, GetDIASPAG());
            // The payment date moves one day at a time until it reaches a working day of the
            // company, back when the service asks for early payment and forward otherwise.
            // Saturday 31 August 2024 becomes Friday the 30th or Monday 2 September, if neither is
            // a holiday. The search may cross into another month, whose holidays are then loaded
            // too.
            if (UpperCase(Trim(GetAPENASUTEIS())) == "TRUE") {
                const int passo = UpperCase(Trim(GetANTECIPADOMSABFER())) == "TRUE" ? -1 : 1;
                while (feriados.EhSabadoDomingoFeriado(emp, dataPag)) dataPag = IncDay(dataPag, passo);
            }
            conexao.Execute(GetSQLInsereServico(ter, emp, codServ, GetCODCENTRO(), GetCODTPCC(), GetCODSEQ(),
                                                GetCODTIPOSERV(), dataServ, dataPag, GetVALORSERV(), GetOBS()));
        }
    } catch (...) {
        // The commit comes before the rethrow so that the entries already inserted are kept when
        // the caller sees the error.
        conexao.CommitRetaining();
        throw;
    }
    conexao.CommitRetaining();
}

// The edit is kept whatever its kind, null included. Only an edit that passes both casts and has
// the code type tcServicoAutonomoPeriodo goes on to LeMestresServicoTerc, together with this
// manager's worker and company fields; a null pointer fails the casts and returns early.
void TLancamentoServicoPeriodoMGR::setEditServico(TEdit* prEdit) {
    FEditServico = prEdit;
    auto* rh = dynamic_cast<IEdit_Codigo_Search_RH*>(prEdit);
    auto* edit = dynamic_cast<TEdit_Codigo_Search*>(prEdit);
    if (!rh || !edit || rh->GetTipoCodigo() != tcServicoAutonomoPeriodo) return;
    LeMestresServicoTerc(*edit, FTerceiro, FEmpresa);
}

}  // namespace ondrel
