#pragma once
// Who may write a file for someone else, who owns it afterwards and who reads it: the rules the
// one writer of such files (GravaArquivoInteiro, framework/uGravacaoArquivo.h) follows, in one
// place.
//
// - An existing file is written only where this user may write it; one it may only read is
//   refused as such, before anything is made.
// - A new file gets what a plain creation (open with O_CREAT and 0666) gets in its folder: the
//   permissions under the process's mask, or the folder's default ACL.
// - A replaced file keeps its permissions, its ACL and its other extended attributes, its owner
//   and its group where the system lets this user give them back. Where it does not (a colleague's
//   file in a shared folder), the new file is this user's, with the group, the permissions and the
//   ACL kept, unless the group cannot be kept either and it had rights the permissions give nobody
//   else, or the former owner would lose reading or writing it (not in its group, not named in its
//   ACL, the others without them; root never loses them): then the write is refused, naming that
//   group or owner. A file that changes hands loses its set-user and set-group bits.
// - A leftover temporary file of a writer that stopped midway is this user's to remove where its
//   mark and its owner say so: where the file system keeps owners, a file of this user (for root,
//   of the user the mark names); where it has none (FAT, a network share mounted for one user: a
//   file this user makes is reported as another's), a file whose mark names this user and that is
//   reported as every new file there is. Whether its writer is still alive is told by its lock, by
//   the scan (framework/uGravacaoArquivo.cpp).
#include <sys/stat.h>
#include <sys/types.h>

#include <string>

namespace ondrel {

// The user this process writes files as (the file-system user, as the system checks it).
uid_t UsuarioGravacao();

// 0 when this user may write the existing file prAlvo, else the system's error number (EACCES for a
// file it may only read, EPERM for one protected against changes, EROFS for a disk that only reads).
int ErroGravacaoArquivo(const std::string& prAlvo);

// Gives the new file (open as prFd) the owner and group of the file it replaces (prAnterior) where
// the system lets this user; prModo gets the permissions the new file takes. False with errno set
// when the system fails (ENOENT when the file replaced is gone meanwhile); prRecusa, when not
// empty, says why the replacement is refused (the group or the former owner named) and the file
// must stay as it was.
bool DonoDoSubstituto(int prFd, const std::string& prAlvo, const struct stat& prAnterior, mode_t& prModo,
                      std::string& prRecusa);

// The replaced file's extended attributes (its ACL among them) and the permissions prModo on the
// new file, and no ACL the new file took from its folder that the replaced one did not have; false
// with errno set.
bool PermissoesDoSubstituto(const std::string& prAlvo, int prFd, mode_t prModo);

// What a plain creation gives a new file in the folder (the folder's default ACL, limited to
// reading and writing, or else 0666 under the process's mask) on the file open as prFd; false with
// errno set.
bool PermissoesArquivoNovo(const std::string& prPasta, int prFd);

// Whether a leftover temporary file is this user's (prUsuario) to remove: its mark names
// prMarcado, the file system reports prDono as its owner and prDonoDoNovo as the owner of a file
// this user has just made there.
bool TemporarioDoUsuario(uid_t prUsuario, uid_t prMarcado, uid_t prDono, uid_t prDonoDoNovo);

}  // namespace ondrel
