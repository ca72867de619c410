/*
 * Reads and writes a weight through the same sign rule, so an accepted text shows again as the
 * number typed.
 */
#include "viewmodel/settings/PoidsPlacement.h"

#include <cerrno>
#include <cstdlib>

#include "platform/SysUtils.h"

namespace {

bool Oppose(Integer critere) { return critere == 2 || critere == 3; }

}  // namespace

Integer PoidsAffiche(const TPoidsPlacement& poids, Integer critere) {
  if (critere < 1 || critere >= Integer(poids.size())) return 0;
  const Integer v = poids[std::size_t(critere)];
  return Oppose(critere) ? -v : v;
}

bool SaisirPoids(TPoidsPlacement& poids, Integer critere, const std::string& texte) {
  if (critere < 1 || critere >= Integer(poids.size())) return false;
  const std::string t = TrimRight(texte);
  if (t.empty()) return false;
  char* fin = nullptr;
  errno = 0;
  const long v = std::strtol(t.c_str(), &fin, 10);
  // The lowest 32-bit integer is refused too, since its opposite for criteria 2 and 3 would not
  // fit: typing 5 there stores -5.
  if (!fin || *fin != '\0' || errno != 0 || v > 2147483647L || v < -2147483647L) return false;
  poids[std::size_t(critere)] = Oppose(critere) ? -Integer(v) : Integer(v);
  return true;
}
