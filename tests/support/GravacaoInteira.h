#pragma once
// Files written for someone else, on a full disk and with room.
//
// TDiscoPequeno mounts a tmpfs of a few pages for the calling thread alone (a mount namespace of
// its own, so nothing of it reaches the machine or the other tests); it needs root, and says why
// when it cannot mount. ConfereArquivoInteiro runs one writer three times: with room (the whole
// file), on a disk left with one free page and no earlier file (the run names the full disk, no
// file is left), and on the same disk holding the earlier file (the earlier file stays as it was).
#include <gtest/gtest.h>

#include <sched.h>
#include <sys/mount.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <system_error>

#include "support/ArquivoTemporario.h"

namespace ondrel::test {

class TDiscoPequeno {
public:
    // A tmpfs of prPaginas pages (of 4096 bytes) mounted at prPasta (created).
    TDiscoPequeno(const std::string& prPasta, int prPaginas) : FPasta(prPasta) {
        std::filesystem::create_directories(FPasta);
        static const std::string privado = Privatiza();
        FMotivo = privado;
        if (!FMotivo.empty()) return;
        const std::string opcoes = "size=" + std::to_string(prPaginas * 4096) + ",mode=0755";
        if (::mount("tmpfs", FPasta.c_str(), "tmpfs", 0, opcoes.c_str()) != 0)
            FMotivo = std::string("tmpfs not mounted: ") + std::strerror(errno);
    }
    ~TDiscoPequeno() {
        if (FMotivo.empty()) ::umount2(FPasta.c_str(), MNT_DETACH);
        std::error_code e;
        std::filesystem::remove_all(FPasta, e);
    }
    TDiscoPequeno(const TDiscoPequeno&) = delete;
    TDiscoPequeno& operator=(const TDiscoPequeno&) = delete;

    bool Montado() const { return FMotivo.empty(); }
    const std::string& Motivo() const { return FMotivo; }
    const std::string& Pasta() const { return FPasta; }

private:
    // This thread's own mount namespace, its mounts kept from the machine's.
    static std::string Privatiza() {
        if (::unshare(CLONE_NEWNS) != 0)
            return std::string("no mount namespace of its own (root needed): ") + std::strerror(errno);
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            return std::string("mounts not made private: ") + std::strerror(errno);
        return std::string();
    }
    std::string FPasta;
    std::string FMotivo;
};

inline std::string LeArquivoInteiro(const std::string& prCaminho) {
    std::ifstream f(prCaminho, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

// The regular files under a folder, by their path relative to it.
inline std::set<std::string> ArquivosSob(const std::string& prPasta) {
    std::set<std::string> r;
    std::error_code e;
    for (auto it = std::filesystem::recursive_directory_iterator(prPasta, e);
         !e && it != std::filesystem::recursive_directory_iterator(); it.increment(e))
        if (it->is_regular_file()) r.insert(std::filesystem::relative(it->path(), prPasta).string());
    return r;
}

// One writer of a file for someone else. Grava writes Arquivo (a path relative to the folder it
// is given; the first file it writes there when it writes more) and answers the failure the run
// shows its user (empty when it shows none).
struct TEscritorArquivo {
    std::string Nome;
    std::string Arquivo;
    std::function<std::string(const std::string& prPasta)> Grava;
};

// Checks a writer with room and on a full disk; answers the whole file it wrote with room (empty
// when a check failed or the disk could not be mounted: Pulado then says why).
inline std::string ConfereArquivoInteiro(const TEscritorArquivo& prEscritor, std::string* prPulado = nullptr) {
    namespace fs = std::filesystem;
    SCOPED_TRACE(prEscritor.Nome);
    static int vez = 0;
    const std::string base = ArquivoTemporario("inteiro-" + std::to_string(++vez));
    // With room.
    const std::string livre = base + "-livre";
    fs::create_directories(livre);
    const std::string falhaLivre = prEscritor.Grava(livre);
    EXPECT_EQ(falhaLivre, "");
    const std::string inteiro = LeArquivoInteiro((fs::path(livre) / prEscritor.Arquivo).string());
    EXPECT_FALSE(inteiro.empty()) << "no file written with room";
    for (const std::string& a : ArquivosSob(livre))
        EXPECT_EQ(("/" + a).find("/."), std::string::npos) << "a temporary file stayed: " << a;
    EXPECT_EQ(ArquivosSob(livre).count(prEscritor.Arquivo), 1u);
    fs::remove_all(livre);
    if (inteiro.empty() || !falhaLivre.empty()) return std::string();
    // One free page when the file needs more, none when it would fit in one.
    const int livres = inteiro.size() > 4096 ? 1 : 0;
    const std::string anterior = "arquivo anterior, inteiro\r\n";
    for (bool comAnterior : {false, true}) {
        SCOPED_TRACE(comAnterior ? "earlier file on the disk" : "no earlier file");
        // The disk's one used page: the earlier file, or a file of another name.
        TDiscoPequeno disco(base + (comAnterior ? "-cheio-anterior" : "-cheio"), livres + 1);
        if (!disco.Montado()) {
            if (prPulado) *prPulado = disco.Motivo();
            return std::string();
        }
        const std::string alvo = (fs::path(disco.Pasta()) / prEscritor.Arquivo).string();
        const std::string ocupado = comAnterior ? prEscritor.Arquivo : std::string("ocupado.bin");
        fs::create_directories((fs::path(disco.Pasta()) / ocupado).parent_path());
        std::ofstream(fs::path(disco.Pasta()) / ocupado, std::ios::binary) << anterior;
        const std::string falha = prEscritor.Grava(disco.Pasta());
        EXPECT_NE(falha.find("não há espaço livre no disco"), std::string::npos) << "the run showed: " << falha;
        EXPECT_EQ(ArquivosSob(disco.Pasta()), std::set<std::string>{ocupado}) << "a cut or temporary file stayed";
        if (comAnterior) { EXPECT_EQ(LeArquivoInteiro(alvo), anterior); }
    }
    return inteiro;
}

}  // namespace ondrel::test
