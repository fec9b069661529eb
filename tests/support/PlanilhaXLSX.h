#pragma once
// Workbook fixtures written by libxlsxwriter (not by our reader's code), and the cells the Debian
// tool xlsx2csv reads from a workbook, for comparing our conversion with an outside reader.
#include <gtest/gtest.h>
#include <xlsxwriter.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace ondrel::test {

// A cell: "" empty (left out of the sheet), "#1234.5" a number, "@31/12/2024" a date shown as
// dd/mm/yyyy, anything else a text.
inline void EscrevePlanilhaXLSX(const std::string& prArquivo, const std::vector<std::vector<std::string>>& prLinhas) {
    lxw_workbook* wb = workbook_new(prArquivo.c_str());
    ASSERT_NE(wb, nullptr);
    lxw_worksheet* ws = workbook_add_worksheet(wb, nullptr);
    lxw_format* fd = workbook_add_format(wb);
    format_set_num_format(fd, "dd/mm/yyyy");
    for (size_t r = 0; r < prLinhas.size(); ++r)
        for (size_t c = 0; c < prLinhas[r].size(); ++c) {
            const std::string& v = prLinhas[r][c];
            if (v.empty()) continue;
            if (v[0] == '#') {
                worksheet_write_number(ws, lxw_row_t(r), lxw_col_t(c), std::stod(v.substr(1)), nullptr);
            } else if (v[0] == '@') {
                lxw_datetime d = {std::stoi(v.substr(7, 4)), std::stoi(v.substr(4, 2)), std::stoi(v.substr(1, 2)), 0, 0, 0};
                worksheet_write_datetime(ws, lxw_row_t(r), lxw_col_t(c), &d, fd);
            } else {
                worksheet_write_string(ws, lxw_row_t(r), lxw_col_t(c), v.c_str(), nullptr);
            }
        }
    ASSERT_EQ(workbook_close(wb), LXW_NO_ERROR);
}

// The cells xlsx2csv reads (";" separated, dates as dd/mm/yyyy), line breaks inside cells kept.
inline std::vector<std::vector<std::string>> CelulasXlsx2csv(const std::string& prArquivo) {
    std::vector<std::vector<std::string>> r;
    const std::string cmd = "xlsx2csv -d ';' -f '%d/%m/%Y' '" + prArquivo + "' 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> p(popen(cmd.c_str(), "r"), pclose);
    if (!p) return r;
    std::string s;
    std::array<char, 4096> b;
    for (size_t n; (n = fread(b.data(), 1, b.size(), p.get())) > 0;) s.append(b.data(), n);
    // CSV with quotes (RFC 4180), rows ending in CR LF or LF
    std::vector<std::string> linha(1);
    bool aspas = false;
    for (size_t i = 0; i < s.size(); ++i) {
        const char c = s[i];
        if (aspas) {
            if (c == '"' && i + 1 < s.size() && s[i + 1] == '"') linha.back() += '"', ++i;
            else if (c == '"') aspas = false;
            else linha.back() += c;
        } else if (c == '"') {
            aspas = true;
        } else if (c == ';') {
            linha.emplace_back();
        } else if (c == '\r') {
        } else if (c == '\n') {
            while (!linha.empty() && linha.back().empty()) linha.pop_back();
            r.push_back(linha);
            linha.assign(1, "");
        } else {
            linha.back() += c;
        }
    }
    return r;
}

inline bool TemXlsx2csv() { return std::system("command -v xlsx2csv > /dev/null 2>&1") == 0; }

}  // namespace ondrel::test
