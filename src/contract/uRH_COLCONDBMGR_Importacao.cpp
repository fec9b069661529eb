// Imported contracts: the checks of each record with their messages and the import log, the
// lookup of an existing contract's code for a record without one, and the recurring pay items an
// imported contract implies, written in the same script as the record.
#include <memory>
#include <string>

#include "contract/uRH_COLCONDBMGR.h"
#include "core/uClasses_RH.h"
#include "framework/DateUtils.h"
#include "framework/SysUtils.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uInconsistencias_QEV.h"
#include "framework/uObjectDAO.h"
#include "framework/uPublicas.h"
#include "framework/uString_QEV.h"
#include "payitems/uColaboradorFolha.h"

namespace ondrel {

namespace {

// Validates a contract record during import and then extends its SQL script.
// GetInconsistenciaRegistroDAO adds errors to a list without stopping at the first one, may
// rewrite two fields of the record, and writes to the shared FTextLog. GetValueManualCampo
// supplies a subselect in place of a blank contract code. AfterScriptIntegracaoRegistro compares
// the record with the stored contract, read through GetSQLDadosAltColCon, and appends the
// statements TColaboradorFolha produces. The import title below separates employees from
// contributors in both the checks and the pay items.
const char* const kImportacaoColaboradores = "Cadastros de colaboradores";

// The heading is also the search key for the company's block in FTextLog, so the code that writes
// it and the code that looks it up must build the same text.
std::string CabecalhoLog(int prCodEmp) { return "Colaboradores - Empresa " + IntToStr(prCodEmp) + ":"; }

// Case and surrounding blanks don't matter, so " true " counts as true; any other text, including
// an empty one or "1", is false.
bool Booleano(const std::string& prTexto) { return UpperCase(Trim(prTexto)) == "TRUE"; }

}  // namespace

std::vector<std::string> TRH_COLCONMGR::GetArrayCategoryInconsistencia() {
    return {"Empresa: " + IntToStr(GetCODEMP()), "Colaborador: " + IntToStr(GetCODCOL())};
}

// Runs the checks in a fixed order on one shared query object. Most checks are skipped when their
// field is absent from the record, so a partial import layout is not reported for columns it
// doesn't carry.
void TRH_COLCONMGR::GetInconsistenciaRegistroDAO(TInconsistencias_QEV* prLista) {
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(this));
    // 1.
    TMgrFamiliaRH::GetInconsistenciaRegistroDAO(prLista);
    // Counted after the base class has added its entries, so the comparison at the end looks only
    // at entries added below.
    const int wAntes = prLista->Count();
    const std::vector<std::string> wCategoria = GetArrayCategoryIncParrent();
    auto erro = [&](const std::string& prMensagem) { prLista->Add_Erro(prMensagem, wCategoria, true); };
    // Leaves q open on the result. The bank and CPF checks read columns from q right after a
    // successful call, so no other query may run in between.
    auto existe = [&](const std::string& prSQL) {
        q->CommandText(prSQL, 0);
        return !q->IsEmpty();
    };
    // An absent field reads as 0, which the later "> 0" conditions treat as not informed.
    auto inteiro = [&](const char* prCampo) { return TemCampo(prCampo) ? FieldByName(prCampo).AsInteger() : 0; };
    const int wEmp = GetCODEMP(), wCol = GetCODCOL();
    // Depends on an exact match with the title; any other title puts the record under the
    // contributor rules and wording.
    const bool wImpColaboradores = GetDescricaoTreeViewImportacao() == kImportacaoColaboradores;

