#include "payitems/uVerbasEmpresaDBMGR.h"

#include "framework/SysUtils.h"
#include "framework/uPublicas.h"

namespace ondrel {

void TVerbasEmpresaMGR::Select(int prCodEmp) {
    CommandText("select * from KRHF_BASE_TVERBASEMP where bdCODEMP = " + IntToStr(prCodEmp), 0);
}

void TVerbasEmpresaMGR::SelectCalc(const std::string& prCondicao) {
    std::string wSQL = "select * from KRHF_BASE_TVERBASEMP ";
    if (!Trim(prCondicao).empty()) wSQL += " where " + Trim(prCondicao);
    CommandText(wSQL, 0);
}

void TVerbasEmpresaMGR::SelectConsulta(int prCodEmp) {
    CommandText("select * from SP_KRHF_BASE_TVERBASEMP_CONS(" + IntToStr(prCodEmp) + ", " + IntToStr(GetRefMicro()) +
                    ") order by BDCODEMP, BDCODIGOVEREMP",
                0);
}

bool TVerbasEmpresaMGR::fPodeGravar(int prCodEmp, int prClasse, int prTipoCol, int prTipoCalc,
                                    bool prComFGTS, const std::string& prClassificacao, bool prIntermitente,
                                    int prCodigoVerEmpEditado) {
    std::string wSQL =
        "select VEMP.BDCODEMP, VEMP.BDCODVER, VEMP.BDCODIGOVEREMP, VEMP.BDCLASSECOLVEREMP, VEMP.BDTIPOCOLVEREMP, "
        "VEMP.BDCLASSIFVEREMP, VEMP.BDCOMFGTS, VEMP.BDCODTCA, VEMP.BDINTERMITENTE, VERB.BDDESCVER, CLAS.BDDESCVER "
        "BDDESCCLASS, TCA.BDDESCTCA from KRHF_BASE_TVERBASEMP VEMP "
        "left outer join KRH_BASE_TVERBAS VERB on (VERB.BDCODVER = VEMP.BDCODVER) "
        "left outer join KRH_BASE_TVERBAS CLAS on (CLAS.BDCLAVER = VEMP.BDCLASSIFVEREMP) "
        "left outer join KRH_BASE_TTIPOCALCAVUL TCA on (TCA.BDCODTCA = VEMP.BDCODTCA) "
        "where VEMP.BDCODEMP = " +
        IntToStr(prCodEmp) + " and VEMP.BDCLASSECOLVEREMP = " + IntToStr(prClasse) +
        " and VEMP.BDTIPOCOLVEREMP = " + IntToStr(prTipoCol) +
        " and VEMP.BDCLASSIFVEREMP = " + QuotedStr(prClassificacao) +
        " and UPPER(VEMP.BDCOMFGTS) = " + QuotedStr(prComFGTS ? "TRUE" : "FALSE") +
        " and UPPER(VEMP.BDINTERMITENTE) = " + QuotedStr(prIntermitente ? "TRUE" : "FALSE");
    if (prTipoCalc != 0) wSQL += " and VEMP.BDCODTCA = " + IntToStr(prTipoCalc);
    if (prCodigoVerEmpEditado > 0) wSQL += " and VEMP.BDCODIGOVEREMP <> " + IntToStr(prCodigoVerEmpEditado);
    CommandText(wSQL, 0);
    return IsEmpty();
}

namespace {

// The cells of the current row are read where their field's type keeps them (integers and text
// columns of the table); a column of another type, from another query, goes through its field.
int Inteiro(const TFieldValue* prLinha, const TField& prCampo) {
    switch (prCampo.DataType()) {
        case ftSmallint: case ftInteger: case ftLargeint: {
            const TFieldValue& c = prLinha[prCampo.Index()];
            return c.Null ? 0 : int(c.I);
        }
        default: return prCampo.AsInteger();
    }
}
bool MesmoTexto(const TFieldValue* prLinha, const TField& prCampo, const std::string& prTexto) {
    if (prCampo.DataType() != ftString) return prCampo.AsString() == prTexto;
    const TFieldValue& c = prLinha[prCampo.Index()];
    return c.Null ? prTexto.empty() : c.Texto() == prTexto;
}
// A "TRUE"/"FALSE" text, in any letter case.
bool Verdadeiro(const TFieldValue* prLinha, const TField& prCampo) {
    if (prCampo.DataType() != ftString) return SameText(prCampo.AsString(), "TRUE");
    const TFieldValue& c = prLinha[prCampo.Index()];
    if (c.Null || c.N != 4) return false;
    return (c.T[0] | 0x20) == 't' && (c.T[1] | 0x20) == 'r' && (c.T[2] | 0x20) == 'u' && (c.T[3] | 0x20) == 'e';
}

}  // namespace

int TVerbasEmpresaMGR::GetVerbaEmpresaPorClassificacao(int prCodEmp, TColTipoCol prTipoCol, TClasseFunc prClasse,
                                                       bool prComFGTS, const std::string& prClassificacao,
                                                       int prTipoCalc, bool prIntermitente, bool prAulista) {
    // The company's rows of exactly that classification, in key order: every pass walks them
    // from the first.
    FLinhas.clear();
    FChave.resize(2);
    FChave[0] = Variant(prCodEmp);
    FChave[1] = Variant(prClassificacao);
    if (!SearchKey("BDCODEMP;BDCLASSIFVEREMP", FChave)) return 0;
    {
        const TField &emp = Coluna(FColEmp, "BDCODEMP"), &classif = Coluna(FColClassif, "BDCLASSIFVEREMP");
        const TField &ver = Coluna(FColVer, "BDCODVER"), &tipo = Coluna(FColTipo, "BDTIPOCOLVEREMP");
        const TField &classe = Coluna(FColClasse, "BDCLASSECOLVEREMP"), &tca = Coluna(FColTCA, "BDCODTCA");
        const TField &fgts = Coluna(FColFGTS, "BDCOMFGTS"), &interm = Coluna(FColInterm, "BDINTERMITENTE");
        const TField& aulista = Coluna(FColAulista, "BDAULISTA");
        TClientDataSet* ds = GetInstanceFactory();
        for (; !Eof(); Next()) {
            const TFieldValue* l = ds->ActiveBuffer();
            if (Inteiro(l, emp) != prCodEmp || !MesmoTexto(l, classif, prClassificacao)) break;
            FLinhas.push_back({Inteiro(l, ver), Inteiro(l, tipo), Inteiro(l, classe), Inteiro(l, tca), RecNo(),
                               Verdadeiro(l, fgts), Verdadeiro(l, interm), Verdadeiro(l, aulista)});
        }
    }
    const int wTipo = int(prTipoCol);
    const int wClasse = int(prClasse);
    const TLinhaClassificacao* wEscolhida = nullptr;

    // Class test, for a row with a class: the classes that always have FGTS, those that never
    // have it, interns (either way), and the others as the worker's FGTS says.
    auto testeClasse = [&](const TLinhaClassificacao& r) {
        switch (r.Classe) {
            case cfEmpregado: case cfAposentado: case cfTemporario: return r.ComFGTS;
            case cfAutonomo: case cfFacultativo: case cfEstrangeiroNaoResidente: return !r.ComFGTS;
            case cfEstagiario: return true;
            default: return r.ComFGTS == prComFGTS;
        }
    };
    // An intermittent hourly worker takes only rows marked intermittent; anyone else the class
    // test (rows with a class) or the FGTS of the worker (rows without one).
    auto testeIntermitente = [&](const TLinhaClassificacao& r) {
        if (prIntermitente && wTipo == ctcHorista) return r.Intermitente;
        if (r.Classe > 0) return testeClasse(r);
        return r.ComFGTS == prComFGTS;
    };
    // One pass: the first row that passes the test and, with the per-lesson filter, is for
    // per-lesson workers exactly when the worker is one.
    auto passo = [&](auto prTeste, bool prFiltroAulista) {
        if (wEscolhida) return;
        for (const auto& r : FLinhas)
            if (r.Verba != 0 && prTeste(r) && (!prFiltroAulista || r.Aulista == prAulista)) {
                wEscolhida = &r;
                return;
            }
    };
    using L = const TLinhaClassificacao&;
    auto doTipo = [&](L r) { return r.Tipo >= 0 && r.Tipo == wTipo; };
    auto daClasse = [&](L r) { return r.Classe > 0 && r.Classe == wClasse; };

    // Rows of the calculation type first, from the most specific to the most generic.
    if (prTipoCalc != 0) {
        passo([&](L r) { return doTipo(r) && daClasse(r) && r.TipoCalc == prTipoCalc && testeIntermitente(r); }, false);
        passo([&](L r) { return r.Tipo < 0 && daClasse(r) && r.TipoCalc == prTipoCalc && testeClasse(r); }, false);
        passo([&](L r) { return doTipo(r) && r.Classe <= 0 && r.TipoCalc == prTipoCalc && testeIntermitente(r); }, false);
        passo([&](L r) { return r.Tipo < 0 && r.Classe <= 0 && r.TipoCalc == prTipoCalc; }, false);
    }
    // Then the rows for any calculation type.
    passo([&](L r) { return doTipo(r) && daClasse(r) && r.TipoCalc <= 0 && testeIntermitente(r); }, true);
    passo([&](L r) { return r.Tipo < 0 && daClasse(r) && r.TipoCalc <= 0 && testeClasse(r); }, true);
    passo([&](L r) { return doTipo(r) && r.Classe <= 0 && r.TipoCalc <= 0 && testeIntermitente(r); }, true);
    // The generic row, never one for per-lesson workers only.
    passo([&](L r) { return r.Tipo < 0 && r.Classe <= 0 && r.TipoCalc <= 0 && !r.Aulista; }, false);

    if (!wEscolhida) return 0;
    SetRecNo(wEscolhida->RecNo);
    return wEscolhida->Verba;
}

}  // namespace ondrel
