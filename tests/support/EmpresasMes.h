#pragma once
// Companies whose month has a bit of everything, for the tests that compare a month calculated in
// several ways: written on a database that holds the demonstration (its pay items and legal
// tables) for the competence 03/2024.
#include <string>
#include <vector>

namespace ondrel::test {

// Companies 2 and 3 beside the demonstration's company 1, on the demonstration's pay items and
// legal tables. Company 2: 60 employees with codes 4, 7, ..., 181, salaries 1.500,00 to 7.400,00;
// every third absent a day and two hours, every fifth on a sickness leave from the 11th, every
// seventh terminated on the 20th, every eleventh transferred to company 3 on the 15th (under the
// code 1000 + his own). Company 3: those transferred, its own three employees, and the
// demonstration's pay items with the day-care allowance's formula broken. Company 4: no employee.
inline std::vector<std::string> EmpresasMes() {
    std::vector<std::string> s;
    for (int e : {2, 3, 4}) {
        const std::string E = std::to_string(e);
        s.push_back("insert into TEMPRESAS (BDCODEMP, BDNOMEMP) values (" + E + ", 'Empresa " + E + "')");
        s.push_back("insert into TEMPRESAS_REF (BDCODEMP, BDREFEMP, BDNOMEMP) values (" + E + ", 190001, 'Empresa " +
                    E + "')");
        s.push_back("insert into KRHF_BASE_TEMPCALC (BDCODEMP, BDREFEMP, BDFECHAMESEMP) values (" + E + ", 190001, 0)");
        s.push_back("insert into KRHF_BASE_TEMPVINC (BDCODEMP, BDREFEMP, BDCODINSS, BDCODIR) values (" + E +
                    ", 190001, 1, 1)");
        s.push_back("insert into KRHF_EMP_TVSEMP (BDCODEMP, BDCODVER, BDANOINIVSEMP, BDMESINIVSEMP, BDFORMULAREFEMP, "
                    "BDFORMULAVALEMP) select " + E + ", BDCODVER, BDANOINIVSEMP, BDMESINIVSEMP, BDFORMULAREFEMP, " +
                    (e == 3 ? "iif(BDCODVER = 9004, 'nomequeninguemresponde * 2', BDFORMULAVALEMP)" : "BDFORMULAVALEMP") +
                    " from KRHF_EMP_TVSEMP where BDCODEMP = 1");
    }
    s.push_back("update or insert into KRH_BASE_TPREPSIT (BDCODSIT, BDDESCSIT, BDGRUPOSIT) values (1, 'Auxílio doença', "
                "1) matching (BDCODSIT)");
    s.push_back("update or insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCPRES, BDTIPOMOV) values (1, 'Sem justa "
                "causa', 0) matching (BDCODPRES)");
    s.push_back("update or insert into KRH_BASE_TPREPRESC (BDCODPRES, BDDESCPRES, BDTIPOMOV) values (7, "
                "'Transferência', 1) matching (BDCODPRES)");
    // One employee of company prE under code :c, admitted on :adm, with salary :sal.
    auto Colaborador = [](const std::string& prE) {
        return "insert into KRH_EMP_TCOLCON (BDCODEMP, BDCODCOL, BDCONTRCOL, BDDATAADMCOL, BDSEXOCOL) values (" + prE +
               ", :c, 0, :adm, mod(:c, 2)); "
               "insert into KRH_EMP_TCOLCON_CAD (BDCODEMP, BDCODCOL, BDREFCOL, BDNOMCOL, BDSEXOCOL) values (" + prE +
               ", :c, 200001, 'Colaborador ' || :c, mod(:c, 2)); "
               "insert into KRH_EMP_TCOL_VINCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDCODPQUA, BDCODQH) values (" + prE +
               ", :c, :adm, 1, 1); "
               "insert into KRHF_EMP_TCOL_CALC (BDCODEMP, BDCODCOL, BDREFCOL, BDHORASMENSAISCOL, BDHORASSEMANAISCOL, "
               "BDHORASDIARIASCOL) values (" + prE + ", :c, 200001, 220, 44, 7.3333); "
               "insert into KRH_EMP_TCOLCON_CALCDIA (BDCODEMP, BDCODCOL, BDDATACOL, BDSALBASECOL, BDCONTRCOL) values (" +
               prE + ", :c, :adm, :sal, 0); ";
    };
    s.push_back(
        "execute block as declare i integer = 1; declare c integer; declare adm date; declare sal numeric(18,2); "
        "begin while (i <= 60) do begin c = 3 * i + 1; adm = dateadd(i * 37 day to date '2015-01-05'); "
        "sal = 1400 + 100 * i; " +
        Colaborador("2") +
        "if (mod(i, 3) = 0) then begin "
        "insert into KRH_EMP_TFALTAS_ITENS (BDCODEMP, BDCODCOL, BDREFFAL, BDDATAFAL, BDTIPOFAL, BDHORASFAL, "
        "BDTIPODESCFAL, BDTIPODSRFAL, BDINDEVIDAFAL) values (2, :c, 202403, '2024-03-05', 1, 7.3333, 0, 0, 'FALSE'); "
        "insert into KRH_EMP_TFALTAS_ITENS (BDCODEMP, BDCODCOL, BDREFFAL, BDDATAFAL, BDTIPOFAL, BDHORASFAL, "
        "BDTIPODESCFAL, BDTIPODSRFAL, BDINDEVIDAFAL) values (2, :c, 202403, '2024-03-13', 1, 2, 1, 0, 'FALSE'); end "
        "if (mod(i, 5) = 0) then "
        "insert into KRH_EMP_TSITCOL (BDCODEMP, BDCODCOL, BDDATAINISEFIP, BDCODSIT, BDDATAINISIT, BDDATAFIMSIT) "
        "values (2, :c, '2024-03-11', 1, '2024-03-11', '2024-05-10'); "
        "if (mod(i, 7) = 0) then "
        "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAO) values (2, :c, 1, "
        "'2024-03-20'); "
        "else if (mod(i, 11) = 0) then begin "
        "insert into KRH_EMP_TRESCISAO (BDCODEMP, BDCODCOL, BDCODPRES, BDDATARESCISAO) values (2, :c, 7, "
        "'2024-03-14'); "
        "insert into KRH_EMP_TTRANSCOL (BDCODTRANS, BDCODEMPORIG, BDCODCOLORIG, BDCODEMPDEST, BDCODCOLDEST, "
        "BDCODPTRAN, BDDATATRF) values (:c, 2, :c, 3, 1000 + :c, 7, '2024-03-15'); "
        "c = 1000 + c; " +
        Colaborador("3") +
        "insert into KRH_EMP_TCOLCON_PARTIDA (BDCODEMP, BDCODCOL, BDDATATRFCOL) values (3, :c, '2024-03-15'); end "
        "i = i + 1; end "
        "i = 1; while (i <= 3) do begin c = 2000 + i; adm = date '2020-06-01'; sal = 2000 * i; " +
        Colaborador("3") + "i = i + 1; end end");
    return s;
}

}  // namespace ondrel::test