    // 2.
    if (FTextLog && FTextLog->IndexOf(CabecalhoLog(wEmp)) < 0) {
        // The heading is followed by an empty line that serves as the slot for the company's
        // codes. Both are added once per company, on its first record.
        FTextLog->Add(CabecalhoLog(wEmp));
        FTextLog->Add("");
    }
    // 3.
    if (wEmp == 0)
        erro("Código da empresa não informado!");
    else if (!existe("select BDCODEMP from TEMPRESAS where BDCODEMP = " + IntToStr(wEmp)))
        erro("Empresa informada não existe na base de dados!");
    // 4.
    if (FTypePost != tpIntegracao && wEmp != 0 && wCol != 0 &&
        existe("select BDCODCOL from " + FTableNamePhysicist + " where BDCODEMP = " + IntToStr(wEmp) +
               " and BDCODCOL = " + IntToStr(wCol)))
        erro(std::string("Código do ") + (wImpColaboradores ? "colaborador" : "contribuinte") + " já cadastrado!");
    // 5, 6.
    if (GetDATANASCCOL().Val == 0) erro("Data de nascimento não informada!");
    // GetCONTRCOL() equal to 1 changes only the wording, entry date instead of admission date; the
    // date is required either way.
    if (GetDATAADMCOL().Val == 0)
        erro(GetCONTRCOL() == 1 ? "Data de entrada não informada!" : "Data de admissão não informada!");
    // 7. Health and dental plans.
    if (TemCampo("BDCODOPERADORASAU")) {
        const int wOpSau = inteiro("BDCODOPERADORASAU"), wConvSau = inteiro("BDCODCONVENIOSAU");
        const int wOpOdo = inteiro("BDCODOPERADORAODO"), wConvOdo = inteiro("BDCODCONVENIOODO");
        // A plan counts as informed only when operator and agreement are both positive. Operator 5
        // with agreement 0 leaves wSaude false, and the health plan is not checked.
        const bool wSaude = wOpSau > 0 && wConvSau > 0;
        const bool wOdonto = wOpOdo >= 1 && wConvOdo >= 1;
        if (wSaude || wOdonto) {
            const int wPlano = inteiro("BDCODPLACONVSAU");
            if (wPlano < 1) erro("Plano de convênios de saúde não informado na empresa!");
            // Operator and agreement must both coincide to be refused: 5/10 and 5/10 is an error,
            // 5/10 and 5/11 is accepted here.
            if (wSaude && wOdonto && wOpSau == wOpOdo && wConvSau == wConvOdo)
                erro("Plano de convênios de saúde e plano odontológico não podem ser iguais!");
            // The agreement must exist for this operator within the plan wPlano, so a pair
            // registered only under another plan is not found.
            auto convenio = [&](int prConv, int prOp) {
                return existe("select bdcodconvenio from KRH_BASE_CONVENIO_OPERADORAS where bdcodconvenio = " +
                              IntToStr(prConv) + " and bdcodoperadora = " + IntToStr(prOp) +
                              " and bdcodplaconvsau = " + IntToStr(wPlano));
            };
            if (wSaude && !convenio(wConvSau, wOpSau)) erro("Convênio de saúde não existe na base de dados!");
            if (wOdonto && !convenio(wConvOdo, wOpOdo)) erro("Convênio odontológico não existe na base de dados!");
        }
    }
    // 8.
    if (TemCampo("BDCATEGORIACOL")) {
        const int wCat = inteiro("BDCATEGORIACOL");
        if (wCat < 1)
            erro("Categoria não informada!");
        else if (!existe("select BDCODCATEGORIA from KRH_BASE_TCATEGORIA where BDCODCATEGORIA = " + IntToStr(wCat)))
            erro("Categoria inválida!");
    }
    // 9. An empty contract type is stored as 0.
    if (TemCampo("BDCODTIPOCONTRATO")) {
        TField& f = FieldByName("BDCODTIPOCONTRATO");
        // Only a negative number is refused here. A null or blank value goes to the other branch,
        // where it becomes 0.
        if (!f.IsNull() && Trim(f.AsString()) != "" && f.AsInteger() < 0) {
            erro("Tipo de contrato não informado!");
        } else {
            if (f.IsNull() || Trim(f.AsString()).empty()) {
                Edit();
                FieldByName("BDCODTIPOCONTRATO").SetAsString("0");
                Post();
            }
            // Read again from the record because the value may just have been replaced by 0. That
            // 0 is looked up like any other code, so the table needs a row for it.
            if (!existe("select BDCODTIPOCONTRATO from KRH_TIPO_CONTRATO_EXP where BDCODTIPOCONTRATO = " +
                        IntToStr(FieldByName("BDCODTIPOCONTRATO").AsInteger())))
                erro("Tipo de contrato inválido!");
        }
    }
    // 10.
    if (TemCampo("BDTIPOADMCOL")) {
        const int wTipo = inteiro("BDTIPOADMCOL");
        if (wTipo < 1 || wTipo > 8) erro("Tipo de admissão informada não existe na base de dados!");
    }
    // 11. Contributors.
    if (!wImpColaboradores && TemCampo("BDCATEGORIACOL")) {
        const int wCat = inteiro("BDCATEGORIACOL");
        // Category 1 is refused outright for contributors, while 11 is refused only with an FGTS
        // percentage above zero.
        if (wCat == 1)
            erro("Para importação de contribuintes a categoria do FGTS deve ser diferente de “01- Empregado”.");
        else if (wCat == 11 && TemCampo("BDPERCFGTSCOL") && FieldByName("BDPERCFGTSCOL").AsFloat() > 0)
            erro("Para importação de contribuintes com a categoria do FGTS igual a “11-Diretor não empregado sem "
                 "FGTS” não deverá ser informada a data de opção de FGTS e/ou percentual de FGTS.");
    }
    // 12 to 14: function, schedule and union of the company's plans.
    if (wEmp != 0 && inteiro("BDCODTFUC") > 0 &&
        !existe("select F.BDDESCTFUC from VW_KRH_BASE_TEMPVINC EV, KRH_FUNCOES_TFUC F where (EV.BDCODEMP = " +
                IntToStr(wEmp) + ") and (F.BDCODTFUC = " + IntToStr(inteiro("BDCODTFUC")) +
                ") and (F.BDCODPLAFUC = EV.BDCODPLAFUC)"))
        erro("A função informada do colaborador/contribuinte não existe na base de dados!");
    // Same approach as for the function, with the schedule tied to the company through BDCODPQUA.
    if (wEmp != 0 && inteiro("BDCODQH") > 0 &&
        !existe("select F.BDDESCQH from VW_KRHF_BASE_TEMPVINC EV, KRH_BASE_TQH F where (EV.BDCODEMP = " +
                IntToStr(wEmp) + ") and (F.BDCODQH = " + IntToStr(inteiro("BDCODQH")) +
                ") and (F.BDCODPQUA = EV.BDCODPQUA)"))
        erro("O horário informado do colaborador/contribuinte não existe na base de dados!");
    // The union is looked up by its code alone; the company only has to be nonzero.
    if (wEmp != 0 && inteiro("BDCODSINTRAB") > 0 &&
        !existe("select BDCODSINTRAB from KRH_BASE_TSINDTRAB where BDCODSINTRAB = " +
                IntToStr(inteiro("BDCODSINTRAB"))))
        erro("O sindicato dos trabalhadores informado para o colaborador/contribuinte não existe na base de dados!");
    // 15. A bank may come by its national (FEBRABAN) number; both codes are read as integers.
    if (wEmp != 0 && TemCampo("BDCODBAN") && TemCampo("BDCODAG") && inteiro("BDCODBAN") > 0 &&
        inteiro("BDCODAG") > 0) {
        const int wBan = inteiro("BDCODBAN"), wAg = inteiro("BDCODAG");
        // The number is tried as an internal bank code first, so an internal match with this
        // agency wins over a FEBRABAN match.
        if (!existe("select BDCODBAN from TBANCOS_AG where BDCODBAN = " + IntToStr(wBan) +
                    " and BDCODAG = " + IntToStr(wAg))) {
            // Example: the record brings bank 900 and agency 55, and no internal pair 900/55
            // exists. If the bank with internal code 12 has 900 as its FEBRABAN number, has agency
            // 55 and has BDKALVOSOCIAL set to TRUE, this returns 12.
            if (existe("select AG.* from TBANCOS_AG AG join TBANCOS BAN on (BAN.BDCODBAN = AG.BDCODBAN) where "
                       "BAN.BDCODFEBRABAN = " + IntToStr(wBan) + " and AG.BDCODAG = " + IntToStr(wAg) +
                       " and BAN.BDKALVOSOCIAL = " + QuotedStr("TRUE"))) {
                const int wInterno = q->FieldByName("BDCODBAN").AsInteger();
                // The check changes the record itself: the internal code replaces the national
                // one, so whatever reads BDCODBAN afterwards gets the internal code.
                Edit();
                FieldByName("BDCODBAN").SetAsInteger(wInterno);
                Post();
            } else {
                erro("O banco/agência informado para o colaborador/contribuinte não existe na base de dados!");
            }
        }
    }
    // 16. The code must not belong to another person.
    if (wCol > 0 && TemCampo("BDCPFCOL")) {
        const std::string wCPF = SemPontuacao(FieldByName("BDCPFCOL").AsString());
        if (!wCPF.empty() &&
            existe("select D.BDCPFCOL from KRH_EMP_TCOLCON_DOC D join KRH_EMP_TCOLCON C on (C.BDCODEMP = D.BDCODEMP "
                   "and C.BDCODCOL = D.BDCODCOL) where D.BDCODEMP = " + IntToStr(wEmp) +
                   " and D.BDCODCOL = " + IntToStr(wCol)) &&
            SemPontuacao(q->FieldByName("BDCPFCOL").AsString()) != wCPF)
            erro("O código informado para o colaborador já está sendo utilizado!");
    }
    // 17. The import log lists the codes that passed.
    if (prLista->Count() == wAntes && FTextLog) {
        const int i = FTextLog->IndexOf(CabecalhoLog(wEmp));
        // Codes collect on the line just below the heading: the empty line becomes "15" after code
        // 15 and "15, 22" after code 22. The bounds test covers a log where the heading is missing
        // or is the last line.
        if (i >= 0 && i + 1 < FTextLog->Count()) {
            const std::string wLinha = (*FTextLog)[i + 1];
            (*FTextLog)[i + 1] = wLinha.empty() ? IntToStr(wCol) : wLinha + ", " + IntToStr(wCol);
        }
    }
}

