// The XML bodies of the employee registrations: S-2200 (and its initial form), S-2205, S-2206;
// and of the workers without an employment contract: S-2300 and S-2306.
// One event per row of FClientColaboradores; the dependants of the row's company and employee
// come from FClientDependentes. The loaders bring the system's codes; the S-1.3 codes are made
// here (race and colour, education, the two-digit and fixed-length forms). The worker's CPF and,
// where the event carries it, his category are checked on the row before its event is built
// (ColaboradorTemDadosDoEvento, called by the loaders).
#include "esocial/uESocialColaborador.h"

#include <libxml/tree.h>

#include <algorithm>

#include "esocial/uESocialSST.h"
#include "esocial/uESocialXml.h"
#include "esocial/uSpedSocial.h"
#include "framework/SysUtils.h"
#include "framework/uInconsistencias_QEV.h"

namespace ondrel {

namespace ex = esocial_xml;

namespace {

// Brings the ways a flag may be stored down to S or N, ignoring case and outer blanks: " true "
// and "s" give S, while "SIM", "2" and an empty text give N.
std::string ColaboradorSimNao(const std::string& prValor) {
    std::string v = UpperCase(Trim(prValor));
    return (v == "TRUE" || v == "S" || v == "1" || v == "T") ? "S" : "N";
}

// The system's race and colour codes (1 indigenous, 2 white, 4 black, 6 yellow, 8 brown,
// 9 not told) as the eSocial table numbers them.
std::string ColaboradorRacaCor(const std::string& prCodigo) {
    // Indexed by the system's code: 2 gives "1" and 8 gives "3". The codes without a colour of
    // their own (0, 3, 5, 7) point to "6", not told, as 9 does.
    static const char* const kTabela[10] = {"6", "5", "1", "6", "2", "6", "4", "6", "3", "6"};
    // An empty or unreadable code becomes 9, and the range test below keeps a code such as 12 from
    // reading past the table; both answer "6".
    int c = StrToIntDef(prCodigo, 9);
    return (c >= 0 && c <= 9) ? kTabela[c] : "6";
}

// A code within [prMin, prMax], as text; empty when out of range.
std::string ColaboradorFaixa(const std::string& prDigitos, int prMin, int prMax) {
    if (prDigitos.empty()) return "";
    // The default lies just below the range, so unreadable text fails the same test as a bad code.
    // Going through a number also drops leading zeros: "05" within 1 to 12 gives "5", and "13"
    // gives an empty text.
    int v = StrToIntDef(prDigitos, prMin - 1);
    return (v >= prMin && v <= prMax) ? IntToStr(v) : "";
}

// Whether the residence is abroad: a residence country other than Brazil (105).
bool ColaboradorMoraExterior(TClientDataSet* prDados) {
    std::string pais = ex::CampoDigitos(prDados, "BDPAISRESID");
    // An empty or unreadable country counts as Brazil, since the default is 105 itself; only a
    // readable code other than 105 sends the address to the foreign form.
    return !pais.empty() && StrToIntDef(pais, 105) != 105;
}

void ColaboradorEnderecoBrasil(_xmlNode* prPai, TClientDataSet* d) {
    std::string tp = Trim(ex::Campo(d, "BDLOGRADOURO"));
    // A street type longer than four characters is left out rather than cut, because a shortened
    // code would no longer be the one registered. The free texts below are cut to their limits
    // instead.
    if (Length(tp) <= 4) ex::Texto(prPai, "tpLograd", tp);
    ex::Texto(prPai, "dscLograd", ex::TextoCortado(d, "BDENDERECO", 100));
    std::string nr = ex::TextoCortado(d, "BDNRENDERECO", 10);
    // The number is never left blank: without one the address says "S/N". The foreign form does
    // the same.
    ex::Texto(prPai, "nrLograd", nr.empty() ? "S/N" : nr);
    ex::Texto(prPai, "complemento", ex::TextoCortado(d, "BDCOMPLEMENTO", 30));
    ex::Texto(prPai, "bairro", ex::TextoCortado(d, "BDBAIRRO", 90));
    ex::Texto(prPai, "cep", ex::CampoDigitos(d, "BDCEP"));
    ex::Texto(prPai, "codMunic", ex::CampoDigitos(d, "BDCODCIDADE"));
    ex::Texto(prPai, "uf", UpperCase(Trim(ex::Campo(d, "BDUFRESID"))));
}

void ColaboradorEndereco(_xmlNode* prPai, TClientDataSet* d) {
    xmlNodePtr end = ex::Filho(prPai, "endereco");
    // Writes one of the two forms, never both; the Brazilian one ends the method here.
    if (!ColaboradorMoraExterior(d)) {
        ColaboradorEnderecoBrasil(ex::Filho(end, "brasil"), d);
        return;
    }
    xmlNodePtr ext = ex::Filho(end, "exterior");
    ex::Texto(ext, "paisResid", ex::CampoCodigo(d, "BDPAISRESID", 3));
    std::string lograd = ex::TextoCortado(d, "BDENDERECOEXT", 100);
    // A foreign address without its own street falls back on the home street column. The number,
    // complement and district have no such fallback and come only from the EXT columns.
    ex::Texto(ext, "dscLograd", lograd.empty() ? ex::TextoCortado(d, "BDENDERECO", 100) : lograd);
    std::string nr = ex::TextoCortado(d, "BDNRENDERECOEXT", 10);
    ex::Texto(ext, "nrLograd", nr.empty() ? "S/N" : nr);
    ex::Texto(ext, "complemento", ex::TextoCortado(d, "BDCOMPLEMENTOEXT", 30));
    ex::Texto(ext, "bairro", ex::TextoCortado(d, "BDBAIRROEXT", 90));
    ex::Texto(ext, "nmCid", ex::TextoCortado(d, "BDNOMECIDADE", 50));
    std::string postal = ex::TextoCortado(d, "BDCODPOSTAL", 12);
    // Cut to twelve characters first, then dropped when fewer than four are left.
    if (Length(postal) >= 4) ex::Texto(ext, "codPostal", postal);
}

void ColaboradorDeficiencia(_xmlNode* prPai, TClientDataSet* d) {
    static const char* const kCampos[6][2] = {{"defFisica", "BDDEFFISICA"},     {"defVisual", "BDDEFVISUAL"},
                                              {"defAuditiva", "BDDEFAUDITIVA"}, {"defMental", "BDDEFMENTAL"},
                                              {"defIntelectual", "BDDEFINTELECTUAL"},
                                              {"reabReadap", "BDREABILITADO"}};
    bool alguma = false;
    // A first pass only asks whether any flag is set, because the group must not exist for a
    // worker without deficiencies. Once one is set, all six are written: with BDDEFVISUAL alone,
    // defVisual goes as S and the other five as N.
    for (const auto& c : kCampos) alguma = alguma || ColaboradorSimNao(ex::Campo(d, c[1])) == "S";
    if (!alguma) return;
    xmlNodePtr def = ex::Filho(prPai, "infoDeficiencia");
    for (const auto& c : kCampos) ex::Texto(def, c[0], ColaboradorSimNao(ex::Campo(d, c[1])));
    ex::Texto(def, "observacao", ex::TextoCortado(d, "BDOBSERVACAODEF", 255));
}

void ColaboradorContato(_xmlNode* prPai, TClientDataSet* d) {
    // The area code and the number are joined before the length is tested: "11" and "987654321"
    // make 11 digits, within the 8 to 13 accepted. Outside that range the phone is left out, not
    // cut.
    std::string fone = ex::CampoDigitos(d, "BDDDD") + ex::CampoDigitos(d, "BDFONE");
    std::string email = ex::TextoCortado(d, "BDEMAIL", 60);
    xmlNodePtr cont = ex::Filho(prPai, "contato");
    if (fone.size() >= 8 && fone.size() <= 13) ex::Texto(cont, "fonePrinc", fone);
    if (Length(email) >= 6) ex::Texto(cont, "emailPrinc", email);
    // The group is made before it is known whether anything goes in it, so it is taken out again
    // when neither the phone nor the e-mail passed.
    ex::RemoveSeVazio(cont);
}

// What S-2200 and S-2205 say of the worker, between the name and the dependants: sex, race,
// civil state, education, then (S-2200) the birth or (S-2205) the nationality, then the address
// and the deficiencies.
void ColaboradorDadosPessoais(_xmlNode* prPai, TClientDataSet* d, bool prAdmissao) {
    ex::Texto(prPai, "nmTrab", ex::TextoCortado(d, "BDNOMCOL", 70));
    std::string sexo = UpperCase(Trim(ex::Campo(d, "BDSEXO")));
    // Only M and F go through; any other content is handed on as an empty text.
    ex::Texto(prPai, "sexo", sexo == "M" || sexo == "F" ? sexo : "");
    ex::Texto(prPai, "racaCor", ColaboradorRacaCor(ex::CampoDigitos(d, "BDRACACOR")));
    ex::Texto(prPai, "estCiv", ColaboradorFaixa(ex::CampoDigitos(d, "BDESTCIVIL"), 1, 5));
    std::string grau = ColaboradorFaixa(ex::CampoDigitos(d, "BDGRAUINSTRUCAO"), 1, 12);
    // The level is checked as a number from 1 to 12 and then padded, so 7 goes out as "07".
    ex::Texto(prPai, "grauInstr", ex::Zeros(grau, 2));
    // S-2300 passes true here as well. With the birth, the nationality goes inside nascimento;
    // without it, it stands directly under the worker. The elements are appended in the order of
    // these calls, so moving a call moves its element in the XML.
    if (prAdmissao) {
        xmlNodePtr nasc = ex::Filho(prPai, "nascimento");
        ex::Texto(nasc, "dtNascto", ex::CampoData(d, "BDDTNASCTO"));
        ex::Texto(nasc, "paisNascto", ex::CampoCodigo(d, "BDPAISNASCTO", 3));
        ex::Texto(nasc, "paisNac", ex::CampoCodigo(d, "BDPAISNACION", 3));
    } else {
        ex::Texto(prPai, "paisNac", ex::CampoCodigo(d, "BDPAISNACION", 3));
    }
    ColaboradorEndereco(prPai, d);
    ColaboradorDeficiencia(prPai, d);
}

// Reads the row the dataset stands on: the caller must have moved it with GotoRow.
void ColaboradorDependente(_xmlNode* prPai, TClientDataSet* dep) {
    xmlNodePtr n = ex::Filho(prPai, "dependente");
    ex::Texto(n, "tpDep", ex::CampoCodigo(dep, "BDTPDEP", 2));
    ex::Texto(n, "nmDep", ex::TextoCortado(dep, "BDNOMEDEP", 70));
    ex::Texto(n, "dtNascto", ex::CampoData(dep, "BDDTNASCTODEP"));
    std::string cpf = ex::CampoDigitos(dep, "BDCPFDEP");
    // A dependant whose CPF does not have 11 digits is still written, only without the CPF.
    if (cpf.size() == 11) ex::Texto(n, "cpfDep", cpf);
    ex::Texto(n, "depIRRF", ColaboradorSimNao(ex::Campo(dep, "BDDEPIRRF")));
    ex::Texto(n, "depSF", ColaboradorSimNao(ex::Campo(dep, "BDDEPSF")));
    ex::Texto(n, "incTrab", ColaboradorSimNao(ex::Campo(dep, "BDINVALIDO")));
}

// What a contract says in S-2200 and S-2206 (infoContrato).
void ColaboradorInfoContrato(_xmlNode* prPai, TClientDataSet* d) {
    xmlNodePtr c = ex::Filho(prPai, "infoContrato");
    std::string cbo = ex::CampoDigitos(d, "BDCODCBO");
    if (cbo.size() == 6) ex::Texto(c, "CBOCargo", cbo);
    ex::Texto(c, "codCateg", ex::CampoCodigo(d, "BDCATEGORIAESOC", 3));
    std::string sal = ex::CampoDecimal(d, "BDVLRSALFIXO", 2);
    std::string und = ColaboradorFaixa(ex::CampoDigitos(d, "BDUNIDSALFIXO"), 1, 7);
    // The pay is written only as a pair: an amount without a valid unit, or a unit without an
    // amount, gives no remuneracao. The amount is text by now, so the minus sign in front is what
    // rules out a negative one; zero passes.
    if (!sal.empty() && !und.empty() && sal[0] != '-') {
        xmlNodePtr rem = ex::Filho(c, "remuneracao");
        ex::Texto(rem, "vrSalFx", sal);
        ex::Texto(rem, "undSalFixo", und);
    }
    std::string tpContr = ColaboradorFaixa(ex::CampoDigitos(d, "BDTPCONTRATO"), 1, 3);
    if (!tpContr.empty()) {
        xmlNodePtr dur = ex::Filho(c, "duracao");
        ex::Texto(dur, "tpContr", tpContr);
        // Only contract type 2 carries an end date; for types 1 and 3 BDDTTERMINO is not read.
        if (tpContr == "2") ex::Texto(dur, "dtTerm", ex::CampoData(d, "BDDTTERMINO"));
    }
    // The place of work: the cost centre's taker (or the company) by its inscription.
    xmlNodePtr local = ex::Filho(c, "localTrabalho");
    std::string nr = ex::CampoDigitos(d, "BDCNPJLOCTRAB");
    if (nr.size() == 14 || nr.size() == 12) {
        xmlNodePtr geral = ex::Filho(local, "localTrabGeral");
        // The length tells the kind of inscription: 14 digits are a CNPJ (1), 12 the registration
        // of a construction work (4). Any other length writes no localTrabGeral.
        ex::Texto(geral, "tpInsc", nr.size() == 14 ? "1" : "4");
        ex::Texto(geral, "nrInsc", nr);
        ex::Texto(geral, "descComp", ex::TextoCortado(d, "BDDESCLOCTRAB", 80));
    }
    // The contract's hours, described: the system keeps no eSocial journey kind (9: other).
    if (!ex::CampoNulo(d, "BDQTDHORASSEM")) {
        double h = d->FieldByName("BDQTDHORASSEM").AsFloat();
        // A weekly figure of zero, below zero or above 99.99 drops the whole horContratual group,
        // not just the hours.
        if (h > 0 && h <= 99.99) {
            xmlNodePtr hor = ex::Filho(c, "horContratual");
            ex::Texto(hor, "qtdHrsSem", ex::CampoDecimal(d, "BDQTDHORASSEM", 2));
            ex::Texto(hor, "tpJornada", "9");
            ex::Texto(hor, "tmpParc", "0");
            // The description uses a decimal comma while qtdHrsSem keeps the point. With 44 weekly
            // and 220 monthly hours it reads "Jornada contratual de 44,00 horas semanais e 220,00
            // horas mensais."; without the monthly hours it ends after "semanais".
            std::string desc = "Jornada contratual de " + StringReplace(ex::CampoDecimal(d, "BDQTDHORASSEM", 2), ".", ",") +
                               " horas semanais";
            std::string mes = ex::CampoDecimal(d, "BDQTDHORASMEN", 2);
            if (!mes.empty() && mes != "0.00") desc += " e " + StringReplace(mes, ".", ",") + " horas mensais";
            ex::Texto(hor, "dscJorn", desc + ".");
        }
    }
    std::string alvara = ex::CampoDigitos(d, "BDNRPROCJUD");
    // The court permit is written only with the full 20 digits of a Brazilian judicial process
    // number.
    if (alvara.size() == 20) ex::Texto(ex::Filho(c, "alvaraJudicial"), "nrProcJud", alvara);
    return;
}

// The employment terms both S-2200 and S-2206 give (infoCeletista's fields after the admission).
void ColaboradorCeletista(_xmlNode* prCel, TClientDataSet* d) {
    ex::Texto(prCel, "tpRegJor", ColaboradorFaixa(ex::CampoDigitos(d, "BDREGJORTRAB"), 1, 4));
    ex::Texto(prCel, "natAtividade", ColaboradorFaixa(ex::CampoDigitos(d, "BDNATATIVIDADE"), 1, 2));
    // The base date is a month, 1 to 12, written without padding: "05" goes as "5".
    ex::Texto(prCel, "dtBase", ColaboradorFaixa(ex::CampoDigitos(d, "BDDATABASE"), 1, 12));
    ex::Texto(prCel, "cnpjSindCategProf", ex::CampoDigitos(d, "BDCNPJSIND"));
}

std::string ColaboradorDataEvento(TDateTime prData, TDateTime prMomento) {
    // Takes the first date that is set: the event's own, then the moment of generation, then now.
    // A value of zero or less counts as not set. S-2205, S-2206 and S-2306 all date their change
    // this way.
    return ex::Data(prData.Val > 0 ? prData : (prMomento.Val > 0 ? prMomento : Now()));
}

}  // namespace

// The employee code as stored; the S-2300 and S-2306 keys trim theirs.
std::string TESocialColaborador::ChaveDoRegistro(TClientDataSet* prDados) { return ex::Campo(prDados, "BDCODCOL"); }

// ---------------------------------------------------------------- S-2200
void TESocialS2200::MontaEvento(_xmlNode* prRaiz, TClientDataSet* d) {
    xmlNodePtr trab = ex::Filho(prRaiz, "trabalhador");
    ex::Texto(trab, "cpfTrab", ex::CampoDigitos(d, "BDCPFCOL"));
    ColaboradorDadosPessoais(trab, d, true);
    const std::string emp = ex::Campo(d, "BDCODEMP"), col = ex::Campo(d, "BDCODCOL");
    int n = 0;
    // LinhasDetalhe answers the matching row numbers, and GotoRow moves the dependants' dataset to
    // each, since ColaboradorDependente reads the current row. The company is part of the match
    // because an employee code alone could belong to another company's employee.
    for (int linha : LinhasDetalhe(FClientDependentes, {"BDCODEMP", "BDCODCOL"}, {emp, col})) {
        // At most 99 dependants are written; the rows after them are left out without a message.
        if (++n > 99) break;
        FClientDependentes->GotoRow(linha);
        ColaboradorDependente(trab, FClientDependentes);
    }
    ColaboradorContato(trab, d);

    xmlNodePtr vinc = ex::Filho(prRaiz, "vinculo");
    ex::Texto(vinc, "matricula", ex::TextoCortado(d, "BDMATRICULA", 30));
    const std::string regTrab = ColaboradorFaixa(ex::CampoDigitos(d, "BDTPREGIMETRAB"), 1, 2);
    ex::Texto(vinc, "tpRegTrab", regTrab);
    ex::Texto(vinc, "tpRegPrev", ColaboradorFaixa(ex::CampoDigitos(d, "BDTPREGIMEPREV"), 1, 4));
    ex::Texto(vinc, "cadIni", GetCadIni());
    xmlNodePtr regime = ex::Filho(vinc, "infoRegimeTrab");
    // Only regime "2" is statutory. An empty or out of range regime takes the branch of the labour
    // code, as "1" does. BDDTADMISSAO feeds both, as dtExercicio here and as dtAdm there.
    if (regTrab == "2") {
        xmlNodePtr est = ex::Filho(regime, "infoEstatutario");
        ex::Texto(est, "tpProv", "1");
        ex::Texto(est, "dtExercicio", ex::CampoData(d, "BDDTADMISSAO"));
    } else {
        xmlNodePtr cel = ex::Filho(regime, "infoCeletista");
        ex::Texto(cel, "dtAdm", ex::CampoData(d, "BDDTADMISSAO"));
        ex::Texto(cel, "tpAdmissao", ColaboradorFaixa(ex::CampoDigitos(d, "BDTPADMISSAO"), 1, 7));
        ex::Texto(cel, "indAdmissao", ColaboradorFaixa(ex::CampoDigitos(d, "BDINDADMISSAO"), 1, 3));
        ColaboradorCeletista(cel, d);
        // The FGTS group is made only for a worker who opted; any flag that does not read as yes
        // leaves it out.
        if (ColaboradorSimNao(ex::Campo(d, "BDOPTANTEFGTS")) == "S")
            ex::Texto(ex::Filho(cel, "FGTS"), "dtOpcFGTS", ex::CampoData(d, "BDDTOPCAO"));
    }
    ColaboradorInfoContrato(vinc, d);
    // A transfer from another employer of the group or a succession names the former one.
    const std::string tpAdm = ex::CampoDigitos(d, "BDTPADMISSAO");
    const std::string ant = ex::CampoDigitos(d, "BDCNPJEMPANT");
    // Both conditions are needed: an admission of type 2, 3 or 4 and a former employer's
    // inscription of 8 to 14 digits. An ordinary admission (1) ignores BDCNPJEMPANT even when it
    // is filled.
    if ((tpAdm == "2" || tpAdm == "3" || tpAdm == "4") && ant.size() >= 8 && ant.size() <= 14) {
        xmlNodePtr suc = ex::Filho(vinc, "sucessaoVinc");
        // Eleven digits are a CPF (2); the other lengths let in go as a CNPJ (1).
        ex::Texto(suc, "tpInsc", ant.size() == 11 ? "2" : "1");
        ex::Texto(suc, "nrInsc", ant);
        ex::Texto(suc, "matricAnt", ex::TextoCortado(d, "BDMATRICULAANT", 30));
        // The transfer is dated with the admission, the same date given in infoRegimeTrab.
        ex::Texto(suc, "dtTransf", ex::CampoData(d, "BDDTADMISSAO"));
    }
}

// ---------------------------------------------------------------- S-2205
void TESocialS2220::MontaEvento(_xmlNode* prRaiz, TClientDataSet* d) {
    ex::Texto(ex::Filho(prRaiz, "ideTrabalhador"), "cpfTrab", ex::CampoDigitos(d, "BDCPFCOL"));
    xmlNodePtr alt = ex::Filho(prRaiz, "alteracao");
    ex::Texto(alt, "dtAlteracao", ColaboradorDataEvento(FDataEvento, FMomentoGeracao));
    xmlNodePtr dados = ex::Filho(alt, "dadosTrabalhador");
    // Passing false leaves the birth out and puts the nationality on its own; the rest of the
    // personal data is written by the same code as in S-2200, so a change there reaches both
    // events.
    ColaboradorDadosPessoais(dados, d, false);
    const std::string emp = ex::Campo(d, "BDCODEMP"), col = ex::Campo(d, "BDCODCOL");
    int n = 0;
    // The whole list of dependants is sent again, not just those that changed, with the same match
    // and the same cap of 99 as in S-2200.
    for (int linha : LinhasDetalhe(FClientDependentes, {"BDCODEMP", "BDCODCOL"}, {emp, col})) {
        if (++n > 99) break;
        FClientDependentes->GotoRow(linha);
        ColaboradorDependente(dados, FClientDependentes);
    }
    ColaboradorContato(dados, d);
}

// ---------------------------------------------------------------- S-2206
void TESocialS2240::MontaEvento(_xmlNode* prRaiz, TClientDataSet* d) {
    xmlNodePtr ide = ex::Filho(prRaiz, "ideVinculo");
    ex::Texto(ide, "cpfTrab", ex::CampoDigitos(d, "BDCPFCOL"));
    ex::Texto(ide, "matricula", ex::TextoCortado(d, "BDMATRICULA", 30));
    xmlNodePtr alt = ex::Filho(prRaiz, "altContratual");
    ex::Texto(alt, "dtAlteracao", ColaboradorDataEvento(FDataEvento, FMomentoGeracao));
    xmlNodePtr vinc = ex::Filho(alt, "vinculo");
    ex::Texto(vinc, "tpRegPrev", ColaboradorFaixa(ex::CampoDigitos(d, "BDTPREGIMEPREV"), 1, 4));
    // A statutory worker gets no infoRegimeTrab here. The others get the terms from
    // ColaboradorCeletista, without the admission fields and the FGTS option that S-2200 adds
    // around the same call.
    if (ColaboradorFaixa(ex::CampoDigitos(d, "BDTPREGIMETRAB"), 1, 2) != "2") {
        xmlNodePtr cel = ex::Filho(ex::Filho(vinc, "infoRegimeTrab"), "infoCeletista");
        ColaboradorCeletista(cel, d);
    }
    // Written for both regimes, with the same rules as at the admission.
    ColaboradorInfoContrato(vinc, d);
}

// ---------------------------------------------------------------- S-2300 and S-2306

namespace {

// What a worker without an employment contract is, by kind (bdTIPOCOLAB 1 autonomous worker or
// contributor, 2 union officer, 3 intern, 4 public servant): the columns of his category, start,
// function and FGTS option.
struct TColunasTSV {
    // The fields hold column names, not values: each is used to read the same row the kind was
    // taken from.
    const char* Categoria;
    const char* Inicio;
    // Empty, with DataOpcao, for interns and public servants, who have no FGTS option columns;
    // test it before using it as a name.
    const char* Optante;
    const char* DataOpcao;
};
TColunasTSV ColunasTSV(TClientDataSet* d) {
    // A kind that is empty, unreadable or unknown is treated as 1 and reads the BDCI columns.
    switch (StrToIntDef(Trim(ex::Campo(d, "BDTIPOCOLAB")), 1)) {
        case 2: return {"BDDSCODCATEG", "BDDSDTINICIO", "BDDSOPTFGTS", "BDDSDTOPTFGTS"};
        case 3: return {"BDESCODCATEG", "BDESDTINICIO", "", ""};
        case 4: return {"BDSPCODCATEG", "BDSPDTINICIO", "", ""};
        default: return {"BDCICODCATEG", "BDCIDTINICIO", "BDCIOPTFGTS", "BDCIDTOPTFGTS"};
    }
}

std::string CategoriaTSV(TClientDataSet* d) {
    std::string c = ex::CampoDigitos(d, ColunasTSV(d).Categoria);
    // The kind's own category wins, and BDCATEGORIAESOC only fills in when it is empty. If both
    // are empty the answer stays empty instead of being padded with zeros, so that
    // ColaboradorTemDadosDoEvento can see that the category is missing.
    if (c.empty()) c = ex::CampoDigitos(d, "BDCATEGORIAESOC");
    return c.empty() ? "" : ex::Zeros(c, 3);
}

// Tells the autonomous workers by their register, not by BDTIPOCOLAB, whose kind 1 covers the
// contributors too.
bool AutonomoTSV(TClientDataSet* d) { return Trim(ex::Campo(d, "BDTIPOCAD")) == "2"; }

// The complementary information both events give: occupation, pay, the union officer's regime
// (and origin, at the start), the internship.
void ComplementaresTSV(_xmlNode* prPai, TClientDataSet* d, bool prInicio) {
    // Made first and filled as the data allow; the last line of the method removes it when nothing
    // was put in.
    xmlNodePtr comp = ex::Filho(prPai, "infoComplementares");
    const std::string cbo = ex::CampoDigitos(d, "BDCODCBO");
    if (cbo.size() == 6) ex::Texto(ex::Filho(comp, "cargoFuncao"), "CBOCargo", cbo);
    const std::string sal = ex::CampoDecimal(d, "BDVLRSALFIXO", 2);
    const std::string und = ColaboradorFaixa(ex::CampoDigitos(d, "BDUNIDSALFIXO"), 1, 7);
    // The same pair rule as in ColaboradorInfoContrato: amount and unit together, and no negative
    // amount.
    if (!sal.empty() && !und.empty() && sal[0] != '-') {
        xmlNodePtr rem = ex::Filho(comp, "remuneracao");
        ex::Texto(rem, "vrSalFx", sal);
        ex::Texto(rem, "undSalFixo", und);
    }
    const TColunasTSV k = ColunasTSV(d);
    // The order of the tests matters: the column name is checked before it is used, so no field
    // with an empty name is looked up for kinds 3 and 4. S-2306 passes false and never writes the
    // option.
    if (prInicio && *k.Optante && ColaboradorSimNao(ex::Campo(d, k.Optante)) == "S")
        ex::Texto(ex::Filho(comp, "FGTS"), "dtOpcFGTS", ex::CampoData(d, k.DataOpcao));
    // Uses the same default as ColunasTSV, so the columns and the groups below always speak of the
    // same kind; change both together.
    const int tipo = StrToIntDef(Trim(ex::Campo(d, "BDTIPOCOLAB")), 1);
    if (tipo == 2) {
        xmlNodePtr ds = ex::Filho(comp, "infoDirigenteSindical");
        // The origin is told only at the start. In S-2306 the union officer's group carries just
        // the pension regime.
        if (prInicio) {
            const std::string orig = ex::CampoDigitos(d, "BDDSCODCATEGORI");
            ex::Texto(ds, "categOrig", orig.empty() ? "" : ex::Zeros(orig, 3));
            const std::string cnpj = ex::CampoDigitos(d, "BDDSCNPJORI");
            if (cnpj.size() == 14 || cnpj.size() == 11) {
                // The inscription goes with its kind or not at all: 14 digits give 1 (CNPJ), 11
                // give 2 (CPF), and any other length skips both fields.
                ex::Texto(ds, "tpInsc", cnpj.size() == 14 ? "1" : "2");
                ex::Texto(ds, "nrInsc", cnpj);
            }
            ex::Texto(ds, "dtAdmOrig", ex::CampoData(d, "BDDSDTADMORI"));
            ex::Texto(ds, "matricOrig", ex::TextoCortado(d, "BDDSMATRICORI", 30));
        }
        // The range ends at 3 here, while S-2200 and S-2206 accept up to 4.
        ex::Texto(ds, "tpRegPrev", ColaboradorFaixa(ex::CampoDigitos(d, "BDTPREGIMEPREV"), 1, 3));
    }
    if (tipo == 3) {
        xmlNodePtr es = ex::Filho(comp, "infoEstagiario");
        const std::string nat = UpperCase(Trim(ex::Campo(d, "BDESNATEST")));
        // Anything but N, an empty column included, goes as O, so the nature is always filled.
        ex::Texto(es, "natEstagio", nat == "N" ? "N" : "O");
        const std::string niv = Trim(ex::Campo(d, "BDESNIVEST"));
        // Compared as text against the accepted levels: 5, 6 and 7 are not among them, and "01"
        // does not pass for "1".
        if (niv == "1" || niv == "2" || niv == "3" || niv == "4" || niv == "8" || niv == "9") ex::Texto(es, "nivEstagio", niv);
        ex::Texto(es, "areaAtuacao", ex::TextoCortado(d, "BDESAREAATU", 100));
        ex::Texto(es, "nrApol", ex::TextoCortado(d, "BDESNRAPOLICE", 30));
        ex::Texto(es, "dtPrevTerm", ex::CampoData(d, "BDESDTPREVTERM"));
        xmlNodePtr ie = ex::Filho(es, "instEnsino");
        const std::string cnpj = ex::CampoDigitos(d, "BDESIECNPJ");
        // With a 14-digit CNPJ the institution is given by it alone, and the name and address
        // columns are not read.
        if (cnpj.size() == 14) ex::Texto(ie, "cnpjInstEnsino", cnpj);
        else {
            // Without the CNPJ the institution is described.
            ex::Texto(ie, "nmRazao", ex::TextoCortado(d, "BDESIERAZAO", 100));
            ex::Texto(ie, "dscLograd", ex::TextoCortado(d, "BDESIEDESCLOGRAD", 100));
            ex::Texto(ie, "nrLograd", ex::TextoCortado(d, "BDESIENRLOGRAD", 10));
            ex::Texto(ie, "bairro", ex::TextoCortado(d, "BDESIEBAIRRO", 90));
            const std::string cep = ex::CampoDigitos(d, "BDESIECEP");
            // The postal code, city and state have fixed lengths (8, 7 and 2) and are left out
            // when they do not fit; cutting them would name another place.
            if (cep.size() == 8) ex::Texto(ie, "cep", cep);
            const std::string mun = ex::CampoDigitos(d, "BDESIECODCID");
            if (mun.size() == 7) ex::Texto(ie, "codMunic", mun);
            const std::string uf = Trim(ex::Campo(d, "BDESIEUF"));
            if (uf.size() == 2) ex::Texto(ie, "uf", uf);
        }
        const std::string agente = ex::CampoDigitos(d, "BDESAICNPJ");
        // The integration agent is optional: ageIntegracao comes into being only with a complete
        // CNPJ.
        if (agente.size() == 14) ex::Texto(ex::Filho(es, "ageIntegracao"), "cnpjAgntInteg", agente);
    }
    ex::RemoveSeVazio(comp);
}

}  // namespace

std::string TESocialS2600::ChaveDoRegistro(TClientDataSet* d) { return Trim(ex::Campo(d, "BDCODCOL")); }
int TESocialS2600::TerceiroDoRegistro(TClientDataSet* d) {
    // Zero means "not an autonomous worker" to the caller, and is also the answer for a code that
    // is not a number.
    return AutonomoTSV(d) ? StrToIntDef(Trim(ex::Campo(d, "BDCODCOL")), 0) : 0;
}

void TESocialS2600::MontaEvento(_xmlNode* prRaiz, TClientDataSet* d) {
    xmlNodePtr trab = ex::Filho(prRaiz, "trabalhador");
    ex::Texto(trab, "cpfTrab", ex::CampoDigitos(d, "BDCPFCOL"));
    ColaboradorDadosPessoais(trab, d, true);
    // The dependants of the same company, worker and register (autonomous workers apart).
    const std::string emp = ex::Campo(d, "BDCODEMP"), col = ex::Campo(d, "BDCODCOL");
    // The same code can exist in both registers, so company and code alone could bring in another
    // person's dependants.
    const bool autonomo = AutonomoTSV(d);
    int n = 0;
    for (int linha : LinhasDetalhe(FClientDependentes, {"BDCODEMP", "BDCODCOL"}, {emp, col})) {
        // The move must come before the register test, which reads the current row.
        FClientDependentes->GotoRow(linha);
        if ((Trim(ex::Campo(FClientDependentes, "BDTIPOCAD")) == "2") != autonomo) continue;
        // Counted after the filter: rows of the other register do not use up the 99 places.
        if (++n > 99) break;
        ColaboradorDependente(trab, FClientDependentes);
    }
    ColaboradorContato(trab, d);

    xmlNodePtr info = ex::Filho(prRaiz, "infoTSVInicio");
    ex::Texto(info, "cadIni", "N");
    // An autonomous worker goes without a registration number even if the row has one; the others
    // send theirs.
    if (!autonomo) ex::Texto(info, "matricula", ex::TextoCortado(d, "BDMATRICULA", 30));
    ex::Texto(info, "codCateg", CategoriaTSV(d));
    // The start date column depends on the kind: an intern's comes from BDESDTINICIO, a union
    // officer's from BDDSDTINICIO.
    ex::Texto(info, "dtInicio", ex::CampoData(d, ColunasTSV(d).Inicio));
    ComplementaresTSV(info, d, true);
}

std::string TESocialS2620::ChaveDoRegistro(TClientDataSet* d) { return Trim(ex::Campo(d, "BDCODCOL")); }

void TESocialS2620::MontaEvento(_xmlNode* prRaiz, TClientDataSet* d) {
    xmlNodePtr ide = ex::Filho(prRaiz, "ideTrabSemVinculo");
    ex::Texto(ide, "cpfTrab", ex::CampoDigitos(d, "BDCPFCOL"));
    const std::string mat = ex::TextoCortado(d, "BDMATRICULA", 30);
    // The worker is identified by his registration number or, without one, by his category, never
    // by both. ColaboradorTemDadosDoEvento repeats this choice, so the two must change together.
    if (!mat.empty()) ex::Texto(ide, "matricula", mat);
    else ex::Texto(ide, "codCateg", CategoriaTSV(d));
    xmlNodePtr info = ex::Filho(prRaiz, "infoTSVAlteracao");
    ex::Texto(info, "dtAlteracao", ColaboradorDataEvento(FDataEvento, FMomentoGeracao));
    // Passing false leaves out the FGTS option and the union officer's origin, which belong to the
    // start.
    ComplementaresTSV(info, d, false);
}

// ---------------------------------------------------------------- what the events cannot go without

bool ColaboradorTemDadosDoEvento(TESocial& prEvento, TClientDataSet* d, std::vector<std::string> prChaves) {
    // The category as the event writes it (codCateg), and whether the event writes it at all.
    bool pedeCategoria = false;
    // Read through the same calls MontaEvento uses, so the check and the XML cannot disagree on
    // whether a category exists.
    std::string categoria;
    if (dynamic_cast<TESocialS2600*>(&prEvento)) {
        pedeCategoria = true;
        categoria = CategoriaTSV(d);
    } else if (dynamic_cast<TESocialS2620*>(&prEvento)) {
        // The category is required only when the registration number is empty, because only then
        // does S-2306 write codCateg.
        pedeCategoria = ex::TextoCortado(d, "BDMATRICULA", 30).empty();
        categoria = CategoriaTSV(d);
    } else if (dynamic_cast<TESocialS2200*>(&prEvento) || dynamic_cast<TESocialS2240*>(&prEvento)) {
        pedeCategoria = true;
        categoria = ex::CampoCodigo(d, "BDCATEGORIAESOC", 3);
    } else if (!dynamic_cast<TESocialS2220*>(&prEvento)) {
        // An event of none of these classes is let through unchecked. S-2205 falls past this line
        // with pedeCategoria still false, so only its CPF is asked.
        return true;
    }
    std::vector<std::string> faltas;
    // Only the digits count, so a CPF column holding nothing but punctuation is missing too. Its
    // length and check digits are not tested here.
    if (ex::CampoDigitos(d, "BDCPFCOL").empty()) faltas.push_back("CPF do trabalhador não informado");
    if (pedeCategoria && categoria.empty()) faltas.push_back("Categoria do trabalhador no eSocial não informada");
    if (faltas.empty()) return true;
    // An autonomous worker's row carries his code where an employee's goes.
    if (const int terceiro = prEvento.TerceiroDoRegistro(d)) {
        // The keys came in by value, so the caller's list is untouched. For autonomous worker 57
        // any key starting with "Colaborador: " goes out and "Autônomo: 57" comes in at the end.
        prChaves.erase(std::remove_if(prChaves.begin(), prChaves.end(),
                                      [](const std::string& c) { return c.rfind("Colaborador: ", 0) == 0; }),
                       prChaves.end());
        prChaves.push_back("Autônomo: " + IntToStr(terceiro));
    }
    // One error for each missing item, so a row without CPF and category is reported twice in a
    // single pass and both can be corrected at once.
    for (const std::string& f : faltas)
        prEvento.FObjInconsistencias->Add_Erro(f + ": o evento " + prEvento.GetSiglaEvento() + " não foi gerado.", prChaves);
    // The errors are already in the event's list; false only tells the loader to refuse the row.
    return false;
}

}  // namespace ondrel
