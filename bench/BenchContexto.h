#pragma once
// Rows every generated payroll month of the benchmarks stands on: a sickness-leave kind, a
// commercial weekday schedule (08:00-12:00 and 13:00-17:00, Sunday rest, Saturday compensated)
// and five unions.
#include <string>
#include <vector>

namespace ondrel::bench {

inline std::vector<std::string> LinhasBaseContexto() {
    std::vector<std::string> r = {
        "insert into KRH_BASE_TPREPSIT (BDCODSIT, BDDESCSIT, BDGRUPOSIT) values (1, 'Auxílio doença', 1)",
        "insert into KRH_BASE_TQH (BDCODPQUA, BDCODQH, BDDESCQH) values (1, 1, 'Comercial')",
        "insert into KRH_BASE_TQH_HORAS (BDCODQHH, BDCODQHHS, BDQHHSENT, BDQHHSSAI) values (1, 1, '08:00', '12:00')",
        "insert into KRH_BASE_TQH_HORAS (BDCODQHH, BDCODQHHS, BDQHHSENT, BDQHHSSAI) values (1, 2, '13:00', '17:00')",
        "execute block as declare s integer = 1; begin while (s <= 5) do begin insert into KRH_BASE_TSINDTRAB "
        "(BDCODSINTRAB) values (:s); s = s + 1; end end"};
    for (int d = 0; d <= 6; ++d) {
        const bool util = d >= 1 && d <= 5;
        r.push_back("insert into KRH_BASE_TQH_DIAS (BDCODPQUA, BDCODQH, BDDIASEMQH, BDCODQHH, BDTIPODSR) values (1, 1, " +
                    std::to_string(d) + (util ? ", 1, 0)" : d == 0 ? ", -1, 1)" : ", -1, 2)"));
    }
    return r;
}

}  // namespace ondrel::bench