// Returns an SQL subselect that finds the contract code by company, CPF, admission date and birth
// date. An empty result means there is no substitute: the field is not BDCODCOL, it already has a
// nonzero code, or prDao is this object or not a TDAOFactory.
std::string TRH_COLCONMGR::GetValueManualCampo(const std::string& prCampo, const Variant& prValue, TObject* prDao) {
    if (prDao == this || UpperCase(prCampo) != "BDCODCOL") return "";
    if (!(prValue.IsNull() || prValue.IsEmpty() || prValue.AsInteger() == 0)) return "";
    auto* wReg = dynamic_cast<TDAOFactory*>(prDao);
    if (!wReg) return "";
    // A missing or zero date must become "is null", because in SQL a comparison with "= null"
    // matches no row.
    auto teste = [&](const char* prCampoData) {
        TField* f = wReg->FindField(prCampoData);
        if (!f || f->IsNull() || f->AsDateTime().Val == 0) return std::string(" is null ");
        return " = " + TDateTime_QEV::GetDBDataQuoted(f->AsDateTime());
    };
    // The CPF comes from the import file: quoted, never pasted.
    const std::string wCPF = wReg->FindField("BDCPFCOL") ? wReg->FieldByName("BDCPFCOL").AsString() : "";
    const std::string wEmp = wReg->FindField("BDCODEMP") ? IntToStr(wReg->FieldByName("BDCODEMP").AsInteger()) : "0";
    // max reduces the result to a single row: with matching codes 15 and 22 it gives 22, and with
    // no match it gives null.
    return "(select max(col.bdcodcol) bdcodcol from krh_emp_tcolcon col  where col.bdcodemp = " + wEmp +
           " and col.bdcpfcol = " + QuotedStr(wCPF) + " and col.bddataadmcol " + teste("BDDATAADMCOL") +
           " and col.bddatanasccol " + teste("BDDATANASCCOL") + ")";
}

