#include "ui/skin/LimitesMemo.h"

#include "platform/ResourceStrings.h"

namespace {

Q_RESOURCESTRING(RS_MemoLignesMaximum, "lignes maximum.");
Q_RESOURCESTRING(RS_MemoCaracteresMaximum, "caractères maximum par ligne.");
Q_RESOURCESTRING(RS_MemoCollageImpossible,
                 "Collage impossible : le nombre de caractères du presse-papier excède celui autorisé sur une ligne.");

Integer Longueur(const std::vector<std::string>& lignes, Integer i) {
  return i >= 0 && i < Integer(lignes.size()) ? Integer(lignes[std::size_t(i)].size()) : 0;
}

}  // namespace

std::string TLimitesMemo::MessageLignes() const {
  return std::to_string(NombreMaxLignes) + " " + LoadResString(RS_MemoLignesMaximum);
}

std::string TLimitesMemo::MessageCaracteres() const {
  return std::to_string(NombreMaxCaracteresParLigne) + " " + LoadResString(RS_MemoCaracteresMaximum);
}

Integer TLimitesMemo::LigneEnTrop(Integer nombreLignes) const {
  return NombreMaxLignes > 0 && nombreLignes > NombreMaxLignes ? NombreMaxLignes : -1;
}

TDecisionMemo TLimitesMemo::Caractere(const std::vector<std::string>& lignes, Integer ligne, Integer colonne,
                                      char touche) const {
  TDecisionMemo d;
  if (NombreMaxLignes <= 0 && NombreMaxCaracteresParLigne <= 0) return d;
  const unsigned char code = static_cast<unsigned char>(touche);
  if (code == 8) {
    if (colonne == 0 && ligne > 0 && NombreMaxCaracteresParLigne > 0 &&
        Longueur(lignes, ligne - 1) + Longueur(lignes, ligne) > NombreMaxCaracteresParLigne) {
      d.Refusee = true;
      d.Message = MessageCaracteres();
    }
  } else if (code == 13 || code == 10) {
    if (NombreMaxLignes > 0 && Integer(lignes.size()) >= NombreMaxLignes) {
      d.Refusee = true;
      d.DeplacerCurseur = true;
      if (ligne >= NombreMaxLignes - 1) {
        d.Message = MessageLignes();
        d.Ligne = ligne;
        d.Colonne = Longueur(lignes, ligne);
      } else {
        d.Ligne = ligne + 1;
        d.Colonne = 0;
      }
    }
  } else if (code >= 32) {
    if (NombreMaxCaracteresParLigne > 0 && Longueur(lignes, ligne) >= NombreMaxCaracteresParLigne) {
      d.Refusee = true;
      d.Message = MessageCaracteres();
    }
  }
  return d;
}

TDecisionMemo TLimitesMemo::Suppression(const std::vector<std::string>& lignes, Integer ligne,
                                        Integer colonne) const {
  TDecisionMemo d;
  if (NombreMaxCaracteresParLigne == 0) return d;
  bool finDeLigne = colonne >= Longueur(lignes, ligne);
  bool derniereAutorisee = NombreMaxLignes > 0 && ligne >= NombreMaxLignes - 1;
  if (finDeLigne && !derniereAutorisee && ligne + 1 < Integer(lignes.size()) &&
      Longueur(lignes, ligne) + Longueur(lignes, ligne + 1) > NombreMaxCaracteresParLigne) {
    d.Refusee = true;
    d.Message = MessageCaracteres();
  }
  return d;
}

TDecisionMemo TLimitesMemo::Collage(const std::string& colle, Integer longueurLigne) const {
  TDecisionMemo d;
  if (NombreMaxCaracteresParLigne > 0 && Integer(colle.size()) > NombreMaxCaracteresParLigne - longueurLigne) {
    d.Refusee = true;
    d.Message = LoadResString(RS_MemoCollageImpossible);
  }
  return d;
}
