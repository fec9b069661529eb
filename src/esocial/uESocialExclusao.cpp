/*
 * Undoes stored eSocial events by producing S-3000 exclusions in KRH_ESOCIAL_TARQUIVO. A worker's
 * rows are first selected, then ExcluiEventosESocial sorts them by receipt and status, and those
 * with a receipt go to GeraS3000, which fills one TESocialS3000 dataset row per event and lets
 * EnviaArquivo build and store the XML. An exclusion that could not be built is kept as a waiting
 * row without XML, which GeraExclusoesPendentesESocial later joins to its event and passes through
 * GeraS3000 again. The excluded row's BDCODIGO ties it all together: it is the key of the S-3000,
 * the value in BDEVTEXCLUIDO, and what keeps an event from being selected twice.
 */
#include "esocial/uESocialExclusao.h"

#include <libxml/tree.h>

#include <map>
#include <set>

#include "esocial/uESocialXml.h"
#include "framework/SysUtils.h"
#include "framework/Variants.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uObjectDAO.h"

namespace ondrel {

namespace ex = esocial_xml;

namespace {

// Must stay equal to TESocialS3000::GetCodTipoArquivo: the queries below recognise stored and
// waiting exclusions by this kind.
constexpr int kTipoExclusaoESocial = 38;

// The periodic events of a worker's pay: their exclusion names the period.
bool PeriodicoExclusao(int prTipo) { return prTipo >= 11 && prTipo <= 14; }

// Null and blank columns both read as an empty string, so a receipt of spaces counts as no
// receipt.
std::string TextoExclusao(TField& f) { return f.IsNull() ? std::string() : Trim(f.AsString()); }
int InteiroExclusao(TField& f) { return f.IsNull() ? 0 : f.AsInteger(); }

// A stored event of the current row (the columns of KRH_ESOCIAL_TARQUIVO and BDEVENTO; the status
// and the key where the statement selects them).
TEventoESocialExcluir LeEventoExclusao(TSQLMGR& q) {
    TEventoESocialExcluir e;
    e.Codigo = InteiroExclusao(q.FN("BDCODIGO"));
    e.CodEmp = InteiroExclusao(q.FN("BDCODEMP"));
    e.CodCol = InteiroExclusao(q.FN("BDCODCOL"));
    e.CodTer = InteiroExclusao(q.FN("BDCODTER"));
    e.CodTipo = InteiroExclusao(q.FN("BDCODTIPO"));
    e.Evento = TextoExclusao(q.FN("BDEVENTO"));
    e.Recibo = TextoExclusao(q.FN("BDRECIBO"));
    e.Ref = InteiroExclusao(q.FN("BDREFARQ"));
    // FindField lets one reader serve both queries. The one for waiting exclusions selects neither
    // column, so Status stays 0 and Chave empty there; GeraS3000 reads neither.
    if (TField* f = q.FindField("BDSTATUS")) e.Status = InteiroExclusao(*f);
    if (TField* f = q.FindField("BDCHAVE")) e.Chave = TextoExclusao(*f);
    return e;
}

// The worker's CPF of an event: the employee's, or the autonomous worker's.
std::string CPFExclusao(const TEventoESocialExcluir& e) {
    TSQLMGRDoPool q;
    // The autonomous worker's code wins when both are set. With neither code the CPF is empty,
    // which ValidarInformacoesRegistro accepts because the event is then not about a worker.
    if (e.CodTer > 0)
        q->Open("select BDCGCTER CPF from TTERCEIRO where BDCODTER = ?", {Variant(e.CodTer)});
    else if (e.CodCol > 0)
        q->Open("select BDCPFCOL CPF from KRH_EMP_TCOLCON where BDCODEMP = ? and BDCODCOL = ?",
                {Variant(e.CodEmp), Variant(e.CodCol)});
    else
        return "";
    return q->IsEmpty() ? "" : TextoExclusao(q->FN("CPF"));
}

std::string QuemExclusao(const TEventoESocialExcluir& e) {
    std::string s = "empresa " + IntToStr(e.CodEmp);
    if (e.CodCol > 0) s += ", colaborador " + IntToStr(e.CodCol);
    if (e.CodTer > 0) s += ", autônomo " + IntToStr(e.CodTer);
    return s;
}

// Builds and stores the S-3000 of the sent events; the waiting rows prSubstitui go once their
// exclusion is stored. Answers the warnings of those that could not be built.
std::vector<std::string> GeraS3000(const std::vector<TEventoESocialExcluir>& prEnviados,
                                   const std::map<int, int>& prSubstitui) {
    std::vector<std::string> avisos;
    if (prEnviados.empty()) return avisos;
    // The exclusion is filed under the current month, not the excluded event's: one made in May
    // 2024 gets 202405 even if it excludes a March payroll.
    const int ref = StrToIntDef(FormatDateTime("yyyymm", Now()), 0);
    // Keys of the exclusions that were stored, which are the excluded rows' BDCODIGO as text. The
    // last loop decides by this set what still has to wait.
    std::set<std::string> guardados;
    std::vector<std::string> motivos;
    try {
        TESocialS3000 ev;
        TClientDataSet* d = ev.FClientExclusoes;
        for (const TEventoESocialExcluir& e : prEnviados) {
            d->Append();
            d->FieldByName("BDCODEMP").SetAsInteger(e.CodEmp);
            d->FieldByName("BDCODCOL").SetAsInteger(e.CodCol);
            d->FieldByName("BDCODTER").SetAsInteger(e.CodTer);
            d->FieldByName("BDCPFTRAB").SetAsString(CPFExclusao(e));
            d->FieldByName("BDTPEVENTO").SetAsString(e.Evento);
            d->FieldByName("BDNRRECIBO").SetAsString(e.Recibo);
            // Only kinds 11 to 14 with a known period fill BDPERAPUR, 202403 becoming "2024-03".
            // For other events it stays blank and MontaEvento leaves out ideFolhaPagto.
            if (PeriodicoExclusao(e.CodTipo) && e.Ref > 0)
                d->FieldByName("BDPERAPUR").SetAsString(ex::AnoMesDeNumero(e.Ref));
            d->FieldByName("BDCODIGOEXCLUIDO").SetAsInteger(e.Codigo);
            d->FieldByName("BDCODTIPOEXCLUIDO").SetAsInteger(e.CodTipo);
            d->Post();
        }
        ev.FCompetencia = ref;
        ev.FMirto = true;
        TRetornoEnvioESocial r = reErro;
        std::string msg;
        ev.EnviaArquivo(meGuardaParaEnvioPosterior, r, msg);
        TSQLMGRDoPool q;
        for (const TEventoESocialGerado& g : ev.GetEventos()) {
            // An event with errors or without a signature is skipped here, so its key stays out of
            // guardados and the last loop keeps it pending.
            if (!g.Erros.empty() || !g.Assinado) continue;
            // stored (EnviaArquivo stores every valid signed event): name what it excludes
            const int codigo = StrToIntDef(g.Chave, 0);
            // The generated event carries only its key, so the source row is found again by code
            // to recover its kind. BDEVTEXCLUIDO written here is what EventosESocialDoTrabalhador
            // tests; without it the same event would be offered for exclusion again.
            for (const TEventoESocialExcluir& e : prEnviados)
                if (e.Codigo == codigo)
                    q->ExecSQL("update KRH_ESOCIAL_TARQUIVO set BDEVENTOEXCLUSAO = ?, BDEVTEXCLUIDO = ? where "
                               "BDIDEVENTO = ?",
                               {Variant(e.CodTipo), Variant(e.Codigo), Variant(g.Id)});
            guardados.insert(g.Chave);
        }
        for (const auto& i : *ev.FObjInconsistencias) motivos.push_back(i.Mensagem);
        if (guardados.empty() && !msg.empty() && r == reErro) motivos.push_back(msg);
    } catch (const Exception& erro) {
        motivos.push_back(erro.Message);
    }
    std::string porque;
    // The reasons are joined once for the whole batch, so the warning of one event may also carry
    // reasons that came from another.
    for (const std::string& m : motivos) porque += (porque.empty() ? "" : " ") + m;
    for (const TEventoESocialExcluir& e : prEnviados) {
        const auto s = prSubstitui.find(e.Codigo);
        if (guardados.count(IntToStr(e.Codigo))) {
            // The waiting row goes only after its exclusion is stored; on failure it stays for the
            // next attempt.
            if (s != prSubstitui.end()) {
                TSQLMGRDoPool q;
                q->ExecSQL("delete from KRH_ESOCIAL_TARQUIVO where BDCODIGO = ?", {Variant(s->second)});
            }
            continue;
        }
        // A waiting row is added only for an event that has none yet, so repeated attempts do not
        // pile up rows. Its key is the excluded row's code, the same key ChaveDoRegistro gives the
        // built event.
        if (s == prSubstitui.end()) {
            try {
                GuardaPendenteSemXMLESocial(e.CodEmp, e.CodCol, e.CodTer, kTipoExclusaoESocial, ref,
                                            IntToStr(e.Codigo), e.CodTipo, e.Codigo);
            } catch (const Exception& erro) {
                porque += (porque.empty() ? "" : " ") + erro.Message;
            }
        }
        avisos.push_back("A exclusão (S-3000) do evento " + e.Evento + " (recibo " + e.Recibo + ") da " +
                         QuemExclusao(e) + " ficou pendente: " + (porque.empty() ? "o evento não foi gerado." : porque));
    }
    return avisos;
}

}  // namespace

void GuardaPendenteSemXMLESocial(int prCodEmp, int prCodCol, int prCodTer, int prCodTipo, int prRef,
                                 const std::string& prChave, int prTipoExcluido, int prCodigoExcluido) {
    TSQLMGRDoPool q;
    ElevaGeradorArquivoESocial(*q);   // the key as the stored events take it
    // BDXML is not in the column list and BDSTATUS is 0, the pair by which the later runs find
    // waiting rows. The optional codes go in as null when 0, so a waiting row that is not an
    // exclusion has no BDEVTEXCLUIDO and cannot join to an event.
    q->ExecSQL("insert into KRH_ESOCIAL_TARQUIVO (BDCODIGO, BDCODEMP, BDCODCOL, BDCODTIPO, BDREFARQ, BDSTATUS, BDCHAVE, "
               "BDEVENTOEXCLUSAO, BDEVTEXCLUIDO, BDCODTER) values (gen_id(GEN_KRH_ESOCIAL_TARQUIVO, 1), ?, ?, ?, ?, 0, "
               "?, ?, ?, ?)",
               {Variant(prCodEmp), Variant(prCodCol), Variant(prCodTipo), Variant(prRef), Variant(prChave),
                prTipoExcluido ? Variant(prTipoExcluido) : Variant::MakeNull(),
                prCodigoExcluido ? Variant(prCodigoExcluido) : Variant::MakeNull(),
                prCodTer ? Variant(prCodTer) : Variant::MakeNull()});
}

// ---------------------------------------------------------------- the event

TESocialS3000::TESocialS3000(TComponent* AOwner) : TESocial(AOwner) {
    FClientExclusoes = NovoDataSet("FClientExclusoes");
    for (const char* c : {"BDCODEMP", "BDCODCOL", "BDCODTER", "BDCODIGOEXCLUIDO", "BDCODTIPOEXCLUIDO"})
        FClientExclusoes->AddFieldDef(c, ftInteger);
    // Wide enough for a CPF with punctuation; the digits are extracted when the row is validated
    // and built.
    FClientExclusoes->AddFieldDef("BDCPFTRAB", ftString, 20);
    FClientExclusoes->AddFieldDef("BDTPEVENTO", ftString, 10);
    FClientExclusoes->AddFieldDef("BDNRRECIBO", ftString, 60);
    FClientExclusoes->AddFieldDef("BDPERAPUR", ftString, 7);
    FClientExclusoes->CreateDataSet();
}

// Only empties the rows, with no query of its own: GeraS3000 appends them from the events it is
// given.
void TESocialS3000::MontaCDSs() { FClientExclusoes->EmptyDataSet(); }

std::string TESocialS3000::ChaveDoRegistro(TClientDataSet* prDados) {
    // GeraS3000 turns this key back into a number and compares it with IntToStr of the code, so it
    // must remain the plain BDCODIGO.
    return Trim(ex::Campo(prDados, "BDCODIGOEXCLUIDO"));
}

int TESocialS3000::TerceiroDoRegistro(TClientDataSet* prDados) {
    return StrToIntDef(Trim(ex::Campo(prDados, "BDCODTER")), 0);
}

void TESocialS3000::AddCabecalho(_xmlNode* prEvento, TClientDataSet*) {
    xmlNodePtr ide = ex::Filho(prEvento, "ideEvento");
    ex::Texto(ide, "tpAmb", ex::TpAmb());
    ex::Texto(ide, "procEmi", ex::ProcEmi());
    ex::Texto(ide, "verProc", ex::VerProc());
    xmlNodePtr emp = ex::Filho(prEvento, "ideEmpregador");
    ex::Texto(emp, "tpInsc", FInscricaoAtual.empty() ? "" : IntToStr(ex::TipoInscricao(FInscricaoAtual)));
    ex::Texto(emp, "nrInsc", ex::NumeroInscricaoEmpregador(FInscricaoAtual));
}

// Elements are added in the order the schema expects. For a kind 11 event of 202403 the result has
// ideFolhaPagto with indApuracao 1 and perApur 2024-03; for kind 14 it has perApur alone.
void TESocialS3000::MontaEvento(_xmlNode* prRaiz, TClientDataSet* d) {
    xmlNodePtr info = ex::Filho(prRaiz, "infoExclusao");
    ex::Texto(info, "tpEvento", Trim(ex::Campo(d, "BDTPEVENTO")));
    ex::Texto(info, "nrRecEvt", Trim(ex::Campo(d, "BDNRRECIBO")));
    const std::string cpf = ex::CampoDigitos(d, "BDCPFTRAB");
    // The ideTrabalhador group is created only together with its CPF, so an event without a worker
    // leaves no empty element.
    if (!cpf.empty()) ex::Texto(ex::Filho(info, "ideTrabalhador"), "cpfTrab", cpf);
    const std::string per = Trim(ex::Campo(d, "BDPERAPUR"));
    if (!per.empty()) {
        xmlNodePtr folha = ex::Filho(info, "ideFolhaPagto");
        // S-1210 (payments) is by period only; the pay events name the monthly payroll.
        if (StrToIntDef(Trim(ex::Campo(d, "BDCODTIPOEXCLUIDO")), 0) != 14) ex::Texto(folha, "indApuracao", "1");
        ex::Texto(folha, "perApur", per);
    }
}

bool TESocialS3000::ValidarInformacoesRegistro(TClientDataSet* d) {
    if (!TESocial::ValidarInformacoesRegistro(d)) return false;
    const std::string evento = Trim(ex::Campo(d, "BDTPEVENTO"));
    // Both checks run before answering, so a row lacking receipt and CPF reports the two problems
    // at once.
    bool ok = true;
    if (Trim(ex::Campo(d, "BDNRRECIBO")).empty()) {
        FObjInconsistencias->Add_Erro("Recibo do evento " + evento + " não informado: a exclusão (S-3000) não foi gerada.",
                                      ChavesDoRegistro(d));
        ok = false;
    }
    const bool trabalhador = StrToIntDef(Trim(ex::Campo(d, "BDCODCOL")), 0) > 0 ||
                             StrToIntDef(Trim(ex::Campo(d, "BDCODTER")), 0) > 0;
    // Only the number of digits is checked, not the check digits.
    if (trabalhador && ex::CampoDigitos(d, "BDCPFTRAB").size() != 11) {
        FObjInconsistencias->Add_Erro("CPF do trabalhador não informado ou inválido: a exclusão (S-3000) do evento " +
                                          evento + " não foi gerada.",
                                      ChavesDoRegistro(d));
        ok = false;
    }
    return ok;
}

// ---------------------------------------------------------------- finding and excluding

std::vector<TEventoESocialExcluir> EventosESocialDoTrabalhador(int prCodEmp, int prCodCol,
                                                               const std::vector<int>& prTipos,
                                                               const std::string& prChave, int prRefApos) {
    std::vector<TEventoESocialExcluir> r;
    // An empty list would produce "in ()", which is not valid SQL.
    if (prTipos.empty()) return r;
    std::string tipos;
    // The kinds are integers, so they are written straight into the statement; the other filters
    // are bound, and each must be pushed to p in the order its question mark is appended.
    for (int t : prTipos) tipos += (tipos.empty() ? "" : ", ") + IntToStr(t);
    std::vector<Variant> p{Variant(prCodEmp), Variant(prCodCol)};
    std::string sql =
        "select A.BDCODIGO, A.BDCODEMP, A.BDCODCOL, A.BDCODTER, A.BDCODTIPO, T.BDEVENTO, A.BDRECIBO, A.BDSTATUS, "
        "A.BDREFARQ, A.BDCHAVE from KRH_ESOCIAL_TARQUIVO A left join KRH_ESOCIAL_TTIPO_ARQ T on (T.BDCODTIPO = "
        "A.BDCODTIPO) where A.BDCODEMP = ? and A.BDCODCOL = ? and A.BDCODTIPO in (" + tipos + ")";
    if (!prChave.empty()) {
        sql += " and A.BDCHAVE = ?";
        p.push_back(Variant(prChave));
    }
    if (prRefApos > 0) {
        // Strictly after the month: with 202403 the first period found is 202404.
        sql += " and A.BDREFARQ > ?";
        p.push_back(Variant(prRefApos));
    }
    // Waiting exclusions count as well as built ones, since both fill BDEVTEXCLUIDO.
    sql += " and not exists (select 1 from KRH_ESOCIAL_TARQUIVO X where X.BDCODTIPO = " +
           IntToStr(kTipoExclusaoESocial) + " and X.BDEVTEXCLUIDO = A.BDCODIGO) order by A.BDREFARQ, A.BDCODIGO";
    TSQLMGRDoPool q;
    q->Open(sql, p);
    for (q->First(); !q->Eof(); q->Next()) r.push_back(LeEventoExclusao(*q));
    return r;
}

std::vector<std::string> ExcluiEventosESocial(const std::vector<TEventoESocialExcluir>& prEventos,
                                              TInconsistencias_QEV* prAvisos) {
    std::vector<std::string> avisos;
    std::vector<TEventoESocialExcluir> enviados;
    for (const TEventoESocialExcluir& e : prEventos) {
        // The receipt decides before the status does: an event that has one goes to an S-3000
        // whatever its status.
        if (!e.Recibo.empty()) {
            enviados.push_back(e);
            continue;
        }
        // The try is inside the loop so that a failure on one event becomes a warning and the
        // others are still handled.
        try {
            TSQLMGRDoPool q;
            if (e.Status == 0) {
                // never sent: the government has nothing to exclude
                q->ExecSQL("delete from KRH_ESOCIAL_TARQUIVO where BDCODIGO = ?", {Variant(e.Codigo)});
                continue;
            }
            // Sent but without a receipt, there is nothing for an S-3000 to name. The row is left
            // untouched and no waiting exclusion is stored, so the exclusion has to be asked for
            // again.
            avisos.push_back("O evento " + e.Evento + " da " + QuemExclusao(e) +
                             " foi enviado e ainda não tem recibo: a exclusão (S-3000) deve ser feita quando o "
                             "recibo chegar.");
        } catch (const Exception& erro) {
            avisos.push_back("O evento " + e.Evento + " da " + QuemExclusao(e) +
                             " não foi retirado da lista de pendentes: " + erro.Message);
        }
    }
    // The empty map says that no waiting rows exist yet, so each exclusion that fails here gets
    // its own.
    for (std::string& a : GeraS3000(enviados, {})) avisos.push_back(std::move(a));
    if (prAvisos)
        for (const std::string& a : avisos) prAvisos->Add_Atencao(a);
    return avisos;
}

std::vector<std::string> GeraExclusoesPendentesESocial(int prCodEmp) {
    std::vector<Variant> p;
    // The waiting row's own code is selected as ESPERA, leaving BDCODIGO and the other columns to
    // the excluded event, as LeEventoExclusao expects. The inner join passes over a waiting row
    // whose event is no longer stored.
    std::string sql =
        "select W.BDCODIGO ESPERA, A.BDCODIGO, A.BDCODEMP, A.BDCODCOL, A.BDCODTER, A.BDCODTIPO, T.BDEVENTO, A.BDRECIBO, "
        "A.BDREFARQ from KRH_ESOCIAL_TARQUIVO W join KRH_ESOCIAL_TARQUIVO A on (A.BDCODIGO = W.BDEVTEXCLUIDO) "
        "left join KRH_ESOCIAL_TTIPO_ARQ T on (T.BDCODTIPO = A.BDCODTIPO) where W.BDCODTIPO = " +
        IntToStr(kTipoExclusaoESocial) + " and W.BDXML is null and coalesce(W.BDSTATUS, 0) = 0";
    if (prCodEmp > 0) {
        sql += " and W.BDCODEMP = ?";
        p.push_back(Variant(prCodEmp));
    }
    std::vector<TEventoESocialExcluir> enviados;
    std::map<int, int> espera;
    {
        TSQLMGRDoPool q;
        q->Open(sql + " order by W.BDCODIGO", p);
        for (q->First(); !q->Eof(); q->Next()) {
            enviados.push_back(LeEventoExclusao(*q));
            // Maps the excluded event to its waiting row: if row 90 waits to exclude event 57,
            // espera[57] is 90, and GeraS3000 deletes row 90 once the S-3000 of 57 is stored.
            espera[enviados.back().Codigo] = InteiroExclusao(q->FN("ESPERA"));
        }
    }
    return GeraS3000(enviados, espera);
}

}  // namespace ondrel