// Builds the query for a contract's values as they stood at prCompetencia. Contracts whose
// BDADMCOMPLETA is null or not TRUE return no row, and the caller then handles them as new.
std::string TRH_COLCONMGR::GetSQLDadosAltColCon(int prCodEmp, int prCodCol, int prCompetencia) {
    // The column names carry no alias, which works because the filter is used only inside
    // subselects over a single table. The trailing space separates it from "group by".
    const std::string wFiltro = "where BDCODEMP = " + IntToStr(prCodEmp) + " and BDCODCOL = " + IntToStr(prCodCol) +
                                " and BDREFCOL <= " + IntToStr(prCompetencia) + " ";
    // Joins the latest row of a history table up to the requested reference. With rows at 10, 14
    // and 20 and a reference of 15, the inner max gives 14 and the second join fetches that row.
    // Left joins keep the contract, with null columns, when a table has no such row.
    auto ultimo = [&](const std::string& prTabela, const std::string& prAlias) {
        return " left join (select BDCODEMP, BDCODCOL, max(BDREFCOL) BDREFCOL from " + prTabela + " " + wFiltro +
               "group by BDCODEMP, BDCODCOL) M" + prAlias + " on (M" + prAlias + ".BDCODEMP = C.BDCODEMP and M" +
               prAlias + ".BDCODCOL = C.BDCODCOL) left join " + prTabela + " " + prAlias + " on (" + prAlias +
               ".BDCODEMP = C.BDCODEMP and " + prAlias + ".BDCODCOL = C.BDCODCOL and " + prAlias +
               ".BDREFCOL = M" + prAlias + ".BDREFCOL)";
    };
    return "select C.BDCODEMP, C.BDCODCOL, V.BDCODCLA, F.BDCATEGORIACOL, F.BDCATEGORIAESOCIAL, F.BDPERCFGTSCOL, "
           "F.BDDATAOPCAOFGTSCOL, P.BDTIPOCOL, P.BDCALCDSRSALCOL, P.BDCALCDSRHECOL, P.BDCALCDSRRVCOL, "
           "P.BDINCIDINSALUBCOL, P.BDINCIDPERICULCOL, P.BDINCIDNOTURNOCOL, P.BDCALCVALTRANSCOL, P.BDCALCVALREFCOL, "
           "P.BDCONTSINDICAL, K.BDFORMAPAGTOCOL from KRH_EMP_TCOLCON C" +
           ultimo("KRH_EMP_TCOLCON_VINC", "V") + ultimo("KRHF_EMP_TCOLCON_FGTSGPS", "F") +
           ultimo("KRHF_EMP_TCOL_CALC", "P") + ultimo("KRHF_EMP_TCOLCON_CALC", "K") +
           " where C.BDCODEMP = " + IntToStr(prCodEmp) + " and C.BDCODCOL = " + IntToStr(prCodCol) +
           " and upper(coalesce(C.BDADMCOMPLETA, 'FALSE')) = 'TRUE' ";
}

