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

int TVerbasEmpresaMGR::GetVerbaEmpresaPorClassificacao(int prCodEmp, TColTipoCol prTipoCol, TClasseFunc prClasse,
                                                       bool prComFGTS, const std::string& prClassificacao,
                                                       int prTipoCalc, bool prIntermitente, bool prAulista) {
    const int wTipo = int(prTipoCol);
    const int wClasse = int(prClasse);
    const std::vector<Variant> wChave{Variant(prCodEmp), Variant(prClassificacao)};
    int wResultado = 0;

    // Class test, for a row with a class: the classes that always have FGTS, those that never
    // have it, interns (either way), and the others as the worker's FGTS says.
    auto testeClasse = [&](int C) {
        switch (C) {
            case cfEmpregado: case cfAposentado: case cfTemporario: return GetCOMFGTS_Bool();
            case cfAutonomo: case cfFacultativo: case cfEstrangeiroNaoResidente: return !GetCOMFGTS_Bool();
            case cfEstagiario: return true;
            default: return GetCOMFGTS_Bool() == prComFGTS;
        }
    };
    // An intermittent hourly worker takes only rows marked intermittent; anyone else the class
    // test (rows with a class) or the FGTS of the worker (rows without one).
    auto testeIntermitente = [&](int C) {
        if (prIntermitente && wTipo == ctcHorista) return GetINTERMITENTE_Bool();
        if (C > 0) return testeClasse(C);
        return GetCOMFGTS_Bool() == prComFGTS;
    };
    auto aulista = [&] { return UpperCase(Coluna(FAULISTA, "BDAULISTA").AsString()) == "TRUE"; };

    // One pass: the company's rows of exactly that classification, in key order, until one
    // passes the test (and, with the per-lesson filter, is for per-lesson workers exactly when
    // the worker is one).
    auto passo = [&](auto prTeste, bool prFiltroAulista) {
        if (wResultado != 0) return;
        if (!SearchKey("BDCODEMP;BDCLASSIFVEREMP", wChave)) return;
        while (wResultado == 0 && !Eof() && GetCODEMP() == prCodEmp && GetCLASSIFVEREMP() == prClassificacao) {
            const int T = GetTIPOCOLVEREMP(), C = GetCLASSECOLVEREMP(), A = GetCODTCA();
            if (prTeste(T, C, A)) {
                wResultado = GetCODVER();
                if (prFiltroAulista && aulista() != prAulista) wResultado = 0;
            }
            if (wResultado == 0) Next();
        }
    };
    const bool comTipoCalc = prTipoCalc != 0;
    auto tipoDoColaborador = [&](int T) { return T >= 0 && T == wTipo; };
    auto classeDoColaborador = [&](int C) { return C > 0 && C == wClasse; };

    // Rows of the calculation type first, from the most specific to the most generic.
    if (comTipoCalc) {
        passo([&](int T, int C, int A) { return tipoDoColaborador(T) && classeDoColaborador(C) && A == prTipoCalc && testeIntermitente(C); }, false);
        passo([&](int T, int C, int A) { return T < 0 && classeDoColaborador(C) && A == prTipoCalc && testeClasse(C); }, false);
        passo([&](int T, int C, int A) { return tipoDoColaborador(T) && C <= 0 && A == prTipoCalc && testeIntermitente(C); }, false);
        passo([&](int T, int C, int A) { return T < 0 && C <= 0 && A == prTipoCalc; }, false);
    }
    // Then the rows for any calculation type.
    passo([&](int T, int C, int A) { return tipoDoColaborador(T) && classeDoColaborador(C) && A <= 0 && testeIntermitente(C); }, true);
    passo([&](int T, int C, int A) { return T < 0 && classeDoColaborador(C) && A <= 0 && testeClasse(C); }, true);
    passo([&](int T, int C, int A) { return tipoDoColaborador(T) && C <= 0 && A <= 0 && testeIntermitente(C); }, true);
    // The generic row, never one for per-lesson workers only.
    passo([&](int T, int C, int A) { return T < 0 && C <= 0 && A <= 0 && !aulista(); }, false);
    return wResultado;
}

}  // namespace ondrel
