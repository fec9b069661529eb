/*
 * Builds and runs the SQL that lists, reads and replaces the saved employee selections. Reading
 * and saving work on the company given to SetCodEmp, which must be called first because the code
 * starts at 0.
 */
#include "framework/uSalvaColSelecao.h"

#include "framework/Classes.h"
#include "framework/SysUtils.h"
#include "framework/uPublicas.h"

namespace ondrel {

TSalvaColSelecaoMGR* TSalvaColSelecaoMGR::CreateMgr(TComponent* prOwner) {
    return TDAOFactory::Create<TSalvaColSelecaoMGR>(prOwner, "dmRHConsulta", "tbSelecaoCol", "KRH_BASE_TSELCOL", dtFireBird,
                                                    tpTable, std::string());
}

std::string TSalvaColSelecaoMGR::SelecoesSalvas(const std::string& prEmpresa) {
    int e = 0;
    // Only a parsed number reaches the SQL: " 12 " becomes 12, and other text becomes null, whose
    // comparison matches no row.
    const std::string empresa = TryStrToInt(Trim(prEmpresa), e) ? IntToStr(e) : "null";
    // A selection with no user is offered to all users of the system.
    return "select * from KRH_BASE_TSELECOESCOL sel where sel.BDCODSIS = " +
           IntToStr(int(TPublicas::GetSistema())) + " and (sel.BDCODUSU = " + IntToStr(WP_CODIGOUSUARIO) +
           " or sel.BDCODUSU is null) and exists (select 1 from KRH_BASE_TSELCOL m where m.BDCODIGOSEL = "
           "sel.BDCODIGOSEL and m.BDCODEMP = " + empresa + ") order by sel.BDNOMESEL";
}

void TSalvaColSelecaoMGR::SelectSelecoes(TComponent* prOwner, int prTag, TStrings*& prLista) {
    (void)prOwner;
    if (!prLista) return;
    CommandText("select BDCODCOL from KRH_BASE_TSELCOL where BDCODIGOSEL = " + IntToStr(prTag) + " and BDCODEMP = " +
                    IntToStr(FCodEmp) + " order by BDCODCOL",
                0);
    for (First(); !Eof(); Next()) prLista->Add(FieldByName("BDCODCOL").AsString());
}

// The delete and the inserts form one script, so the new list replaces the old one instead of
// adding to it. A null or empty list leaves only the delete and clears the company's members.
void TSalvaColSelecaoMGR::SalvaSelecoes(TComponent* prOwner, int prCodSel, TStrings* prLista) {
    (void)prOwner;
    std::vector<std::string> script{"delete from KRH_BASE_TSELCOL where BDCODIGOSEL = " + IntToStr(prCodSel) +
                                    " and BDCODEMP = " + IntToStr(FCodEmp)};
    for (int i = 0; prLista && i < prLista->Count(); ++i) {
        int c = 0;
        // Raised while the script is still being built, so the stored members remain as they were.
        if (!TryStrToInt(Trim(prLista->Strings(i)), c))
            throw EDatabaseError("Erro ao gravar a seleção de colaboradores: código inválido " + prLista->Strings(i));
        script.push_back("insert into KRH_BASE_TSELCOL (BDCODIGOSEL, BDCODEMP, BDCODCOL) values (" + IntToStr(prCodSel) +
                         ", " + IntToStr(FCodEmp) + ", " + IntToStr(c) + ")");
    }
    // The script reports failure as a text; an empty one means success.
    const std::string erro = Executa_Script(script, DataModuleName());
    if (!erro.empty()) throw EDatabaseError("Erro ao gravar a seleção de colaboradores: " + erro);
}

}  // namespace ondrel