// Does nothing beyond the base class unless FAddVerbasImportacao is set. Otherwise it gathers old
// and new values, lets TColaboradorFolha write its script, and appends that script after what the
// base class added.
void TRH_COLCONMGR::AfterScriptIntegracaoRegistro(TStrings* prScript) {
    TMgrFamiliaRH::AfterScriptIntegracaoRegistro(prScript);
    if (!FAddVerbasImportacao) return;
    auto wFolha = std::make_unique<TColaboradorFolha>(this);
    TAlteraColCon wNova;
    // Stays null when no stored contract is found; this is what later tells wFolha whether the
    // contract is new.
    std::unique_ptr<TAlteraColCon> wAnt;
    std::unique_ptr<TSQLMGR> q(TSQLMGR::CreateMgr(this));
    // Works for the query as well as for this record, and turns an absent field into 0 so that
    // partial layouts don't fail.
    auto inteiro = [&](TDAOFactory* prDao, const char* prCampo) {
        TField* f = prDao->FindField(prCampo);
        return f ? f->AsInteger() : 0;
    };
    auto texto = [&](TDAOFactory* prDao, const char* prCampo) {
        TField* f = prDao->FindField(prCampo);
        return f ? f->AsString() : std::string();
    };
    // 3. From the admission on, no end.
    TDateTime wIni = GetDATAADMCOL();
    // The end date stays 0/0/0 for a new contract, which stands for no end.
    int wDiaIni = 0, wMesIni = 0, wAnoIni = 0, wDiaFim = 0, wMesFim = 0, wAnoFim = 0;
    const int wEmp = GetCODEMP(), wCol = GetCODCOL();
    // 4. An existing contract: its values before the import.
    if (wEmp >= 1 && wCol >= 1) {
        // The old values are taken as of GetRefMicro(), whereas the date range below comes from
        // WP_REFERENCIA.
        q->CommandText(GetSQLDadosAltColCon(wEmp, wCol, GetRefMicro()), 0);
        if (!q->IsEmpty()) {
            wAnt = std::make_unique<TAlteraColCon>();
            TSQLMGR* a = q.get();
            wAnt->FClasse = inteiro(a, "BDCODCLA");
            wAnt->FCategoria = inteiro(a, "BDCATEGORIACOL");
            wAnt->FTipoSalario = inteiro(a, "BDTIPOCOL");
            wAnt->FFormaPagamento = inteiro(a, "BDFORMAPAGTOCOL");
            wAnt->FAdIns = int16_t(inteiro(a, "BDINCIDINSALUBCOL"));
            wAnt->FAdPer = int16_t(inteiro(a, "BDINCIDPERICULCOL"));
            wAnt->FAdNot = int16_t(inteiro(a, "BDINCIDNOTURNOCOL"));
            wAnt->FVT = Booleano(texto(a, "BDCALCVALTRANSCOL"));
            wAnt->FVR = Booleano(texto(a, "BDCALCVALREFCOL"));
            wAnt->FPercFGTS = Currency(a->FieldByName("BDPERCFGTSCOL").AsFloat());
            wAnt->FIntermitente = inteiro(a, "BDCATEGORIAESOCIAL") == 111;
            TField& fOpcao = a->FieldByName("BDDATAOPCAOFGTSCOL");
            wAnt->FDataOpcaoFGTS = fOpcao.IsNull() ? "" : DateToStr(fOpcao.AsDateTime());
            // Must come after the fields of wAnt are filled: this is the only place where the old
            // values are handed to wFolha, since the later call receives just wNova.
            wFolha->LoadItemsVerbas(wAnt.get());
            const int wRef = WP_REFERENCIA;
            const TDateTime wPrimeiro = TDateTime_QEV::GetDataPrimeiroDia(nullptr, wRef);
            const TDateTime wUltimo = TDateTime_QEV::GetDataUltimoDia(nullptr, wRef);
            DecodeDate(wUltimo, wAnoFim, wMesFim, wDiaFim);
            // The start is the later of the admission and the first day of the reference. For a
            // reference from 1 to 31 March, an admission in January gives 1 March, and one on 10
            // March stays at 10 March.
            if (wPrimeiro.Val > wIni.Val) wIni = wPrimeiro;
        }
    }
    // A zero date is not decoded, so day, month and year remain 0.
    if (wIni.Val != 0) DecodeDate(wIni, wAnoIni, wMesIni, wDiaIni);
    // 5. The record's values.
    wNova.FClasse = inteiro(this, "BDCODCLA");
    wNova.FCategoria = inteiro(this, "BDCATEGORIACOL");
    wNova.FFormaPagamento = inteiro(this, "BDFORMAPAGTOCOL");
    wNova.FIntermitente = inteiro(this, "BDCATEGORIAESOCIAL") == 111;
    // Contributors skip this block, so these fields of wNova keep the initial values of
    // TAlteraColCon.
    if (GetDescricaoTreeViewImportacao() == kImportacaoColaboradores) {
        wNova.FTipoSalario = inteiro(this, "BDTIPOCOL");
        wNova.FAdIns = int16_t(inteiro(this, "BDINCIDINSALUBCOL"));
        wNova.FAdPer = int16_t(inteiro(this, "BDINCIDPERICULCOL"));
        wNova.FAdNot = int16_t(inteiro(this, "BDINCIDNOTURNOCOL"));
        wNova.FVT = Booleano(texto(this, "BDCALCVALTRANSCOL"));
        wNova.FVR = Booleano(texto(this, "BDCALCVALREFCOL"));
        TField* fOpcao = FindField("BDDATAOPCAOFGTSCOL");
        if (fOpcao && !fOpcao->IsNull()) wNova.FDataOpcaoFGTS = DateToStr(fOpcao->AsDateTime());
    }
    // 6, 7.
    wFolha->PostItemsVerbasToScript(!wAnt, wEmp, wCol, &wNova, wDiaIni, wDiaFim, wMesIni, wMesFim, wAnoIni, wAnoFim,
                                    "");
    // The list belongs to wFolha, so its lines are added to prScript before wFolha is destroyed at
    // the end of the method.
    TStringList* s = wFolha->GetScript();
    for (int i = 0; i < s->Count(); ++i) prScript->Add((*s)[i]);
}

// The casts to void only mark the parameters as used, which keeps the compiler from warning about
// them.
void TRH_COLCONMGR::Sinc_ContribuinteSocio(TComponent* AOwner, int ACODEMP, int ACODCOL, int AREFCOL) {
    // Nothing to keep in step for a contributor partner: the arguments are accepted and no row is
    // read or written.
    (void)AOwner;
    (void)ACODEMP;
    (void)ACODCOL;
    (void)AREFCOL;
}

}  // namespace ondrel
