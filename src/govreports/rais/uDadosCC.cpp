/*
 * Merges monthly value rows into one object per employee and turns an establishment into its file
 * lines. Rows enter through AddColaborador, which finds or opens the employee's object and adds
 * the amounts its month accepts; AddRendVar then adds variable earnings to objects that already
 * exist. GetRegistros comes last: it drops employees that the employee query does not hold, builds
 * the type 2 lines, and then writes the type 1 record, which depends on what is left in the list.
 * FListColVal owns the objects and FPorColaborador indexes the same pointers, so both have to
 * change together.
 */
#include "govreports/rais/uDadosCC.h"

#include "framework/DBClient.h"
#include "framework/SysUtils.h"
#include "framework/uCnaeNatJurMGR.h"
#include "framework/uFuncoes_QEV.h"
#include "framework/uDateTime_QEV.h"
#include "framework/uString_QEV.h"
#include "govreports/rais/uKRH_EMP_TVALCONTRIBSINDPATMGR.h"
#include "govreports/rais/uRaisTexto.h"

namespace ondrel {

namespace {

// TRUE, T and 1 count as yes, in either letter case and with blanks around them; other text, the
// empty one included, counts as no.
bool DadosCCBool(TSQLMGR* prDao, const char* prCampo) {
    std::string v = UpperCase(Trim(prDao->FN(prCampo).AsString()));
    return v == "TRUE" || v == "T" || v == "1";
}

// The zero date gives eight zeros, so the text keeps its width both inside the key and as
// FDataEnt; 1 March 2020 gives 20200301.
std::string DadosCCDataChave(TDateTime prData) {
    return prData.Val > 0 ? FormataData(prData, YYYYMMDD) : std::string("00000000");
}

// Takes the month out of a yyyymm competence: 202003 gives 3, while 202013 or 0 gives 0, which
// AddColaborador reads as no month to add to.
int DadosCCMes(int prRef) {
    int m = prRef % 100;
    return (m >= 1 && m <= 12) ? m : 0;
}

}  // namespace

TDadosCC::TDadosCC(TComponent* AOwner) : TClassFormatRais(AOwner) {}

// The value objects are deleted through FListColVal alone; FPorColaborador holds the same pointers
// and must not free them again.
TDadosCC::~TDadosCC() {
    for (const auto& p : FListColVal) delete p.second;
    FListColVal.Clear();
}

// Company 3 and employee 45 give "3.45". With linked CEI the entry date is added, "3.45.20200301",
// so one employee can have several objects here, one per allocation; a row without a date gives
// "3.45.00000000".
std::string TDadosCC::GetChaveCol(const TDadosColaboradoresRais& prDados) const {
    std::string k = IntToStr(prDados.FCodemp) + "." + IntToStr(prDados.FCodcol);
    if (FCeiVinculado != 0) k += "." + DadosCCDataChave(prDados.FDataent);
    return k;
}

// Finds or creates the object of the row's employee, then passes the row through three separate
// gates (monthly pay, 13th-salary advance, 13th salary). One row can pass one gate and fail
// another, because GetAddDadosFicha is asked for each group on its own.
TDadosColaboradorValor* TDadosCC::AddColaborador(const TDadosColaboradoresRais& prDados) {
    const std::string chave = GetChaveCol(prDados);
    const int mes = DadosCCMes(prDados.FRef);
    const std::string chaveCol = IntToStr(prDados.FCodemp) + "." + IntToStr(prDados.FCodcol);
    TDadosColaboradorValor* obj = FListColVal.Find(chave);
    // With linked CEI a row without an entry date matches no dated key. It then joins the first
    // object of the employee that already has pay in that month, so the result depends on the
    // dated rows having been merged before.
    if (!obj && prDados.FDataent.Val == 0 && FCeiVinculado > 0 && mes > 0) {
        auto it = FPorColaborador.find(chaveCol);
        if (it != FPorColaborador.end())
            for (auto* o : it->second)
                if (o->wMeses[mes] > Currency()) {
                    obj = o;
                    break;
                }
    }
    if (!obj) {
        obj = new TDadosColaboradorValor(this);
        obj->FAno = FAno;
        obj->FCodEmp = prDados.FCodemp;
        obj->FCodCol = prDados.FCodcol;
        obj->FNomCol = prDados.FNomCol;
        obj->FDataEnt = DadosCCDataChave(prDados.FDataent);
        obj->FDaoCC = FDaoCC;
        obj->FDaoEmp = FDaoEmp;
        obj->FDaoCol = FDaoCol;
        obj->FCeiVinculado = FCeiVinculado;
        obj->ZeraValores();
        // The object goes into both containers: AddRendVar and RemoveColaborador look it up by
        // employee, whatever entry date its key carries.
        FListColVal.Add(chave, obj);
        FPorColaborador[chaveCol].push_back(obj);
    }
    // A row without a valid month still leaves the employee listed, with no amounts added.
    if (mes == 0) return obj;
    const auto ficha = prDados.FFichaFinanceira;
    if (obj->GetAddDadosFicha(mes, tfRaisFN, ficha)) {
        // The last accepted row decides the month's origin, which GetDadosClientFicha later
        // compares with tfRaisFicha.
        obj->wOrigem[mes] = ficha;
        obj->wMeses[mes] += prDados.FBraisfn;
        // wMesesFC is a part of wMeses, not an addition to it: 300 from the complementary payroll
        // raises both by 300.
        if (ficha == tfRaisFC) obj->wMesesFC[mes] += prDados.FBraisfn;
        obj->wListaHE[mes].Add(prDados.FVerbaHE, prDados.FHorasHE, prDados.FDedHoras);
        obj->wFerInd[mes] += prDados.FFerInd;
        obj->wMulResc[mes] += prDados.FMulResc;
        obj->wValContSind[mes] += prDados.FValContSind;
        obj->wValContAssi[mes] += prDados.FValContAssi;
        obj->wValContConf[mes] += prDados.FValContConf;
        obj->wAvPrevInd[mes] += prDados.FAvPrevInd;
        obj->wGratifica[mes] += prDados.FGratifica;
        obj->wValMensalidade[mes] += prDados.FValMensalidade;
        obj->wMesesGrat += prDados.FMesesGrat;
        // Fees are kept twice, as the month's total and per union CNPJ. Fees of 30 and 20 to two
        // unions in March give wValMensalidade[3] = 50 and two entries with 30 and 20. A zero or
        // negative fee opens no union entry.
        if (prDados.FValMensalidade > Currency()) {
            TMensalidadeSindical* m = nullptr;
            for (auto& e : obj->wMensalidade)
                if (e.wCNPJ == prDados.FCNPJMENSA) {
                    m = &e;
                    break;
                }
            if (!m) {
                obj->wMensalidade.push_back(TMensalidadeSindical{prDados.FCNPJMENSA, {}});
                // The pointer is taken after push_back, since growing the vector may move the
                // earlier elements.
                m = &obj->wMensalidade.back();
            }
            m->wValor[mes] += prDados.FValMensalidade;
        }
    }
    if (obj->GetAddDadosFicha(mes, tfRaisA13, ficha)) {
        obj->wAdianta13[mes] += prDados.FBraisa13;
        // The latest competence of an advance is kept, whatever order the rows arrive in.
        if (prDados.FRefA13 > 0 && prDados.FRefA13 > obj->wRefA13) obj->wRefA13 = prDados.FRefA13;
    }
    if (obj->GetAddDadosFicha(mes, tfRais13, ficha)) {
        // w13 holds the 13th salary together with its complement, and wC13 the complement alone:
        // 1000 plus 50 gives 1050 and 50. Readers get the plain 13th salary by subtracting.
        obj->w13[mes] += prDados.FBrais13 + prDados.FBraisc13;
        obj->wC13[mes] += prDados.FBraisc13;
        if (obj->wC13[mes] < Currency()) obj->wC13[mes] = Currency();
        if (prDados.FRef13 > 0 && prDados.FRef13 > obj->wRef13) obj->wRef13 = prDados.FRef13;
    }
    // The kind is noted after the three gates, so they judge the row by the month as earlier rows
    // left it.
    obj->AddTipoFicha(mes, ficha);
    return obj;
}

// Every object of the employee in this establishment receives the full amount and month count. An
// employee without an object is passed over, so the monthly values have to be loaded first.
void TDadosCC::AddRendVar(int prEmpresa, int prColaborador, Currency prValor, int prQtdMesesComissao) {
    auto it = FPorColaborador.find(IntToStr(prEmpresa) + "." + IntToStr(prColaborador));
    if (it == FPorColaborador.end()) return;
    for (auto* o : it->second) {
        o->wRendVariaveis += prValor;
        o->wQtdMesesComissao += prQtdMesesComissao;
    }
}

// The index entry is looked up by the object's own codes and cleared before the delete; otherwise
// AddRendVar could reach a freed object.
void TDadosCC::RemoveColaborador(int i) {
    TDadosColaboradorValor* o = FListColVal.Objects(i);
    auto it = FPorColaborador.find(IntToStr(o->FCodEmp) + "." + IntToStr(o->FCodCol));
    if (it != FPorColaborador.end()) std::erase(it->second, o);
    FListColVal.Delete(i);
    delete o;
}

TStringList* TDadosCC::GetRegistros(int& prSequencial, TDadosBaseArquivo& prDadosAux) {
    auto* result = new TStringList();
    TStringList linhasCol;
    ++prSequencial;
    // The type 1 record takes its number before the employees take theirs, although it is built
    // after them: with prSequencial 1 on entry it gets 2.
    const int seqReg1 = prSequencial;
    int i = 0;
    // The index moves on just when the employee stays; after a removal the next object stands at
    // i.
    while (i < FListColVal.Count()) {
        TDadosColaboradorValor* o = FListColVal.Objects(i);
        o->FCDSEmpresa = FCDSEmpresa;
        o->FCDSColaboradores = FCDSColaboradores;
        o->FLayoutGenerico = FLayoutGenerico;
        // The search also puts FDaoCol on the employee's row before GetRegistro2 runs. With no
        // active employee query the whole list is emptied.
        if (FDaoCol && FDaoCol->Active() && (!FColNaConsulta || FColNaConsulta(o->FCodCol)) &&
            FDaoCol->SearchKey("BDCODEMP;BDCODCOL", {Variant(o->FCodEmp), Variant(o->FCodCol)})) {
            linhasCol.Add(o->GetRegistro2(prSequencial, prDadosAux, FCodCentro, FCodCC));
            ++i;
        } else {
            RemoveColaborador(i);
        }
    }
    result->Add(GetRegistro1(seqReg1, prDadosAux));
    // Raised after both record types are built, so the whole establishment is written under one
    // counter value: with linked CEI, prefix 00 at counter 0 and 01 for the next.
    ++prDadosAux.FContaReg1;
    result->AddStrings(linhasCol);
    return result;
}

// Needs FDaoEmp standing on the company's row. Both layouts share the first 219 characters (up to
// the phone number) and then go separate ways.
std::string TDadosCC::GetRegistro1(int prSequencial, TDadosBaseArquivo& prDadosAux) {
    TSQLMGR& e = *FDaoEmp;
    const std::string cnpjDig = TString_QEV::GetRetornaSoNumeros(SemPontuacao(e.FN("BDCNPJEMP").AsString()));
    const std::string cnpj14 = TString_QEV::GetPreencheEsquerdaCortando(cnpjDig, 14, '0');
    const std::string prefixo = FCeiVinculado < 1 ? "00" : GetFormatInt(prDadosAux.FContaReg1, 2);
    // The first establishment sets the Pri pair once, while the Ult pair is overwritten by each
    // one and ends with the last. The FNome fields hold the two-character prefix, not a name.
    if (prDadosAux.FCNPJPri.empty()) {
        prDadosAux.FCNPJPri = cnpj14;
        prDadosAux.FNomePri = prefixo;
    }
    prDadosAux.FCNPJUlt = cnpj14;
    prDadosAux.FNomeUlt = prefixo;

    const int codEmp = e.FN("BDCODEMP").AsInteger();
    const std::string nomEmp = e.FN("BDNOMEMP").AsString();
    const bool pat = DadosCCBool(FDaoEmp, "BDPATEMP");
    const int simples = e.FN("BDSIMPLESGPS").AsInteger();
    const int enqFed = e.FN("BDCODENQFED").AsInteger();
    const std::string cnaeDig = TString_QEV::GetRetornaSoNumeros(e.FN("BDCODCNAE").AsString());
    const int natJur = e.FN("BDCODNATJUR").AsInteger();

    // the service taker's row of a linked establishment
    bool temTomador = false;
    // A successful search leaves FDaoCC on the taker's row, which the report row below reads
    // again.
    if (FCodCC != 0 && FDaoCC && FDaoCC->Active())
        temTomador = FDaoCC->SearchKey("BDCODCENTRO;BDCODTPCC", {Variant(FCodCentro), Variant(FCodCC)});
    const std::string ceiVinc =
        temTomador ? RaisCampoDigitos(TString_QEV::GetTiraTodosSinais(FDaoCC->FN("BDCNPJTOM").AsString()), 12)
                   : std::string("000000000000");

    // closing of activity
    std::string indEnc = "2", dataEnc = "00000000";
    TDateTime fimAtiv = e.FN("BDDATAFIMATIVEMP").IsNull() ? TDateTime(0) : e.FN("BDDATAFIMATIVEMP").AsDateTime();
    if (fimAtiv.Val > 0) {
        // With base year 2020, a closing on 15/03/2020 gives 1 and 15032020; a closing in 2021
        // leaves 2 and zeros and adds a note.
        if (YearOf(fimAtiv) <= FAno) {
            indEnc = "1";
            dataEnc = RaisCampoDigitos(FormataData(fimAtiv, DDMMYYYY), 8);
        } else {
            AddAviso(IntToStr(codEmp) + " - " + nomEmp +
                     ". Empresa exportada possui data de encerramento das atividades posterior ao ano base "
                     "informado. Empresa: ");
        }
    }

    std::string l;
    l.reserve(600);
    l += RaisCampoNumero(prSequencial, 6);
    l += RaisCampoDigitos(cnpjDig, 14);
    l += prefixo;
    l += "1";
    l += RaisCampoTexto(StrTran(nomEmp, "'", ""), 52);
    l += RaisCampoTexto(e.FN("BDLOGREMP").AsString() + " " + e.FN("BDENDEMP").AsString(), 40);
    l += RaisCampoDigitos(e.FN("BDNUMEMP").AsString(), 6);
    l += RaisCampoTexto(e.FN("BDCOMPLEMP").AsString(), 21);
    l += RaisCampoTexto(e.FN("BDBAIEMP").AsString(), 19);
    l += RaisCampoDigitos(e.FN("BDCEPEMP").AsString(), 8);
    l += RaisCampoNumero(e.FN("BDCODCID").AsInteger(), 7);
    l += RaisCampoTexto(e.FN("BDNOMCID").AsString(), 30);
    l += RaisCampoTexto(e.FN("BDSIGLAUF").AsString(), 2);
    l += RaisCampoNumero(e.FN("BDDDDEMP").AsInteger(), 2);
    l += RaisCampoDigitos(e.FN("BDFONEEMP").AsString(), 9);
    // Twelve digits mean a CEI, which the company query returns in the CNPJ column when the
    // company has one.
    const std::string tipoInscr = cnpjDig.size() == 12 ? "3" : "1";
    const std::string semEmpregado = FListColVal.Empty() ? "1" : "0";

    // the employer union contributions of the year, by kind
    std::string cnpjContrib[5], blocoContrib;
    Currency valContrib[5];
    if (!FLayoutGenerico) {
        for (int k = 1; k <= 4; ++k) {
            if (FDaoContribSind &&
                FDaoContribSind->PossicionaTipoContrib(codEmp, FAno, static_cast<TTipoContrSindPat>(k - 1))) {
                cnpjContrib[k] = FDaoContribSind->FN("bdcnpjsinpat").AsString();
                valContrib[k] = FDaoContribSind->FN("bdvalor").AsCurrency();
                // Integer division turns the raw amount into cents and drops fractions of a cent.
                const int64_t centavos = valContrib[k].Raw() / (Currency::Scale / 100);
                blocoContrib += RaisCampoDigitos(TString_QEV::GetTiraTodosSinais(cnpjContrib[k]), 14) +
                                RaisCampoNumero(centavos, 9);
            } else {
                // An absent kind still fills its 23 places (14 for the CNPJ, 9 for the amount), so
                // the fields after the block keep their positions.
                blocoContrib += "00000000000000000000000";
            }
        }
    }

    const int tamanho = GetTamanhoRegistroRais(FLayoutGenerico, FAno);
    if (FLayoutGenerico) {
        l += tipoInscr;
        l += semEmpregado;
        l += "00";
        l += ceiVinc;
        l += RaisCampoNumero(FAno, 4);
        l += indEnc;
        l += dataEnc;
        l += RaisCampoNumero(natJur, 4);
    } else {
        l += RaisCampoTexto(TString_QEV::GetPrimeiroEmail(e.FN("BDEMAILEMP").AsString()), 45);
        l += RaisCampoDigitos(cnaeDig, 7);
        l += RaisCampoNumero(natJur, 4);
        l += RaisCampoNumero(e.FN("BDNROPROPEMP").AsInteger(), 4);
        l += RaisCampoNumero(e.FN("BDDATABASEEMP").AsInteger(), 2);
        l += tipoInscr;
        l += semEmpregado;
        l += "00";
        l += ceiVinc;
        l += RaisCampoNumero(FAno, 4);
        l += (enqFed >= 0 && enqFed <= 3) ? IntToStr(enqFed) : std::string("3");
        l += (simples == 1 || simples == 2 || simples == 5) ? "1" : "2";
        l += pat ? "1" : "2";
        l += RaisCampoNumero(pat ? prDadosAux.FPATAte5Sal : 0, 6);
        l += RaisCampoNumero(pat ? prDadosAux.FPATAcima5Sal : 0, 6);
        for (const char* c : {"BDSERPROPRIOPATEMP", "BDPATADMCOZINHAEMP", "BDPATREFCONVENIOEMP", "BDPATREFTRANSPEMP",
                              "BDPATCESTAALIMENTOEMP", "BDPATALICONVENIOEMP"})
            l += RaisCampoNumero(pat ? e.FN(c).AsInteger() : 0, 3);
        l += indEnc;
        l += dataEnc;
        l += blocoContrib;
        l += "1";
        const bool centraliza = DadosCCBool(FDaoEmp, "BDCENTRALIZACS");
        l += centraliza ? "1" : "2";
        l += centraliza ? RaisCampoDigitos(SemPontuacao(e.FN("BDCNPJMATRIZ").AsString()), 14)
                        : std::string("00000000000000");
        l += DadosCCBool(FDaoEmp, "BDSINDICALIZEMP") ? "1" : "2";
        const bool temPonto = !e.FN("BDCODTPPONT").IsNull() && e.FN("BDCODTPPONT").AsInteger() > 0;
        if (temPonto) {
            l += RaisCampoNumero(e.FN("BDCODTPPONT").AsInteger(), 2);
        } else {
            l += "00";
            AddErro("Tipo de apuração do ponto não informado para empresa " + IntToStr(codEmp) + " - " + nomEmp);
        }
        l += std::string(85, ' ');
        // The fields before this one take 539 characters, so the company code fills the rest: 12
        // places in a record of 551, 45 in one of 584. A change to a width above must change this
        // number too.
        const int largCod = tamanho - 539;
        l += TString_QEV::GetPreencheEsquerdaCortando(IntToStr(codEmp), largCod, ' ');
    }
    l = TString_QEV::GetPreencheDireitaCortando(l, tamanho, ' ');

    if (FCDSEmpresa) {
        TClientDataSet* ds = FCDSEmpresa;
        ds->Append();
        RaisSetCampo(ds, "BDCODEMP", Variant(codEmp));
        RaisSetCampo(ds, "BDNOMEMP", Variant(nomEmp));
        RaisSetCampo(ds, "BDCNPJEMP", Variant(e.FN("BDCNPJEMP").AsString()));
        RaisSetCampo(ds, "bdqtdvinc", Variant(FListColVal.Count()));
        if (temTomador) {
            TSQLMGR& t = *FDaoCC;
            RaisSetCampo(ds, "BDCEIVINC", Variant(t.FN("BDCNPJTOM").AsString()));
            RaisSetCampo(ds, "bdNOMECEI", Variant(t.FN("bdnomcta").AsString()));
            RaisSetCampo(ds, "bdBAIRROCEI", Variant(t.FN("bdbaitom").AsString()));
            RaisSetCampo(ds, "bdCIDADECEI", Variant(t.FN("bdnomcid").AsString()));
            RaisSetCampo(ds, "BDCEPCEI", Variant(t.FN("bdceptom").AsString()));
            RaisSetCampo(ds, "bdLograCEI", Variant(Trim(t.FN("bdlogrtom").AsString()) + " " +
                                                   Trim(t.FN("bdendtom").AsString()) + ", " +
                                                   Trim(t.FN("bdnumctom").AsString())));
        } else {
            RaisSetCampo(ds, "BDCEIVINC", Variant(std::string()));
        }
        RaisSetCampo(ds, "BDLOGRAD", Variant(" " + e.FN("BDLOGREMP").AsString()));
        for (const char* c : {"BDENDEMP", "BDNUMEMP", "BDCOMPLEMP", "BDBAIEMP", "BDCEPEMP", "BDFONEEMP", "BDNOMCID",
                              "BDSIGLAUF", "BDEMAILEMP", "BDDESCRICAOTPPONT"})
            RaisSetCampo(ds, c, Variant(e.FN(c).AsString()));
        for (const char* c : {"BDDDDEMP", "BDCODCID", "BDCODNATJUR", "BDDATABASEEMP", "BDCODTPPONT"})
            RaisSetCampo(ds, c, Variant(e.FN(c).AsInteger()));
        // Cutting to nine digits keeps the number within int; an empty or zero code skips the
        // query.
        if (!cnaeDig.empty() && StrToIntDef(cnaeDig.substr(0, 9), 0) >= 1) {
            std::unique_ptr<TCnaeMGR> cnae(TCnaeMGR::CreateMgr(nullptr));
            if (cnae->SelectCodigo(e.FN("BDCODCNAE").AsString())) {
                RaisSetCampo(ds, "BDCODCNAE", Variant(cnae->GetCLASSIFICACAO()));
                RaisSetCampo(ds, "BDDESCCNAE", Variant(cnae->GetDESCCNAE()));
            } else {
                RaisSetCampo(ds, "BDDESCCNAE", Variant(std::string()));
            }
        } else {
            RaisSetCampo(ds, "BDDESCCNAE", Variant(std::string()));
        }
        std::string descNat;
        if (natJur >= 1) {
            std::unique_ptr<TNatJurMGR> nat(TNatJurMGR::CreateMgr(nullptr));
            if (nat->SelectCodigo(natJur)) descNat = nat->GetDESCNAT();
        }
        RaisSetCampo(ds, "BDDESCNAT", Variant(descNat));
        RaisSetCampo(ds, "BDPORTEEMP", Variant(std::string(enqFed == 1   ? "Microempresa"
                                                           : enqFed == 2 ? "Empresa de pequeno porte"
                                                                         : "Normal")));
        RaisSetCampo(ds, "BDNUMSOCEMP", Variant(e.FN("BDNROPROPEMP").AsInteger()));
        RaisSetCampo(ds, "BDSIMPLES", Variant(simples == 1 || simples == 2 || simples == 5));
        RaisSetCampo(ds, "BDPAT", Variant(pat));
        // The two arrays run in parallel: the same index names the report's field and its source
        // column.
        const char* patRel[6] = {"BDPSERVPROP", "BDPADMCOZ", "BDPREFCON", "BDPREFTRANS", "BDPCESALI", "BDPALIMCON"};
        const char* patEmp[6] = {"BDSERPROPRIOPATEMP", "BDPATADMCOZINHAEMP", "BDPATREFCONVENIOEMP",
                                 "BDPATREFTRANSPEMP", "BDPATCESTAALIMENTOEMP", "BDPATALICONVENIOEMP"};
        for (int k = 0; k < 6; ++k) RaisSetCampo(ds, patRel[k], Variant(pat ? e.FN(patEmp[k]).AsInteger() : 0));
        RaisSetCampo(ds, "BDNUMTRAB1", Variant(pat ? prDadosAux.FPATAcima5Sal : 0));
        RaisSetCampo(ds, "BDNUMTRAB2", Variant(pat ? prDadosAux.FPATAte5Sal : 0));
        RaisSetCampo(ds, "BDSINDICALIZADA", Variant(DadosCCBool(FDaoEmp, "BDSINDICALIZEMP")));
        if (!FLayoutGenerico) {
            const char* cn[5] = {"", "BDCNPJCASSO", "BDCNPJCSIND", "BDCNPJCASSI", "BDCNPJCCONF"};
            const char* vl[5] = {"", "BDVALCASSO", "BDVALCSIND", "BDVALCASSI", "BDVALCCONF"};
            for (int k = 1; k <= 4; ++k) {
                RaisSetCampo(ds, cn[k], Variant(cnpjContrib[k]));
                RaisSetCampo(ds, vl[k], Variant(valContrib[k].ToDouble()));
            }
        }
        ds->Post();
    }
    return l;
}

}  // namespace ondrel
